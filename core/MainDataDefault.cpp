// Stand-in until the shared connection is wired in: keeps DbPath, opens nothing,
// counts nothing and loads no business details.
#include "core/MainData.h"

#include "core/BusinessInfo.h"

namespace {

class MainDataDefault final : public MainData {
public:
    void SetDbPath(const QString& path) override { m_dbPath = path; }
    QString DbPath() const override { return m_dbPath; }
    bool OpenMainConnection() override { return true; }
    void CloseMainConnection() override {}
    long CountRecords(const QString&, const QString&) override { return 0; }
    bool LoadBusinessInfo(BusinessInfoRecord&) override { return false; }

private:
    QString m_dbPath;
};

} // namespace

std::unique_ptr<MainData> DefaultMainData() { return std::make_unique<MainDataDefault>(); }

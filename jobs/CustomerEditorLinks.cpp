#include "jobs/CustomerEditorLinks.h"

#include "platform/ui/Prompts.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Until the main window and the windows of the sales ledger are in place, the editor
// opens mail and map pages itself and says plainly that the other windows are not
// available yet.
class ProgramLinks final : public CustomerEditorLinks {
public:
    bool OpenMail(const QString& address) override {
        QUrl url;
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(address);
        return QDesktopServices::openUrl(url);
    }
    bool OpenMap(const QString& postCode) override {
        QUrl url(QStringLiteral("https://www.openstreetmap.org/search"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("query"), postCode);
        url.setQuery(query);
        return QDesktopServices::openUrl(url);
    }
    void ShowAccountHistory(int, const QString&) override { notYet(); }
    void ShowPostCodePicker(QLineEdit*, QLineEdit*, QLineEdit*) override { notYet(); }
    void ShowLetterWindow(const QString&) override { notYet(); }
    int CurrentUserPK() override { return 0; }
    void RefreshCustomerList() override {}

private:
    static void notYet() { MsgBox(QStringLiteral("This window is not available yet."), vb::vbInformation); }
};

std::unique_ptr<CustomerEditorLinks>& installed() {
    static std::unique_ptr<CustomerEditorLinks> links = std::make_unique<ProgramLinks>();
    return links;
}

} // namespace

CustomerEditorLinks& EditorLinks() {
    return *installed();
}

std::unique_ptr<CustomerEditorLinks> SetCustomerEditorLinks(std::unique_ptr<CustomerEditorLinks> links) {
    std::unique_ptr<CustomerEditorLinks> old = std::move(installed());
    installed() = links ? std::move(links) : std::make_unique<ProgramLinks>();
    return old;
}

#pragma once

#include <QString>
#include <memory>

struct BusinessInfoRecord;

// What the main window needs of the main database: the shared connection CN on DbPath,
// record counts for the advisory page, and the business details. Kept behind this
// interface so the start-up order can be tested with a fake.
class MainData {
public:
    virtual ~MainData() = default;

    // DbPath: the database file CN opens.
    virtual void SetDbPath(const QString& path) = 0;
    virtual QString DbPath() const = 0;

    // True when CN is open on DbPath. A failure shows the Retry/Cancel box; Retry tries
    // again and Cancel ends the program.
    virtual bool OpenMainConnection() = 0;
    virtual void CloseMainConnection() = 0;

    // "SELECT COUNT(PK) ..." of `table` with `condition` ("WHERE ..." or ""); 0 on failure.
    virtual long CountRecords(const QString& table, const QString& condition) = 0;

    // Copies the row of TBL_BUSINESS_INFO into `info`: CompanyName to AllCurrency first,
    // a failure there ending the copy (false); then VeltoraMasterKeyCode1, Ext1 and Ext2,
    // each left as it was when it cannot be read. A Null column reads as "", but an empty
    // currency symbol as "£" (CurrencySymbol).
    virtual bool LoadBusinessInfo(BusinessInfoRecord& info) = 0;
};

// The implementation the program uses.
std::unique_ptr<MainData> DefaultMainData();

#pragma once

#include "core/model/RecordStore.h"

#include <QString>
#include <optional>

// One salesperson (tbl_AR_Salesman) as the editor shows and saves it.
struct SalesmanRecord {
    int pk = 0;
    QString salesmanID;
    QString name;
    QString address;
    QString address1; // town
    QString address2; // area or county
    QString postCode;
    QString contactNo;
    QString memo; // lines end with CR LF
    QString email;
    std::optional<QString> memo1; // the wage per hour as text; nothing when the column is Null
};

// A column of the salesperson and the member that holds it: a text, or the wage, which
// stays unset for a Null column. `added` columns are written only with a new row.
struct SalesmanColumn {
    const char* name;
    QString SalesmanRecord::*text = nullptr;
    std::optional<QString> SalesmanRecord::*optional = nullptr;
    bool added = false;
};

// Every column of the salesperson: the one list the store reads and writes.
inline constexpr SalesmanColumn kSalesmanColumns[] = {
    {.name = "SalesmanID", .text = &SalesmanRecord::salesmanID, .added = true},
    {.name = "Name", .text = &SalesmanRecord::name},
    {.name = "Address", .text = &SalesmanRecord::address},
    {.name = "Address1", .text = &SalesmanRecord::address1},
    {.name = "Address2", .text = &SalesmanRecord::address2},
    {.name = "PostCode", .text = &SalesmanRecord::postCode},
    {.name = "ContactNo", .text = &SalesmanRecord::contactNo},
    {.name = "Memo", .text = &SalesmanRecord::memo},
    {.name = "Email", .text = &SalesmanRecord::email},
    {.name = "Memo1", .optional = &SalesmanRecord::memo1},
};

// "SM-" and the key padded to five digits; a longer key is not cut.
QString SalesmanCode(int pk);

// The salespersons' data, without widgets: the editor's row and the salesperson numbers.
class SalesmanStore : public RecordStore {
public:
    SalesmanStore() : RecordStore(QStringLiteral("tbl_AR_Salesman")) {}

    // The open salesperson; nothing when there is no row. A Null text reads as empty,
    // except the wage, which stays unset.
    std::optional<SalesmanRecord> Read() const;
    // Writes every column of the record (a new one with its key and code); the audit
    // columns name `userPK`.
    SaveResult Save(const SalesmanRecord& record, bool isNew, int userPK);
};

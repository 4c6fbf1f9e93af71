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

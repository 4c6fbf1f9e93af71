#pragma once

#include "core/model/Session.h"
#include "core/model/SingleRowStore.h"

#include <array>

// A column of TBL_BUSINESS_INFO and the field of BusinessInfoRecord that carries it; none
// for the VAT rate, which the record holds as a figure.
struct BusinessInfoColumn {
    const char* column;
    QString BusinessInfoRecord::*member;
};
// The column's value as its box shows it.
QString ColumnText(const BusinessInfoRecord& info, const BusinessInfoColumn& column);
// Sets the column from a box's or the table's text; the VAT rate is read as a rate.
void SetColumnText(BusinessInfoRecord& info, const BusinessInfoColumn& column, const QString& text);

// The fifteen columns, in the order the business-details window shows them.
const std::array<BusinessInfoColumn, 15>& BusinessInfoColumns();

// The currency symbol as shown, saved and printed: "£" when `stored` is empty (a Null or
// unreadable column reads as empty), since printouts must carry a symbol.
QString CurrencySymbol(const QString& stored);

// The business details: the one row of TBL_BUSINESS_INFO of the main database, on CN.
class BusinessInfoStore {
public:
    bool Open(rt::ErrorInfo* error = nullptr) { return m_row.Open(error); }
    // Copies each column that can be read into `info`; a column that cannot be read, or a
    // table without its row, leaves the field as it was. The currency symbol reads
    // through CurrencySymbol.
    void Read(BusinessInfoRecord& info) const;
    // Writes all fifteen fields (an empty currency symbol as "£") and updates the row
    // (SingleRowStore::Save).
    SaveResult Save(const BusinessInfoRecord& info);

private:
    SingleRowStore m_row{QStringLiteral("TBL_BUSINESS_INFO")};
};

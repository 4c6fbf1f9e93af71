/*
 * Maps tbl_AR_Customer's columns to CustomerRecord and back for the customer editor. Two tables of
 * member pointers drive both the reading and the writing, so both follow one column list. Read
 * turns the open row into a record, and Save writes one back through Writer, adding CustomerID
 * only for a new customer. reworker names the payments table for the account summary. The static
 * helpers give the customer codes, the numbering of new customers and the delete rule.
 */
#include "jobs/model/CustomerStore.h"

#include "core/model/EditorMessages.h"
#include "core/model/Values.h"

#include <utility>

namespace {

// The plain text columns and the members that hold them.
const std::pair<QString CustomerRecord::*, const char*> kTextColumns[] = {
    {&CustomerRecord::title, "Title"},
    {&CustomerRecord::name, "Name"},
    {&CustomerRecord::houseNo, "HouseNo"},
    {&CustomerRecord::address1, "Address1"},
    {&CustomerRecord::address2, "Address2"},
    {&CustomerRecord::address3, "Address3"},
    {&CustomerRecord::postCode, "PostCode"},
    {&CustomerRecord::contactPerson, "ContactPerson"},
    {&CustomerRecord::contactNo, "ContactNo"},
    {&CustomerRecord::email, "Email"},
    {&CustomerRecord::faxNumber, "FaxNumber"},
    {&CustomerRecord::mobileNumber, "MobileNumber"},
    {&CustomerRecord::delHouseNo, "DelHouseNo"},
    {&CustomerRecord::delAddress1, "DelAddress1"},
    {&CustomerRecord::delAddress2, "DelAddress2"},
    {&CustomerRecord::delAddress3, "DelAddress3"},
    {&CustomerRecord::delPostCode, "DelPostCode"},
    {&CustomerRecord::memo, "Memo"},
    {&CustomerRecord::status, "Status"},
};

// The stored figures: figure() reads each one, and WriteHeldFigure writes each one back as a
// number.
const std::pair<HeldFigure CustomerRecord::*, const char*> kFigureColumns[] = {
    {&CustomerRecord::discount, "Discount"},
    {&CustomerRecord::balance, "Balance"},
    {&CustomerRecord::totalDebt, "TotalDebt"},
    {&CustomerRecord::prevPaid, "PrevPaid"},
};

} // namespace

// The refusal CheckDelete hands to BalanceRefusal for a customer who still owes money.
const QString CustomerStore::kOwesMoney =
    QStringLiteral("The selected Customers record cannot be remove or void\n"
                   "because the customers account has an outstanding Balance.");

std::optional<CustomerRecord> CustomerStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    CustomerRecord r;
    r.pk = key();
    r.customerID = text("CustomerID");
    for (const auto& [member, column] : kTextColumns)
        r.*member = text(column);
    // Example: a Null Balance reads as empty and is made 0 here, while a Null Discount stays
    // empty.
    for (const auto& [member, column] : kFigureColumns) {
        r.*member = figure(column);
        // An amount not filled in is 0; only the discount is ever empty.
        if ((r.*member).Empty() && member != &CustomerRecord::discount)
            r.*member = HeldNumber(0, FigureKind::SignedAmount);
    }
    // Cleared again by its text: whatever figure() made of an empty Discount, the record holds an
    // empty figure.
    if (text("Discount").isEmpty())
        r.discount = HeldFigure();
    // Read but never written, because neither column is in the tables Writer uses.
    r.vanFK = text("VanFK");
    r.displayAddr = text("DisplayAddr");
    return r;
}

SaveResult CustomerStore::Save(const CustomerRecord& record, bool isNew, int userPK) {
    const RowWriter write = Writer(record);
    // CustomerID is set only when isNew, so an edit never changes a customer's code.
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        if (isNew)
            rs.Fields(QStringLiteral("CustomerID")) = record.customerID;
        write(rs);
    });
}

RecordStore::RowWriter CustomerStore::Writer(const CustomerRecord& record) const {
    // The record is captured by value, so the writer stays usable after the caller's record is
    // gone.
    return [record](db::Recordset& rs) {
        for (const auto& [member, column] : kTextColumns)
            rs.Fields(QString::fromLatin1(column)) = record.*member;
        // A figure stored as none is left as stored; an empty one (a discount) is Null.
        for (const auto& [member, column] : kFigureColumns)
            WriteHeldFigure(rs, QString::fromLatin1(column), record.*member, FigureForm::Number);
    };
}

// Memo is captioned "Remarks", as its box is. The figures, Status, VanFK and DisplayAddr are not
// listed.
QList<ShownColumn> CustomerStore::ShownColumns() const {
    return ShownTexts({
        {"Title", "Title"},
        {"Name", "Name"},
        {"HouseNo", "House No"},
        {"Address1", "Address1"},
        {"Address2", "Address2"},
        {"Address3", "Address3"},
        {"PostCode", "Post Code"},
        {"ContactPerson", "Contact Person"},
        {"ContactNo", "Contact No"},
        {"Email", "Email"},
        {"FaxNumber", "Fax Number"},
        {"MobileNumber", "Mobile Number"},
        {"Memo", "Remarks"},
        {"DelHouseNo", "Delivery House No"},
        {"DelAddress1", "Delivery Address"},
        {"DelAddress2", "Delivery Address (line 2)"},
        {"DelAddress3", "Delivery Address (line 3)"},
        {"DelPostCode", "Delivery Post Code"},
    });
}

std::optional<RecordStore::RowWriter> CustomerStore::reworker(const QStringList& changedHere,
                                                              rt::ErrorInfo* error) {
    // Rows in tbl_AR_PaymentAccounts are matched to this customer by their CustomersID against
    // this table's CustomerID.
    return accountReworker(changedHere, QStringLiteral("tbl_AR_PaymentAccounts"),
                           QStringLiteral("CustomersID"), QStringLiteral("CustomerID"), error);
}

QString CustomerStore::CustomerID(int pk) {
    // Example: pk 42 gives C00042.
    return FormatCode(QString::number(pk), QStringLiteral("C"), QStringLiteral("00000"));
}

const NewRecordKind& CustomerStore::NewCustomers() {
    // Built once on the first call and shared. It names the customer table, its code column, the
    // prefix C and the payments table whose rows carry a new customer's code in CustomersID.
    static const NewRecordKind kind{QStringLiteral("tbl_AR_Customer"),
                                    QStringLiteral("CustomerID"),
                                    QStringLiteral("C"),
                                    QStringLiteral("customer"),
                                    {{QStringLiteral("tbl_AR_PaymentAccounts"), QStringLiteral("CustomersID"),
                                      QStringLiteral("TransactionNo"), QStringLiteral("AmtPaid"),
                                      QStringLiteral("payment"), QStringLiteral("payments")}}};
    return kind;
}

std::optional<DeleteVerdict> CustomerStore::CheckDelete(int pk, bool isAdmin, rt::ErrorInfo* error) {
    // The balance is checked before the user's rights, so even an administrator is refused a
    // customer who owes money.
    return db::Try(error, [&]() -> DeleteVerdict {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT PK,CustomerID,Balance FROM tbl_AR_Customer WHERE PK=?"), CN, {pk});
        // When no row has this key, the balance check is skipped and the call falls through to the
        // rights check.
        if (!rs.IsEOF())
            if (std::optional<DeleteVerdict> refused =
                    BalanceRefusal(rs, QStringLiteral("tbl_AR_Customer"), QStringLiteral("customer"),
                                   QStringLiteral("CustomerID"), kOwesMoney))
                return *refused;
        if (!isAdmin)
            return {false, msg::kAdminNeeded, msg::kAccessDenied};
        // An administrator with no balance refusal gets the default verdict.
        return {};
    });
}

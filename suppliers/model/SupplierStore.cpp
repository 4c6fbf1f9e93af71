/*
 * Maps a supplier row to SupplierRecord and back: text columns through kTextColumns, figure
 * columns through the Figures list, which is built once and is shared by Read and the writer. Save
 * writes SupplierID for a new supplier only, then the shared writer. NewSuppliers describes the
 * ledger rows that may be stored under a new supplier's code before the supplier is saved, split
 * into payments and invoices. CheckDelete applies the balance rule before the administrator rule,
 * and the category functions turn supplier names into lines of a SQL file for the web store.
 */
#include "suppliers/model/SupplierStore.h"

#include "core/model/EditorMessages.h"
#include "core/model/Values.h"
#include "platform/db/Quote.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"

#include <utility>

namespace {

using R = SupplierRecord;

// The text columns and the members that hold them, in the order the editor saves them.
const std::pair<QString R::*, const char*> kTextColumns[] = {
    {&R::name, "Name"},
    {&R::address, "Address"},
    {&R::address1, "Address1"},
    {&R::address2, "Address2"},
    {&R::postCode, "PostCode"},
    {&R::contactPerson, "ContactPerson"},
    {&R::contactNo, "ContactNo"},
    {&R::memo, "Memo"},
    {&R::suppliersDatabasePath, "SuppliersDatabasePath"},
    {&R::faxNumber, "FaxNumber"},
    {&R::accountRef, "AccountRef"},
    {&R::repName, "RepName"},
    {&R::repNo, "RepNo"},
    {&R::webAddress, "WebAddress"},
    {&R::emailAddress, "EmailAddress"},
};

} // namespace

// BalanceRefusal gives this text as the refusal when the supplier's stored balance blocks the
// delete.
const QString SupplierStore::kOwedMoney =
    QStringLiteral("The selected Customers record cannot be remove or void\n"
                   "because the customers account has an outstanding Balance.");

// Accessor functions are used instead of member pointers because a pointer to member cannot name
// one element of intDiscount or intAmount.
const QList<SupplierStore::Figure>& SupplierStore::Figures() {
    using F = HeldFigure& (*)(R&);
    // The function-local static is built on the first call only, and C++ makes that first
    // initialisation run once even when threads race.
    static const QList<Figure> figures = [] {
        const std::pair<const char*, F> members[] = {
            {"IntDiscount1", [](R& r) -> HeldFigure& { return r.intDiscount[0]; }},
            {"IntDiscount2", [](R& r) -> HeldFigure& { return r.intDiscount[1]; }},
            {"IntDiscount3", [](R& r) -> HeldFigure& { return r.intDiscount[2]; }},
            {"IntAmount1", [](R& r) -> HeldFigure& { return r.intAmount[0]; }},
            {"IntAmount2", [](R& r) -> HeldFigure& { return r.intAmount[1]; }},
            {"IntAmount3", [](R& r) -> HeldFigure& { return r.intAmount[2]; }},
            {"Balance", [](R& r) -> HeldFigure& { return r.balance; }},
            {"TotalDebt", [](R& r) -> HeldFigure& { return r.totalDebt; }},
            {"PrevPaid", [](R& r) -> HeldFigure& { return r.prevPaid; }},
            {"SuppliersDiscountRate", [](R& r) -> HeldFigure& { return r.suppliersDiscountRate; }}};
        QList<Figure> out;
        for (const auto& [name, of] : members) {
            const QString column = QString::fromLatin1(name);
            // The account summary is kept as numbers, the rest as they were typed.
            const bool summary = column == QLatin1String("Balance") || column == QLatin1String("TotalDebt") ||
                                 column == QLatin1String("PrevPaid");
            // The figure's kind comes from ColumnKind for the column in tbl_AP_Supplier; only
            // Balance, TotalDebt and PrevPaid are written in FigureForm::Number, and the other
            // seven in FigureForm::Plain.
            out.append({column, of, ColumnKind(QStringLiteral("tbl_AP_Supplier"), column),
                        summary ? FigureForm::Number : FigureForm::Plain});
        }
        return out;
    }();
    return figures;
}

std::optional<SupplierRecord> SupplierStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    SupplierRecord r;
    r.pk = key();
    r.supplierID = text("SupplierID");
    for (const auto& [member, column] : kTextColumns)
        r.*member = text(column);
    // value takes a const char*, so each column name is turned back into Latin-1 here.
    for (const Figure& f : Figures())
        f.of(r) = ReadHeldFigure(value(f.column.toLatin1().constData()), f.kind);
    return r;
}

SaveResult SupplierStore::Save(const SupplierRecord& record, bool isNew, int userPK) {
    const RowWriter write = Writer(record);
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        // The code is written only for a new row, so editing a supplier never renumbers it.
        if (isNew)
            rs.Fields(QStringLiteral("SupplierID")) = record.supplierID;
        write(rs);
    });
}

RecordStore::RowWriter SupplierStore::Writer(const SupplierRecord& record) const {
    // The record is copied into a mutable capture because each Figure accessor needs a non-const
    // SupplierRecord.
    return [out = record](db::Recordset& rs) mutable {
        for (const auto& [member, column] : kTextColumns)
            rs.Fields(QString::fromLatin1(column)) = out.*member;
        for (const Figure& f : Figures())
            WriteHeldFigure(rs, f.column, f.of(out), f.form);
    };
}

QList<ShownColumn> SupplierStore::ShownColumns() const {
    // The figure columns are not listed here; every shown column goes through ShownTexts as plain
    // text.
    return ShownTexts({
        {"Name", "Suppliers Name"},
        {"Address", "Address"},
        {"Address1", "Address1"},
        {"Address2", "Address2"},
        {"PostCode", "Post Code"},
        {"ContactPerson", "Contact Person"},
        {"ContactNo", "Contact No"},
        {"FaxNumber", "Fax No"},
        {"AccountRef", "Account Ref"},
        {"RepName", "REP Name"},
        {"RepNo", "REP Mobile No"},
        {"WebAddress", "Web Address"},
        {"EmailAddress", "Email Address"},
        {"Memo", "Remarks"},
        {"SuppliersDatabasePath", "Database Path"},
    });
}

std::optional<RecordStore::RowWriter> SupplierStore::reworker(const QStringList& changedHere,
                                                              rt::ErrorInfo* error) {
    // Ledger rows in SuppliersPaymentAccounts are matched on their SuppliersID against this
    // table's SupplierID to rework the account summary columns.
    return accountReworker(changedHere, QStringLiteral("SuppliersPaymentAccounts"),
                           QStringLiteral("SuppliersID"), QStringLiteral("SupplierID"), error);
}

QString SupplierStore::SupplierID(int pk) {
    return FormatCode(QString::number(pk), QStringLiteral("SUP-"), QStringLiteral("00000"));
}

const NewRecordKind& SupplierStore::NewSuppliers() {
    // A ledger entry is a payment when it has a credit amount, else an invoice.
    const auto entries = [](const char* noun, const char* nouns, const char* amount, const char* condition) {
        // The first three fields are the same for both kinds; only the amount column, the nouns
        // and the SQL condition differ.
        return HeldRowsKind{QStringLiteral("SuppliersPaymentAccounts"),
                            QStringLiteral("SuppliersID"),
                            QStringLiteral("TransactionNo"),
                            QString::fromLatin1(amount),
                            QString::fromLatin1(noun),
                            QString::fromLatin1(nouns),
                            QString::fromLatin1(condition)};
    };
    // The two conditions never overlap: a Null CreditAmount makes "CreditAmount <> ''" Null rather
    // than true, so such a row counts only as an invoice, which agrees with
    // SupplierLedgerStore::ModeOf.
    static const NewRecordKind kind{
        QStringLiteral("tbl_AP_Supplier"),
        QStringLiteral("SupplierID"),
        QStringLiteral("SUP-"),
        QStringLiteral("supplier"),
        {entries("payment", "payments", "CreditAmount", "CreditAmount <> ''"),
         entries("invoice", "invoices", "DebtAmount", "CreditAmount IS NULL OR CreditAmount = ''")}};
    return kind;
}

std::optional<DeleteVerdict> SupplierStore::CheckDelete(int pk, bool isAdmin, rt::ErrorInfo* error) {
    return db::Try(error, [&]() -> DeleteVerdict {
        db::Recordset rs;
        // Only PK, SupplierID and Balance are read, because BalanceRefusal needs just these from
        // the open row.
        rs.Open(QStringLiteral("SELECT PK,SupplierID,Balance FROM tbl_AP_Supplier WHERE PK=?"), CN, {pk});
        // When no row has this key, the balance check is skipped and only the administrator rule
        // applies.
        if (!rs.IsEOF())
            if (std::optional<DeleteVerdict> refused =
                    BalanceRefusal(rs, QStringLiteral("tbl_AP_Supplier"), QStringLiteral("supplier"),
                                   QStringLiteral("SupplierID"), kOwedMoney))
                return *refused;
        // The balance is checked before the administrator rule, so an owed balance refuses the
        // delete even for an administrator.
        if (!isAdmin)
            return {false, msg::kAdminNeeded, msg::kAccessDenied};
        // An administrator asking to delete a supplier with no refusing balance gets the
        // default-constructed verdict.
        return {};
    });
}

QString SupplierStore::CategoryLine(const QString& name) {
    // The name is the only value that varies; the parent id '31' and the shipping figures are
    // fixed in every line.
    return QStringLiteral(
               "INSERT INTO `CubeCart_category` (`cat_name`, `cat_id`, `cat_father_id`, `cat_image`, "
               "`per_ship`, `item_ship`, `item_int_ship`, `per_int_ship`, `noProducts`) VALUES (") +
           db::StoreSqlValue(name) +
           QStringLiteral(", NULL, '31', '', '10.00', '0.00', '0.00', '0.00', '0');");
}

bool SupplierStore::WriteCategoryFile(const QStringList& names, rt::ErrorInfo* error) {
    QStringList lines;
    // The lines follow the order of `names`, one line per name, with duplicate names kept.
    for (const QString& name : names)
        lines.append(CategoryLine(name));
    // Read by the web store with the product file, so in the same UTF-8.
    return rt::WriteUtf8Lines(rt::ResolvePath(QStringLiteral("Category-list.txt")), lines, error);
}

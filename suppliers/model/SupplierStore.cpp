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
    {&R::suppliersDiscountRate, "SuppliersDiscountRate"},
};

const std::pair<std::optional<double> R::*, const char*> kMoneyColumns[] = {
    {&R::balance, "Balance"},
    {&R::totalDebt, "TotalDebt"},
    {&R::prevPaid, "PrevPaid"},
};

} // namespace

const QString SupplierStore::kOwedMoney =
    QStringLiteral("The selected Customers record cannot be remove or void\n"
                   "because the customers account has an outstanding Balance.");

std::optional<SupplierRecord> SupplierStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    SupplierRecord r;
    r.pk = key();
    r.supplierID = text("SupplierID");
    for (const auto& [member, column] : kTextColumns)
        r.*member = text(column);
    for (int i = 0; i < 3; ++i) {
        r.intDiscount[i] = text(QStringLiteral("IntDiscount%1").arg(i + 1).toLatin1().constData());
        r.intAmount[i] = text(QStringLiteral("IntAmount%1").arg(i + 1).toLatin1().constData());
    }
    for (const auto& [member, column] : kMoneyColumns)
        if (const db::Variant v = value(column); !v.IsNull())
            r.*member = MoneyValue(v);
    return r;
}

SaveResult SupplierStore::Save(const SupplierRecord& record, bool isNew, int userPK) {
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        if (isNew)
            rs.Fields(QStringLiteral("SupplierID")) = record.supplierID;
        for (const auto& [member, column] : kTextColumns)
            rs.Fields(QString::fromLatin1(column)) = record.*member;
        for (int i = 0; i < 3; ++i) {
            rs.Fields(QStringLiteral("IntDiscount%1").arg(i + 1)) = record.intDiscount[i];
            rs.Fields(QStringLiteral("IntAmount%1").arg(i + 1)) = record.intAmount[i];
        }
        for (const auto& [member, column] : kMoneyColumns) {
            const std::optional<double>& amount = record.*member;
            rs.Fields(QString::fromLatin1(column)) = amount ? db::Variant(*amount) : db::Variant();
        }
    });
}

QString SupplierStore::SupplierID(int pk) {
    return FormatCode(QString::number(pk), QStringLiteral("SUP-"), QStringLiteral("00000"));
}

std::optional<DeleteVerdict> SupplierStore::CheckDelete(int pk, bool isAdmin, rt::ErrorInfo* error) {
    return db::Try(error, [&]() -> DeleteVerdict {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT PK,Balance FROM tbl_AP_Supplier WHERE PK=?"), CN, {pk});
        if (!rs.IsEOF() && MoneyValue(rs.Fields(QStringLiteral("Balance")).Value()) > 0)
            return {false, kOwedMoney, QString()};
        if (!isAdmin)
            return {false, msg::kAdminNeeded, msg::kAccessDenied};
        return {};
    });
}

QString SupplierStore::CategoryLine(const QString& name) {
    return QStringLiteral(
               "INSERT INTO `CubeCart_category` (`cat_name`, `cat_id`, `cat_father_id`, `cat_image`, "
               "`per_ship`, `item_ship`, `item_int_ship`, `per_int_ship`, `noProducts`) VALUES ('") +
           db::MySqlEscape(name) +
           QStringLiteral("', NULL, '31', '', '10.00', '0.00', '0.00', '0.00', '0');");
}

bool SupplierStore::WriteCategoryFile(const QStringList& names, rt::ErrorInfo* error) {
    QStringList lines;
    for (const QString& name : names)
        lines.append(CategoryLine(name));
    return rt::WriteTextLines(rt::ResolvePath(QStringLiteral("Category-list.txt")), lines, error);
}

/*
 * Reads suppliers from tbl_AP_Supplier over CN, sorted by name, taking the column list from
 * pick::Suppliers(). That way the choices and the picker read the same fields. SupplierChoices and
 * FindSupplier share one reader and differ only in the WHERE clause.
 */
#include "core/data/SupplierLookup.h"

#include "core/data/PickerSources.h"
#include "core/model/modADO.h"
#include "platform/db/Recordset.h"
#include "platform/ui/NSDataCombo.h"

namespace {

QList<SupplierChoice> read(const QString& where, const QList<db::Variant>& params) {
    db::Recordset rs;
    // `where` is either empty or a fixed text with a "?" placeholder. The key travels in `params`,
    // never in the SQL text.
    rs.Open(QStringLiteral("SELECT %1 FROM tbl_AP_Supplier %2 ORDER BY Name ASC")
                .arg(pick::Suppliers().fields, where),
            CN, params);
    auto text = [&rs](const char* field) {
        const db::Variant v = rs.Fields(QString::fromLatin1(field)).Value();
        // A NULL field gives an empty QString.
        return v.IsNull() ? QString() : v.Text();
    };
    QList<SupplierChoice> out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out.append({int(rs.Fields(QStringLiteral("PK")).Value().ToLong()), text("SupplierID"), text("Name"),
                    text("IntDiscount1"), text("AccountRef"), text("SuppliersDiscountRate")});
    return out;
}

} // namespace

QList<SupplierChoice> SupplierChoices() {
    return read(QString(), {});
}

std::optional<SupplierChoice> FindSupplier(int pk) {
    const QList<SupplierChoice> found = read(QStringLiteral("WHERE PK = ?"), {pk});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

void SetUpSupplierPicker(ui::NSDataCombo& picker) {
    picker.SetUp(CN, pick::Suppliers());
}

/*
 * Finds the supplier for an order raised from a job line. It looks up the product named before the
 * description's first comma in the product catalogue and falls back to the line's own supplier.
 * The lookup runs inside db::Try, so a database error goes to `error` and yields nothing.
 */
#include "core/model/JobOrderLine.h"

#include "core/model/modADO.h"
#include "platform/db/NameCompare.h"
#include "platform/db/Recordset.h"

namespace {

// The first value a statement reads; nothing when it reads no row.
std::optional<QString> firstValue(const QString& sql, const QList<db::Variant>& params) {
    db::Recordset rs;
    rs.Open(sql, CN, params);
    if (rs.IsEOF())
        return std::nullopt;
    // A Null value reads as "" rather than nothing; the caller's blank check then sends it on to
    // the line's typed supplier.
    return rs.Fields(0).Value().IsNull() ? QString() : rs.Fields(0).Value().Text();
}

} // namespace

std::optional<QString> OrderSupplier(const JobOrderLine& line, rt::ErrorInfo* error) {
    const QString product = line.description.section(QLatin1Char(','), 0, 0).trimmed();
    return db::Try(error, [&] {
        if (!product.isEmpty()) {
            // Names compare as the relations compare them: by their keys.
            CN.KeyChangedNames();
            // Among the product's rows the lowest PK wins, and so does the lowest matching
            // supplier. A supplier record whose name key matches the product's SName gives its
            // Name; otherwise SName itself is used. For example, "Widget, 10mm" looks up "Widget".
            const std::optional<QString> supplier = firstValue(
                QStringLiteral(
                    "SELECT COALESCE((SELECT s.Name FROM tbl_AP_Supplier s WHERE s.%1 = p.%2 ORDER BY s.PK "
                    "LIMIT 1), p.SName) FROM tbl_AR_Products p WHERE p.%3 = ? ORDER BY p.PK")
                    .arg(db::KeyColumn(QStringLiteral("Name")), db::KeyColumn(QStringLiteral("SName")),
                         db::KeyColumn(QStringLiteral("ProductNameCode"))),
                {db::NameKey(product)});
            if (supplier && !supplier->trimmed().isEmpty())
                return supplier->trimmed();
        }
        return line.supplier.trimmed();
    });
}

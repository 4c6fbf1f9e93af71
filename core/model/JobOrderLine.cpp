#include "core/model/JobOrderLine.h"

#include "core/model/modADO.h"
#include "platform/db/Recordset.h"

namespace {

// The first value a statement reads; nothing when it reads no row.
std::optional<QString> firstValue(const QString& sql, const QList<db::Variant>& params) {
    db::Recordset rs;
    rs.Open(sql, CN, params);
    if (rs.IsEOF())
        return std::nullopt;
    return rs.Fields(0).Value().IsNull() ? QString() : rs.Fields(0).Value().Text();
}

} // namespace

std::optional<QString> OrderSupplier(const JobOrderLine& line, QString& refusal, rt::ErrorInfo* error) {
    refusal.clear();
    const QString named = line.supplier.trimmed();
    if (named.isEmpty())
        return QString();
    const QString product = line.description.section(QLatin1Char(','), 0, 0).trimmed();
    // Names compare as the supplier relations compare them: without case or blanks around them.
    const std::optional<std::optional<QString>> found = db::Try(error, [&] {
        const std::optional<QString> supplier = firstValue(
            QStringLiteral("SELECT Name FROM tbl_AP_Supplier WHERE TRIM(Name) COLLATE NOCASE = ?"), {named});
        if (supplier || product.isEmpty())
            return supplier;
        return firstValue(QStringLiteral("SELECT s.Name FROM tbl_AR_Products p JOIN tbl_AP_Supplier s ON "
                                         "TRIM(s.Name) COLLATE NOCASE = TRIM(p.SName) WHERE "
                                         "TRIM(p.ProductNameCode) COLLATE NOCASE = ? ORDER BY p.PK"),
                          {product});
    });
    if (!found)
        return std::nullopt;
    if (!*found)
        refusal =
            QStringLiteral("The supplier \"%1\" of this line is no longer in the supplier records, and its "
                           "product \"%2\" is not in the catalogue, so no purchase order can be raised "
                           "for it.")
                .arg(named, product);
    return *found;
}

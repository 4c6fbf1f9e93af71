/*
 * Builds the web-store cart file: CartInsertLine turns one product row into an INSERT statement,
 * and WriteCartFile checks the category first, then builds every line before writing the file in
 * one call.
 */
#include "products/model/CartExport.h"

#include "core/model/Values.h"
#include "platform/db/Quote.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/runtime/VbFormat.h"

QString CartInsertLine(const CartRow& row, const QString& category) {
    // The price as a plain number: a decimal column would read "1,234.50" as 1.
    const QString price = QString::number(MoneyVal(row.sellingPrice), 'f', 2);
    // The values follow the column list after productId, which the statement fills with NULL:
    // productCode gets the reference, description the name code, and name joins supplier, code and
    // description, e.g. "Acme X1 (Red pen)".
    QStringList values = {
        row.reference,
        QStringLiteral("1"),
        row.nameCode,
        QString(),
        QStringLiteral("0"),
        price,
        row.supplier + QLatin1Char(' ') + row.nameCode + QStringLiteral(" (") + row.description +
            QLatin1Char(')'),
        category,
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QString(),
        QStringLiteral("0.000"),
        QStringLiteral("1"),
        QStringLiteral("0"),
        QStringLiteral("0"),
    };
    // Each value is quoted here, so the join below adds none.
    for (QString& value : values)
        value = db::StoreSqlValue(value);
    return QStringLiteral(
               "INSERT INTO `CubeCart_inventory` ( `productId` , `productCode` , `quantity` , "
               "`description` , `image` , `noImages` , `price` , `name` , `cat_id` , `popularity` , "
               "`sale_price` , `stock_level` , `useStockLevel` , `digital` , `digitalDir` , "
               "`prodWeight` , `taxType` , `showFeatured` , `giftcard` ) VALUES (NULL , ") +
           values.join(QStringLiteral(", ")) + QStringLiteral(");");
}

CartExportResult WriteCartFile(const QList<CartRow>& rows, const QString& categoryText,
                               rt::ErrorInfo* error) {
    const double category = rt::Val(categoryText);
    // Written as "!(x > 0)" so that a NaN is refused along with 0 and negatives.
    if (!(category > 0))
        return CartExportResult::NoCategory;
    QStringList lines;
    // The number is written back through QString::number, so "3" stays "3" and "2.5" goes in as
    // "2.5".
    for (const CartRow& row : rows)
        lines << CartInsertLine(row, QString::number(category));
    // With no rows the file is still written anew, holding no lines.
    return rt::WriteUtf8Lines(rt::ResolvePath(QStringLiteral("Product-list.txt")), lines, error)
               ? CartExportResult::Written
               : CartExportResult::Failed;
}

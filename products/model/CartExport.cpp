#include "products/model/CartExport.h"

#include "core/model/Values.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/runtime/VbFormat.h"

QString StoreSqlString(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\'':
            // Doubled, the one form a server reads the same with and without backslash escapes.
            out += QStringLiteral("''");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case 0:
            out += QStringLiteral("\\0");
            break;
        case 0x1A:
            out += QStringLiteral("\\Z");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString CartInsertLine(const CartRow& row, const QString& category) {
    // The price as a plain number: a decimal column would read "1,234.50" as 1.
    const QString price = QString::number(MoneyVal(row.sellingPrice), 'f', 2);
    const QStringList values = {
        StoreSqlString(row.reference),
        QStringLiteral("1"),
        StoreSqlString(row.nameCode),
        QString(),
        QStringLiteral("0"),
        price,
        StoreSqlString(row.supplier + QLatin1Char(' ') + row.nameCode + QStringLiteral(" (") +
                       row.description + QLatin1Char(')')),
        StoreSqlString(category),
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
    return QStringLiteral(
               "INSERT INTO `CubeCart_inventory` ( `productId` , `productCode` , `quantity` , "
               "`description` , `image` , `noImages` , `price` , `name` , `cat_id` , `popularity` , "
               "`sale_price` , `stock_level` , `useStockLevel` , `digital` , `digitalDir` , "
               "`prodWeight` , `taxType` , `showFeatured` , `giftcard` ) VALUES (NULL , '") +
           values.join(QStringLiteral("', '")) + QStringLiteral("');");
}

CartExportResult WriteCartFile(const QList<CartRow>& rows, const QString& categoryText,
                               rt::ErrorInfo* error) {
    const double category = rt::Val(categoryText);
    if (!(category > 0))
        return CartExportResult::NoCategory;
    QStringList lines;
    for (const CartRow& row : rows)
        lines << CartInsertLine(row, QString::number(category));
    return rt::WriteUtf8Lines(rt::ResolvePath(QStringLiteral("Product-list.txt")), lines, error)
               ? CartExportResult::Written
               : CartExportResult::Failed;
}

/*
 * Turns a product's text fields into what its online store needs: the priced amounts, availability
 * codes, the pipe-separated store line with its option list and random identifier, the HTML of a
 * details page, and an SQL insert for the cart table. Every function works only on its arguments;
 * the one exception is the identifier's random draw. Text bound for a delimited line passes
 * through OneField, and text bound for an SQL literal passes through SqlText, so neither format's
 * separators can appear inside a value.
 */
#include "products/ProductPricing.h"

#include "core/data/modFunction.h"
#include "platform/runtime/VbFormat.h"

#include <QRandomGenerator>
#include <QUrl>

#include <array>

namespace {

// One row of the availability table: the caption shown to users and the short code the store
// keeps.
struct Availability {
    const char* caption;
    const char* code;
};

// Both lookups run over these four rows, so a row added here is found in both directions.
constexpr std::array<Availability, 4> kAvailability{{
    {"In Stock", "instock"},
    {"Out of Stock", "outof"},
    {"Advance Order", "advance"},
    {"Info Only", "info"},
}};

// Separators are replaced, not removed, so "a|b\r\n" becomes "a b  "; the trailing blanks go only
// if the field ends the line, where StoreLine trims.
QString OneField(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c == QLatin1Char('|') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return out;
}

// A string literal of the web store's database, without its quotes.
QString SqlText(const QString& text) {
    QString out;
    out.reserve(text.size());
    // Each character is looked at once, so the backslashes this loop adds are never doubled again:
    // "O'Neil\" becomes "O\'Neil\\". Every other character is copied as it is.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\'':
            out += QLatin1String("\\'");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case 0:
            out += QLatin1String("\\0");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

ProductPrices CalProductPrices(const QString& sellingPrice, const QString& onlineDiscount,
                               const QString& supplierRate, const QString& onlineBefore,
                               const QString& supplierBefore) {
    ProductPrices p;
    p.rrp = FormatMoney(sellingPrice);
    // The discount is taken from the formatted RRP and rounded to two places. "12.99" at 15 gives
    // 1.9485, so "1.95", and the online price below is 12.99 − 1.95 = "11.04".
    p.discount = FormatMoney(rt::RoundTo(MoneyVal(p.rrp) * MoneyVal(onlineDiscount) / 100, 2));
    p.onlinePrice =
        p.rrp.isEmpty() ? FormatMoney(onlineBefore) : FormatMoney(MoneyVal(p.rrp) - MoneyVal(p.discount));
    // Unlike the discount, the profit is computed from the selling price text as given, not from
    // the formatted RRP.
    p.profit = FormatMoney(rt::RoundTo(MoneyVal(sellingPrice) * MoneyVal(supplierRate) / 100, 2));
    p.supplierPrice = sellingPrice.isEmpty() ? FormatMoney(supplierBefore)
                                             : FormatMoney(MoneyVal(sellingPrice) - MoneyVal(p.profit));
    return p;
}

// Captions match exactly, case included, so "in stock" gives an empty code.
QString AvailabilityCode(const QString& caption) {
    for (const Availability& a : kAvailability)
        if (caption == QLatin1String(a.caption))
            return QString::fromLatin1(a.code);
    return {};
}

// Codes match without regard to case, so "INSTOCK" gives "In Stock".
QString AvailabilityCaption(const QString& code) {
    for (const Availability& a : kAvailability)
        if (code.compare(QLatin1String(a.code), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(a.caption);
    return {};
}

QString StoreOptions(const QString& multiple) {
    QString out;
    qsizetype start = 0;
    // Each CR LF closes one option, and an empty line still yields a bare "~". So "A\r\n\r\nB\r\n"
    // gives "~A~~B", and text with no CR LF at all gives an empty string.
    for (qsizetype end; (end = multiple.indexOf(QLatin1String("\r\n"), start)) >= 0; start = end + 2)
        out += QLatin1Char('~') + multiple.mid(start, end - start);
    return out;
}

QString StoreLine(const StoreLineFields& f) {
    // The second field packs supplier, product code and record number: "Supp", "X1" and "42" give
    // "Supp X1 (PK42)". An empty single/multiple value is written as "single".
    const QStringList fields = {
        f.category,
        f.supplierName + QLatin1Char(' ') + f.productNameCode + QStringLiteral(" (PK") + f.recordNumber +
            QLatin1Char(')'),
        f.singleMultiple.isEmpty() ? QStringLiteral("single") : f.singleMultiple,
        f.randomNumberId,
        StoreOptions(f.multiple),
        f.onlinePrice,
        f.rrp,
        f.image,
        f.available,
        f.dateAvailable,
        f.detailsPage,
        f.lineDescription,
        f.priceDescription,
    };
    QStringList clean;
    for (const QString& field : fields)
        clean << OneField(field);
    // Trimming applies to the joined line only: blanks at its two ends go, but blanks inside any
    // field stay.
    return clean.join(QLatin1Char('|')).trimmed();
}

QString StoreIdentifier(const QString& recordNumber) {
    // 26 upper-case letters and the 25 lower-case ones after "a".
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZbcdefghijklmnopqrstuvwxyz");
    QString id;
    // Each of the 18 draws picks one of the 51 letters through bounded(), so letters may repeat. A
    // record number " 42 " ends the identifier as "42".
    for (int i = 0; i < 18; ++i)
        id += letters.at(int(QRandomGenerator::system()->bounded(quint32(letters.size()))));
    return id + recordNumber.trimmed();
}

QString DetailsPageLink(const QString& recordNumber) {
    // A record number "42" gives "\store\details\42.htm"; the number is neither trimmed nor
    // escaped here.
    return QStringLiteral("\\store\\details\\") + recordNumber + QStringLiteral(".htm");
}

QStringList DetailsPageLines(const QString& recordNumber, const QString& image,
                             const QString& htmlDescription, const QString& vendorAddress) {
    const QString picture = image.isEmpty() ? QStringLiteral("Temp.jpg") : image;
    const QString number = recordNumber.toHtmlEscaped();
    const QString comment =
        QStringLiteral("<!--This web page was made automatically by Veltora Shopping Cart System ") +
        vendorAddress + QStringLiteral(" -->");
    // Percent-encoding comes before the HTML escape, so "my pic.jpg" becomes "my%20pic.jpg" in the
    // address.
    const QString source = QString::fromLatin1(QUrl::toPercentEncoding(picture)).toHtmlEscaped();
    // The same comment line appears once inside the head and again after the body.
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        comment,
        QStringLiteral("<title>Details Page %1</title>").arg(number),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral(
            "<p align=\"center\"><img border=\"0\" src=\"../images/%1\" width=\"314\" height=\"302\"></p>")
            .arg(source),
        QStringLiteral("<p align=\"center\">Detail Page for Item: %1 </p>").arg(number),
        QStringLiteral("<p align=\"center\">%1</p>").arg(htmlDescription),
        QStringLiteral(
            "<p align=\"center\"><form><input type=\"button\" name=\"clear\" value=\"Back to Shop\" "
            "onclick=\"javascript:history.go(-1);\">"),
        QStringLiteral("</body>"),
        comment,
        QStringLiteral("</html>"),
    };
}

QString CartInsertLine(const QString& supplierName, const QString& productNameCode, const QString& reference,
                       const QString& description, const QString& sellingPrice, int category) {
    // The price is parsed back from its display form, so a thousands separator never reaches the
    // SQL.
    const QString price = rt::Format(MoneyVal(sellingPrice), QStringLiteral("0.00"));
    // Values follow the column list in order. The reference goes into productCode, the product
    // name code into description, supplier, code and description into name, and the category
    // number into cat_id. productId gets NULL, and every remaining column gets a fixed value.
    return QStringLiteral(
               "INSERT INTO `CubeCart_inventory` ( `productId` , `productCode` , `quantity` , "
               "`description` , `image` , `noImages` , `price` , `name` , `cat_id` , `popularity` , "
               "`sale_price` , `stock_level` , `useStockLevel` , `digital` , `digitalDir` , "
               "`prodWeight` , `taxType` , `showFeatured` , `giftcard` ) VALUES (NULL , '") +
           SqlText(reference) + QStringLiteral("', '1', '") + SqlText(productNameCode) +
           QStringLiteral("', '', '0', '") + price + QStringLiteral("', '") +
           SqlText(supplierName + QLatin1Char(' ') + productNameCode + QStringLiteral(" (") + description +
                   QLatin1Char(')')) +
           QStringLiteral("', '") + QString::number(category) +
           QStringLiteral("', '0', '0', '0', '0', '0', '', '0.000', '1', '0', '0');");
}

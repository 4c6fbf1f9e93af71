/*
 * Builds the text a product gives the online store: the "|"-separated store line in two forms, the
 * encoded option list, a random store identifier, and the HTML details page with its link.
 * StoreLine and CompiledStoreLine share EncodeOptions and safeFields and differ only in the
 * closing separator, the extra "~" after the options and the trimming. FormOfStoreLine later tells
 * the two forms apart by counting separators, so both depend on safeFields giving exactly thirteen
 * fields with no "|" inside any of them. CompiledLineFields fills the same fields from a
 * column-name map, so the export reuses CompiledStoreLine.
 */
#include "products/model/ProductStoreLine.h"

#include <QRandomGenerator>
#include <QUrl>

namespace {

// Each "|", CR and LF becomes a blank, so a field can neither add a separator nor break the line:
// "A|B\r\nC" becomes "A B  C".
QString oneField(QString text) {
    return text.replace(QLatin1Char('|'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

QString EncodeOptions(const QString& options) {
    // "Red\r\nBlue\r\n" splits into {"Red", "Blue", ""}, and the loop takes only the first two,
    // giving "~Red~Blue"; an empty text splits into {""} and gives an empty result.
    const QStringList pieces = options.split(QStringLiteral("\r\n"));
    QString encoded;
    // The last piece is what follows the last line break: no option. A "~" typed inside an
    // option would split it in two, so it becomes a blank.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        encoded += QLatin1Char('~') + QString(pieces[i]).replace(QLatin1Char('~'), QLatin1Char(' '));
    return encoded;
}

namespace {

// The thirteen fields in their order, each made safe for one field of a "|" line.
QStringList safeFields(const StoreLineFields& f, const QString& options) {
    const QString single = f.singleMultiple.isEmpty() ? QStringLiteral("single") : f.singleMultiple;
    // The order of this list is the field order of the line, and FormOfStoreLine counts on there
    // being thirteen. The second field joins supplier, name code and record number: "S", "X1",
    // "42" give "S X1 (PK42)".
    const QStringList fields = {
        f.category,
        f.supplier + QLatin1Char(' ') + f.nameCode + QStringLiteral(" (PK") + f.recordNumber +
            QLatin1Char(')'),
        single,
        f.identifier,
        options,
        f.onlinePrice,
        f.rrp,
        f.image,
        f.availability,
        f.dateAvailable,
        f.detailsPage,
        f.lineDescription,
        f.priceDescription,
    };
    QStringList safe;
    // The options pass through here as well, so a "|" typed inside an option also becomes a blank
    // after EncodeOptions has already replaced each "~".
    for (const QString& field : fields)
        safe << oneField(field);
    return safe;
}

} // namespace

QString StoreLine(const StoreLineFields& f) {
    // Trimming removes blanks only at the two ends of the line; the twelve separators stay even
    // when fields are empty.
    return safeFields(f, EncodeOptions(f.options)).join(QLatin1Char('|')).trimmed();
}

QString CompiledStoreLine(const StoreLineFields& f) {
    QString options = EncodeOptions(f.options);
    // "~Red~Blue" becomes "~Red~Blue~"; with no options the field stays empty and gets no "~".
    if (!options.isEmpty())
        options += QLatin1Char('~');
    // Thirteen fields joined give twelve separators, and the closing "|" makes thirteen.
    return safeFields(f, options).join(QLatin1Char('|')) + QLatin1Char('|');
}

StoreLineFields CompiledLineFields(const QHash<QString, QString>& v, const QString& recordNumber,
                                   const QString& options) {
    StoreLineFields f;
    f.category = v.value(QStringLiteral("Category"));
    f.supplier = v.value(QStringLiteral("SName"));
    f.nameCode = v.value(QStringLiteral("ProductNameCode"));
    f.recordNumber = recordNumber;
    f.singleMultiple = v.value(QStringLiteral("StoreSingleMultiple"));
    f.identifier = v.value(QStringLiteral("RandomNumberID"));
    f.options = options;
    f.onlinePrice = v.value(QStringLiteral("OnlinePrice"));
    const QString selling = v.value(QStringLiteral("SellingPrice"));
    // The prices are compared as text, so "10.00" and "10" count as different and the selling
    // price is then kept as the RRP.
    f.rrp = selling == f.onlinePrice ? QString() : selling;
    f.image = v.value(QStringLiteral("StoreImage"));
    f.availability = v.value(QStringLiteral("StoreAvailable"));
    f.dateAvailable = v.value(QStringLiteral("StoreDateAvailable"));
    f.detailsPage = v.value(QStringLiteral("StoreDetailsPage"));
    f.lineDescription = v.value(QStringLiteral("StoreLineDescription"));
    f.priceDescription = v.value(QStringLiteral("StoreTxtPriceDes"));
    return f;
}

StoreLineForm FormOfStoreLine(const QString& line) {
    // Thirteen fields: twelve separators between them, and the compiled line ends each with one.
    switch (line.count(QLatin1Char('|'))) {
    case 12:
        return StoreLineForm::Editor;
    case 13:
        // Thirteen separators without one at the end means a "|" stands somewhere inside the line,
        // and it is not recognised.
        return line.endsWith(QLatin1Char('|')) ? StoreLineForm::Compiled : StoreLineForm::None;
    default:
        return StoreLineForm::None;
    }
}

QString StoreIdentifier(const QString& recordNumber) {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZbcdefghijklmnopqrstuvwxyz");
    QString id;
    // Each of the eighteen characters is drawn on its own from the system random generator.
    for (int i = 0; i < 18; ++i)
        id += letters.at(QRandomGenerator::system()->bounded(int(letters.size())));
    // Blanks around the record number are dropped, so "0042 " ends the identifier as "0042".
    return id + recordNumber.trimmed();
}

QString DetailsPageLink(const QString& recordNumber) {
    return QStringLiteral("\\store\\details\\") + recordNumber + QStringLiteral(".htm");
}

QStringList DetailsPageLines(const QString& recordNumber, const QString& image,
                             const QString& htmlDescription, const QString& vendorHost) {
    const QString picture = image.isEmpty() ? QStringLiteral("Temp.jpg") : image;
    const QString number = recordNumber.toHtmlEscaped();
    const QString comment =
        QStringLiteral("<!--This web page was made automatically by Veltora Shopping Cart System ") +
        QString(vendorHost).remove(QStringLiteral("--")).toHtmlEscaped() + QStringLiteral(" -->");
    // The picture name is percent-encoded for the address, then escaped for the attribute: "My
    // pic.jpg" becomes "My%20pic.jpg".
    const QString src = QString::fromLatin1(QUrl::toPercentEncoding(picture)).toHtmlEscaped();
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"), // the page is written in UTF-8
        comment,
        QStringLiteral("<title>Details Page %1</title>").arg(number),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral(
            "<p align=\"center\"><img border=\"0\" src=\"../images/%1\" width=\"314\" height=\"302\"></p>")
            .arg(src),
        QStringLiteral("<p align=\"center\">Detail Page for Item: %1 </p>").arg(number),
        QStringLiteral("<p align=\"center\">") + htmlDescription + QStringLiteral("</p>"),
        QStringLiteral(
            "<p align=\"center\"><form><input type=\"button\" name=\"clear\" value=\"Back to Shop\" "
            "onclick=\"javascript:history.go(-1);\">"),
        QStringLiteral("</body>"),
        comment,
        QStringLiteral("</html>"),
    };
}

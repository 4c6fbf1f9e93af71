#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A product's entry in the online-store files, without widgets: the store line kept in
// CompletedLine, the store identifier and the details page.

// The fields the store line is made of, as the product editor holds them.
struct StoreLineFields {
    QString category;
    QString supplier;
    QString nameCode;
    QString recordNumber; // as the editor shows it ("0042" new, "42" edited)
    QString singleMultiple;
    QString identifier;
    QString options; // one option a line, each ended by CR LF
    QString onlinePrice;
    QString rrp;
    QString image;
    QString availability;
    QString dateAvailable;
    QString detailsPage;
    QString lineDescription;
    QString priceDescription;
};

// "~" and the line for every option ended by a line break: "Red\r\nBlue\r\n" → "~Red~Blue";
// text after the last line break is no option.
QString EncodeOptions(const QString& options);

// The thirteen fields joined by "|", trimmed. A "|" or a line break inside a field would
// shift the fields after it, so each becomes a blank; an empty single/multiple is "single".
QString StoreLine(const StoreLineFields& fields);

// The line the store file carries for a product: the same fields made safe the same way,
// but each followed by "|", the options closed by one more "~", nothing trimmed.
QString CompiledStoreLine(const StoreLineFields& fields);

// The fields of the line the store export compiles for a product, from its values as the product
// changer lists them (column name to text), its record number and its options as stored: the
// selling price is the RRP only when it is not the online price.
StoreLineFields CompiledLineFields(const QHash<QString, QString>& values, const QString& recordNumber,
                                   const QString& options);

// Which of the two forms a stored store line was made in: the editor's (StoreLine) or the
// compiled one (CompiledStoreLine), told apart by their number of "|" (no field holds one);
// neither for an empty line or one typed otherwise.
enum class StoreLineForm { None, Editor, Compiled };
StoreLineForm FormOfStoreLine(const QString& line);

// Eighteen letters drawn from A-Z and b-z, then the record number.
QString StoreIdentifier(const QString& recordNumber);

// The link to a product's details page, below the program folder.
QString DetailsPageLink(const QString& recordNumber);
// The lines of the details page (UTF-8, declared in its head). The record number and the picture name are
// escaped for HTML (the name percent-encoded in the address); the HTML description is the
// workroom's own HTML and goes in as it is. No picture shows "Temp.jpg".
QStringList DetailsPageLines(const QString& recordNumber, const QString& image,
                             const QString& htmlDescription, const QString& vendorHost);

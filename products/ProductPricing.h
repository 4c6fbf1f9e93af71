#pragma once

#include <QString>
#include <QStringList>

// A product's prices and its online-store texts: plain rules, kept apart from the editor
// so that the editor, the store compile and the bulk changer share them.

// What the pricing gives, every amount as "#,##0.00".
struct ProductPrices {
    QString rrp;           // the selling price, formatted
    QString discount;      // the online discount on the RRP
    QString onlinePrice;   // RRP less the discount
    QString profit;        // the supplier discount rate of the selling price
    QString supplierPrice; // selling price less the profit
};

// The prices from the selling price text, the online discount % and the supplier
// discount rate %. The discount and the profit are rounded to pence before they are
// taken off. With an empty RRP the online price keeps `onlineBefore`, and with an empty
// selling price the supplier price keeps `supplierBefore` (both formatted again).
ProductPrices CalProductPrices(const QString& sellingPrice, const QString& onlineDiscount,
                               const QString& supplierRate, const QString& onlineBefore,
                               const QString& supplierBefore);

// Availability captions and their codes: "In Stock" "instock", "Out of Stock" "outof",
// "Advance Order" "advance", "Info Only" "info"; "" for anything else.
QString AvailabilityCode(const QString& caption);
QString AvailabilityCaption(const QString& code);

// The option list of a product with options, as its store field: "~" before each line
// ended by CR LF ("Red\r\nBlue\r\n" → "~Red~Blue"); text after the last line break is no
// option.
QString StoreOptions(const QString& multiple);

// The thirteen fields of a product's store line.
struct StoreLineFields {
    QString category;
    QString supplierName;
    QString productNameCode;
    QString recordNumber; // "0042" for a product created in the editor, "42" for an edited one
    QString singleMultiple;
    QString randomNumberId;
    QString multiple; // the option list, one option a line
    QString onlinePrice;
    QString rrp;
    QString image;
    QString available;
    QString dateAvailable;
    QString detailsPage;
    QString lineDescription;
    QString priceDescription;
};

// The store line: the fields joined by "|" and trimmed. A "|" or a line break inside a
// field becomes a blank, so that every line keeps its thirteen fields.
QString StoreLine(const StoreLineFields& fields);

// Eighteen letters from A-Z and b-z, drawn from the system's random source, followed by
// the trimmed record number.
QString StoreIdentifier(const QString& recordNumber);

// The link of a product's details page: "\store\details\<record number>.htm".
QString DetailsPageLink(const QString& recordNumber);

// The thirteen lines of a product's details page. The record number and the picture
// name are escaped for HTML (the picture name also percent-encoded in the address; no
// picture is "Temp.jpg"); the HTML description is the workroom's own HTML and goes in as
// it is.
QStringList DetailsPageLines(const QString& recordNumber, const QString& image,
                             const QString& htmlDescription, const QString& vendorAddress);

// One line of the cart export for a row of the product list (columns 1 to 4 and 7 as on
// view) and a category number: every value written as a string literal of the web
// store's database (backslash, apostrophe, CR, LF and NUL escaped), the price as a plain
// number ("1,234.50" → 1234.50).
QString CartInsertLine(const QString& supplierName, const QString& productNameCode, const QString& reference,
                       const QString& description, const QString& sellingPrice, int category);

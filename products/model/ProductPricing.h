#pragma once

#include <QString>

// The product pricing rules, without widgets. Money values are texts in the form
// "#,##0.00", as the product editor shows and stores them. Texts are read as figures
// (ReadFigure), rates as rates from 0 to 100; a figure that cannot be used counts 0.

// The price boxes of a product that the pricing reads and rewrites.
struct ProductPrices {
    QString sellingPrice;   // before VAT
    QString onlineDiscount; // online discount in %
    QString supplierRate;   // supplier discount rate in %
    QString rrp;            // recommended retail price
    QString onlinePrice;
    QString profit;
    QString suppliersPrice;
};

// The recommended retail price: the selling price formatted; "" when there is none or it
// cannot be used.
QString RetailPrice(const QString& sellingPrice);

// Recalculates the retail price, the online price after the online discount, the profit and
// the supplier price. The discount and the profit are rounded to cents before they are taken
// off; with no selling price the online and supplier prices keep their old values.
void Cal(ProductPrices& prices);

// The value of the stock: quantity times selling price.
double StockValue(const QString& quantity, const QString& sellingPrice);
// StockValue as money; "0.00" past the largest amount.
QString StockAmount(const QString& quantity, const QString& sellingPrice);

// A money box's text once the user leaves it: "1250" → "1,250.00", "" → "0.00"; a text that
// cannot be used stays as typed, to be refused as it was typed.
QString NormaliseMoney(const QString& text);

// The online-store availability: its stored code and the caption the editor shows.
struct Availability {
    QString code;
    QString caption;
};
// Leaving the quantity-in-stock box with a quantity above 0 means in stock; leaving it with
// none, or leaving any other box, means advance order.
Availability AvailabilityOnLeaving(bool leftStockBox, const QString& quantityInStock);
// The code of an availability caption ("In Stock" → "instock"); "" for an unknown caption.
QString AvailabilityCode(const QString& caption);

// What a product made on a caller's behalf hands back as its line description: supplier,
// product name code and category, joined by commas (an empty part stays empty).
QString ProductLineDescription(const QString& supplier, const QString& nameCode, const QString& category);

// The record number the editor shows: a new product's key padded to four digits, an edited
// product's key as stored.
QString ProductRecordNumber(int pk, bool isNew);

#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

// The web-store cart export: Product-list.txt in the program folder, one INSERT statement
// for the store's inventory table per product on view. Every value is written as the
// store's database reads it whatever its escape setting (db::StoreSqlValue) and prices are
// written as plain numbers, so a name such as "O'Neil" or a price of "1,234.50" goes in
// as meant.

// A product row as the product list shows it.
struct CartRow {
    QString supplier;
    QString nameCode;
    QString reference;
    QString description;
    QString sellingPrice; // "#,##0.00"
};

// One INSERT line for the row in category `category`.
QString CartInsertLine(const CartRow& row, const QString& category);

enum class CartExportResult { NoCategory, Written, Failed };

// Writes the file anew with a line per row. The category number typed (read as a number)
// must be above 0, or nothing is written. A failed write sets `error` and leaves an
// earlier file as it was.
CartExportResult WriteCartFile(const QList<CartRow>& rows, const QString& categoryText,
                               rt::ErrorInfo* error = nullptr);

#pragma once

#include <QList>
#include <QString>
#include <array>
#include <functional>

class clsMultiPgPreview;

// The purchase-order sheet: the listed orders under one supplier, in landscape. Only the
// drawing; the list window gathers what goes on it.
struct PurchaseOrderSheet {
    // The printout's name: "Purchase Orders", the supplier and the day printed.
    QString documentName;
    QString subtitle;
    // The supplier block: name, three address lines, post code, telephone, fax, account ref.
    std::array<QString, 8> supplier;
    QString userName; // "FROM: " and this
    // One row: Reference, CustomerIDName, SuppliersName, Product, Qty, Status.
    QList<std::array<QString, 6>> rows;
};

// Draws every page of the sheet between pStartDoc and pEndDoc: the header, the TO/FROM
// block and the headings on each page, one ruled row per order, each text wrapped inside
// its column. No rows gives the heading block alone. `progress` hears the number of each
// row as it is drawn.
void DrawPurchaseOrderSheet(clsMultiPgPreview& rp, const PurchaseOrderSheet& sheet,
                            const std::function<void(int drawn)>& progress = {});

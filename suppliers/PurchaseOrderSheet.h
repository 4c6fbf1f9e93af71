#pragma once

#include <QList>
#include <QString>
#include <array>

class clsMultiPgPreview;

// The purchase-order sheet: the listed orders under one supplier, in landscape. Only the
// drawing; the list window gathers what goes on it.
struct PurchaseOrderSheet {
    QString subtitle;
    // The supplier block: name, three address lines, post code, telephone, fax, account ref.
    std::array<QString, 8> supplier;
    QString userName; // "FROM: " and this
    // One row: Reference, CustomerIDName, SuppliersName, Product, Qty, Status.
    QList<std::array<QString, 6>> rows;
};

// Draws every page of the sheet between pStartDoc and pEndDoc: the header, the TO/FROM
// block and the headings on each page, one ruled line per order. No rows gives the
// heading block alone.
void DrawPurchaseOrderSheet(clsMultiPgPreview& rp, const PurchaseOrderSheet& sheet);

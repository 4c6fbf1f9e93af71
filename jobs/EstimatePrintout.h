#pragma once

#include "jobs/EstimatePages.h"
#include "platform/runtime/ErrorInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class clsMultiPgPreview;

// The printed estimate of the estimating pages: priced (amounts per line, a total block
// per page) or as a work sheet (ruled lines and blank columns to fill in by hand), with a
// summary page listing every page's sums and the grand total. Pages begin at the page
// marks; a run of lines that reaches the foot of a page goes on over the page, its
// amounts still counting towards the page it began on.
namespace estimate {

struct PrintRequest {
    QString estimateId;
    QString name;
    QString customerId;
    QString address;
    QStringList headings; // the grid's headings by column
    QList<Line> lines;
    std::array<QString, 3> subTotals; // net, VAT, total price of the whole estimate
    bool workSheet = false;
    QString pictureFolder; // where the page backgrounds report5.bmp and report6.bmp lie
};

struct PageSums {
    QString net;
    QString vat;
    QString total;
};

// One drawing pass, from the first page head to the summary page's footer; returns
// each page's sums in page order.
QList<PageSums> DrawEstimate(clsMultiPgPreview& rp, const PrintRequest& request);

// Previews the estimate, and prints it when the preview asks, as "Estimate Report " (or
// "Work sheet Report ") and the estimate's number; false when the printer set-up was
// cancelled, or, with the reason in `error`, when the print job failed.
bool PrintEstimate(const PrintRequest& request, rt::ErrorInfo* error = nullptr);

} // namespace estimate

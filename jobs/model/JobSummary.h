#pragma once

#include "core/model/HeldFigure.h"
#include "jobs/model/JobLines.h"

#include <QList>
#include <QString>
#include <QStringList>

// The views a job's printouts and estimating pages take of its item texts: the summary
// rows (one per wizard item, then one per product line) and the estimating-page lines
// made from the wizard items. Nothing here keeps state; the job editor shows the results.
namespace jobsummary {

// Columns 1 to 4 of the summary grid; column 0 is the line number.
struct SummaryRow {
    QString description;
    QString reference;
    QString quantity;
    QString amount;
};

// Wizard items first (reference the item number, quantity "1", amount the price), then
// product lines ("[supplier] - description", "Product " and their own count). Fields are
// shown as the job keeps them.
QList<SummaryRow> CompileRows(const QList<JobItemLine>& items, const QList<JobProductLine>& products);

// The price without the tax of `rate` percent, "#,##0.00"; a rate of 0 or less leaves
// the price whole. A price that is no figure comes back as written, an empty one as "".
QString NetPrice(const HeldFigure& price, double rate);

// A wizard item as the item grid holds it (columns 1, 2, 4, 5 and 6).
struct GridItem {
    HeldFigure price;
    QString description;
    QString tag;
    QString itemNo;
    QString extra;
};

constexpr int kEstimatingFields = 19;

// One estimating-page line per item, in order, `kEstimatingFields` fields each: "NP" on
// every third item, the item text with its curtain note, the price net of tax at `rate`.
QList<QStringList> EstimatingLines(const QList<GridItem>& items, double rate);

// The price as the item grid keeps it after the estimating lines are made: "0.00", no
// thousands separator; a price that is no figure, or empty, stays as it is.
HeldFigure PlainPrice(const HeldFigure& price);

} // namespace jobsummary

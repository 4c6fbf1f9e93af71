#pragma once

#include "core/model/Session.h"
#include "jobs/model/JobSummary.h"

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

class clsMultiPgPreview;

// What the job editor prints on paper: the priced document (invoice, estimate, quote,
// ...) and the work summaries, landscape with or without prices and portrait. Each
// draws one pass on the report engine from a snapshot of the job; positions
// are inches from the left of the printable area.
namespace jobprint {

struct JobPrintout {
    BusinessInfoRecord business;
    QString documentType;
    QString documentDate;
    QString printedDate; // today, in the short date form
    QString user;
    QString orderID;
    QString account;
    QString customerName;
    QString houseNo; // printed before address1 on the document
    QString address1;
    QString address2;
    QString address3;
    QString postCode;
    QString customerAddress; // the one-box address of the summaries
    QList<jobsummary::SummaryRow> rows;
    QString grandTotal;
    QString paidToDate;
    QString balance;
    QString vatAmount;
    QString vatRate; // the job's own, shown on the document
    QString vatCaption;
    QString summaryTotal; // the landscape summaries' total
    QString deposit;      // percentage; above 0 the portrait totals show the discounted line
    bool footNote = false;
    QString footNoteText;
    bool remarks = false;
    QString notes;
};

// Item rows on a page of the document and of the portrait summary; a new page starts
// before every further 27th row, however many there are.
constexpr int kRowsPerPage = 27;

// The document's pages: rows and heading row together, 27 a page, rounded up.
int PageCount(const JobPrintout& job);

// The tax the grand total holds at the business rate: total x 100 / (100 + rate) is the
// net, to the penny, and the tax is the rest, "#,##0.00". A rate of 0 or less, or none,
// gives 0.00.
QString ContainedTax(const QString& grandTotal, const QString& rate);

// A picture shipped in the program folder; a null image when it is missing or unreadable.
QImage ProgramPicture(const QString& fileName);

// One pass of each printout. `background` is stretched over the first page (document)
// or behind every page head (portrait summary); a null image draws nothing.
void DrawJobDocument(clsMultiPgPreview& rp, const JobPrintout& job, const QImage& background);
// `progress` gets each row's number as the row is drawn.
void DrawLandscapeSummary(clsMultiPgPreview& rp, const JobPrintout& job, bool withPrices,
                          const std::function<void(int row)>& progress = {});
void DrawPortraitSummary(clsMultiPgPreview& rp, const JobPrintout& job, const QImage& background);

} // namespace jobprint

#include "jobs/JobPrintouts.h"

#include "core/data/modFunction.h"
#include "core/model/Vat.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/VbFormat.h"
#include "reports/PrintColumns.h"
#include "reports/clsMultiPgPreview.h"

#include <QFileInfo>

namespace jobprint {

namespace {

// A page head that starts every page of a printout.
using PageHead = std::function<void(clsMultiPgPreview&)>;

void lineEnds(clsMultiPgPreview& rp, int count) {
    for (int i = 0; i < count; ++i)
        rp.pPrint(QString(), -1, false);
}

void boldAt(clsMultiPgPreview& rp, const QString& text, double x) {
    rp.FontBold(true);
    rp.pPrint(text, x, true);
    rp.FontBold(false);
}

using reports::LineOfColumns;

// The most characters of an item's description the job document prints.
constexpr qsizetype kDescriptionLength = 50;

// Where the landscape summaries' price column, their rightmost, ends.
constexpr double kLandscapeRight = 10.6;

void wholePage(clsMultiPgPreview& rp, const QImage& picture) {
    rp.pPrintPicture(picture, -1, -1, 0, 0, true, false);
}

// The item rows of the portrait printouts. Before every 27th row the page ends with a
// "Continued" line and its footer and the next one starts with the page head.
void pagedRows(clsMultiPgPreview& rp, const JobPrintout& job, const PageHead& head,
               const std::function<void(const jobsummary::SummaryRow&)>& row) {
    for (int i = 1; i <= job.rows.size(); ++i) {
        if (i % kRowsPerPage == 0) {
            lineEnds(rp, i == kRowsPerPage ? 4 : 3);
            rp.pRightJust(QStringLiteral("Continued Next Page ... "), 7.5, false);
            rp.pFooter(QString());
            rp.pNewPage();
            head(rp);
        }
        row(job.rows[i - 1]);
    }
}

// The foot note, then enough line ends to bring the totals near the page's bottom:
// `linesPerPage` a page less the rows and heading row; the foot note takes three.
void footNoteAndFiller(clsMultiPgPreview& rp, const JobPrintout& job, int linesPerPage) {
    int filler = linesPerPage * PageCount(job) - int(job.rows.size() + 1);
    if (job.footNote) {
        lineEnds(rp, 1);
        rp.pPrint(QString(24, QLatin1Char('_')), 0.5, false);
        rp.pPrint(job.footNoteText, 0.5, true);
        filler -= 3;
    }
    lineEnds(rp, std::max(0, filler) + 4);
}

// The business's letter heading at 0.5, with `aside` right-aligned at `asideAt` where its
// third line starts and `contact` as its last. Each line wraps before `aside`, so a long
// address is printed whole and never under it.
void businessLines(clsMultiPgPreview& rp, const BusinessInfoRecord& b, const QString& aside, double asideAt,
                   const QString& contact) {
    const double limit = asideAt - rp.GetTextWidth(aside) - reports::kColumnGap;
    const reports::WrappedRow block = reports::WrapBlocks(rp, {{{b.CompanyName, b.Address}, 0.5}}, limit);
    const reports::WrappedRow rest =
        reports::WrapBlocks(rp, {{{b.Address1, b.Address2, b.PostCode, contact}, 0.5}}, limit);
    reports::PrintRow(rp, block, [] {});
    for (qsizetype k = 0; k < rest.lines[0].size(); ++k) {
        rp.pPrint(rest.lines[0][k], 0.5, true);
        if (k == 0)
            rp.pRightJust(aside, asideAt, true);
        rp.pPrint(QString(), 0, false);
    }
}

// A bold reference label at `x` and its value right-aligned at 7.5; an empty label is a
// row without one.
using Reference = std::pair<QString, QString>;

// The customer's texts at 0.5, wrapped to end before the references at `x`, beside them
// the references one a row; as many lines as the longer side, so the customer's address is
// printed whole and none of it under a reference.
void customerBeside(clsMultiPgPreview& rp, const QStringList& customer, double x,
                    const QList<Reference>& references) {
    const QStringList lines = reports::WrapBlocks(rp, {{customer, 0.5}}, x - reports::kColumnGap).lines[0];
    for (qsizetype k = 0; k < std::max(lines.size(), references.size()); ++k) {
        if (k < lines.size() && !lines[k].isEmpty())
            rp.pPrint(lines[k], 0.5, true);
        if (k < references.size() && !references[k].first.isEmpty()) {
            boldAt(rp, references[k].first, x);
            rp.pRightJust(references[k].second, 7.5, true);
        }
        rp.pPrint(QString(), 0, false);
    }
}

void documentHead(clsMultiPgPreview& rp, const JobPrintout& job) {
    lineEnds(rp, 4);
    businessLines(rp, job.business, job.documentType, 6.1,
                  QStringLiteral("Tele: ") + job.business.ContactInfo);
    lineEnds(rp, 3);
    customerBeside(rp,
                   {job.customerName, StreetLine(job.houseNo, job.address1), job.address2, job.address3,
                    QString(), job.postCode},
                   4.5,
                   {{QStringLiteral("DOCUMENT NO: "), job.orderID},
                    {},
                    {QStringLiteral("DATE/TAX POINT: "), job.documentDate},
                    {},
                    {QStringLiteral("ORDER No: "), job.orderID},
                    {},
                    {QStringLiteral("ACCOUNT No: "), job.account}});
    lineEnds(rp, 3);
    // Each heading ends where its column's values end.
    rp.pPrint(QStringLiteral("Description"), 0.5, true);
    rp.pRightJust(QStringLiteral("Item No"), 5.6, true);
    rp.pRightJust(QStringLiteral("Qty"), 6.5, true);
    rp.pRightJust(QStringLiteral("Sub Total"), 7.5, false);
    rp.pRightJust(QString(87, QLatin1Char('_')), 7.5, false);
    lineEnds(rp, 1);
}

void landscapeHead(clsMultiPgPreview& rp, const JobPrintout& job) {
    const BusinessInfoRecord& b = job.business;
    rp.pHeader(
        QStringLiteral("Summary Report ") + job.orderID,
        QStringLiteral("Items in summary = %1 - Date printed %2").arg(job.rows.size()).arg(job.printedDate));
    // The customer's block and the business's, each wrapped inside its own column.
    const QStringList to = {QStringLiteral("TO:"), job.customerName, job.customerAddress, QString(),
                            QStringLiteral("Account: ") + job.account};
    const QStringList from = {QStringLiteral("FROM: ") + job.user,
                              b.CompanyName,
                              b.Address,
                              b.Address1,
                              b.Address2,
                              b.PostCode,
                              QStringLiteral("Tele: ") + b.ContactInfo,
                              QStringLiteral("Fax: ") + b.FaxNo};
    reports::PrintRow(rp, reports::WrapBlocks(rp, {{to, 2.1}, {from, 6.1}}, kLandscapeRight), [] {});
    lineEnds(rp, 1);
    rp.pLine(-1, -1, 1, true);
    rp.FontBold(true);
    rp.pPrint(QStringLiteral("Description Location, Style, Area, Measurements, Information."), 0.5, true);
    rp.pPrint(QStringLiteral("Ref No"), 7.5, true);
    rp.pPrint(QStringLiteral("Qty"), 9.3, true);
    rp.pRightJust(QStringLiteral("Price"), kLandscapeRight, true);
    rp.FontBold(false);
    lineEnds(rp, 2);
}

void portraitHead(clsMultiPgPreview& rp, const JobPrintout& job, const QImage& background) {
    lineEnds(rp, 4);
    wholePage(rp, background);
    lineEnds(rp, 1);
    businessLines(rp, job.business, QStringLiteral("Document Type: SUMMARY "), 7.5, job.business.ContactInfo);
    lineEnds(rp, 3);
    customerBeside(rp, {job.customerName, job.customerAddress}, 4.8,
                   {{QStringLiteral("DOCUMENT NO: "), job.orderID},
                    {},
                    {QStringLiteral("DATE: "), job.printedDate},
                    {},
                    {QStringLiteral("ORDER No: "), job.orderID},
                    {},
                    {QStringLiteral("ACCOUNT No: "), job.account}});
    lineEnds(rp, 3);
    rp.pPrint(QStringLiteral("Description Location/Style/Area/Measurements "), 0.5, true);
    rp.pPrint(QStringLiteral("Qty"), 6.4, true);
    rp.pRightJust(QStringLiteral("Total"), 7.5, false);
    lineEnds(rp, 2);
}

} // namespace

int PageCount(const JobPrintout& job) {
    const int n = int(job.rows.size()) + 1;
    return (n + kRowsPerPage - 1) / kRowsPerPage;
}

QString ContainedTax(const QString& grandTotal, const QString& rate) {
    const double gross = MoneyVal(grandTotal);
    return FormatMoney(gross - vat::NetOf(gross, rate));
}

QImage ProgramPicture(const QString& fileName) {
    const QString path = rt::ResolvePath(fileName);
    return QFileInfo(path).isFile() ? QImage(path) : QImage();
}

void DrawJobDocument(clsMultiPgPreview& rp, const JobPrintout& job, const QImage& background) {
    const BusinessInfoRecord& b = job.business;
    wholePage(rp, background);
    rp.FontSize(11);
    documentHead(rp, job);
    pagedRows(
        rp, job, [&job](clsMultiPgPreview& r) { documentHead(r, job); },
        [&rp](const jobsummary::SummaryRow& row) {
            // Ending at a whole word, so that no figure is cut in half.
            reports::LineOfWords(rp, row.description, kDescriptionLength,
                                 {{row.reference, 5.6}, {row.quantity, 6.5}, {row.amount, 7.5}});
        });
    footNoteAndFiller(rp, job, 24);
    LineOfColumns(rp, b.AllCurrency, {{QStringLiteral("Total: =     ") + job.grandTotal, 7.5}});
    LineOfColumns(rp, b.Ext1 + QStringLiteral(" Summary on: ") + job.grandTotal,
                  {{QStringLiteral("Paid To date: =     ") + job.paidToDate, 7.5}});
    LineOfColumns(rp,
                  job.vatCaption + QLatin1Char(' ') + job.vatRate + QStringLiteral(" % is ") + job.vatAmount,
                  {{QStringLiteral("Balance: =     ") + job.balance, 7.5}});
    rp.pPrint(QStringLiteral("Vat/Tax Number ") + b.VatTaxNo, 0.5, false);
    rp.pFooter(QString());
}

void DrawLandscapeSummary(clsMultiPgPreview& rp, const JobPrintout& job, bool withPrices,
                          const std::function<void(int row)>& progress) {
    rp.FontSize(9);
    landscapeHead(rp, job);
    for (int i = 1; i <= job.rows.size(); ++i) {
        const jobsummary::SummaryRow& row = job.rows[i - 1];
        if (progress)
            progress(i);
        rp.pLine(-1, -1, 1, true);
        rp.pMultiline(row.description, 0.5, 6.9, QString(), true, true);
        rp.pPrint(row.reference, 7.5, true);
        rp.pPrint(row.quantity, 9.3, withPrices);
        if (withPrices)
            rp.pRightJust(row.amount, kLandscapeRight, false);
        if (rp.pEndOfPage(0, true)) {
            rp.pFooter(QString());
            rp.pNewPage();
            landscapeHead(rp, job);
        }
    }
    rp.pLine(-1, -1, 1, true);
    lineEnds(rp, 1);
    if (withPrices) {
        rp.pLine(-1, -1, 1, true);
        rp.pPrint(QStringLiteral("Total Includes Vat/Tax"), 0.5, true);
        rp.pRightJust(job.summaryTotal, kLandscapeRight, false);
        rp.pLine(-1, -1, 1, true);
    }
    rp.pFooter(QString());
    if (!job.remarks)
        return;
    rp.pNewPage();
    landscapeHead(rp, job);
    rp.pLine(-1, -1, 1, true);
    rp.pPrint(QStringLiteral("Remarks"), 0.5, false);
    lineEnds(rp, 1);
    rp.pPrint(job.notes, 0.5, false);
    rp.pFooter(QString());
}

void DrawPortraitSummary(clsMultiPgPreview& rp, const JobPrintout& job, const QImage& background) {
    const BusinessInfoRecord& b = job.business;
    wholePage(rp, background);
    rp.FontSize(11);
    const PageHead head = [&job, &background](clsMultiPgPreview& r) { portraitHead(r, job, background); };
    head(rp);
    pagedRows(rp, job, head, [&rp](const jobsummary::SummaryRow& row) {
        LineOfColumns(rp, row.description, {{row.quantity, 6.6}, {row.amount, 7.5}});
    });
    footNoteAndFiller(rp, job, 27);
    const QString taxLine = b.Ext1 + QStringLiteral(" @ ") + b.VatRateText() + QStringLiteral("% is ") +
                            ContainedTax(job.grandTotal, b.VatRateText());
    const bool discounted = MoneyVal(job.deposit) > 0;
    LineOfColumns(rp, b.AllCurrency,
                  {{QStringLiteral("Total inc ") + b.Ext1 + QStringLiteral(": ") + job.grandTotal, 7.5}});
    rp.pPrint(b.Ext1 + QStringLiteral(" Summary on: ") + job.grandTotal, 0.5, false);
    if (discounted) {
        LineOfColumns(rp, taxLine, {{QStringLiteral("Total Inc Vat Less Discount: ") + job.grandTotal, 7.5}});
    } else {
        rp.pPrint(taxLine, 0.5, false);
        rp.pPrint(b.Ext1 + QStringLiteral(" No ") + b.VatTaxNo, 0.5, false);
    }
    rp.pFooter(QString());
}

} // namespace jobprint

#pragma once

#include "core/model/Session.h"
#include "sales/model/InvoiceLines.h"

#include <QImage>
#include <QList>
#include <QString>

class clsMultiPgPreview;

// The printed sales document, without widgets: what the " Printing Options" tab chose,
// what the document holds and how the page is laid out.

struct InvoicePrintOptions {
    bool prePrinted = false;    // stationery with its own heading: no background, no labels
    bool lineUp = false;        // pre-printed only: values in the stationery's boxes
    bool businessHeader = true; // the business name and address at the top
    bool numbers = true;        // a line of telephone numbers under it
    bool telephone = true;
    bool mobile = false;
    bool bothNumbers = false;
    bool footNote = false;
    QString footNoteText;
};

struct InvoicePrintout {
    QString kind;
    QString invoiceNo;
    QString date; // "dd-MMM-yyyy"
    QString customerName;
    QString address;
    QString address1;
    QString address2;
    QString postCode;
    QString orderNumber;
    QString customerID;
    QList<InvoiceLine> lines;
    QString subTotal;
    QString rate;
    QString discountAmount;
    QString total;
    InvoicePrintOptions options;
    BusinessInfoRecord business;
    QImage background; // none: a plain page
};

namespace invoice {

// Item lines on a page: the first holds 26 below its heading row, every later one 27;
// a page header made taller by wrapped values takes as many lines from each page.
constexpr int kLinesPerPage = 27;

// The item lines a page holds under a page header `extraLines` taller than usual (never
// fewer than one).
int LinesOnPage(bool firstPage, int extraLines = 0);
// Whether item line `line` (from 1) starts a new page.
bool BreaksBefore(int line, int extraLines = 0);
// The empty lines after the last item (and the foot note) that put the totals at the same
// place on the last page: what that page could still hold, less 3 with a foot note, never
// below 0. With the usual header, pages × 27 − (lines + 1), less 3 with a foot note.
int PaddingLines(int lines, bool footNote, int extraLines = 0);

// The business details as one line: name, telephone, fax, web and e-mail.
QString BusinessLine(const BusinessInfoRecord& business);
// What "Check Printout" says: the line's length and the line cut to 115 characters.
QString CheckPrintoutText(const BusinessInfoRecord& business);
// What "Vat Summary" says for a total; the title is the tax word + " Summary".
QString VatSummaryText(const BusinessInfoRecord& business, const QString& total);

// Draws every page of the document from pStartDoc's first page on, ending with the last
// page's footer. Pages break before lines 27, 54, 81, ... without limit (sooner under a
// taller header).
void DrawInvoice(clsMultiPgPreview& rp, const InvoicePrintout& doc);

} // namespace invoice

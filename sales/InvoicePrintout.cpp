#include "sales/InvoicePrintout.h"

#include "core/data/modFunction.h"
#include "reports/PrintColumns.h"
#include "reports/clsMultiPgPreview.h"

#include <algorithm>

namespace invoice {

namespace {

using reports::FittedText;
using reports::LineOfColumns;

constexpr double kLeft = 0.5;
constexpr double kRight = 7.5;
// Where the bold labels of the customer block's right-hand side start.
constexpr double kLabels = 4.5;
constexpr int kCheckLength = 115;
// The most characters of a line's description printed.
constexpr qsizetype kDescriptionLength = 65;
// Where the quantity and price columns end, and how far left of that their headings start,
// while the figures fit there.
constexpr double kQtyStop = 5.6;
constexpr double kPriceStop = 6.5;
constexpr double kQtyHeading = 0.2;
constexpr double kPriceHeading = 0.6;
const QString kRule = QString(87, QLatin1Char('_'));

// The tax word's share of the total, as the summary and the printout state it.
QString vatLine(const BusinessInfoRecord& b, const QString& total) {
    return b.Ext1 + QStringLiteral(" @ ") + b.VatRateText() + QStringLiteral("% is ") +
           SplitVat(total, b.VatRateText()).vat;
}

QString summaryOn(const BusinessInfoRecord& b, const QString& total) {
    return b.Ext1 + QStringLiteral(" Summary on: ") + total;
}

class Drawing {
public:
    Drawing(clsMultiPgPreview& engine, const InvoicePrintout& doc) : rp(engine), d(doc), o(doc.options) {}

    void run() {
        rp.FontSize(11);
        placeColumns();
        header();
        for (int i = 1; i <= d.lines.size(); ++i) {
            if (BreaksBefore(i, m_extraLines)) {
                blank(3);
                rp.pRightJust(QStringLiteral("Continued Next Page ... "), kRight, false);
                rp.pFooter(QString());
                rp.pNewPage();
                header();
            }
            const QStringList cells = CellsOf(d.lines[i - 1]);
            // A long description is cut at a whole word, never inside one.
            reports::LineOfWords(rp, cells[0], kDescriptionLength,
                                 {{cells[1], m_qtyStop}, {cells[2], m_priceStop}, {cells[3], kRight}});
        }
        if (o.footNote) {
            blank(1);
            rp.pPrint(QString(24, QLatin1Char('_')), kLeft, false);
            rp.pPrint(o.footNoteText, kLeft, false);
        }
        blank(PaddingLines(int(d.lines.size()), o.footNote, m_extraLines) + 3);
        if (o.lineUp)
            rp.pRightJust(kRule, kRight, true);
        else
            blank(1);
        totals();
        rp.pFooter(QString());
    }

private:
    // The figure columns keep their places while every figure fits in its column and move
    // left, with their headings, as far as the widest figure of the column to their right
    // needs, so that figures up to the largest amount print whole and never run into each
    // other; the description, cut before each line's quantity, gives up the room.
    void placeColumns() {
        double price = 0;
        double total = 0;
        for (const InvoiceLine& l : d.lines) {
            const QStringList cells = CellsOf(l);
            price = std::max(price, rp.GetTextWidth(cells[2]));
            total = std::max(total, rp.GetTextWidth(cells[3]));
        }
        m_priceStop = kRight - std::max(kRight - kPriceStop, total + reports::kColumnGap);
        m_qtyStop = m_priceStop - std::max(kPriceStop - kQtyStop, price + reports::kColumnGap);
    }

    void blank(int lines) {
        for (int i = 0; i < lines; ++i)
            rp.pPrint(QString(), -1, false);
    }
    void line(const QString& text) { rp.pPrint(text, kLeft, false); }
    void rightLine(const QString& text) { rp.pRightJust(text, kRight, false); }

    // One row of the customer block: a text of the customer's on the left, wrapped before
    // the labels, and on the right a value of the document's, ending at the right edge and
    // wrapped after its label. The value carries its bold label on plain paper, stands alone
    // on stationery, and is left out when lining up with the stationery's boxes. The row is
    // as high as its longer side, so nothing is cut and nothing overprints a label.
    void blockRow(const QString& left, const char* label = nullptr, const QString& value = QString()) {
        const QStringList lefts = rp.WrapLines(left, kLeft, kLabels - reports::kColumnGap);
        const bool labelShown = label && !o.prePrinted;
        const bool valueShown = label && !(o.prePrinted && o.lineUp);
        double valueFrom = kLabels;
        if (labelShown) {
            rp.FontBold(true);
            valueFrom += rp.GetTextWidth(QString::fromLatin1(label)) + reports::kColumnGap;
            rp.FontBold(false);
        }
        const QStringList values = valueShown ? rp.WrapLines(value, valueFrom, kRight) : QStringList();
        const qsizetype height = std::max(lefts.size(), values.size());
        for (qsizetype k = 0; k < height; ++k) {
            if (k < lefts.size() && !lefts[k].isEmpty())
                rp.pPrint(lefts[k], kLeft, true);
            if (k == 0 && labelShown) {
                rp.FontBold(true);
                rp.pPrint(QString::fromLatin1(label), kLabels, true);
                rp.FontBold(false);
            }
            if (k < values.size())
                rp.pRightJust(values[k], kRight, true);
            rp.pPrint(QString(), 0, false);
        }
        m_extraLines += int(height) - 1;
    }

    void header() {
        if (!o.prePrinted)
            rp.pPrintPicture(d.background, -1, -1, 0, 0, true, false);
        const BusinessInfoRecord& b = d.business;
        const QString kind = QStringLiteral("Document Type: ") + d.kind;
        blank(5);
        if (o.businessHeader) {
            line(b.CompanyName);
            line(b.Address);
            LineOfColumns(rp, b.Address1, {{kind, kRight}});
            line(b.Address2);
            line(b.PostCode);
        } else if (o.lineUp) {
            blank(4);
        } else {
            blank(2);
            rightLine(kind);
            blank(2);
        }
        const bool numbers = o.businessHeader && o.numbers;
        if (numbers) {
            if (o.bothNumbers)
                line(QStringLiteral("Tele: ") + b.ContactInfo + QStringLiteral("  Moblie:") +
                     b.VeltoraMasterKeyCode1);
            else if (o.telephone)
                line(QStringLiteral("Tele: ") + b.ContactInfo);
            else if (o.mobile)
                line(QStringLiteral("Moblie:") + b.VeltoraMasterKeyCode1);
            else
                blank(1);
        }
        blank(numbers ? 3 : 4);

        m_extraLines = 0;
        blockRow(d.customerName, "DOCUMENT NO: ", d.invoiceNo);
        blockRow(d.address);
        blockRow(d.address1, "DATE/TAX POINT: ", d.date);
        blockRow(d.address2);
        blockRow(QString(), "ORDER No: ", d.orderNumber);
        blockRow(d.postCode);
        blockRow(QString(), "ACCOUNT No: ", d.customerID);

        blank(1);
        if (o.lineUp) {
            // Each value of the stationery's row ends before the next one starts.
            rp.pPrint(FittedText(rp, kind, kLeft, 2.5), kLeft, true);
            rp.pPrint(FittedText(rp, d.invoiceNo, 2.5, 3.9), 2.5, true);
            rp.pPrint(FittedText(rp, d.date, 3.9, 5.7 - rp.GetTextWidth(d.customerID)), 3.9, true);
            rp.pRightJust(d.customerID, 5.7, true);
            // The order number is the customer's, of any length: it wraps in its box.
            const QStringList parts = rp.WrapLines(d.orderNumber, 6.1, kRight);
            for (const QString& part : parts)
                rp.pPrint(part, 6.1, false);
            m_extraLines += int(parts.size()) - 1;
            rightLine(kRule);
        } else {
            blank(2);
        }
        rp.pPrint(QStringLiteral("Description"), kLeft, true);
        rp.pPrint(QStringLiteral("Qty"), m_qtyStop - kQtyHeading, true);
        rp.pPrint(QStringLiteral("Unit Price"), m_priceStop - kPriceHeading, true);
        rightLine(QStringLiteral("Sub Total"));
        if (o.lineUp) {
            rightLine(kRule);
            blank(1);
        } else {
            blank(2);
        }
    }

    void totals() {
        const BusinessInfoRecord& b = d.business;
        if (MoneyVal(d.rate) > 0) {
            LineOfColumns(
                rp, b.AllCurrency,
                {{QStringLiteral("Total inc ") + b.Ext1 + QStringLiteral(":") + d.subTotal, kRight}});
            LineOfColumns(
                rp, summaryOn(b, d.total),
                {{QStringLiteral("Discount %:  ") + d.rate + QStringLiteral(" =       ") + d.discountAmount,
                  kRight}});
            LineOfColumns(rp, vatLine(b, d.total),
                          {{QStringLiteral("Total Inc Vat Less Discount: ") + d.total, kRight}});
        } else {
            LineOfColumns(
                rp, b.AllCurrency,
                {{QStringLiteral("Total inc ") + b.Ext1 + QStringLiteral(": ") + d.subTotal, kRight}});
            line(summaryOn(b, d.total));
            line(vatLine(b, d.total));
            line(b.Ext1 + QStringLiteral(" No ") + b.VatTaxNo);
        }
    }

    clsMultiPgPreview& rp;
    const InvoicePrintout& d;
    const InvoicePrintOptions& o;
    int m_extraLines = 0; // lines the page header took for wrapped values
    double m_qtyStop = kQtyStop;
    double m_priceStop = kPriceStop;
};

} // namespace

int LinesOnPage(bool firstPage, int extraLines) {
    return std::max(1, (firstPage ? kLinesPerPage - 1 : kLinesPerPage) - extraLines);
}

bool BreaksBefore(int line, int extraLines) {
    const int first = LinesOnPage(true, extraLines);
    return line > first && (line - first - 1) % LinesOnPage(false, extraLines) == 0;
}

int PaddingLines(int lines, bool footNote, int extraLines) {
    const int first = LinesOnPage(true, extraLines);
    int room = first - lines;
    if (lines > first) {
        const int later = LinesOnPage(false, extraLines);
        room = (later - (lines - first) % later) % later;
    }
    return std::max(0, room - (footNote ? 3 : 0));
}

QString BusinessLine(const BusinessInfoRecord& b) {
    return b.CompanyName + QStringLiteral(" Tele: ") + b.ContactInfo + QStringLiteral(" Fax: ") + b.FaxNo +
           QStringLiteral(" Web: ") + b.WebAddress + QStringLiteral(" Email: ") + b.EmailAddress;
}

QString CheckPrintoutText(const BusinessInfoRecord& business) {
    const QString line = BusinessLine(business);
    return QStringLiteral("Length of string = ") + QString::number(line.size()) +
           QStringLiteral(
               " you are aloud 115 characters in length.\r\nThis is what the printout will look like. "
               "If there is a problem with this you can change it in 'Business Information'\r\n\r\n") +
           line.left(kCheckLength);
}

QString VatSummaryText(const BusinessInfoRecord& business, const QString& total) {
    return business.AllCurrency + QStringLiteral("\r\n\r\n") + summaryOn(business, total) +
           QStringLiteral("\r\n\r\n") + vatLine(business, total);
}

void DrawInvoice(clsMultiPgPreview& rp, const InvoicePrintout& doc) {
    Drawing(rp, doc).run();
}

} // namespace invoice

#include "platform/print/RichTextPages.h"

#include "platform/print/Fonts.h"
#include "platform/runtime/ErrorInfo.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <cmath>

namespace print {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr long long kInvalidPropertyValue = 380;

double ToDots(int twips) {
    return twips * kMeasureDpi / kTwipsPerInch;
}

} // namespace

// Twips in one unit of a page size or layout (both enumerations list the same units).
double TwipsPer(QPageSize::Unit unit) {
    switch (unit) {
    case QPageSize::Millimeter:
        return kTwipsPerInch / 25.4;
    case QPageSize::Point:
        return 20;
    case QPageSize::Inch:
        return kTwipsPerInch;
    case QPageSize::Pica:
        return 240;
    case QPageSize::Didot: // 0.375 mm
        return kTwipsPerInch * 0.375 / 25.4;
    case QPageSize::Cicero: // 12 didot
        return kTwipsPerInch * 4.5 / 25.4;
    }
    return 20;
}

// The layout's own measures are used: Qt's sizes in points are whole points, which puts
// A4 at 11900 x 16840 twips.
QSize SheetTwips(const QPageLayout& layout) {
    const QPageSize page = layout.pageSize();
    QSizeF sheet = page.definitionSize() * TwipsPer(page.definitionUnits());
    if (layout.orientation() == QPageLayout::Landscape)
        sheet.transpose();
    return QSize(int(std::lround(sheet.width())), int(std::lround(sheet.height())));
}

QPoint PrintableOffsetTwips(const QPageLayout& layout) {
    const double per = TwipsPer(QPageSize::Unit(layout.units()));
    return QPoint(int(std::lround(layout.margins().left() * per)),
                  int(std::lround(layout.margins().top() * per)));
}

QRect RichTextDrawingRect(const QSize& sheetTwips, const QPoint& offsetTwips, const QMargins& marginsTwips) {
    return QRect(QPoint(marginsTwips.left() - offsetTwips.x(), marginsTwips.top() - offsetTwips.y()),
                 QPoint(sheetTwips.width() - marginsTwips.right() - offsetTwips.x(),
                        sheetTwips.height() - marginsTwips.bottom() - offsetTwips.y()) -
                     QPoint(1, 1));
}

RichTextPages::RichTextPages(const QTextDocument& document, const QRect& drawingTwips)
    : m_drawing(drawingTwips) {
    if (drawingTwips.width() <= 0 || drawingTwips.height() <= 0)
        throw rt::ErrorInfo{kInvalidPropertyValue,
                            QStringLiteral("The margins leave no room for the text on the page."),
                            QStringLiteral("Printing")};
    m_document.reset(document.clone());
    m_document->documentLayout()->setPaintDevice(const_cast<QPaintDevice*>(&MeasureDevice()));
    m_document->setDocumentMargin(0);
    // A word wider than the page (an address typed without blanks) is broken where the line is
    // full instead of running past the margin off the paper.
    QTextOption wrap = m_document->defaultTextOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_document->setDefaultTextOption(wrap);
    m_pageHeight = ToDots(drawingTwips.height());
    m_document->setPageSize(QSizeF(ToDots(drawingTwips.width()), m_pageHeight));
}

RichTextPages::~RichTextPages() = default;

int RichTextPages::PageCount() const {
    return std::max(1, m_document->pageCount());
}

void RichTextPages::DrawPage(QPainter& painter, int index, double dpiX, double dpiY) const {
    painter.save();
    painter.scale(dpiX / kMeasureDpi, dpiY / kMeasureDpi);
    painter.translate(ToDots(m_drawing.left()), ToDots(m_drawing.top()) - index * m_pageHeight);
    m_document->drawContents(&painter,
                             QRectF(0, index * m_pageHeight, m_document->pageSize().width(), m_pageHeight));
    painter.restore();
}

} // namespace print

#include "platform/print/RichTextPages.h"

#include "platform/print/Fonts.h"
#include "platform/runtime/ErrorInfo.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <cmath>

namespace print {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr long long kInvalidPropertyValue = 380;

double ToDots(int twips) {
    return twips * kMeasureDpi / kTwipsPerInch;
}

} // namespace

QSize SheetTwips(const QPageLayout& layout) {
    const QRectF sheet = layout.fullRect(QPageLayout::Point);
    return QSize(int(std::lround(sheet.width() * 20)), int(std::lround(sheet.height() * 20)));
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

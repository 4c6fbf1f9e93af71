#pragma once

#include <QMargins>
#include <QPageLayout>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>

class QPainter;
class QTextDocument;

// Rich text laid out in pages. Geometry is in twips (1440 an inch): the sheet, the
// unprintable strip at its left and top edges, and margins measured from the sheet's
// edges. A copy of the document is laid out against the one device every text is
// measured on, so the preview and the printer break lines and pages alike.
namespace print {

// The whole sheet of a page layout in twips, to the nearest twip (A4: 11906 x 16838).
QSize SheetTwips(const QPageLayout& layout);
// The unprintable strip at the sheet's left and top edges (the layout's margins), in
// twips.
QPoint PrintableOffsetTwips(const QPageLayout& layout);

// Where the text goes, in the coordinates of the printable area: the margins from the
// sheet's edges, less the unprintable strip (`offset`).
QRect RichTextDrawingRect(const QSize& sheetTwips, const QPoint& offsetTwips, const QMargins& marginsTwips);

class RichTextPages {
public:
    // Lays out a copy of `document` in pages of the drawing rectangle's size; the
    // document itself is left as it is. A rectangle without width or height is refused
    // (rt::ErrorInfo 380) rather than laid out, so a page always takes some text.
    RichTextPages(const QTextDocument& document, const QRect& drawingTwips);
    ~RichTextPages();
    RichTextPages(const RichTextPages&) = delete;
    RichTextPages& operator=(const RichTextPages&) = delete;

    int PageCount() const;
    QRect DrawingRect() const { return m_drawing; }
    // Draws a page on a painter whose origin is the top-left of the printable area and
    // whose device has `dpiX` x `dpiY` dots an inch.
    void DrawPage(QPainter& painter, int index, double dpiX, double dpiY) const;

private:
    std::unique_ptr<QTextDocument> m_document;
    QRect m_drawing;
    double m_pageHeight = 0; // in measuring-device dots
};

} // namespace print

#pragma once

#include "platform/print/DisplayList.h"

#include <QImage>
#include <QRectF>
#include <QString>

// The drawing surface of the printing classes: the printer's drawing operations (current
// position, font, line width, fill style, lines, boxes, aligned text, pictures) recorded
// into a page's display list, in inches from the top-left of the printable area. Device
// pixels are 1/Dpi inch: the printer's at its resolution, the preview canvas's at 96 dpi.
// The finished page goes to a PageSink like every other report page.
namespace print {

class ReportSurface {
public:
    ReportSurface(Page& page, bool printer, double dpi);

    bool IsPrinter() const { return m_printer; }
    double Dpi() const { return m_dpi; }
    double ScaleWidth() const { return m_page.size.width(); }
    double ScaleHeight() const { return m_page.size.height(); }
    double Pixels(double inches) const { return inches * m_dpi; }
    double Inches(double pixels) const { return pixels / m_dpi; }

    double CurrentX = 0;
    double CurrentY = 0;
    FontSpec Font{QStringLiteral("Arial"), 10};
    QColor ForeColor = Qt::black;
    int DrawWidth = 1; // device pixels
    int FillStyle = 1; // 1 transparent

    // A line in DrawWidth and `colour`.
    void Line(double x1, double y1, double x2, double y2, const QColor& colour);
    // An outline in DrawWidth and `colour`, filled by FillStyle.
    void Box(const QRectF& rect, const QColor& colour);
    // The text's height as DrawText draws it: its lines, CR LF or LF breaking them.
    double TextHeight(const QString& text) const;
    // Draws the text inside `rect` in Font and ForeColor, each line placed by `align`
    // (left, centre or right) from the rectangle's top; with `elide` a line too wide for
    // the rectangle ends in "…". Returns the drawn height.
    double DrawText(const QRectF& rect, const QString& text, Qt::Alignment align, bool elide = false);
    void Picture(const QImage& image, const QRectF& rect);

    const Page& page() const { return m_page; }

private:
    int Pen() const;

    Page& m_page;
    bool m_printer;
    double m_dpi;
};

// A picture's own size in inches (96 dpi when it does not say).
QSizeF PictureInches(const QImage& image);

} // namespace print

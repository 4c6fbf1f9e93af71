/*
 * Records the printer-style drawing calls as operations appended to the page's display list, in
 * inches. Line widths in device pixels become the display list's pen units, and text is split into
 * lines and measured in the current Font before each line is placed.
 */
#include "platform/print/ReportSurface.h"

#include "platform/print/Fonts.h"

#include <QFontMetricsF>
#include <cmath>

namespace print {

namespace {

constexpr double kPenUnitsPerInch = 600; // printer pages' pen unit (DisplayList.h)

// CR LF is replaced first so it counts as one break, then a lone CR; "a\r\nb\rc" gives three
// lines, and empty text gives one empty line.
QStringList LinesOf(const QString& text) {
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normal.split(QLatin1Char('\n'));
}

} // namespace

ReportSurface::ReportSurface(Page& page, bool printer, double dpi)
    : m_page(page), m_printer(printer), m_dpi(dpi > 0 ? dpi : 96) {}

int ReportSurface::Pen() const {
    const int width = std::max(1, DrawWidth);
    // Printer pages take 1/600-inch units: 2 pixels at 300 dpi give lround(2*600/300) = 4, never
    // below 1; preview pages keep the pixel count.
    return m_printer ? std::max(1, int(std::lround(width * kPenUnitsPerInch / m_dpi))) : width;
}

void ReportSurface::Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    m_page.ops.push_back(LineOp{x1, y1, x2, y2, Pen(), colour});
}

void ReportSurface::Box(const QRectF& rect, const QColor& colour) {
    m_page.ops.push_back(RectOp{rect.x(), rect.y(), rect.width(), rect.height(),
                                ShapeStyle{Pen(), colour, FillStyle, colour}});
}

double ReportSurface::TextHeight(const QString& text) const {
    // Rejoining with CR LF makes every break one CR LF, whichever ending the input used.
    return print::TextHeight(Font, LinesOf(text).join(QStringLiteral("\r\n")));
}

double ReportSurface::DrawText(const QRectF& rect, const QString& text, Qt::Alignment align, bool elide) {
    const double lineHeight = print::TextHeight(Font, QString());
    double y = rect.top();
    for (QString line : LinesOf(text)) {
        if (elide) {
            const QFontMetricsF metrics(ToQFont(Font), const_cast<QPaintDevice*>(&MeasureDevice()));
            // The width allowed is the rectangle's width in inches times kMeasureDpi.
            line = metrics.elidedText(line, Qt::ElideRight, rect.width() * kMeasureDpi);
        }
        const double width = TextWidth(Font, line);
        double x = rect.left();
        if (align & Qt::AlignRight)
            x = rect.right() - width;
        else if (align & Qt::AlignHCenter)
            x = rect.left() + (rect.width() - width) / 2;
        // An empty line adds no operation but still moves y down one line height.
        if (!line.isEmpty())
            m_page.ops.push_back(TextOp{x, y, width, lineHeight, line, Font, ForeColor, false, QColor()});
        y += lineHeight;
    }
    return y - rect.top();
}

void ReportSurface::Picture(const QImage& image, const QRectF& rect) {
    if (!image.isNull())
        m_page.ops.push_back(ImageOp{rect.x(), rect.y(), rect.width(), rect.height(), image});
}

QSizeF PictureInches(const QImage& image) {
    // No dots-per-metre value (zero or less) falls back to 96 dpi.
    const auto dpi = [](int dotsPerMeter) { return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0; };
    return QSizeF(image.width() / dpi(image.dotsPerMeterX()), image.height() / dpi(image.dotsPerMeterY()));
}

} // namespace print

#include "platform/print/RenderPage.h"

#include "platform/print/Fonts.h"

#include <QPaintDevice>
#include <QPainter>

namespace print {

namespace {

// Printer line widths are given in 1/600 inch whatever the printer's resolution, so
// that a rule weighs the same on every printer.
constexpr double kPrinterPenUnitsPerInch = 600;

Qt::BrushStyle BrushStyleOf(int fillStyle) {
    switch (fillStyle) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::BDiagPattern;
    case 5:
        return Qt::FDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

class Renderer {
public:
    Renderer(QPainter& painter, const RenderTarget& target) : p(painter), t(target) {}

    void operator()(const TextOp& op) {
        const QRectF cell(px(op.x, op.yTop), QSizeF(op.w * t.pxPerInchX, op.h * t.pxPerInchY));
        if (op.opaque)
            p.fillRect(cell, op.bg);
        drawText(op.x, op.yTop, 0, op.text, op.font, op.fg);
    }

    void operator()(const RotTextOp& op) { drawText(op.x, op.y, op.degrees, op.text, op.font, op.fg); }

    void operator()(const LineOp& op) {
        p.setPen(penOf(op.pen, op.colour));
        p.drawLine(px(op.x1, op.y1), px(op.x2, op.y2));
    }

    void operator()(const RectOp& op) {
        applyStyle(op.style);
        p.drawRect(QRectF(px(op.x, op.y), QSizeF(op.w * t.pxPerInchX, op.h * t.pxPerInchY)));
        p.setBrush(Qt::NoBrush);
    }

    void operator()(const EllipseOp& op) {
        applyStyle(op.style);
        p.drawEllipse(px(op.cx, op.cy), op.rx * t.pxPerInchX, op.ry * t.pxPerInchY);
        p.setBrush(Qt::NoBrush);
    }

    void operator()(const ImageOp& op) {
        if (!op.image.isNull())
            p.drawImage(QRectF(px(op.x, op.y), QSizeF(op.w * t.pxPerInchX, op.h * t.pxPerInchY)), op.image);
    }

private:
    QPointF px(double x, double y) const { return {x * t.pxPerInchX, y * t.pxPerInchY}; }

    void applyStyle(const ShapeStyle& style) {
        p.setPen(penOf(style.pen, style.lineColour));
        p.setBrush(QBrush(style.fillColour, BrushStyleOf(style.fillStyle)));
    }

    QPen penOf(int units, const QColor& colour) const {
        QPen pen(colour);
        pen.setWidthF(std::max(1.0, units * t.pxPerPenUnit));
        return pen;
    }

    // Text is laid out at the resolution it was measured at and scaled to the device,
    // so each glyph lands where the measurement put it, whatever the device rounds. On a
    // device of that very resolution (a PDF file) nothing is scaled, and upright text is
    // drawn in place without saving and restoring the painter around it.
    void drawText(double x, double yTop, int degrees, const QString& text, const FontSpec& font,
                  const QColor& colour) {
        const QPaintDevice* device = p.device();
        const QFont& qfont = deviceFont(font, device->logicalDpiY());
        const double sx = t.pxPerInchX / kMeasureDpi;
        const double sy = t.pxPerInchY / kMeasureDpi;
        if (degrees == 0 && sx == 1 && sy == 1) {
            p.setFont(qfont);
            p.setPen(colour);
            p.drawText(px(x, yTop) + QPointF(0, TextAscent(font) * kMeasureDpi), text);
            return;
        }
        p.save();
        p.translate(px(x, yTop));
        p.scale(sx, sy);
        if (degrees != 0)
            p.rotate(-degrees); // anticlockwise on the page, whose y axis points down
        p.setFont(qfont);
        p.setPen(colour);
        p.drawText(QPointF(0, TextAscent(font) * kMeasureDpi), text);
        p.restore();
    }

    // The Qt font of `font` sized for the measuring resolution on the device; the last
    // one is kept, as a page draws run after run in the same font.
    const QFont& deviceFont(const FontSpec& font, int deviceDpi) {
        if (!m_fontMade || !(m_fontSpec == font) || m_fontDpi != deviceDpi) {
            m_font = ToQFont(font);
            m_font.setPointSizeF(m_font.pointSizeF() * kMeasureDpi / deviceDpi);
            m_fontSpec = font;
            m_fontDpi = deviceDpi;
            m_fontMade = true;
        }
        return m_font;
    }

    QPainter& p;
    const RenderTarget& t;
    bool m_fontMade = false;
    FontSpec m_fontSpec;
    int m_fontDpi = 0;
    QFont m_font;
};

} // namespace

RenderTarget RenderTarget::ForDevice(const QPaintDevice& device) {
    return {double(device.logicalDpiX()), double(device.logicalDpiY()),
            device.logicalDpiX() / kPrinterPenUnitsPerInch};
}

RenderTarget RenderTarget::ForCanvas(const QSizeF& pageInches, const QSize& imagePixels) {
    return {imagePixels.width() / pageInches.width(), imagePixels.height() / pageInches.height(), 1};
}

void RenderPage(const Page& page, QPainter& painter, const RenderTarget& target) {
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Renderer renderer(painter, target);
    for (const Op& op : page.ops)
        std::visit(renderer, op);
    painter.restore();
}

QSize CanvasSize(const QSizeF& pageInches) {
    return {qRound((pageInches.width() + 0.25) * kCanvasDpi),
            qRound((pageInches.height() + 0.25) * kCanvasDpi)};
}

QImage RenderPageImage(const Page& page) {
    QImage image(CanvasSize(page.size), QImage::Format_RGB32);
    const int dotsPerMetre = qRound(kCanvasDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    if (page.size.isEmpty())
        return image;
    QPainter painter(&image);
    RenderPage(page, painter, RenderTarget::ForCanvas(page.size, image.size()));
    return image;
}

} // namespace print

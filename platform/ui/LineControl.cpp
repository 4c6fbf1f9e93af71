/*
 * Draws a straight line between two points given in twips. place() sizes the widget to the pixel
 * box the points span, and it runs on every change of points or width. paintEvent converts the end
 * points to pixels and draws them relative to that box.
 */
#include "platform/ui/LineControl.h"

#include "platform/ui/Twips.h"

#include <QPainter>
#include <algorithm>

namespace ui {

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void LineControl::SetPoints(int x1, int y1, int x2, int y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void LineControl::SetBorderColor(const QColor& color) {
    m_color = color;
    update();
}

void LineControl::SetBorderWidth(int pixels) {
    // Widths below 1 become 1, so the pen is never zero and the widget is never sized to nothing.
    m_width = std::max(1, pixels);
    place();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::FlatCap));
    const QPoint origin = geometry().topLeft();
    painter.drawLine(TwipsToPixels(QPoint(m_x1, m_y1)) - origin, TwipsToPixels(QPoint(m_x2, m_y2)) - origin);
}

void LineControl::place() {
    const QRect box =
        QRect(TwipsToPixels(QPoint(m_x1, m_y1)), TwipsToPixels(QPoint(m_x2, m_y2))).normalized();
    // A horizontal or vertical line's box is only one pixel thick on one side. Widening that side
    // to the pen width keeps the stroke inside the widget.
    setGeometry(box.x(), box.y(), std::max(box.width(), m_width), std::max(box.height(), m_width));
    update();
}

} // namespace ui

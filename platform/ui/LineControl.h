#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A line drawn from (X1, Y1) to (X2, Y2), in twips within its parent, as the
// windows' separator lines are given. It covers the box between its end points and
// lets mouse clicks through.
class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);

    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    void SetPoints(int x1, int y1, int x2, int y2);

    QColor BorderColor() const { return m_color; }
    void SetBorderColor(const QColor& color);
    // In pixels.
    int BorderWidth() const { return m_width; }
    void SetBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    QColor m_color = Qt::black;
    int m_width = 1;
};

} // namespace ui

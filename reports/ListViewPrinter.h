#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>

namespace print {
class ReportSurface;
}
namespace ui {
class ListView;
}

// What the list-view printer reads of a list in report view. Rows count from 1,
// columns from 0 (column 0 is the item's own text); widths are screen pixels.
class ListViewSource {
public:
    virtual ~ListViewSource() = default;
    virtual int ColumnCount() const = 0;
    virtual QString HeadingText(int col) const = 0;
    virtual int HeadingWidth(int col) const = 0;
    // 0 left, 1 right, 2 centred.
    virtual int HeadingAlignment(int col) const = 0;
    virtual QImage HeadingIcon(int col) const = 0;
    virtual int ItemCount() const = 0;
    virtual QString CellText(int row, int col) const = 0;
    virtual bool CellBold(int row, int col) const = 0;
    // An invalid colour is the list's own.
    virtual QColor CellColor(int row, int col) const = 0;
    virtual QImage CellIcon(int row, int col) const = 0;
    virtual QColor ForeColor() const = 0;
};

// The program's list control as the printer reads it. The control keeps bold per row
// and one text colour, so every cell of a row takes its row's; only the item's own cell
// has an icon (from the small-icon list).
class ListViewControlSource final : public ListViewSource {
public:
    explicit ListViewControlSource(const ui::ListView& list) : m_list(list) {}
    int ColumnCount() const override;
    QString HeadingText(int col) const override;
    int HeadingWidth(int col) const override;
    int HeadingAlignment(int col) const override;
    QImage HeadingIcon(int) const override { return {}; }
    int ItemCount() const override;
    QString CellText(int row, int col) const override;
    bool CellBold(int row, int col) const override;
    QColor CellColor(int, int) const override { return {}; }
    QImage CellIcon(int row, int col) const override;
    QColor ForeColor() const override;

private:
    const ui::ListView& m_list;
};

// Draws a list's headings and a block of its rows on a report surface, in the surface's
// device pixels, with row and column lines, a border and the list's icons. Screen-pixel
// settings are scaled to printer pixels on a printer; positions are given and returned
// in twips.
class ListViewPrinter {
public:
    bool HasPicture = false;
    int PicHeight = 16;
    int PicWidth = 16;
    int RowHeight = 250; // twips
    int NumOfRowsPerPage = 10;
    int RowFrom = 0;
    int RowTo = 0;
    bool LastRowPrinted = false;
    bool DrawHorizontalLines = true;
    bool DrawVerticalLines = true;
    bool DrawBorder = true;
    int BorderDistance = 5; // screen pixels
    int PosX = 0;           // twips
    int PosY = 0;
    int CurrentX = 0; // twips, after each drawing
    int CurrentY = 0;

    void PrintHead(print::ReportSurface& obj);
    // Draws rows RowFrom..RowTo (stopping at the list's last item, which sets
    // LastRowPrinted). A list without items draws no rows and sets LastRowPrinted.
    void PrintBody(print::ReportSurface& obj);
    void ListViewName(const ListViewSource* list) { m_list = list; }
    // ID 1 vertical lines, 2 horizontal lines, 3 the border.
    void SetLine(const print::ReportSurface& obj, int ID, double Width, const QColor& color);
    void SetRows();

    struct LineStyle {
        int width = 1;
        QColor color = Qt::black;
    };
    const LineStyle& Style(int ID) const { return m_styles[std::clamp(ID, 1, 3) - 1]; }

private:
    struct Frame {
        double ratio, twipsPerPixel, rowHeight, inset, left, top, border, width;
    };
    Frame Start(print::ReportSurface& obj) const;
    void DrawCell(print::ReportSurface& obj, const Frame& f, double x, double y, int col, const QString& text,
                  const QImage& icon, double iconShift) const;
    void Line(print::ReportSurface& obj, int ID, double x1, double y1, double x2, double y2) const;
    void Finish(const Frame& f, double right, double bottom);

    const ListViewSource* m_list = nullptr;
    int m_nextRow = 1;
    LineStyle m_styles[3];
    bool m_headDrawn = false;
};

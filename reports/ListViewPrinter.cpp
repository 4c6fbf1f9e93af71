/*
 * Draws a list's headings and rows onto a ReportSurface, measuring in pixels of the target (screen
 * pixels of 15 twips, or printer dots) and turning them into inches at each drawing call.
 * PrintHead and PrintBody each begin by working out a Frame from the surface and the column
 * widths, and end by leaving the bottom-right corner, in twips, in CurrentX and CurrentY. A
 * PrintHead before PrintBody makes the body start below the heading and skip its own top line;
 * PrintBody then clears that flag. SetRows moves RowFrom and RowTo on by NumOfRowsPerPage, going
 * back to 1 after the last item. ListViewControlSource reads the list control, whose headers and
 * items count from 1.
 */
#include "reports/ListViewPrinter.h"

#include "platform/print/ReportSurface.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Twips.h"

#include <cmath>

namespace {

constexpr double kScreenTwipsPerPixel = 15;

Qt::Alignment AlignFlag(int alignment) {
    switch (alignment) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

ListViewPrinter::Frame ListViewPrinter::Start(print::ReportSurface& obj) const {
    Frame f{};
    // 1440 / 15 is 96, so a 600 dpi printer gives a ratio of 6.25 and 2.4 twips a dot; the screen
    // gives 1 and 15.
    f.ratio = obj.IsPrinter() ? obj.Dpi() / (1440 / kScreenTwipsPerPixel) : 1;
    f.twipsPerPixel = obj.IsPrinter() ? 1440 / obj.Dpi() : kScreenTwipsPerPixel;
    // RowHeight is in twips: 300 twips are 20 screen pixels or 125 dots at 600 dpi.
    f.rowHeight = RowHeight / f.twipsPerPixel;
    f.inset = 3 * f.ratio;
    f.border = DrawBorder ? BorderDistance * f.ratio : 0;
    f.left = PosX / f.twipsPerPixel + f.border;
    f.top = PosY / f.twipsPerPixel + f.border;
    for (int c = 0; m_list && c < m_list->ColumnCount(); ++c)
        f.width += m_list->HeadingWidth(c) * f.ratio;
    if (m_list)
        obj.ForeColor = m_list->ForeColor();
    return f;
}

// The text in one line, cut with an ellipsis; an icon first when there is one.
void ListViewPrinter::DrawCell(print::ReportSurface& obj, const Frame& f, double x, double y, int col,
                               const QString& text, const QImage& icon, double iconShift) const {
    const double width = m_list->HeadingWidth(col) * f.ratio;
    const int alignment = m_list->HeadingAlignment(col);
    // The text rectangle leaves 3 screen pixels, scaled, on each side and 2 at top and bottom.
    QRectF rect(x + f.inset, y + 2 * f.ratio, width - 2 * f.inset, f.rowHeight - 2 * f.ratio);
    if (HasPicture && !icon.isNull()) {
        // The icon is at most PicWidth screen pixels wide and at most 4 more than the cell's
        // width, less one pixel.
        const double iconWidth = (std::min(rect.width() / f.ratio + 4, double(PicWidth)) - 1) * f.ratio;
        const double iconHeight = (PicHeight - 1) * f.ratio;
        obj.Picture(icon, QRectF(obj.Inches(rect.left()), obj.Inches(rect.top()), obj.Inches(iconWidth),
                                 obj.Inches(iconHeight)));
        rect.setLeft(rect.left() + iconShift);
    }
    obj.DrawText(QRectF(obj.Inches(rect.left()), obj.Inches(rect.top()),
                        obj.Inches(std::max(0.0, rect.width())), obj.Inches(rect.height())),
                 text, AlignFlag(alignment), true);
}

void ListViewPrinter::Line(print::ReportSurface& obj, int ID, double x1, double y1, double x2,
                           double y2) const {
    const LineStyle& style = Style(ID);
    obj.DrawWidth = style.width;
    obj.Line(obj.Inches(x1), obj.Inches(y1), obj.Inches(x2), obj.Inches(y2), style.color);
}

void ListViewPrinter::Finish(const Frame& f, double right, double bottom) {
    // Pixels go back to rounded twips: 500 dots on a 600 dpi printer end at 1200 twips.
    CurrentX = int(std::lround((right + f.border) * f.twipsPerPixel));
    CurrentY = int(std::lround((bottom + f.border) * f.twipsPerPixel));
}

void ListViewPrinter::PrintHead(print::ReportSurface& obj) {
    const Frame f = Start(obj);
    if (!m_list)
        return;
    double x = f.left;
    for (int c = 0; c < m_list->ColumnCount(); ++c) {
        const bool leftAligned = m_list->HeadingAlignment(c) == 0;
        // A heading icon is drawn only when the heading is left-aligned; the text then moves right
        // by 400 twips in target pixels.
        DrawCell(obj, f, x, f.top, c, m_list->HeadingText(c), leftAligned ? m_list->HeadingIcon(c) : QImage(),
                 400 / f.twipsPerPixel);
        x += m_list->HeadingWidth(c) * f.ratio;
    }
    if (DrawHorizontalLines) {
        Line(obj, 2, f.left, f.top, f.left + f.width, f.top);
        Line(obj, 2, f.left, f.top + f.rowHeight, f.left + f.width, f.top + f.rowHeight);
    }
    m_headDrawn = true;
    Finish(f, f.left + f.width, f.top + f.rowHeight);
}

void ListViewPrinter::PrintBody(print::ReportSurface& obj) {
    const Frame f = Start(obj);
    if (!m_list)
        return;
    // 260 twips: about 108.3 dots at 600 dpi, about 17.3 screen pixels.
    const double iconGap = 260 / f.twipsPerPixel;
    LastRowPrinted = false;
    // After PrintHead the body starts one row lower, below the heading.
    double y = m_headDrawn ? f.top + f.rowHeight : f.top;
    const print::FontSpec font = obj.Font;
    // An empty list counts as fully printed; the loop does not run and the lines below cover no
    // rows.
    if (m_list->ItemCount() == 0)
        LastRowPrinted = true;
    // A RowFrom below 1 is read as 1, and printing stops at RowTo or at the last item, whichever
    // comes first.
    for (int row = std::max(1, RowFrom); row <= RowTo && row <= m_list->ItemCount(); ++row) {
        double x = f.left;
        for (int c = 0; c < m_list->ColumnCount(); ++c) {
            obj.Font.bold = m_list->CellBold(row, c);
            const QColor colour = m_list->CellColor(row, c);
            obj.ForeColor = colour.isValid() ? colour : m_list->ForeColor();
            DrawCell(obj, f, x, y, c, m_list->CellText(row, c), m_list->CellIcon(row, c), iconGap);
            // Bold and colour are set per cell and put back after each, so one cell's style never
            // carries into the next.
            obj.Font.bold = font.bold;
            obj.ForeColor = m_list->ForeColor();
            x += m_list->HeadingWidth(c) * f.ratio;
        }
        y += f.rowHeight;
        if (DrawHorizontalLines)
            Line(obj, 2, f.left, y, f.left + f.width, y);
        // Reaching the last item sets LastRowPrinted, so the caller knows no page is left to
        // print.
        if (row == m_list->ItemCount()) {
            LastRowPrinted = true;
            break;
        }
    }
    // PrintHead already drew the top line when it ran.
    if (DrawHorizontalLines && !m_headDrawn)
        Line(obj, 2, f.left, f.top, f.left + f.width, f.top);
    if (DrawVerticalLines) {
        double x = f.left;
        // The vertical lines start at f.top, so after a PrintHead they also divide the heading
        // row.
        Line(obj, 1, x, f.top, x, y);
        for (int c = 0; c < m_list->ColumnCount(); ++c) {
            x += m_list->HeadingWidth(c) * f.ratio;
            Line(obj, 1, x, f.top, x, y);
        }
    }
    if (DrawBorder) {
        const LineStyle& style = Style(3);
        obj.DrawWidth = style.width;
        obj.FillStyle = 1;
        obj.Box(QRectF(obj.Inches(f.left - f.border), obj.Inches(f.top - f.border),
                       obj.Inches(f.width + 2 * f.border), obj.Inches(y - f.top + 2 * f.border)),
                style.color);
    }
    // Cleared so a later PrintBody with no PrintHead before it starts at the top.
    m_headDrawn = false;
    Finish(f, f.left + f.width, y);
}

// Widths other than 1 are given in screen pixels: on a printer they become as many of
// its pixels as cover the same length (halves to even).
void ListViewPrinter::SetLine(const print::ReportSurface& obj, int ID, double Width, const QColor& color) {
    // Only styles 1 to 3 exist: 1 for vertical lines, 2 for horizontal ones, 3 for the border;
    // other IDs are ignored.
    if (ID < 1 || ID > 3)
        return;
    int width = 1;
    if (Width != 1) {
        if (obj.IsPrinter())
            width = int(std::nearbyint(std::fabs(kScreenTwipsPerPixel / (1440 / obj.Dpi()) * Width)));
        else
            width = std::max(1, int(std::fabs(std::trunc(Width))));
    }
    m_styles[ID - 1] = LineStyle{width, color};
}

void ListViewPrinter::SetRows() {
    // With rows from 1 and 20 a page, this page takes rows 1 to 20; with 20 items the next start,
    // 21, goes back to 1.
    RowFrom = m_nextRow;
    m_nextRow += NumOfRowsPerPage;
    RowTo = m_nextRow - 1;
    if (!m_list || m_nextRow > m_list->ItemCount())
        m_nextRow = 1;
}

// ---------------------------------------------------------------- the list control

int ListViewControlSource::ColumnCount() const {
    return m_list.ColumnHeaders().Count();
}

QString ListViewControlSource::HeadingText(int col) const {
    // Columns are counted from 0 here and headers from 1, hence col + 1.
    return m_list.ColumnHeaders().Item(col + 1)->Text();
}

int ListViewControlSource::HeadingWidth(int col) const {
    return ui::TwipsToPixels(m_list.ColumnHeaders().Item(col + 1)->Width());
}

int ListViewControlSource::HeadingAlignment(int col) const {
    return m_list.ColumnHeaders().Item(col + 1)->Alignment();
}

int ListViewControlSource::ItemCount() const {
    return m_list.ListItems().Count();
}

QString ListViewControlSource::CellText(int row, int col) const {
    const ui::ListItem* item = m_list.ListItems().Item(row);
    // Column 0 is the item's own text; the others are its sub-items by the same index.
    return col == 0 ? item->Text() : item->SubItems(col);
}

bool ListViewControlSource::CellBold(int row, int) const {
    // Bold applies to the whole row; the column is not used.
    return m_list.ListItems().Item(row)->Bold();
}

QImage ListViewControlSource::CellIcon(int row, int col) const {
    const ui::ImageList* icons = m_list.SmallIcons();
    const int icon = m_list.ListItems().Item(row)->SmallIcon();
    // Only the first column has an icon, and only for an index from 1 to the image list's count.
    if (col != 0 || !icons || icon < 1 || icon > icons->Count())
        return {};
    return icons->Picture(icon).toImage();
}

QColor ListViewControlSource::ForeColor() const {
    // The list's text colour, used where a cell has no colour of its own.
    return m_list.palette().color(QPalette::Text);
}

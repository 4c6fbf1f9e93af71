/*
 * Keeps a table of per-cell text, fonts and pictures, with header rows, an optional footer row and
 * per-column widths, alignment and merge flags, and draws it on a ReportSurface across pages.
 * Changing Rows, Cols or HeaderRows calls Redim, which reallocates and clears every grid.
 * Accessors raise error 9 for a bad index and setters raise 380 for a bad size; setters given a
 * negative index write the whole row, column or list. When drawing, MeasureRows fixes one height
 * each for body, header and footer rows. DrawTable then fits whole rows onto each page through
 * DrawHeader, DrawBody and DrawFooter, and calls NewPage between pages.
 */
#include "reports/clsTablePrint.h"

#include "platform/print/ReportSurface.h"
#include "platform/runtime/ErrorInfo.h"

#include <cmath>

namespace {

const print::FontSpec kDefaultFont{QStringLiteral("Arial"), 10};

// Only 380 gets the invalid-value text; every other number is reported as a subscript error.
[[noreturn]] void Raise(long long number) {
    throw rt::ErrorInfo{number,
                        number == 380 ? QStringLiteral("Invalid property value")
                                      : QStringLiteral("Subscript out of range"),
                        QStringLiteral("clsTablePrint")};
}

// Checks only the upper bound, so a negative index passes; callers either reject negatives or
// treat them as "all".
void Check(int index, size_t size) {
    if (index >= int(size))
        Raise(9);
}

template <class T> const T& Cell(const std::vector<std::vector<T>>& grid, int row, int col) {
    if (row < 0 || col < 0)
        Raise(9);
    Check(row, grid.size());
    Check(col, grid[row].size());
    return grid[row][col];
}

// Row or Col below 0 writes every row or every column.
template <class T> void SetCells(std::vector<std::vector<T>>& grid, int row, int col, const T& value) {
    // A negative row passes here and means every row; the column is then checked against each
    // row's length.
    Check(row, grid.size());
    for (int r = 0; r < int(grid.size()); ++r) {
        if (row >= 0 && r != row)
            continue;
        Check(col, grid[r].size());
        for (int c = 0; c < int(grid[r].size()); ++c)
            if (col < 0 || c == col)
                grid[r][c] = value;
    }
}

template <class V> auto Item(const V& items, int index) {
    if (index < 0)
        Raise(9);
    Check(index, items.size());
    return items[index];
}

// A negative index writes every item; an index at or past the end raises 9.
template <class V, class T> void SetItems(V& items, int index, const T& value) {
    Check(index, items.size());
    for (int i = 0; i < int(items.size()); ++i)
        if (index < 0 || i == index)
            items[i] = value;
}

template <class T> std::vector<std::vector<T>> Grid(int rows, int cols, const T& value) {
    return std::vector<std::vector<T>>(size_t(rows), std::vector<T>(size_t(cols), value));
}

Qt::Alignment AlignFlag(int alignment) {
    switch (alignment) {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

clsTablePrint::clsTablePrint() {
    Redim(5, 2, 1);
}

// HasFooter is read here, so it must be set before the sizes are given; otherwise the footer lists
// stay empty and FooterText or FooterFont raise 9. New columns are 15 wide and left-aligned.
void clsTablePrint::Redim(int rows, int cols, int headerRows) {
    m_rows = rows;
    m_cols = cols;
    m_headerRows = headerRows;
    m_text = Grid(rows, cols, QString());
    m_font = Grid(rows, cols, kDefaultFont);
    m_picture = Grid(rows, cols, QImage());
    m_headerText = Grid(headerRows, cols, QString());
    m_headerFont = Grid(headerRows, cols, kDefaultFont);
    m_footerText.assign(HasFooter ? size_t(cols) : 0, QString());
    m_footerFont.assign(HasFooter ? size_t(cols) : 0, kDefaultFont);
    m_width.assign(size_t(cols), 15);
    m_align.assign(size_t(cols), 0);
    m_mergeCol.assign(size_t(cols), false);
    m_mergeHeaderCol.assign(size_t(cols), false);
    m_mergeRow.assign(size_t(rows), false);
    m_mergeHeaderRow.assign(size_t(headerRows), false);
}

// Zero rows is accepted (a table of header and footer only), but Cols and HeaderRows need at least
// 1.
void clsTablePrint::Rows(int value) {
    if (value < 0)
        Raise(380);
    Redim(value, m_cols, m_headerRows);
}

void clsTablePrint::Cols(int value) {
    if (value < 1)
        Raise(380);
    Redim(m_rows, value, m_headerRows);
}

void clsTablePrint::HeaderRows(int value) {
    if (value < 1)
        Raise(380);
    Redim(m_rows, m_cols, value);
}

QImage clsTablePrint::PictureMatrix(int Row, int Col) const {
    return Cell(m_picture, Row, Col);
}
void clsTablePrint::PictureMatrix(int Row, int Col, const QImage& picture) {
    SetCells(m_picture, Row, Col, picture);
}
QString clsTablePrint::FooterText(int Col) const {
    return Item(m_footerText, Col);
}
void clsTablePrint::FooterText(int Col, const QString& text) {
    SetItems(m_footerText, Col, text);
}
print::FontSpec clsTablePrint::FooterFont(int Col) const {
    return Item(m_footerFont, Col);
}
void clsTablePrint::FooterFont(int Col, const print::FontSpec& font) {
    SetItems(m_footerFont, Col, font);
}
int clsTablePrint::ColAlignment(int Col) const {
    return Item(m_align, Col);
}
void clsTablePrint::ColAlignment(int Col, int alignment) {
    SetItems(m_align, Col, alignment);
}
print::FontSpec clsTablePrint::HeaderFont(int Row, int Col) const {
    return Cell(m_headerFont, Row, Col);
}
void clsTablePrint::HeaderFont(int Row, int Col, const print::FontSpec& font) {
    SetCells(m_headerFont, Row, Col, font);
}
QString clsTablePrint::HeaderText(int Row, int Col) const {
    return Cell(m_headerText, Row, Col);
}
void clsTablePrint::HeaderText(int Row, int Col, const QString& text) {
    SetCells(m_headerText, Row, Col, text);
}
// Reads the font of row 0, so with no rows this raises 9.
print::FontSpec clsTablePrint::ColFont(int Col) const {
    return Cell(m_font, 0, Col);
}
void clsTablePrint::ColFont(int Col, const print::FontSpec& font) {
    // Unlike the other setters, a negative column is rejected here; a valid one is written into
    // every row.
    if (Col < 0)
        Raise(9);
    SetCells(m_font, -1, Col, font);
}
bool clsTablePrint::MergeHeaderRow(int Row) const {
    return Item(m_mergeHeaderRow, Row);
}
void clsTablePrint::MergeHeaderRow(int Row, bool merge) {
    SetItems(m_mergeHeaderRow, Row, merge);
}
bool clsTablePrint::MergeHeaderCol(int Col) const {
    return Item(m_mergeHeaderCol, Col);
}
void clsTablePrint::MergeHeaderCol(int Col, bool merge) {
    SetItems(m_mergeHeaderCol, Col, merge);
}
bool clsTablePrint::MergeRow(int Row) const {
    return Item(m_mergeRow, Row);
}
void clsTablePrint::MergeRow(int Row, bool merge) {
    SetItems(m_mergeRow, Row, merge);
}
bool clsTablePrint::MergeCol(int Col) const {
    return Item(m_mergeCol, Col);
}
void clsTablePrint::MergeCol(int Col, bool merge) {
    SetItems(m_mergeCol, Col, merge);
}
QString clsTablePrint::TextMatrix(int Row, int Col) const {
    return Cell(m_text, Row, Col);
}
void clsTablePrint::TextMatrix(int Row, int Col, const QString& text) {
    SetCells(m_text, Row, Col, text);
}
print::FontSpec clsTablePrint::FontMatrix(int Row, int Col) const {
    return Cell(m_font, Row, Col);
}
void clsTablePrint::FontMatrix(int Row, int Col, const print::FontSpec& font) {
    SetCells(m_font, Row, Col, font);
}
double clsTablePrint::ColWidth(int Col) const {
    return Item(m_width, Col);
}
void clsTablePrint::ColWidth(int Col, double width) {
    SetItems(m_width, Col, width);
}

// ---------------------------------------------------------------- measuring

clsTablePrint::Heights clsTablePrint::MeasureRows(print::ReportSurface& out) const {
    // measure changes out.Font, so the caller's font is saved here and restored before returning.
    const print::FontSpec saved = out.Font;
    // Each height starts at its minimum less both offsets, so adding the offsets back gives at
    // least the minimum. For example, with RowHeightMin 0.25 and CellYOffset 0.05, the start is
    // 0.15; a tallest text of 0.2 yields 0.3.
    Heights h{RowHeightMin - 2 * CellYOffset, HeaderRowHeightMin - 2 * CellYOffset,
              FooterRowHeightMin - 2 * CellYOffset};
    const auto measure = [&out](const print::FontSpec& font, const QString& text) {
        out.Font = font;
        return out.TextHeight(text);
    };
    for (int c = 0; c < m_cols; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            h.body = std::max(h.body, measure(m_font[r][c], m_text[r][c]));
            // Pictures raise the row height only with ResizeCellsToPicHeight; otherwise DrawCell
            // crops them to the row.
            if (ResizeCellsToPicHeight && !m_picture[r][c].isNull())
                h.body = std::max(h.body, print::PictureInches(m_picture[r][c]).height());
        }
        for (int r = 0; r < m_headerRows; ++r)
            h.header = std::max(h.header, measure(m_headerFont[r][c], m_headerText[r][c]));
        if (HasFooter && c < int(m_footerText.size()))
            h.footer = std::max(h.footer, measure(m_footerFont[c], m_footerText[c]));
    }
    h.body += 2 * CellYOffset;
    h.header += 2 * CellYOffset;
    // A footer that measured nothing stays 0, so no padding is added to it.
    if (h.footer > 0)
        h.footer += 2 * CellYOffset;
    out.Font = saved;
    return h;
}

double clsTablePrint::CalcNumRowsPerPage(print::ReportSurface& objOutput, bool bWithHeader,
                                         std::optional<bool> bWithFooter) {
    const Heights h = MeasureRows(objOutput);
    if (h.body <= 0)
        return 0;
    // The whole usable page height is used, not the space left below CurrentY. For example, 11
    // minus margins of 0.5 and 0.5, minus one 0.3 header row, gives 9.7; divided by a 0.3 body row
    // and floored, that is 32 rows.
    double available = objOutput.ScaleHeight() - MarginBottom - MarginTop;
    if (bWithHeader)
        available -= m_headerRows * h.header;
    if (bWithFooter.value_or(HasFooter))
        available -= h.footer;
    return std::floor(available / h.body);
}

// ---------------------------------------------------------------- drawing

double clsTablePrint::ColLeft(int col) const {
    // The left edge of a column is MarginLeft plus the widths of the columns before it, so
    // ColLeft(m_cols) is the table's right edge.
    double x = MarginLeft;
    for (int c = 0; c < col; ++c)
        x += m_width[c];
    return x;
}

// The outline covers the whole cell; the text and picture keep CellXOffset from its sides.
void clsTablePrint::DrawCell(print::ReportSurface& out, const QRectF& cell, const QString& text,
                             const print::FontSpec& font, const QImage& picture, int alignment) {
    const QRectF inner = cell.adjusted(CellXOffset, 0, -CellXOffset, 0);
    if (!picture.isNull()) {
        const QSizeF natural = print::PictureInches(picture);
        // The picture is not scaled: it is limited to the inner width and the cell height, and the
        // matching top-left part is cut out. For example, a picture 2 inches wide in an inner
        // width of 1.5 keeps the left 75% of its pixels.
        const QSizeF shown(std::min(natural.width(), std::max(0.0, inner.width())),
                           std::min(natural.height(), cell.height()));
        double x = inner.left();
        if (alignment == 1)
            x = inner.left() + (inner.width() - shown.width()) / 2;
        else if (alignment == 2)
            x = inner.right() - shown.width();
        const QImage part =
            picture.copy(0, 0, int(std::lround(picture.width() * shown.width() / natural.width())),
                         int(std::lround(picture.height() * shown.height() / natural.height())));
        out.Picture(part, QRectF(QPointF(x, cell.top() + (cell.height() - shown.height()) / 2), shown));
    }
    // The outline is drawn after the picture, so it stays visible over a picture that fills the
    // cell.
    out.Box(cell, Qt::black);
    out.Font = font;
    const double drawn = out.TextHeight(text);
    out.DrawText(QRectF(inner.left(), cell.top() + (cell.height() - drawn) / 2, inner.width(), drawn), text,
                 AlignFlag(alignment));
}

// A cell whose text equals its neighbour's in a merged direction waits; the cell that
// ends the run is drawn over the whole run.
double clsTablePrint::DrawHeader(print::ReportSurface& out, double top, double height) {
    out.DrawWidth = HeaderLineThickness;
    // runTop[c] is the first header row not yet drawn in column c, and runLeft is the first column
    // not yet drawn in the current row; together they give the rows and columns a deferred run
    // covers.
    std::vector<int> runTop(size_t(m_cols), 0);
    for (int r = 0; r < m_headerRows; ++r) {
        int runLeft = 0;
        for (int c = 0; c < m_cols; ++c) {
            const QString& text = m_headerText[r][c];
            if (m_mergeHeaderCol[c] && r + 1 < m_headerRows && m_headerText[r + 1][c] == text)
                continue;
            if (m_mergeHeaderRow[r] && c + 1 < m_cols && m_headerText[r][c + 1] == text)
                continue;
            const QRectF cell(ColLeft(runLeft), top + runTop[c] * height, ColLeft(c + 1) - ColLeft(runLeft),
                              (r - runTop[c] + 1) * height);
            // A run covering more than one column is centred when CenterMergedHeader is set;
            // otherwise it uses its column's alignment. For example, row texts "A", "A", "B" with
            // MergeHeaderRow set draw one "A" across columns 0 and 1, then "B" alone.
            const int alignment = runLeft < c && CenterMergedHeader ? 1 : m_align[c];
            DrawCell(out, cell, text, m_headerFont[r][c], QImage(), alignment);
            for (int k = runLeft; k <= c; ++k)
                runTop[k] = r + 1;
            runLeft = c + 1;
        }
    }
    // The full header height is returned whatever the merges, so the body always starts below
    // every header row.
    return m_headerRows * height;
}

void clsTablePrint::DrawBody(print::ReportSurface& out, double top, double height, int first, int last) {
    out.DrawWidth = LineThickness;
    // This mirrors DrawHeader with the roles swapped: runLeft is kept per row of this page and
    // runTop per column.
    std::vector<int> runLeft(size_t(last - first + 1), 0);
    for (int c = 0; c < m_cols; ++c) {
        int runTop = first;
        for (int r = first; r <= last; ++r) {
            const QString& text = m_text[r][c];
            // A run can only extend to last, so vertical merges never cross a page break.
            if (m_mergeCol[c] && r + 1 <= last && m_text[r + 1][c] == text)
                continue;
            int& left = runLeft[size_t(r - first)];
            if (m_mergeRow[r] && c + 1 < m_cols && m_text[r][c + 1] == text)
                continue;
            const QRectF cell(ColLeft(left), top + (runTop - first) * height, ColLeft(c + 1) - ColLeft(left),
                              (r - runTop + 1) * height);
            DrawCell(out, cell, text, m_font[r][c], m_picture[r][c], m_align[c]);
            for (int k = runTop; k <= r; ++k)
                runLeft[size_t(k - first)] = c + 1;
            runTop = r + 1;
        }
    }
}

void clsTablePrint::DrawFooter(print::ReportSurface& out, double top, double height) {
    out.DrawWidth = FooterLineThickness;
    // A single box covers the full table width; the column dividers are drawn after it, one at the
    // left edge of each column after the first.
    out.Box(QRectF(MarginLeft, top, ColLeft(m_cols) - MarginLeft, height), Qt::black);
    for (int c = 0; c < m_cols && c < int(m_footerText.size()); ++c) {
        out.Font = m_footerFont[c];
        const double drawn = out.TextHeight(m_footerText[c]);
        out.DrawText(
            QRectF(ColLeft(c) + CellXOffset, top + (height - drawn) / 2, m_width[c] - 2 * CellXOffset, drawn),
            m_footerText[c], AlignFlag(m_align[c]));
        if (c > 0)
            out.Line(ColLeft(c), top, ColLeft(c), top + height, Qt::black);
    }
}

void clsTablePrint::DrawTable(print::ReportSurface& objOutput, int lRowToStart, int lStartPage) {
    print::ReportSurface& out = objOutput;
    const print::FontSpec savedFont = out.Font;
    const Heights h = MeasureRows(out);
    out.FillStyle = 1;
    // Rows before lRowToStart are treated as already printed, and page numbering starts at
    // lStartPage, so the header rule (page 1 only, unless PrintHeaderOnEveryPage) applies to a
    // continued table.
    int lastPrinted = lRowToStart - 1;
    int page = lStartPage;
    const bool footer = HasFooter && !m_footerText.empty();

    // No body to lay out: the header and footer alone.
    if (h.body <= 0 || m_rows == 0) {
        double y = out.CurrentY;
        // No body rows means no paging: the header and footer are drawn from CurrentY as they are.
        if (page == 1 || PrintHeaderOnEveryPage)
            y += DrawHeader(out, y, h.header);
        if (footer) {
            DrawFooter(out, y, h.footer);
            y += h.footer;
        }
        out.CurrentY = y;
        out.Font = savedFont;
        return;
    }

    bool drewLastPage = true;
    while (lastPrinted + 1 < m_rows) {
        double y = out.CurrentY;
        const bool withHeader = page == 1 || PrintHeaderOnEveryPage;
        // Space is counted from the current position, so the first page can begin partway down.
        // For example, ScaleHeight 11, y 2, MarginBottom 0.5 and one 0.3 header row leave 8.2,
        // which is 20 rows of 0.4.
        double available = out.ScaleHeight() - y - MarginBottom;
        if (withHeader)
            available -= m_headerRows * h.header;
        if (footer && lastPrinted >= m_rows)
            available -= h.footer;
        int count = int(std::floor(available / h.body));
        // A row taller than a fresh page goes on a page of its own, so drawing advances.
        if (count < 1 && (y <= MarginTop || !drewLastPage))
            count = 1;
        // When nothing fits below the current position on a page that already drew, the pass draws
        // nothing; the next pass, at the top of a new page, is then forced to draw at least one
        // row.
        drewLastPage = count >= 1;
        if (count >= 1) {
            const int first = lastPrinted + 1;
            const int last = std::min(m_rows - 1, first + count - 1);
            if (withHeader)
                y += DrawHeader(out, y, h.header);
            DrawBody(out, y, h.body, first, last);
            y += (last - first + 1) * h.body;
            // The footer follows the final row only, not each page.
            if (last == m_rows - 1 && footer) {
                DrawFooter(out, y, h.footer);
                y += h.footer;
            }
            out.CurrentY = y;
            lastPrinted = last;
        }
        // The loop leaves after the last row, so NewPage is never called after the table ends.
        if (lastPrinted + 1 >= m_rows)
            break;
        bool cancel = false;
        bool topSet = false;
        // NewPage receives the last drawn row; it can set cancel to stop drawing, or topSet to
        // keep the CurrentY it chose instead of MarginTop.
        if (NewPage)
            NewPage(lastPrinted, cancel, topSet, out);
        if (cancel)
            break;
        if (!topSet)
            out.CurrentY = MarginTop;
        ++page;
    }
    // Restored on every exit from the loop, including a cancel.
    out.Font = savedFont;
}

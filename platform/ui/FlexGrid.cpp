/*
 * Keeps a table of texts whose cells are made only when written or styled. Reads go through item()
 * and give defaults for a missing cell. Writes go through cellAt, which checks the range, creates
 * the cell and paints it as a heading when it lies in the fixed rows or columns. Row heights set
 * in twips ride on hidden header items, and keys are turned into Click and DblClick around the
 * table's own key handling.
 */
#include "platform/ui/FlexGrid.h"

#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>

namespace ui {

namespace {
// The row height set in twips rides on the row's header item, so it moves with the row.
constexpr int kTwipsRole = Qt::UserRole + 1;
} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(2, 2, parent) {
    // Row 0 holds the captions, so the table's own headers stay out of sight.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // In a form the grid is one control among others: Tab goes on to the next control,
    // the arrow keys move between cells.
    setTabKeyNavigation(false);
    connect(this, &QTableWidget::cellClicked, this, &FlexGrid::Click);
    connect(this, &QTableWidget::cellDoubleClicked, this, &FlexGrid::DblClick);
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    // Keypad Enter carries the keypad modifier, so masking that out lets it count as plain;
    // Shift+Enter or Ctrl+Space are not plain and go to the table as usual.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter becomes a double click only with a current cell and a listener on DblClick; otherwise
    // it falls through to the table and on to the window.
    if (plain && enter && currentIndex().isValid() &&
        isSignalConnected(QMetaMethod::fromSignal(&FlexGrid::DblClick))) {
        event->accept();
        Q_EMIT DblClick();
        return;
    }
    const QModelIndex before = currentIndex();
    QTableWidget::keyPressEvent(event);
    // Click follows any key that moved the current cell, such as Down from row 2 to row 3, and
    // plain Space on a valid cell, which moves nothing.
    if (currentIndex() != before || (plain && event->key() == Qt::Key_Space && currentIndex().isValid()))
        Q_EMIT Click();
}

void FlexGrid::SetRows(int rows) {
    setRowCount(std::max(0, rows));
    restyleFixed();
}

void FlexGrid::SetCols(int cols) {
    setColumnCount(std::max(0, cols));
    restyleFixed();
}

QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    // cellAt refuses a cell out of range, so writing there does nothing, and makes the cell on its
    // first write.
    if (QTableWidgetItem* cell = cellAt(row, col))
        cell->setText(text);
}

QTableWidgetItem* FlexGrid::cellAt(int row, int col) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return nullptr;
    if (QTableWidgetItem* cell = item(row, col))
        return cell;
    // The new cell is styled before it is placed, so a cell inside the fixed area starts with the
    // heading look.
    auto* cell = new QTableWidgetItem;
    styleFixed(row, col, *cell);
    setItem(row, col, cell);
    return cell;
}

void FlexGrid::styleFixed(int row, int col, QTableWidgetItem& cell) const {
    if (row < m_fixedRows || col < m_fixedCols) {
        cell.setBackground(palette().button());
        cell.setFlags(cell.flags() & ~Qt::ItemIsSelectable);
    }
}

void FlexGrid::restyleFixed() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (r < m_fixedRows || c < m_fixedCols)
                cellAt(r, c);
}

void FlexGrid::SetFixedRows(int rows) {
    m_fixedRows = std::max(0, rows);
    restyleFixed();
}

void FlexGrid::SetFixedCols(int cols) {
    m_fixedCols = std::max(0, cols);
    restyleFixed();
}

void FlexGrid::setFontPart(int row, int col, void (QFont::*setter)(bool), bool on) {
    if (QTableWidgetItem* cell = cellAt(row, col)) {
        // The setter changes a copy of the cell's font, which is then set back; &QFont::setBold,
        // for one, leaves italic and underline as they were.
        QFont font = cell->font();
        (font.*setter)(on);
        cell->setFont(font);
    }
}

bool FlexGrid::CellFontBold(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell && cell->font().bold();
}

void FlexGrid::SetCellFontBold(int row, int col, bool on) {
    setFontPart(row, col, &QFont::setBold, on);
}

bool FlexGrid::CellFontItalic(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell && cell->font().italic();
}

void FlexGrid::SetCellFontItalic(int row, int col, bool on) {
    setFontPart(row, col, &QFont::setItalic, on);
}

bool FlexGrid::CellFontUnderline(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell && cell->font().underline();
}

void FlexGrid::SetCellFontUnderline(int row, int col, bool on) {
    setFontPart(row, col, &QFont::setUnderline, on);
}

QColor FlexGrid::CellForeColor(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    // A foreground never set has no brush, so it reads as an invalid colour, meaning the grid's
    // own.
    return cell && cell->foreground().style() != Qt::NoBrush ? cell->foreground().color() : QColor();
}

void FlexGrid::SetCellForeColor(int row, int col, const QColor& color) {
    if (QTableWidgetItem* cell = cellAt(row, col))
        cell->setForeground(color.isValid() ? QBrush(color) : QBrush());
}

QColor FlexGrid::CellBackColor(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell && cell->background().style() != Qt::NoBrush ? cell->background().color() : QColor();
}

void FlexGrid::SetCellBackColor(int row, int col, const QColor& color) {
    if (QTableWidgetItem* cell = cellAt(row, col))
        cell->setBackground(color.isValid() ? QBrush(color) : QBrush());
}

int FlexGrid::RowHeightTwips(int row) const {
    if (row < 0 || row >= rowCount())
        return 0;
    // The twips set are returned exactly as given; the shown height holds only whole pixels, so
    // converting it back could give another number.
    if (const QTableWidgetItem* header = verticalHeaderItem(row)) {
        const QVariant twips = header->data(kTwipsRole);
        if (twips.isValid())
            return twips.toInt();
    }
    return PixelsToTwips(rowHeight(row));
}

void FlexGrid::SetRowHeightTwips(int row, int twips) {
    if (row < 0 || row >= rowCount())
        return;
    twips = std::max(0, twips);
    QTableWidgetItem* header = verticalHeaderItem(row);
    if (!header) {
        header = new QTableWidgetItem;
        setVerticalHeaderItem(row, header);
    }
    header->setData(kTwipsRole, twips);
    setRowHeight(row, TwipsToPixels(twips));
}

void FlexGrid::SetColWidthTwips(int col, int twips) {
    if (col >= 0 && col < columnCount())
        setColumnWidth(col, TwipsToPixels(std::max(0, twips)));
}

} // namespace ui

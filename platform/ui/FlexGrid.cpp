#include "platform/ui/FlexGrid.h"

#include <QHeaderView>

namespace ui {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(2, 2, parent) {
    // Row 0 holds the captions, so the table's own headers stay out of sight.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void FlexGrid::SetRows(int rows) {
    setRowCount(std::max(0, rows));
}

void FlexGrid::SetCols(int cols) {
    setColumnCount(std::max(0, cols));
}

QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return;
    if (QTableWidgetItem* cell = item(row, col))
        cell->setText(text);
    else
        setItem(row, col, new QTableWidgetItem(text));
}

} // namespace ui

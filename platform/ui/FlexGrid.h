#pragma once

#include <QString>
#include <QTableWidget>

namespace ui {

// The grid control of the windows that keep small tables on screen: a number of rows
// and columns of texts addressed by 0-based row and column (TextMatrix), row 0 being
// the header row. Growing the grid keeps the texts it holds; shrinking drops the rest.
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    void SetRows(int rows);
    int Cols() const { return columnCount(); }
    void SetCols(int cols);

    // "" for a cell never written or out of range; writing out of range does nothing.
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
};

} // namespace ui

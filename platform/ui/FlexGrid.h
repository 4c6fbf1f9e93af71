#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>

namespace ui {

// The grid control of the windows that keep small tables on screen: a number of rows
// and columns of texts addressed by 0-based row and column (TextMatrix), row 0 being
// the header row. Growing the grid keeps the texts it holds; shrinking drops the rest.
//
// Cells also carry their own font style and colours, rows their own heights in twips,
// and the leading rows and columns can be fixed: painted as headings and never
// selected. Styling a cell never written creates it empty.
//
// A row reached with the keys counts as one clicked: Click follows a click on a cell and
// every key that moves the current cell (or Space on it), and DblClick follows a double
// click and Enter on the current cell. Enter is the grid's only where its owner listens
// for DblClick; elsewhere it goes on to the window, as it did.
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

    // Rows and columns painted as headings (0 none); cells made later follow them.
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int cols);

    // Font style of one cell; false for a cell never styled or out of range, where
    // setting does nothing.
    bool CellFontBold(int row, int col) const;
    void SetCellFontBold(int row, int col, bool on);
    bool CellFontItalic(int row, int col) const;
    void SetCellFontItalic(int row, int col, bool on);
    bool CellFontUnderline(int row, int col) const;
    void SetCellFontUnderline(int row, int col, bool on);

    // Colours of one cell; an invalid colour is the grid's own (text or base).
    QColor CellForeColor(int row, int col) const;
    void SetCellForeColor(int row, int col, const QColor& color);
    QColor CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, const QColor& color);

    // A row's height as set in twips (kept exactly, shown at 15 twips a pixel); a row
    // never set reports its shown height. Out of range reads 0 and sets nothing.
    int RowHeightTwips(int row) const;
    void SetRowHeightTwips(int row, int twips);
    void SetColWidthTwips(int col, int twips);

Q_SIGNALS:
    void Click();
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTableWidgetItem* cellAt(int row, int col);
    void styleFixed(int row, int col, QTableWidgetItem& cell) const;
    void restyleFixed();
    void setFontPart(int row, int col, void (QFont::*setter)(bool), bool on);

    int m_fixedRows = 0;
    int m_fixedCols = 0;
};

} // namespace ui

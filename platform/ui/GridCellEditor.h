#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace ui {

class FlexGrid;
class RichTextBox;

// A text box laid over one cell of a grid to edit it in place. Open puts the box right
// over the cell with the cell's text and the focus; it keeps over the cell while the grid
// scrolls or its rows and columns are resized. Enter (Return or the keypad's, whatever
// the modifiers) writes the box's text into the cell, closes the box and raises Committed;
// with no box open it does nothing. Esc closes the box, leaving the cell as it was, gives
// the focus back to the grid and raises Cancelled. Every other key stays the box's own, so
// Ctrl+C and Ctrl+V work in it. Close hides the box and writes nothing: the owner calls it
// when the user goes to another cell.
//
// The owner keeps the box (its own control, named as it likes) and its own handlers; the
// box's textChanged is left to the owner.
class GridCellEditor : public QObject {
    Q_OBJECT
public:
    GridCellEditor(FlexGrid* grid, RichTextBox* box);

    // What Enter writes into the cell for the typed text; the text as typed when unset.
    void SetCellText(std::function<QString(const QString&)> cellText) { m_cellText = std::move(cellText); }
    // Asked by Enter before anything is written, with the text as typed: false keeps the box
    // open over its cell with that text, and the cell as it was (the owner has told the user
    // why). Every text is taken when unset.
    void SetAccept(std::function<bool(int row, int col, const QString& text)> accept) {
        m_accept = std::move(accept);
    }

    // Opens the box over a cell with its text, without raising the box's textChanged.
    // A fixed cell or one out of range opens nothing.
    void Open(int row, int col);
    void Close();
    // What Enter and Esc do.
    void Commit();
    void Cancel();
    bool IsOpen() const { return m_open; }
    int Row() const { return m_row; }
    int Col() const { return m_col; }

Q_SIGNALS:
    // After Enter wrote `text` into the cell and closed the box.
    void Committed(int row, int col, const QString& text);
    // After Esc closed the box.
    void Cancelled(int row, int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<FlexGrid> m_grid;
    QPointer<RichTextBox> m_box;
    std::function<QString(const QString&)> m_cellText;
    std::function<bool(int, int, const QString&)> m_accept;
    int m_row = -1;
    int m_col = -1;
    bool m_open = false;
};

} // namespace ui

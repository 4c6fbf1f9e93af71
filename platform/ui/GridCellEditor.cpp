/*
 * Lays one text box over a grid cell, copies the cell's text in, and filters the box's keys so
 * Enter runs Commit and Esc runs Cancel. Commit asks the accept check, turns the typed text into
 * the cell's text, hides the box, then writes the cell. m_row and m_col stay set after the box
 * closes, so the signals still name the edited cell.
 */
#include "platform/ui/GridCellEditor.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/RichTextBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

namespace ui {

// The box is the editor's parent, so the editor is destroyed along with the box.
GridCellEditor::GridCellEditor(FlexGrid* grid, RichTextBox* box) : QObject(box), m_grid(grid), m_box(box) {
    m_box->setVisible(false);
    m_box->installEventFilter(this);
    // The box lies on the viewport, so scrolling carries it along; placing it again
    // after a scroll or a resize keeps it exactly over its cell.
    const auto follow = [this] {
        if (m_open)
            place();
    };
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(m_grid->verticalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
}

void GridCellEditor::Open(int row, int col) {
    if (row < m_grid->FixedRows() || row >= m_grid->Rows() || col < m_grid->FixedCols() ||
        col >= m_grid->Cols())
        return;
    m_row = row;
    m_col = col;
    m_open = true;
    {
        // Blocking the box's signals while its text is set keeps the owner's textChanged handler
        // quiet.
        const QSignalBlocker quiet(m_box);
        m_box->SetText(m_grid->TextMatrix(row, col));
    }
    place();
    m_box->setVisible(true);
    m_box->setFocus();
}

void GridCellEditor::Close() {
    m_open = false;
    m_box->setVisible(false);
}

void GridCellEditor::place() {
    // visualRect gives the cell's place in viewport coordinates, the same ones as the box, which
    // lies on the viewport.
    m_box->setGeometry(m_grid->visualRect(m_grid->model()->index(m_row, m_col)));
}

void GridCellEditor::Commit() {
    if (!m_open)
        return;
    if (m_accept && !m_accept(m_row, m_col, m_box->toPlainText()))
        return;
    const QString text = m_cellText ? m_cellText(m_box->toPlainText()) : m_box->toPlainText();
    Close();
    m_grid->SetTextMatrix(m_row, m_col, text);
    Q_EMIT Committed(m_row, m_col, text);
}

void GridCellEditor::Cancel() {
    Close();
    Q_EMIT Cancelled(m_row, m_col);
    m_grid->setFocus();
}

bool GridCellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Commit();
            return true;
        }
        if (key == Qt::Key_Escape) {
            Cancel();
            return true;
        }
    }
    // Every other key goes on to the box.
    return QObject::eventFilter(watched, event);
}

} // namespace ui

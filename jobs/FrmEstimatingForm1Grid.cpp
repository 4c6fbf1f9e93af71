/*
 * Keeps the estimating grid and the job's pages text in step. LoadSingles fills the grid from
 * m_opening.pages, and each edit, cell move or menu command ends in UpdateTxtList, which rebuilds
 * the text from the grid and hands it to the opening's changed callback: the first call in an
 * event-loop turn writes at once, and later ones are merged into one write when the turn ends. A
 * printable key or a double click opens the cell editor; Accept checks figures, and Commit
 * recalculates with Cal and moves on to the next cell. m_moving is raised around cell moves the
 * window makes itself, so the currentCellChanged handler does not run Leave and Enter for them.
 */
#include "jobs/FrmEstimatingForm1.h"

#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/model/BusinessInfo.h"
#include "core/model/Session.h"
#include "jobs/model/JobLines.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/RichTextBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

// The estimating pages' grid: its lines and text, cell editing and the "&Options" menu.

using namespace estimate;

namespace {

// Back colour of the current cell, painted by EnterCell and paintCurrent; an invalid QColor clears
// it again.
const QColor kCurrentCell(255, 255, 192);
// Heights are in twips: while a cell is edited, a row lower than kLowRow (1500) is raised to
// kEditHeight (2000) so the editor has room, and the old height comes back on commit or cancel.
constexpr int kEditHeight = 2000;
constexpr int kLowRow = 1500;

// Columns in which a printable key opens the cell editor; a double click opens it only for the
// description, required quantity and waste columns.
bool isEditColumnForKeys(int col) {
    return col == kDescription || col == kRequiredQty || col == kWaste || col == kUnitPrice || col == kMarkUp;
}

} // namespace

// --- Grid and text ------------------------------------------------------------------------

QList<Line> FrmEstimatingForm1::gridLines() const {
    // Reads every line below caption row 0, with its height, in the form Write turns into the
    // pages' text.
    QList<Line> lines;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        Line line;
        for (int c = kPageCmd; c < kColumns; ++c)
            line.cell[c] = MSHFlexGrid1->TextMatrix(r, c);
        line.height = MSHFlexGrid1->RowHeightTwips(r);
        lines.append(line);
    }
    return lines;
}

// Writes a line's cells and the row's number but not its height; LoadSingles sets heights itself,
// and Cal leaves them as they are.
void FrmEstimatingForm1::setGridLine(int row, const Line& line) {
    MSHFlexGrid1->SetTextMatrix(row, kRowNo, QString::number(row));
    for (int c = kPageCmd; c < kColumns; ++c)
        MSHFlexGrid1->SetTextMatrix(row, c, line.cell[c]);
}

void FrmEstimatingForm1::LoadSingles() {
    const QString& text = m_opening.pages;
    // Blank or whitespace-only pages open as one starter line, so the grid always has at least one
    // line.
    const QList<Line> lines = text.trimmed().isEmpty() ? QList<Line>{StarterLine()} : Read(text);
    // Shrinking to the caption row first drops the old lines; m_moving keeps the cell moves this
    // causes from running Leave and Enter, which would write back a half-built grid. For example,
    // three lines give rows 0 to 3.
    m_moving = true;
    MSHFlexGrid1->SetRows(1);
    MSHFlexGrid1->SetRows(int(lines.size()) + 1);
    for (int r = 1; r <= lines.size(); ++r) {
        const Line& line = lines[r - 1];
        setGridLine(r, line);
        // A line without a stored height keeps the grid's default row height.
        if (line.height)
            MSHFlexGrid1->SetRowHeightTwips(r, *line.height);
    }
    m_moving = false;
}

void FrmEstimatingForm1::LoadTxtList2() {
    // Each item line gives kItemFields (5) fields: column 0 of the hidden grid takes the line's
    // number and columns 1 to 5 take the fields.
    const QList<QStringList> lines = joblines::Read(TxtList2->toPlainText(), kItemFields);
    MSFlexGrid2->SetRows(1);
    MSFlexGrid2->SetRows(int(lines.size()) + 1);
    for (int r = 1; r <= lines.size(); ++r) {
        MSFlexGrid2->SetTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c <= kItemFields; ++c)
            MSFlexGrid2->SetTextMatrix(r, c, lines[r - 1][c - 1]);
    }
    TxtGrandTotal->setText(QStringLiteral("0.00"));
}

void FrmEstimatingForm1::cmdDeleteAll_Click() {
    // Clearing the text and reloading leaves the hidden grid with only what Read gives for empty
    // text.
    TxtList2->clear();
    LoadTxtList2();
}

// m_row and m_col are the cell that Cal returns to after it rewrites the grid.
void FrmEstimatingForm1::GetRowCol() {
    m_row = MSHFlexGrid1->currentRow();
    m_col = MSHFlexGrid1->currentColumn();
}

void FrmEstimatingForm1::UpdateTxtList() {
    // A posted job's pages are only shown; what the window works out again is not kept.
    if (m_opening.mode == OpenMode::ViewOnly)
        return;
    // A second call in the same turn only marks a write as due, so one cell move (LeaveCell, then
    // EnterCell) writes once at once and once more at the turn's end.
    if (m_writtenThisTurn) {
        m_writePending = true;
        return;
    }
    writePending();
}

void FrmEstimatingForm1::writePending() {
    // The due mark is cleared first, so a due write that finds the text unchanged just ends.
    m_writePending = false;
    // The pages keep LF line ends; the job editor stores them as CR LF.
    const QString text = Write(gridLines()).remove(QLatin1Char('\r'));
    // With nothing changed, no timer starts and m_writtenThisTurn stays false, so the next call
    // writes at once again.
    if (text == m_opening.pages)
        return;
    m_writtenThisTurn = true;
    // Runs once control is back in the event loop: it lets the next call write at once, and it
    // makes any write marked as due in the meantime.
    QTimer::singleShot(0, this, [this] {
        m_writtenThisTurn = false;
        if (m_writePending)
            writePending();
    });
    // The text is stored before the callback runs, so Pages() already returns it inside the
    // callback.
    m_opening.pages = text;
    if (m_opening.changed)
        m_opening.changed(text);
}

void FrmEstimatingForm1::styleDescription(int row) {
    const auto style = StyleFor(MSHFlexGrid1->TextMatrix(row, kFontCmd));
    // A font command that StyleFor does not know leaves the description's bold, underline and
    // colour as they were.
    if (!style)
        return;
    MSHFlexGrid1->SetCellFontBold(row, kDescription, style->bold);
    MSHFlexGrid1->SetCellFontUnderline(row, kDescription, style->underline);
    MSHFlexGrid1->SetCellForeColor(row, kDescription, style->color);
}

void FrmEstimatingForm1::CmdFont_Click() {
    // Acts only while the current cell is in the description column; from any other column, the
    // calls from InsertRow, DeleteRow and the commit change nothing.
    if (MSHFlexGrid1->currentColumn() != kDescription)
        return;
    for (int r = 1; r < MSHFlexGrid1->Rows(); ++r) {
        const QString description = MSHFlexGrid1->TextMatrix(r, kDescription);
        if (description.isEmpty())
            continue;
        // An empty description keeps its height and style; otherwise the height follows the text's
        // length whenever HeightForLength gives one.
        if (const auto height = HeightForLength(description.size()))
            MSHFlexGrid1->SetRowHeightTwips(r, *height);
        styleDescription(r);
    }
}

void FrmEstimatingForm1::Cal() {
    // A rate that is no figure works nothing out: the lines keep what they hold until it is
    // put right (its box refuses it when left, and so does the next cell committed).
    if (!CheckFigures(rateBoxes()).usable())
        return;
    // Calculate takes the current row as an index into the list, so row 1 is passed as 0.
    QList<Line> lines = gridLines();
    const Totals totals =
        Calculate(lines, MSHFlexGrid1->currentRow() - 1, TxtVatRate->text(), TxtDefaultProfitRate->text());
    m_moving = true;
    for (int r = 1; r <= lines.size(); ++r)
        setGridLine(r, lines[r - 1]);
    m_moving = false;
    // The four boxes take net, VAT, total and profit, in that order.
    TxtSubTotal[0]->setText(totals.net);
    TxtSubTotal[1]->setText(totals.vat);
    TxtSubTotal[2]->setText(totals.total);
    TxtSubTotal[3]->setText(totals.profit);
    // Goes back to the cell recorded by the last GetRowCol, which need not be the one that is
    // current now.
    gotoCell(m_row, m_col);
}

void FrmEstimatingForm1::gotoCell(int row, int col) {
    // Row 0 holds the captions, and out-of-range cells are ignored.
    if (row < 1 || row >= MSHFlexGrid1->Rows() || col < 0 || col >= kColumns)
        return;
    // Under m_moving no Leave or Enter runs, so the back colour stays where it was and nothing is
    // written back.
    m_moving = true;
    MSHFlexGrid1->setCurrentCell(row, col);
    m_moving = false;
}

void FrmEstimatingForm1::paintCurrent(bool on) {
    const int row = MSHFlexGrid1->currentRow();
    const int col = MSHFlexGrid1->currentColumn();
    if (row >= MSHFlexGrid1->FixedRows() && col >= MSHFlexGrid1->FixedCols())
        MSHFlexGrid1->SetCellBackColor(row, col, on ? kCurrentCell : QColor());
}

void FrmEstimatingForm1::splitAddress() {
    // The four address parts go to the hidden boxes Text2 to Text5.
    const auto parts = SplitAddress(txtCusAdd->text());
    Text2->setText(parts[0]);
    Text3->setText(parts[1]);
    Text4->setText(parts[2]);
    Text5->setText(parts[3]);
}

// --- Cell editing --------------------------------------------------------------------------

void FrmEstimatingForm1::MSHFlexGrid1_EnterCell(int row, int col) {
    // The product picker shows only on the description column, and any open editor is closed when
    // the cell changes.
    nsdProduct->setVisible(col == kDescription);
    m_cellEditor->Close();
    if (row >= 1 && col >= MSHFlexGrid1->FixedCols())
        MSHFlexGrid1->SetCellBackColor(row, col, kCurrentCell);
    GetRowCol();
    UpdateTxtList();
}

void FrmEstimatingForm1::MSHFlexGrid1_LeaveCell(int row, int col) {
    if (row >= 1 && col >= MSHFlexGrid1->FixedCols())
        MSHFlexGrid1->SetCellBackColor(row, col, QColor());
    GetRowCol();
    UpdateTxtList();
}

void FrmEstimatingForm1::MSHFlexGrid1_DblClick() {
    const int col = MSHFlexGrid1->currentColumn();
    // Unit price and mark-up open only from a typed key, not from a double click.
    if (col == kDescription || col == kRequiredQty || col == kWaste)
        openEditor();
}

bool FrmEstimatingForm1::MSHFlexGrid1_KeyPress(int key, const QString& text) {
    const int row = MSHFlexGrid1->currentRow();
    const int col = MSHFlexGrid1->currentColumn();
    // The caption row never takes keys; returning false leaves the key to the grid.
    if (row < 1)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        moveOn();
        return true;
    }
    // Page and font commands change through the menu and the toolbar only, so that the
    // page count stays true.
    if (key == Qt::Key_Backspace && col >= MSHFlexGrid1->FixedCols()) {
        // Backspace drops the cell's last character in place, without opening the editor.
        QString cell = MSHFlexGrid1->TextMatrix(row, col);
        cell.chop(1);
        // A figure cell is never left holding what is no figure ("1,00" from "1,000").
        if (const auto kind = TypedFigure(col);
            kind &&
            !FigureCheckPassed({FigureRefusal(MSHFlexGrid1->TextMatrix(0, col), cell, *kind), nullptr}))
            return true;
        // Reached only when the shortened text passed its figure check or the column has no figure
        // kind; a refusal still takes the key.
        MSHFlexGrid1->SetTextMatrix(row, col, cell);
        UpdateTxtList();
        return true;
    }
    // Escape, keys with no printable text and keys in other columns go back to the grid.
    if (key == Qt::Key_Escape || text.isEmpty() || !text.at(0).isPrint() || !isEditColumnForKeys(col))
        return false;
    openEditor(); // the key only opens the editor; it is not typed
    return true;
}

void FrmEstimatingForm1::openEditor() {
    const int row = MSHFlexGrid1->currentRow();
    const int col = MSHFlexGrid1->currentColumn();
    // Nothing opens on the caption row, on a fixed column or in a disabled grid.
    if (row < 1 || col < MSHFlexGrid1->FixedCols() || !MSHFlexGrid1->isEnabled())
        return;
    m_editRow = row;
    m_heightBeforeEdit = MSHFlexGrid1->RowHeightTwips(row);
    if (m_heightBeforeEdit < kLowRow)
        MSHFlexGrid1->SetRowHeightTwips(row, kEditHeight);
    nsdProduct->setVisible(false);
    m_cellEditor->Open(row, col);
    // A description opens with the cursor after its last character.
    if (col == kDescription)
        txtEditor->moveCursor(QTextCursor::End);
}

void FrmEstimatingForm1::txtEditor_Change() {
    GetRowCol();
    UpdateTxtList();
}

QList<FigureBox> FrmEstimatingForm1::rateBoxes() const {
    // The captions name the boxes in refusal messages; VAT is checked as a rate and the mark-up as
    // an amount.
    return {{TxtVatRate, QStringLiteral("Vat/Tax Rate"), FigureKind::Rate},
            {TxtDefaultProfitRate, QStringLiteral("Default Mark Up %"), FigureKind::Amount}};
}

bool FrmEstimatingForm1::txtEditor_Accept(int /*row*/, int col, const QString& text) {
    const std::optional<FigureKind> kind = TypedFigure(col);
    // A column without a figure kind takes any text.
    if (!kind)
        return true;
    // Nothing is kept in the cell that the line would count as 0.
    if (!FigureCheckPassed({FigureRefusal(MSHFlexGrid1->TextMatrix(0, col), text, *kind), nullptr}))
        return false;
    // Even a good figure is refused while a rate box holds no usable figure, because Cal would
    // then work nothing out.
    return FiguresUsable(rateBoxes());
}

// Enter has written the (sanitized) text into the cell.
void FrmEstimatingForm1::txtEditor_Commit(int row, int col, const QString& text) {
    if (TypedFigure(col))
        MSHFlexGrid1->SetTextMatrix(row, col, TypedCell(col, text));
    if (col == kDescription)
        CmdFont_Click();
    // Cal runs before moveOn, so its return to the recorded cell comes before the move on to the
    // next one.
    Cal();
    moveOn();
    if (m_editRow >= 1 && m_editRow < MSHFlexGrid1->Rows()) {
        // The pre-edit height comes back first, and the text's length may then set a new one: a
        // 300-twip row raised to 2000 for editing returns to 300 unless HeightForLength gives a
        // height.
        MSHFlexGrid1->SetRowHeightTwips(m_editRow, m_heightBeforeEdit);
        if (const auto height = HeightForLength(text.size()))
            MSHFlexGrid1->SetRowHeightTwips(m_editRow, *height);
    }
    m_editRow = -1;
    UpdateTxtList();
}

// Esc leaves the cell as it was, with the height its line had before editing.
void FrmEstimatingForm1::txtEditor_Cancel() {
    if (m_editRow >= 1 && m_editRow < MSHFlexGrid1->Rows())
        MSHFlexGrid1->SetRowHeightTwips(m_editRow, m_heightBeforeEdit);
    m_editRow = -1;
}

void FrmEstimatingForm1::moveOn() {
    // Past the last column, the move goes to the description column of the next row, or from the
    // last row back to row 1: with rows 0 to 4, leaving row 4's last column lands on row 1.
    m_cellEditor->Close();
    int row = MSHFlexGrid1->currentRow();
    int col = MSHFlexGrid1->currentColumn() + 1;
    if (col >= kColumns) {
        col = kDescription;
        row = row + 1 < MSHFlexGrid1->Rows() ? row + 1 : 1;
    }
    // Not under m_moving, so Leave and Enter run for this move; they paint the cell and write
    // back.
    MSHFlexGrid1->setCurrentCell(row, col);
    MSHFlexGrid1->scrollTo(MSHFlexGrid1->model()->index(row, col));
    nsdProduct->setVisible(col == kDescription);
    MSHFlexGrid1->setFocus();
}

bool FrmEstimatingForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys go to the grid handler only while the editor is closed, and a true return swallows
        // the key.
        if (watched == MSHFlexGrid1 && !m_cellEditor->IsOpen())
            return MSHFlexGrid1_KeyPress(key->key(), key->text());
    }
    // A rate box left holding no figure tells its refusal; of the two boxes, only the VAT box also
    // recalculates on leaving.
    if (event->type() == QEvent::FocusOut)
        for (const FigureBox& rate : rateBoxes())
            if (watched == rate.box)
                TellRefusalOnLeaving(rate, *event);
    if (watched == TxtVatRate && event->type() == QEvent::FocusOut)
        TxtVatRate_LostFocus();
    return QDialog::eventFilter(watched, event);
}

// --- "&Options" ---------------------------------------------------------------------------

void FrmEstimatingForm1::mnuStartNewPage_Click() {
    const int row = MSHFlexGrid1->currentRow();
    // Row 1 cannot be marked, and a row that is already marked is left alone, so TxtPages rises
    // once for each newly marked row.
    if (row <= 1 || MSHFlexGrid1->TextMatrix(row, kPageCmd) == kNewPage)
        return;
    MSHFlexGrid1->SetTextMatrix(row, kPageCmd, kNewPage);
    TxtPages->setText(QString::number(TxtPages->text().toInt() + 1));
    GetRowCol();
    UpdateTxtList();
}

void FrmEstimatingForm1::mnuClearNewPage_Click() {
    const int row = MSHFlexGrid1->currentRow();
    if (row < 1 || MSHFlexGrid1->TextMatrix(row, kPageCmd) != kNewPage) {
        MsgBox(QStringLiteral("Error No page starts from this line"), vb::vbInformation);
        return;
    }
    MSHFlexGrid1->SetTextMatrix(row, kPageCmd, QString());
    TxtPages->setText(QString::number(TxtPages->text().toInt() - 1));
    GetRowCol();
    UpdateTxtList();
}

void FrmEstimatingForm1::mnuClearPrice_Click() {
    const int row = MSHFlexGrid1->currentRow();
    if (row < 1)
        return;
    // No is the default button; on Yes every column from the required quantity to the last is
    // emptied.
    if (MsgBox(QStringLiteral("Data all price information in Row %1.  Yes/No?").arg(row),
               vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("Delete...")) == vb::vbYes)
        for (int c = kRequiredQty; c < kColumns; ++c)
            MSHFlexGrid1->SetTextMatrix(row, c, QString());
    // Recalculates and writes back whether or not the prices were cleared.
    Cal();
    UpdateTxtList();
}

void FrmEstimatingForm1::InsertRow() {
    // With the caption row current, the insert goes at row 1.
    const int row = std::max(1, MSHFlexGrid1->currentRow());
    const int last = MSHFlexGrid1->Rows();
    // Rows shift down from the bottom up so none is overwritten: with rows 0 to 4 and row 2
    // current, row 5 takes row 4, row 4 takes row 3, row 3 takes row 2, and row 2 is emptied.
    MSHFlexGrid1->SetRows(last + 1);
    MSHFlexGrid1->SetTextMatrix(last, kRowNo, QString::number(last));
    // A line keeps its height when it moves.
    for (int r = last; r > row; --r) {
        for (int c = kPageCmd; c < kColumns; ++c)
            MSHFlexGrid1->SetTextMatrix(r, c, MSHFlexGrid1->TextMatrix(r - 1, c));
        MSHFlexGrid1->SetRowHeightTwips(r, MSHFlexGrid1->RowHeightTwips(r - 1));
    }
    for (int c = kPageCmd; c < kColumns; ++c)
        MSHFlexGrid1->SetTextMatrix(row, c, QString());
    // The new line gets font command "1"; it is restyled only when the description column is
    // current.
    MSHFlexGrid1->SetTextMatrix(row, kFontCmd, QStringLiteral("1"));
    CmdFont_Click();
    UpdateTxtList();
}

void FrmEstimatingForm1::DeleteRow() {
    const int row = MSHFlexGrid1->currentRow();
    const int last = MSHFlexGrid1->Rows() - 1;
    // The last remaining line is never deleted, and nothing happens on the caption row.
    if (last >= 2 && row >= 1) {
        bool filled = false;
        for (int c = kPageCmd; c < kColumns && !filled; ++c)
            filled = !MSHFlexGrid1->TextMatrix(row, c).isEmpty();
        // An empty line goes without a question; a line with any text needs Yes, and No is the
        // default.
        if (!filled ||
            MsgBox(QStringLiteral("Data in Row %1.  Delete anyway?").arg(row),
                   vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("Delete Row...")) == vb::vbYes) {
            for (int r = row; r < last; ++r) {
                for (int c = kPageCmd; c < kColumns; ++c)
                    MSHFlexGrid1->SetTextMatrix(r, c, MSHFlexGrid1->TextMatrix(r + 1, c));
                MSHFlexGrid1->SetRowHeightTwips(r, MSHFlexGrid1->RowHeightTwips(r + 1));
            }
            // When the last row goes, the current cell first moves up a row, so SetRows does not
            // remove the row it is on.
            if (row == last)
                gotoCell(row - 1, std::max(MSHFlexGrid1->currentColumn(), 0));
            m_moving = true;
            MSHFlexGrid1->SetRows(last);
            m_moving = false;
            GetRowCol();
        }
    }
    // Restyles, recalculates and writes back even when nothing was deleted.
    CmdFont_Click();
    Cal();
    UpdateTxtList();
}

void FrmEstimatingForm1::TxtVatRate_LostFocus() {
    // Leaving the VAT box recalculates the totals with the new rate and writes them back.
    Cal();
    UpdateTxtList();
}

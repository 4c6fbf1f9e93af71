// The job editor's item lines (TxtList2, MSFlexGrid2) and product lines (TxtList,
// MSFlexGrid1): the grids are the working copies, the texts what the job stores.
#include "jobs/FrmCurtainsAE.h"

#include "core/data/modFunction.h"
#include "jobs/JobLines.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// The grid's rows 1 to the last as lines of `fields` fields (columns 1 on).
QList<QStringList> gridLines(const ui::FlexGrid& grid, int fields) {
    QList<QStringList> lines;
    for (int r = 1; r < grid.Rows(); ++r) {
        QStringList line;
        for (int c = 1; c <= fields; ++c)
            line << grid.TextMatrix(r, c);
        lines << line;
    }
    return lines;
}

// Fills the grid below its header with the lines, numbered from 1 in column 0.
void fillGrid(ui::FlexGrid& grid, const QList<QStringList>& lines) {
    grid.SetRows(1);
    grid.SetRows(int(lines.size()) + 1);
    for (int r = 1; r <= lines.size(); ++r) {
        grid.SetTextMatrix(r, 0, QString::number(r));
        for (int c = 0; c < lines[r - 1].size(); ++c)
            grid.SetTextMatrix(r, c + 1, lines[r - 1][c]);
    }
}

void setText(QPlainTextEdit& box, QString text) {
    box.setPlainText(text.remove(QLatin1Char('\r')));
}

} // namespace

void FrmCurtainsAE::LoadTxtList2() {
    QString text = TxtList2->toPlainText();
    // Texts of earlier releases had five fields a line: they gain an empty sixth.
    if (joblines::UpgradeOldItems(text))
        setText(*TxtList2, text);
    const QList<QStringList> lines = joblines::Read(text, joblines::kItemFields);
    fillGrid(*MSFlexGrid2, lines);
    TxtTotal2->setText(FormatMoney(joblines::Total(lines, 0)));
    CalGrandTotals();
}

void FrmCurtainsAE::LoadSingles() {
    const QList<QStringList> lines = joblines::Read(TxtList->toPlainText(), joblines::kProductFields);
    fillGrid(*MSFlexGrid1, lines);
    TxtSubTotal->setText(FormatMoney(joblines::Total(lines, 3)));
    CalGrandTotals();
}

void FrmCurtainsAE::RebuildTxtList2() {
    setText(*TxtList2,
            joblines::Write(gridLines(*MSFlexGrid2, joblines::kItemFields), joblines::kItemFields));
}

void FrmCurtainsAE::RebuildTxtList() {
    setText(*TxtList,
            joblines::Write(gridLines(*MSFlexGrid1, joblines::kProductFields), joblines::kProductFields));
}

int FrmCurtainsAE::ItemRows() const {
    return MSFlexGrid2->Rows() - 1;
}

int FrmCurtainsAE::CurrentItemRow() const {
    return std::max(MSFlexGrid2->currentRow(), 0);
}

QString FrmCurtainsAE::ItemCell(int row, int column) const {
    return MSFlexGrid2->TextMatrix(row, column);
}

void FrmCurtainsAE::AppendItemRow(const QStringList& columns) {
    const int row = MSFlexGrid2->Rows();
    MSFlexGrid2->SetRows(row + 1);
    MSFlexGrid2->SetTextMatrix(row, 0, QString::number(CurrentItemRow()));
    SetItemCells(row, columns);
}

void FrmCurtainsAE::SetItemCells(int row, const QStringList& columns) {
    for (int c = 0; c < columns.size(); ++c)
        MSFlexGrid2->SetTextMatrix(row, c + 1, columns[c]);
}

void FrmCurtainsAE::ItemsChanged() {
    RebuildTxtList2();
    LoadTxtList2();
    cmdCancel->setEnabled(false);
}

// The job editor's item lines (TxtList2, MSFlexGrid2) and product lines (TxtList,
// MSFlexGrid1): the grids are the working copies, the texts what the job stores.
#include "jobs/FrmCurtainsAE.h"

#include "core/data/modFunction.h"
#include "jobs/model/JobLines.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/Prompts.h"

#include <QLabel>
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

// Fills the grid below its header with the lines, numbered from 1 in column 0. The
// selected row stays, or becomes the last one when the grid got shorter.
void fillGrid(ui::FlexGrid& grid, const QList<QStringList>& lines) {
    const int selected = grid.currentRow();
    grid.SetRows(1);
    grid.SetRows(int(lines.size()) + 1);
    for (int r = 1; r <= lines.size(); ++r) {
        grid.SetTextMatrix(r, 0, QString::number(r));
        for (int c = 0; c < lines[r - 1].size(); ++c)
            grid.SetTextMatrix(r, c + 1, lines[r - 1][c]);
    }
    if (selected >= 1 && !lines.isEmpty())
        grid.setCurrentCell(std::min(selected, int(lines.size())), 0);
}

} // namespace

int FrmCurtainsAE::dataRow(const ui::FlexGrid& grid) {
    const int r = grid.currentRow();
    return r >= 1 && r < grid.Rows() ? r : 0;
}

void FrmCurtainsAE::askAndRemoveRow(ui::FlexGrid& grid) {
    const int r = dataRow(grid);
    if (r == 0)
        return;
    QString first;
    for (int c = 0; c < grid.Cols() && first.isEmpty(); ++c)
        first = grid.TextMatrix(r, c);
    if (!first.isEmpty() &&
        MsgBox(QStringLiteral("Delete item ") + first +
                   QStringLiteral(".  Are You Sure? \nThis will delete this item and update the costing."),
               vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation,
               QStringLiteral("Delete Item...")) != vb::vbYes)
        return;
    grid.removeRow(r);
    if (grid.Rows() > 1)
        grid.setCurrentCell(std::min(r, grid.Rows() - 1), 0);
}

namespace {

// The wizard that reopens an item, by the tag in its line.
struct WizardTag {
    const char* tag;
    const char* window;
    bool hasState;
};
constexpr WizardTag kWizardTags[] = {
    {"CurtainWizard", "MainWizard", true},         {"MainWizard", "MainWizard", true},
    {"TieBacksWizard", "FrmTieBacksWizard", true}, {"PelmetWizard", "WizardPelmet", true},
    {"wizardtemp", "WizardTemp", false},           {"CushionWizard", "WizardCushions", true},
    {"BlindsWizard", "WizardForBlinds", true},     {"A-BlindsWizard", "WizardNewBlinds", true},
};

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
    if (lines.isEmpty()) {
        Command8->setEnabled(false);
        Command6->setEnabled(false);
    }
    TxtTotal2->setText(FormatMoney(joblines::Total(lines, 0)));
    CalGrandTotals();
}

void FrmCurtainsAE::LoadSingles() {
    const QList<QStringList> lines = joblines::Read(TxtList->toPlainText(), joblines::kProductFields);
    fillGrid(*MSFlexGrid1, lines);
    if (lines.isEmpty())
        for (QPushButton* b : {CmdRooms[1], CmdRooms[2], CmdAddToStockOrderList})
            b->setEnabled(false);
    TxtSubTotal->setText(FormatMoney(joblines::Total(lines, 3)));
    CalGrandTotals();
}

void FrmCurtainsAE::RebuildTxtList2() {
    setText(*TxtList2, joblines::Write(gridLines(*MSFlexGrid2, joblines::kItemFields), joblines::kItemFields,
                                       joblines::kItemRecordField));
}

void FrmCurtainsAE::RebuildTxtList() {
    setText(*TxtList,
            joblines::Write(gridLines(*MSFlexGrid1, joblines::kProductFields), joblines::kProductFields));
}

// --- Item lines -----------------------------------------------------------------------

int FrmCurtainsAE::ItemCount() const {
    return MSFlexGrid2->Rows() - 1;
}

QStringList FrmCurtainsAE::ItemLine(int row) const {
    QStringList line;
    if (row >= 1 && row <= ItemCount())
        for (int c = 1; c <= joblines::kItemFields; ++c)
            line << MSFlexGrid2->TextMatrix(row, c);
    return line;
}

void FrmCurtainsAE::AddItemLine(const QStringList& fields) {
    const int row = MSFlexGrid2->Rows();
    MSFlexGrid2->SetRows(row + 1);
    for (int c = 1; c <= joblines::kItemFields; ++c)
        MSFlexGrid2->SetTextMatrix(row, c, fields.value(c - 1));
    itemsChanged();
}

bool FrmCurtainsAE::ReplaceItemLine(int row, const QStringList& fields) {
    if (row < 1 || row > ItemCount())
        return false;
    for (int c = 1; c <= joblines::kItemFields; ++c)
        MSFlexGrid2->SetTextMatrix(row, c, fields.value(c - 1));
    itemsChanged();
    return true;
}

// A wizard changed the items: the text follows the grid and the job counts as changed.
void FrmCurtainsAE::itemsChanged() {
    RebuildTxtList2();
    LoadTxtList2();
    cmdCancel->setEnabled(false);
    m_changed = true;
}

void FrmCurtainsAE::openWizard(const QString& name, ItemWizardOpening opening) {
    opening.sink = this;
    showModalForm(name, [&opening](QWidget& wizard) {
        if (auto* w = dynamic_cast<IJobItemWizard*>(&wizard))
            w->OpenForJob(opening);
    });
}

void FrmCurtainsAE::MSFlexGrid2_Click() {
    const bool onData = dataRow(*MSFlexGrid2) != 0;
    Command8->setEnabled(onData);
    Command6->setEnabled(onData);
}

void FrmCurtainsAE::Command8_Click() {
    if (const int r = dataRow(*MSFlexGrid2)) {
        const QString tag = MSFlexGrid2->TextMatrix(r, 4).trimmed();
        for (const WizardTag& t : kWizardTags) {
            if (tag != QLatin1String(t.tag))
                continue;
            ItemWizardOpening opening;
            opening.State = t.hasState ? 1 : 0;
            opening.Txtinfo = MSFlexGrid2->TextMatrix(r, 3).trimmed();
            opening.TxtRow = QString::number(r);
            opening.viewOnly = Command8->text() == QLatin1String("View Only");
            openWizard(QString::fromLatin1(t.window), opening);
            break;
        }
    }
    ReadInformation();
}

void FrmCurtainsAE::Command6_Click() {
    askAndRemoveRow(*MSFlexGrid2);
    RebuildTxtList2();
    LoadTxtList2();
    Command6->setEnabled(false);
    ReadInformation();
}

void FrmCurtainsAE::ReadInformation() {
    const int r = dataRow(*MSFlexGrid2);
    auto cell = [&](int c) { return r ? MSFlexGrid2->TextMatrix(r, c).trimmed() : QString(); };
    const bool tieBacks = cell(4) == QLatin1String("TieBacksWizard");
    Frame5->setVisible(!tieBacks);
    txtEntry[9]->setVisible(tieBacks);
    LabelRefNo->setVisible(tieBacks);
    // Only the first seven fields of the record are read; line breaks stay in their field.
    const QStringList fields = cell(3).split(QLatin1Char('~')).mid(0, 7);
    for (int i = 2; i <= 6; ++i)
        txtEntry[size_t(i)]->setText(fields.value(i - 2));
    txtEntry[8]->setText(cell(5));
    txtEntry[9]->setText(fields.value(3));
}

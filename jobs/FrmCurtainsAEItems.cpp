// The job editor's item lines (TxtList2, MSFlexGrid2) and product lines (TxtList,
// MSFlexGrid1): the grids are the working copies, the texts what the job stores.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"

#include "jobs/JobProductsView.h"

#include "core/data/modFunction.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobProductEntryView.h"
#include "jobs/model/JobLines.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

int FrmCurtainsAE::dataRow(const ui::FlexGrid& grid) {
    return JobItemsView::DataRow(grid);
}

bool FrmCurtainsAE::askToRemove(const ui::FlexGrid& grid) {
    const int r = dataRow(grid);
    if (r == 0)
        return false;
    QString first;
    for (int c = 0; c < grid.Cols() && first.isEmpty(); ++c)
        first = grid.TextMatrix(r, c);
    return first.isEmpty() ||
           MsgBox(QStringLiteral("Delete item ") + first +
                      QStringLiteral(".  Are You Sure? \nThis will delete this item and update the costing."),
                  vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation,
                  QStringLiteral("Delete Item...")) == vb::vbYes;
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
    // Texts of earlier releases had five fields a line: they gain an empty sixth.
    if (m_document.SetItemText(TxtList2->toPlainText()))
        RebuildTxtList2();
    showItems();
}

void FrmCurtainsAE::showItems() {
    Items->ShowItems(m_document.Items());
    CalGrandTotals();
}

void FrmCurtainsAE::LoadSingles() {
    m_document.SetProductText(TxtList->toPlainText());
    showProducts();
}

void FrmCurtainsAE::showProducts() {
    JobItemsView::ShowLines(*Products->MSFlexGrid1, m_document.Products());
    if (m_document.Products().isEmpty())
        for (QPushButton* b :
             {Products->CmdRooms[1], Products->CmdRooms[2], ProductEntry->CmdAddToStockOrderList})
            b->setEnabled(false);
    CalGrandTotals();
}

void FrmCurtainsAE::RebuildTxtList2() {
    setText(*TxtList2, m_document.ItemText());
}

void FrmCurtainsAE::RebuildTxtList() {
    setText(*TxtList, m_document.ProductText());
}

// --- Item lines -----------------------------------------------------------------------
// The document holds them; the editor stands in for it where a caller knows the editor.

int FrmCurtainsAE::ItemCount() const {
    return m_document.ItemCount();
}

QStringList FrmCurtainsAE::ItemLine(int row) const {
    return m_document.ItemLine(row);
}

void FrmCurtainsAE::AddItemLine(const QStringList& fields) {
    m_document.AddItemLine(fields);
}

bool FrmCurtainsAE::ReplaceItemLine(int row, const QStringList& fields) {
    return m_document.ReplaceItemLine(row, fields);
}

// A wizard changed the items: the text and grid follow and the job counts as changed.
void FrmCurtainsAE::itemsChanged() {
    RebuildTxtList2();
    showItems();
    cmdCancel->setEnabled(false);
    m_changed = true;
}

void FrmCurtainsAE::openWizard(const QString& name, ItemWizardOpening opening) {
    opening.sink = &m_document;
    opening.job = {Details->txtEntry[1]->text(), Details->CusID->text(), txtCusAdd->text(),
                   Details->txtEntry[0]->text()};
    showModalForm(name, [&opening](QWidget& wizard) {
        if (auto* w = dynamic_cast<IJobItemWizard*>(&wizard))
            w->OpenForJob(opening);
    });
}

void FrmCurtainsAE::MSFlexGrid2_Click() {
    const bool onData = dataRow(*MSFlexGrid2) != 0;
    Items->Command8->setEnabled(onData);
    Items->Command6->setEnabled(onData);
}

void FrmCurtainsAE::Command8_Click() {
    if (const int r = dataRow(*MSFlexGrid2)) {
        const QStringList line = m_document.ItemLine(r);
        const QString tag = line.value(3).trimmed();
        for (const WizardTag& t : kWizardTags) {
            if (tag != QLatin1String(t.tag))
                continue;
            ItemWizardOpening opening;
            opening.State = t.hasState ? 1 : 0;
            opening.Txtinfo = line.value(joblines::kItemRecordField).trimmed();
            opening.TxtRow = QString::number(r);
            opening.viewOnly = Items->Command8->text() == QLatin1String("View Only");
            openWizard(QString::fromLatin1(t.window), opening);
            break;
        }
    }
    ReadInformation();
}

void FrmCurtainsAE::Command6_Click() {
    if (askToRemove(*MSFlexGrid2))
        m_document.RemoveItem(dataRow(*MSFlexGrid2));
    RebuildTxtList2();
    showItems();
    Items->Command6->setEnabled(false);
    ReadInformation();
}

void FrmCurtainsAE::ReadInformation() {
    Items->ShowItem(m_document.ItemLine(dataRow(*MSFlexGrid2)));
}

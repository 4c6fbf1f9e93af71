/*
 * Shows a job's item lines in a grid, with buttons that open a make-up wizard for a new item,
 * reopen the selected one, or remove it after confirmation. Everything keys on the grid's selected
 * data row. A click enables Edit and Delete, and ReadInformation fills the read-only boxes from
 * that row's line in the document by splitting its wizard record on '~'. Wizards open only through
 * the OpenWizard callback, given a window name; on reopening, the line's tag (field 3) picks that
 * name from kWizardTags. Every box selects its text on focus, and the item number box reports
 * focus changes through ItemNumberFocused.
 */
#include "jobs/JobItemsView.h"

#include "core/data/modProcedure.h"
#include "jobs/model/JobDocument.h"
#include "jobs/model/JobLines.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// Auto-default is off, so inside a dialog a focused button does not become the button Enter
// presses.
QPushButton* itemButton(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Every box shares the object name "txtEntry" and carries its slot as the "Index" property, the
// same index it has in the txtEntry array.
QLineEdit* itemBox(QWidget* parent, int index) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("txtEntry"));
    e->setProperty("Index", index);
    return e;
}

// The wizard that reopens an item, by the tag in its line.
struct WizardTag {
    const char* tag;
    const char* window;
};
// Matched exactly against the trimmed field 3 of an item line, and the first match ends the
// search; a tag not listed opens no wizard. Two tags lead to the same window.
constexpr WizardTag kWizardTags[] = {
    {"CurtainWizard", "MainWizard"},
    {"MainWizard", "MainWizard"},
    {"TieBacksWizard", "FrmTieBacksWizard"},
    {"PelmetWizard", "WizardPelmet"},
    {"wizardtemp", "WizardTemp"},
    {"CushionWizard", "WizardCushions"},
    {"BlindsWizard", "WizardForBlinds"},
    {"A-BlindsWizard", "WizardNewBlinds"},
};

} // namespace

JobItemsView::JobItemsView(QWidget* parent, JobDocument& document) : QWidget(parent), m_document(document) {
    setObjectName(QStringLiteral("Frame2"));
    // Made in the order they stand, top to bottom, which Tab follows.
    Frame12 = new QGroupBox(QStringLiteral("Add Item Using Wizard"), this);
    Frame12->setObjectName(QStringLiteral("Frame12"));
    auto* wizards = new QHBoxLayout(Frame12);
    const char* const wizardCaptions[] = {"&Curtain Wizard", "Single Blinds W",   "TieBacks Wizard",
                                          "Pelmet Wizard",   "Scatter Cushion W", "Labour Costings",
                                          "Advanced Blind W"};
    for (int i = 0; i < 7; ++i) {
        CmdAddItem[size_t(i)] = itemButton(Frame12, "CmdAddItem", wizardCaptions[i]);
        CmdAddItem[size_t(i)]->setProperty("Index", i);
        CmdAddItem[size_t(i)]->setVisible(i == 0); // the other wizards are reached from the curtain one
        wizards->addWidget(CmdAddItem[size_t(i)]);
    }
    MSFlexGrid2 = new ui::FlexGrid(this);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    Command8 = itemButton(this, "Command8", "E&dit Item");
    Command6 = itemButton(this, "Command6", "De&lete Item");
    Command8->setEnabled(false);
    Command6->setEnabled(false);
    // Four columns: row 0 holds the wizard buttons, row 1 the grid, row 2 Edit and Delete, rows 3
    // and 4 the description boxes, row 6 the item number and reference.
    auto* items = new QGridLayout(this);
    items->addWidget(Frame12, 0, 0, 1, 4);
    items->addWidget(MSFlexGrid2, 1, 0, 1, 4);
    items->addWidget(Command8, 2, 0);
    items->addWidget(Command6, 2, 1);
    // Track size and drop sit in their own frame: tie-backs show a reference instead.
    Frame5 = new QWidget(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* sizes = new QHBoxLayout(Frame5);
    sizes->setContentsMargins(0, 0, 0, 0);
    const char* const itemCaptions[] = {"Room", "Style", "Heading", "Track Size", "Drop"};
    for (int i = 2; i <= 6; ++i) {
        // Slots 5 and 6 (track size, drop) are parented to Frame5, so hiding that frame hides them
        // and their labels together.
        QWidget* box = txtEntry[size_t(i)] = itemBox(i >= 5 ? Frame5 : this, i);
        txtEntry[size_t(i)]->setReadOnly(true);
        const QString caption = QString::fromLatin1(itemCaptions[i - 2]);
        if (i >= 5) {
            sizes->addWidget(new QLabel(caption, Frame5));
            sizes->addWidget(box);
            continue;
        }
        // Two boxes per row. Example: i = 3 (Style) gives row 3 + 1/2 = 3, label column (1 % 2) *
        // 2 = 2 and box column 3; i = 4 (Heading) lands in row 4, columns 0 and 1, beside Frame5.
        items->addWidget(new QLabel(caption, this), 3 + (i - 2) / 2, ((i - 2) % 2) * 2);
        items->addWidget(box, 3 + (i - 2) / 2, ((i - 2) % 2) * 2 + 1);
    }
    items->addWidget(Frame5, 4, 2, 1, 2);
    // Slots 8 and 9 are not made read-only, unlike 2 to 6; slots 0, 1 and 7 stay null on this
    // page.
    txtEntry[8] = itemBox(this, 8);
    txtEntry[9] = itemBox(this, 9);
    LabelRefNo = new QLabel(QStringLiteral("Ref No"), this);
    items->addWidget(new QLabel(QStringLiteral("Item No"), this), 6, 0);
    items->addWidget(txtEntry[8], 6, 1);
    items->addWidget(LabelRefNo, 6, 2);
    items->addWidget(txtEntry[9], 6, 3);
    // The reference pair stays hidden until ShowItem meets a tie-back line.
    LabelRefNo->setVisible(false);
    txtEntry[9]->setVisible(false);
    // The null check skips the slots this page never creates.
    for (QLineEdit* e : txtEntry)
        if (e)
            e->installEventFilter(this);

    connect(MSFlexGrid2, &ui::FlexGrid::Click, this, &JobItemsView::MSFlexGrid2_Click);
    // A double click goes straight to Command8_Click, which finds the data row itself instead of
    // relying on the button being enabled.
    connect(MSFlexGrid2, &ui::FlexGrid::DblClick, this, &JobItemsView::Command8_Click);
    connect(Command8, &QPushButton::clicked, this, &JobItemsView::Command8_Click);
    connect(Command6, &QPushButton::clicked, this, &JobItemsView::Command6_Click);
    for (int i = 0; i < 7; ++i)
        connect(CmdAddItem[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdAddItem_Click(i); });
}

void JobItemsView::ShowLines(ui::FlexGrid& grid, const QList<QStringList>& lines) {
    // The selection is read before the row count changes. Example: row 5 selected and 3 lines now
    // gives row 3; a selection of 0 (the header) or an empty list sets no cell.
    const int selected = grid.currentRow();
    grid.SetRows(1);
    grid.SetRows(int(lines.size()) + 1);
    for (int r = 1; r <= lines.size(); ++r) {
        grid.SetTextMatrix(r, 0, QString::number(r));
        // Field c goes to column c + 1 because column 0 holds the row number.
        for (int c = 0; c < lines[r - 1].size(); ++c)
            grid.SetTextMatrix(r, c + 1, lines[r - 1][c]);
    }
    if (selected >= 1 && !lines.isEmpty())
        grid.setCurrentCell(std::min(selected, int(lines.size())), 0);
}

int JobItemsView::DataRow(const ui::FlexGrid& grid) {
    const int r = grid.currentRow();
    // Row 0 is the header, so 0 doubles as "no data row"; a negative or out-of-range row also
    // gives 0.
    return r >= 1 && r < grid.Rows() ? r : 0;
}

bool JobItemsView::AskToRemove(const ui::FlexGrid& grid) {
    const int r = DataRow(grid);
    if (r == 0)
        return false;
    QString first;
    // Scans left to right and stops at the first non-empty cell. In a grid filled by ShowLines
    // that is column 0's number, so the prompt reads, for example, "Delete item 3.".
    for (int c = 0; c < grid.Cols() && first.isEmpty(); ++c)
        first = grid.TextMatrix(r, c);
    // The message box appears only when a caption was found. Yes is not the default button, so
    // Enter answers No.
    return first.isEmpty() ||
           MsgBox(QStringLiteral("Delete item ") + first +
                      QStringLiteral(".  Are You Sure? \nThis will delete this item and update the costing."),
                  vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation,
                  QStringLiteral("Delete Item...")) == vb::vbYes;
}

void JobItemsView::ShowItems(const QList<QStringList>& items) {
    ShowLines(*MSFlexGrid2, items);
    // When there are items, the buttons keep their state; only a grid click enables them.
    if (items.isEmpty()) {
        Command8->setEnabled(false);
        Command6->setEnabled(false);
    }
}

void JobItemsView::ShowItem(const QStringList& line) {
    // QStringList::value gives an empty string for a missing index, so a short line shows empty
    // boxes instead of failing.
    auto field = [&line](int index) { return line.value(index).trimmed(); };
    const bool tieBacks = field(3) == QLatin1String("TieBacksWizard");
    Frame5->setVisible(!tieBacks);
    txtEntry[9]->setVisible(tieBacks);
    LabelRefNo->setVisible(tieBacks);
    // Only the first seven fields of the record are read; line breaks stay in their field.
    const QStringList fields = field(joblines::kItemRecordField).split(QLatin1Char('~')).mid(0, 7);
    for (int i = 2; i <= 6; ++i)
        txtEntry[size_t(i)]->setText(fields.value(i - 2));
    // Field 4 of the line is the item number.
    txtEntry[8]->setText(field(4));
    txtEntry[9]->setText(fields.value(3));
}

void JobItemsView::ReadInformation() {
    // The grid row doubles as the item's position in the document, and is 0 when no data row is
    // selected.
    ShowItem(m_document.ItemLine(DataRow(*MSFlexGrid2)));
}

void JobItemsView::MSFlexGrid2_Click() {
    const bool onData = DataRow(*MSFlexGrid2) != 0;
    Command8->setEnabled(onData);
    Command6->setEnabled(onData);
}

void JobItemsView::ShowViewOnly() {
    // m_viewOnly only changes the mode Command8_Click opens a wizard in.
    m_viewOnly = true;
    Frame12->setVisible(false);
    Command6->setVisible(false);
    Command8->setText(QStringLiteral("View Only"));
}

void JobItemsView::Command8_Click() {
    // ReadInformation runs whether or not a wizard opened, so the boxes show the line as the
    // document holds it once OpenWizard returns.
    if (const int r = DataRow(*MSFlexGrid2)) {
        const QStringList line = m_document.ItemLine(r);
        const QString tag = line.value(3).trimmed();
        for (const WizardTag& t : kWizardTags) {
            if (tag != QLatin1String(t.tag))
                continue;
            // The opening carries the mode, the grid row and the trimmed wizard record, so the
            // wizard can rebuild the item.
            ItemWizardOpening opening;
            opening.Open(m_viewOnly ? OpenMode::ViewOnly : OpenMode::Edit, r,
                         line.value(joblines::kItemRecordField).trimmed());
            // Without an OpenWizard handler, nothing opens, but the boxes are still refreshed.
            if (OpenWizard)
                OpenWizard(QString::fromLatin1(t.window), opening);
            break;
        }
    }
    ReadInformation();
}

void JobItemsView::Command6_Click() {
    // The row is read again after the prompt and names the document line to remove.
    if (AskToRemove(*MSFlexGrid2))
        m_document.RemoveItem(DataRow(*MSFlexGrid2));
    if (ItemRemoved)
        ItemRemoved();
    // Delete stays off until a grid click selects a data row again.
    Command6->setEnabled(false);
    ReadInformation();
}

// The wizards open for a new item; those not built yet are placeholders.
void JobItemsView::CmdAddItem_Click(int index) {
    // Indexed by the button's Index (0 to 6) in caption order. Example: 1, "Single Blinds W",
    // opens WizardForBlinds. The empty opening marks a new item.
    static const char* const wizards[] = {"MainWizard",     "WizardForBlinds", "FrmTieBacksWizard",
                                          "WizardPelmet",   "WizardCushions",  "WizardLabour",
                                          "WizardNewBlinds"};
    if (OpenWizard)
        OpenWizard(QString::fromLatin1(wizards[index]), {});
}

// Installed on the txtEntry boxes only; both focus-in and focus-out are handled.
bool JobItemsView::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn;
    if (in || event->type() == QEvent::FocusOut) {
        if (in)
            SelectAllText(static_cast<QWidget*>(watched));
        // Only the item number box reports focus, both gaining and losing it.
        if (watched == txtEntry[8] && ItemNumberFocused)
            ItemNumberFocused(in);
    }
    // The event is always passed on, never consumed here.
    return QWidget::eventFilter(watched, event);
}

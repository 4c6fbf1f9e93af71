/*
 * Builds the wizard's pick-list page and runs its commands. Each of the six radio options maps to
 * one list file through kListOptions. Load reads the checked option's file into lstData and keeps
 * a copy of what it read. Add and Delete edit the shown entries and mark the list changed, and
 * Save writes the changes back. m_listChanged ties these together: Load refuses to run while it is
 * set, and only a successful save clears it, so switching lists cannot silently drop edits.
 */
#include "wizards/MainWizard.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/ListFilePrompts.h"
#include "platform/ui/Prompts.h"
#include "wizards/WizardControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

// The curtain wizard's pick-list page (options1): the lists its drop-downs and the job window offer.

using namespace wizardcontrols;

// Lays the page out on one grid. The title spans both columns, the options run down column 0 from
// row 1, and lstData sits in column 1. With six options, rows 1 to 6 hold the options and row 7
// holds the hint and takes the stretch, so row becomes 8 and lstData spans row - 1 = 7 rows. The
// location line goes on row 8 and the buttons on row 9.
void MainWizard::buildOptionsPage() {
    QWidget* f = options1;
    auto* title = named<QLabel>(f, QStringLiteral("lblListOptions"), QStringLiteral("List Options"));
    Option10 = named<QRadioButton>(f, QStringLiteral("Option10"),
                                   QStringLiteral("Curtains Style dropdown List on Curtains "));
    Option9 =
        named<QRadioButton>(f, QStringLiteral("Option9"), QStringLiteral("Tie Backs Size List on Curtains"));
    Option8 =
        named<QRadioButton>(f, QStringLiteral("Option8"), QStringLiteral("Tie Back StyleList on Curtains "));
    Option7 = named<QRadioButton>(f, QStringLiteral("Option7"), QStringLiteral("Trimmings List on Curtains"));
    Option5 = named<QRadioButton>(f, QStringLiteral("Option5"),
                                  QStringLiteral("Edit Check list on Main Dialog Box"));
    Option6 = named<QRadioButton>(f, QStringLiteral("Option6"),
                                  QStringLiteral("Edit Sales Persons List (Main Dialog Box)"));
    lstData = new QListWidget(f);
    lstData->setObjectName(QStringLiteral("lstData"));
    txtLog = box(f, QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    CMDLOAD = named<QPushButton>(f, QStringLiteral("CMDLOAD"), QStringLiteral("&Load"));
    CMDADD = named<QPushButton>(f, QStringLiteral("CMDADD"), QStringLiteral("&Add Entry"));
    CMDDELETE = named<QPushButton>(f, QStringLiteral("CMDDELETE"), QStringLiteral("&Delete Entry"));
    CMDSAVE = named<QPushButton>(f, QStringLiteral("CMDSAVE"), QStringLiteral("&Save"));
    CMDNEW = named<QPushButton>(f, QStringLiteral("CMDNEW"), QStringLiteral("&New"));
    // New stays hidden, and the editing buttons stay disabled until a load gives them a list to
    // act on.
    CMDNEW->setVisible(false);
    for (QPushButton* b : {CMDADD, CMDDELETE, CMDSAVE})
        b->setEnabled(false);
    auto* page = new QGridLayout(f);
    page->addWidget(title, 0, 0, 1, 2);
    int row = 1;
    for (QRadioButton* o : {Option10, Option9, Option8, Option7, Option5, Option6})
        page->addWidget(o, row++, 0);
    page->addWidget(new QLabel(QStringLiteral("Select the list to change then click the Load button"), f),
                    row, 0, Qt::AlignTop);
    page->setRowStretch(row++, 1);
    page->addWidget(lstData, 1, 1, row - 1, 1);
    auto* location = new QHBoxLayout;
    location->addWidget(new QLabel(QStringLiteral("List Location: "), f));
    location->addWidget(txtLog, 1);
    page->addLayout(location, row++, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CMDLOAD, CMDADD, CMDDELETE, CMDSAVE, CMDNEW})
        buttons->addWidget(b);
    page->addLayout(buttons, row, 0, 1, 2);
}

// --- Pick lists --------------------------------------------------------------------------------------

namespace {

// Pairs a pointer-to-member naming one of the window's radio buttons with the list file it opens.
// The table can therefore be static and still find each window's own button.
struct ListOption {
    QRadioButton* MainWizard::*option;
    const char* file;
};
const ListOption kListOptions[] = {
    {&MainWizard::Option10, "Curtainlist.Dat"},      {&MainWizard::Option9, "TieBackslist.Dat"},
    {&MainWizard::Option8, "TieBacksStylelist.Dat"}, {&MainWizard::Option7, "Trimmingslist.Dat"},
    {&MainWizard::Option5, "Checklist.Dat"},         {&MainWizard::Option6, "SalesPersonslist.Dat"}};

} // namespace

void MainWizard::CmdOptions_Click() {
    wizard1->setVisible(false);
    options1->setVisible(true);
}

void MainWizard::ListOption_Click(QRadioButton* option) {
    // The check-list option warns before loading. Any option loads its list at once, subject to
    // the unsaved-changes check in CMDLOAD_Click.
    if (option == Option5)
        MsgBox(QStringLiteral("The Check List system only reads the first 12 items in the list"),
               vb::vbInformation, QStringLiteral("Veltora List Admin"));
    CMDLOAD_Click();
}

void MainWizard::CMDLOAD_Click() {
    // Loading clears lstData, so unsaved edits block it rather than being dropped.
    if (m_listChanged) {
        MsgBox(QStringLiteral("This list box has change please save before loading the next list."),
               vb::vbExclamation, QStringLiteral("Veltora Listed"));
        return;
    }
    // The checked option's file becomes the list location. With no option checked, txtLog keeps
    // its previous path, so Load reloads the last list, or loads nothing the first time.
    for (const ListOption& o : kListOptions)
        if ((this->*o.option)->isChecked())
            txtLog->setText(rt::ResolvePath(QString::fromLatin1(o.file)));
    lstData->clear();
    if (!txtLog->text().isEmpty())
        LoadListFile(txtLog->text(), lstData);
    // The entries as loaded are kept so that the save can tell this window's changes from lines
    // written meanwhile by another copy.
    m_listRead = ListEntries(lstData);
    for (QPushButton* b : {CMDADD, CMDDELETE, CMDLOAD, CMDSAVE})
        b->setEnabled(true);
}

void MainWizard::CMDADD_Click() {
    // One entry is one line of the list file.
    const QString entry = rt::OneLine(InputBox(QStringLiteral("List Entry:"), QStringLiteral("User Input")));
    // An empty entry adds nothing and leaves the list unmarked.
    if (entry.isEmpty())
        return;
    lstData->addItem(entry);
    m_listChanged = true;
}

void MainWizard::CMDDELETE_Click() {
    const int row = lstData->currentRow();
    // Deletes only an item that is both current and selected. takeItem hands ownership of the item
    // back, hence the delete.
    if (row < 0 || !lstData->currentItem() || !lstData->currentItem()->isSelected())
        return;
    delete lstData->takeItem(row);
    m_listChanged = true;
}

void MainWizard::CMDSAVE_Click() {
    // With no list location there is nothing to write to.
    if (txtLog->text().isEmpty())
        return;
    // Lines another copy saved since the list was loaded are kept beside the changes made here.
    // A failed write keeps the changes marked, so loading another list still warns.
    if (SaveListChanges(txtLog->text(), m_listRead, lstData))
        m_listChanged = false;
}

void MainWizard::CMDNEW_Click() {
    // Clears the shown list and enables the commands. txtLog, m_listRead and m_listChanged are
    // left untouched.
    for (QPushButton* b : {CMDADD, CMDDELETE, CMDLOAD, CMDSAVE})
        b->setEnabled(true);
    lstData->clear();
}

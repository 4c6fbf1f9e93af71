/*
 * Edits the curtain wizard's pick lists, one .Dat file at a time, through radio options, a list
 * box and buttons. Clicking an option checks it and loads its file. Load resolves the path, shows
 * it in txtLog and keeps a snapshot of the entries it read. Add and Delete change only the list
 * box and set m_changed, which blocks further loads until Save writes the changes, measured
 * against the snapshot, to the path in txtLog. New clears the box and turns editing on, leaving
 * txtLog and the snapshot as they were.
 */
#include "jobs/FrmVeltoraLists.h"

#include "core/data/EditorControls.h"
#include "platform/files/ListFile.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListFilePrompts.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One selectable list: its option's caption, its file name (resolved by rt::ResolvePath on load)
// and whether its option is visible.
struct PickList {
    const char* caption;
    const char* file;
    bool shown;
};

// Option5 .. Option10.
const PickList kLists[] = {
    {"Suppliers Names", "Supplierslist.Dat", false},
    {"Edit Tag List", "TagFeildsData.Dat", false},
    {"Trimmings List on Curtains", "Trimmingslist.Dat", true},
    {"Tie Back StyleList on Curtains ", "TieBacksStylelist.Dat", true},
    {"Tie Backs Size List on Curtains", "TieBackslist.Dat", true},
    {"Curtains Style dropdown List on Curtains ", "Curtainlist.Dat", true},
};

} // namespace

FrmVeltoraLists::FrmVeltoraLists(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmVeltoraLists"));
    setWindowTitle(QStringLiteral("Curtain Wizard List preferences"));
    auto* lists = new QGroupBox(this);
    auto* choices = new QVBoxLayout(lists);
    // Shown from the curtains style down, as the lists appear in the wizard.
    for (int i = 5; i >= 0; --i) {
        // Index i of kLists and of Option is the option number less 5; for example, i 0 is
        // Option5, "Suppliers Names".
        Option[size_t(i)] = new QRadioButton(QString::fromLatin1(kLists[i].caption), lists);
        Option[size_t(i)]->setObjectName(QStringLiteral("Option%1").arg(i + 5));
        Option[size_t(i)]->setVisible(kLists[i].shown);
        choices->addWidget(Option[size_t(i)]);
        // The lambda passes the option number, not the index, so Option_Click takes 5..10,
        // matching the object names.
        connect(Option[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option_Click(i + 5); });
    }
    lstData = new QListWidget(this);
    lstData->setObjectName(QStringLiteral("lstData"));
    // Read-only: it shows the resolved path of the loaded list, and Save writes back to that path.
    txtLog = NewTextBox(this, QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    CMDLOAD = NewButton(this, QStringLiteral("CMDLOAD"), QStringLiteral("&Load"));
    CMDADD = NewButton(this, QStringLiteral("CMDADD"), QStringLiteral("&Add Entry"));
    CMDDELETE = NewButton(this, QStringLiteral("CMDDELETE"), QStringLiteral("&Delete Entry"));
    CMDSAVE = NewButton(this, QStringLiteral("CMDSAVE"), QStringLiteral("&Save"));
    CMDNEW = NewButton(this, QStringLiteral("CMDNEW"), QStringLiteral("&New"), false);
    Command1 = NewButton(this, QStringLiteral("Command1"), QStringLiteral("&Close"));
    Command2 = NewButton(this, QStringLiteral("Command2"),
                         QStringLiteral("Set  your curtain default price setting here."));
    // Add, Delete and Save stay off until a list is loaded or New is pressed.
    for (QPushButton* b : {CMDADD, CMDDELETE, CMDSAVE})
        b->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Select the list to change then click the Load button"), this), 0, 0, 1, 2);
    layout->addWidget(lists, 1, 0);
    layout->addWidget(lstData, 1, 1, 6, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {CMDLOAD, CMDADD, CMDDELETE, CMDSAVE, CMDNEW, Command1})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons, 2, 0);
    layout->addWidget(new QLabel(QStringLiteral("List Location: "), this), 7, 0);
    layout->addWidget(txtLog, 7, 1);
    layout->addWidget(Command2, 8, 0, 1, 2);

    connect(CMDLOAD, &QPushButton::clicked, this, &FrmVeltoraLists::CMDLOAD_Click);
    connect(CMDADD, &QPushButton::clicked, this, &FrmVeltoraLists::CMDADD_Click);
    connect(CMDDELETE, &QPushButton::clicked, this, &FrmVeltoraLists::CMDDELETE_Click);
    connect(CMDSAVE, &QPushButton::clicked, this, &FrmVeltoraLists::CMDSAVE_Click);
    connect(CMDNEW, &QPushButton::clicked, this, &FrmVeltoraLists::CMDNEW_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmVeltoraLists::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmVeltoraLists::Command2_Click);
}

void FrmVeltoraLists::Option_Click(int number) {
    // Numbers outside 5..10 are ignored, which keeps the index number - 5 within 0..5.
    if (number < 5 || number > 10)
        return;
    Option[size_t(number - 5)]->setChecked(true);
    CMDLOAD_Click();
}

void FrmVeltoraLists::CMDLOAD_Click() {
    // Loading would replace the box and the snapshot, so unsaved additions or deletions would be
    // lost.
    if (m_changed) {
        MsgBox(QStringLiteral("This list box has change please save before loading the next list."),
               vb::vbExclamation, QStringLiteral("Veltora Listed"));
        return;
    }
    int chosen = -1;
    // The options share one group box, so at most one is checked; if none is, chosen stays -1 and
    // nothing is loaded.
    for (int i = 0; i < 6; ++i)
        if (Option[size_t(i)]->isChecked())
            chosen = i;
    if (chosen < 0)
        return;
    // The bare file name is resolved to a full path, and that path is what txtLog keeps for the
    // save.
    const QString file = rt::ResolvePath(QString::fromLatin1(kLists[chosen].file));
    txtLog->setText(QDir::toNativeSeparators(file));
    lstData->clear();
    // A list not made yet is an empty list; the first save creates its file.
    if (QFileInfo::exists(file))
        LoadListFile(file, lstData);
    // The snapshot lets a later save tell this window's changes apart from lines written elsewhere
    // in the meantime.
    m_listRead = ListEntries(lstData);
    enableEditing();
}

void FrmVeltoraLists::enableEditing() {
    for (QPushButton* b : {CMDADD, CMDDELETE, CMDLOAD, CMDSAVE})
        b->setEnabled(true);
}

void FrmVeltoraLists::CMDADD_Click() {
    // OneLine keeps the entry to a single line; an empty result adds nothing and leaves m_changed
    // alone.
    const QString entry = rt::OneLine(InputBox(QStringLiteral("List Entry:"), QStringLiteral("User Input")));
    if (entry.isEmpty())
        return;
    lstData->addItem(entry);
    m_changed = true;
}

void FrmVeltoraLists::CMDDELETE_Click() {
    const int row = lstData->currentRow();
    // Only a row that is both current and selected is deleted, so a current row whose selection
    // was cleared stays.
    if (row < 0 || !lstData->currentItem() || !lstData->currentItem()->isSelected())
        return;
    // takeItem detaches the item from the list, and delete then frees it.
    delete lstData->takeItem(row);
    m_changed = true;
}

void FrmVeltoraLists::CMDSAVE_Click() {
    // An empty txtLog means nothing has been loaded, so there is no file to save to.
    if (txtLog->text().isEmpty())
        return;
    // Lines another copy saved since the list was loaded are kept beside the changes made here.
    if (SaveListChanges(QDir::fromNativeSeparators(txtLog->text()), m_listRead, lstData))
        m_changed = false;
}

void FrmVeltoraLists::CMDNEW_Click() {
    enableEditing();
    lstData->clear();
}

void FrmVeltoraLists::Command1_Click() {
    // Unsaved changes are not written; Changed() still reports them to whoever opened the dialog.
    reject();
}

void FrmVeltoraLists::Command2_Click() {
    // Without an MDI host, the preferences window is not opened.
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmPreferences"));
}

/*
 * A fixed-size file browser for a target set by OpenFor. On the first show, Form_Activate picks
 * the file pattern and starting folder from the BrowseFor kind. Clicking a file puts its full path
 * in the read-only Text1. "&Apply" hands that path to the target and closes the dialog.
 */
#include "core/FrmFilesBrowser.h"

#include "core/PickerTargets.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FileListBoxes.h"
#include "platform/ui/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

FrmFilesBrowser::FrmFilesBrowser(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmFilesBrowser"));
    setWindowTitle(QStringLiteral("File Browser"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ui::TwipsToPixels(4950), ui::TwipsToPixels(5085));

    const ui::FileLists lists = ui::MakeFileLists(this, rt::AppPath());
    Drive1 = lists.Drive1;
    Dir1 = lists.Dir1;
    File1 = lists.File1;
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Command1 = new QPushButton(QStringLiteral("&Apply"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    CmdClose = new QPushButton(QStringLiteral("&Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    CmdHelp->setObjectName(QStringLiteral("CmdHelp"));
    // Help stays hidden and has no handler connected.
    CmdHelp->setVisible(false);
    for (QPushButton* b : {Command1, CmdClose, CmdHelp})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, CmdClose, CmdHelp})
        buttons->addWidget(b);
    auto* layout = new QGridLayout(this);
    layout->addWidget(Drive1, 0, 0);
    layout->addWidget(Dir1, 1, 0);
    layout->addWidget(File1, 2, 0);
    layout->addWidget(Text1, 3, 0);
    layout->addLayout(buttons, 4, 0);

    connect(File1, &ui::FileListBox::Click, this, &FrmFilesBrowser::File1_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmFilesBrowser::Command1_Click);
    connect(CmdClose, &QPushButton::clicked, this, &FrmFilesBrowser::CmdClose_Click);
}

// Must be called before the first show, because Form_Activate reads m_kind only then.
void FrmFilesBrowser::OpenFor(IFileTarget* target, BrowseFor kind) {
    srcTarget = target;
    m_kind = kind;
}

// The default is "*.txt" in the program folder. Databases use "*.mdb" in "companies", and Programs
// use "*.exe*" in the program folder.
void FrmFilesBrowser::Form_Activate() {
    QString pattern = QStringLiteral("*.txt");
    QString folder = rt::AppPath();
    if (m_kind == BrowseFor::Databases) {
        pattern = QStringLiteral("*.mdb");
        folder = rt::ResolvePath(QStringLiteral("companies"));
    } else if (m_kind == BrowseFor::Programs) {
        pattern = QStringLiteral("*.exe*");
    }
    // Unlike the picture dialog, the pattern is set before the move.
    File1->SetPattern(pattern);
    // A missing folder leaves the lists at the program folder.
    ui::FileLists{Drive1, Dir1, File1}.MoveTo(folder);
}

void FrmFilesBrowser::File1_Click() {
    Text1->setText(File1->FilePath());
}

// With nothing chosen, Apply still closes the dialog but hands nothing on.
void FrmFilesBrowser::Command1_Click() {
    // Every mode hands its choice on: the caller chose the mode, so it knows what it gets.
    if (srcTarget && !Text1->text().isEmpty())
        srcTarget->TakeFile(Text1->text());
    accept();
}

void FrmFilesBrowser::CmdClose_Click() {
    reject();
}

// Form_Activate runs once, but the dialog is re-centred on every show.
void FrmFilesBrowser::showEvent(QShowEvent* event) {
    if (!m_activated) {
        m_activated = true;
        Form_Activate();
    }
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

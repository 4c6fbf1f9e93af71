/*
 * Builds the Backup Database dialog, which copies the database file to the default backup folder
 * or to a chosen one. While it is open the main window's work is disabled: Form_Load disables it
 * from the constructor, and Form_Unload enables it again, once only, from done or from the
 * destructor, whichever runs first. Option1_Click and Option2_Click swap which buttons show, and
 * makeBackup runs BackupCopy under a wait cursor and reports the result.
 */
#include "core/frmBackupDba.h"
#include "core/NamedButton.h"

#include "core/BackupRestoreFunc.h"
#include "core/Main.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The main window is disabled while the backup window is open.
void enableMain(bool enabled) {
    // Without a main window instance there is nothing to toggle.
    if (Main* main = Main::Instance())
        main->SetWorkEnabled(enabled);
}

} // namespace

frmBackupDba::frmBackupDba(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmBackupDba"));
    setWindowTitle(QStringLiteral("Backup Database"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* what = new QGroupBox(QStringLiteral("Select what you want to backup"), this);
    auto* whatLayout = new QVBoxLayout(what);
    // Captions are indexed like Check1, so there must be one caption for each Check1 slot.
    const char* captions[] = {"Jobs Main Data",       "Products Data",       "Customers Data",
                              "Suppliers Data",       "Curtain Groups Data", "Books and Samples Data",
                              "Purchase Orders Data", "Schedule Data"};
    for (size_t i = 0; i < Check1.size(); ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(captions[i]), what);
        // Every box has the name Check1 and is told apart by its Index property.
        box->setObjectName(QStringLiteral("Check1"));
        box->setProperty("Index", int(i));
        // Only the first box is shown; the others exist but stay hidden.
        box->setVisible(i == 0);
        whatLayout->addWidget(box);
        Check1[i] = box;
    }
    // "Jobs Main Data" is always what is copied: shown greyed and fixed.
    Check1[0]->setTristate(true);
    Check1[0]->setCheckState(Qt::PartiallyChecked);
    Check1[0]->setEnabled(false);

    Option1 = new QRadioButton(this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option2 = new QRadioButton(this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setVisible(false);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Label2 and txtDestination are watched so that a mouse release on them acts as a click
    // (eventFilter).
    Label2->installEventFilter(this);

    fraManual = new QGroupBox(QStringLiteral("Manual Backup"), this);
    fraManual->setObjectName(QStringLiteral("fraManual"));
    txtDestination = new QLineEdit(fraManual);
    txtDestination->setObjectName(QStringLiteral("txtDestination"));
    txtDestination->installEventFilter(this);
    cmdDestination = NamedButton(fraManual, "cmdDestination", QString());
    cmdDestination->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    auto* manualLayout = new QHBoxLayout(fraManual);
    manualLayout->addWidget(new QLabel(QStringLiteral("Backup Destination:"), fraManual));
    manualLayout->addWidget(txtDestination, 1);
    manualLayout->addWidget(cmdDestination);
    fraManual->setVisible(false);

    Command1 = NamedButton(this, "Command1", QStringLiteral("Make &Backup"));
    Command3 = NamedButton(this, "Command3", QStringLiteral("Browse Backup Main &Folder"));
    cmdBackup = NamedButton(this, "cmdBackup", QStringLiteral("Backup"));
    cmdBackup->setVisible(false);
    Command4 = NamedButton(this, "Command4", QStringLiteral("Browse backup Destination Folder"));
    Command2 = NamedButton(this, "Command2", QStringLiteral("&Close"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));

    auto* location = new QHBoxLayout;
    location->addWidget(Option1);
    location->addWidget(Label2, 1);
    location->addWidget(Option2);
    auto* buttons = new QGridLayout;
    buttons->addWidget(Command1, 0, 0);
    // cmdBackup shares Command1's cell; Option1_Click and Option2_Click show one of the pair and
    // hide the other, and do the same for Command3 and Command4.
    buttons->addWidget(cmdBackup, 0, 0);
    // Command4 stands where Command3 does.
    buttons->addWidget(Command3, 0, 1);
    buttons->addWidget(Command4, 0, 1);
    buttons->addWidget(Command2, 0, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(what);
    layout->addLayout(location);
    layout->addWidget(fraManual);
    layout->addLayout(buttons);
    layout->addWidget(lblStatus);
    // With a fixed size constraint the dialog resizes to fit as buttons and frames are shown or
    // hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &frmBackupDba::Command1_Click);
    connect(cmdBackup, &QPushButton::clicked, this, &frmBackupDba::cmdBackup_Click);
    connect(cmdDestination, &QPushButton::clicked, this, &frmBackupDba::cmdDestination_Click);
    connect(Command3, &QPushButton::clicked, this, &frmBackupDba::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmBackupDba::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &frmBackupDba::Command2_Click);
    connect(Option1, &QRadioButton::clicked, this, &frmBackupDba::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmBackupDba::Option2_Click);

    // Form_Load runs last, once every widget it touches exists.
    Form_Load();
}

frmBackupDba::~frmBackupDba() {
    // Covers a dialog destroyed without done; m_unloaded keeps the main window from being enabled
    // twice.
    Form_Unload();
}

QString frmBackupDba::SourceFile() {
    return rt::ResolvePath(QStringLiteral("JobsData\\MainData\\Db.mdb"));
}

QString frmBackupDba::DefaultDestination() {
    return rt::ResolvePath(QStringLiteral("Backup"));
}

void frmBackupDba::Form_Load() {
    enableMain(false);
    Label2->setText(QStringLiteral("Default Location: ") + QDir::toNativeSeparators(DefaultDestination()));
}

void frmBackupDba::makeBackup(const QString& destination) {
    BackupResult result;
    {
        // The wait cursor is scoped so that it ends before any message box appears.
        ui::WaitCursor hourglass;
        result = BackupCopy(SourceFile(), destination);
    }
    if (!result.ok) {
        lblStatus->setText(QStringLiteral("Backup Failed"));
        // A failure leaves "Backup Failed" in the status line and shows the error's description.
        MsgBox(QStringLiteral("The backup could not be made:\n") + result.error.description, vb::vbCritical);
        return;
    }
    lblStatus->setText(QStringLiteral("Backup Complete"));
    MsgBox(QStringLiteral("BACKUP COMPLETED!"));
}

void frmBackupDba::Command1_Click() {
    makeBackup(DefaultDestination());
}

void frmBackupDba::cmdBackup_Click() {
    // An empty destination is refused before any copy starts.
    if (txtDestination->text().isEmpty()) {
        MsgBox(QStringLiteral("YOU MUST SELECT A LOCATION WHERE THE DATABASE BACKUP WILL BE CREATED!"),
               vb::vbCritical);
        return;
    }
    makeBackup(txtDestination->text());
}

void frmBackupDba::cmdDestination_Click() {
    const QString folder = PickBackupFolder(QStringLiteral("Select backup path"));
    // A cancelled pick gives an empty folder, which keeps the previous destination.
    if (!folder.isEmpty())
        txtDestination->setText(folder);
}

void frmBackupDba::browse(const QString& folder) {
    // Only a look into the folder: the file chosen is not used.
    GetOpenFileName(QStringLiteral("Browse...."), folder, QStringLiteral("Link Files (*.mdb)"));
}

void frmBackupDba::Command3_Click() {
    browse(DefaultDestination());
}

void frmBackupDba::Command4_Click() {
    browse(txtDestination->text());
}

void frmBackupDba::Option1_Click() {
    // The radio button is checked here as well, because Label2_Click calls this without a click on
    // it.
    Option1->setChecked(true);
    cmdBackup->setVisible(false);
    Command4->setVisible(false);
    Command1->setVisible(true);
    Command3->setVisible(true);
}

void frmBackupDba::Option2_Click() {
    Option2->setChecked(true);
    cmdBackup->setVisible(true);
    Command4->setVisible(true);
    Command1->setVisible(false);
    Command3->setVisible(false);
}

void frmBackupDba::Label2_Click() {
    Option1_Click();
}

void frmBackupDba::txtDestination_Click() {
    Option2_Click();
}

bool frmBackupDba::eventFilter(QObject* watched, QEvent* event) {
    // A mouse release stands for a click; the event is still passed on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label2)
            Label2_Click();
        else if (watched == txtDestination)
            txtDestination_Click();
    }
    return QDialog::eventFilter(watched, event);
}

void frmBackupDba::Command2_Click() {
    // reject goes through done, which enables the main window again.
    reject();
}

void frmBackupDba::done(int result) {
    // Close, Escape and the title-bar close all end in done, so the main window is enabled again
    // on every path.
    Form_Unload();
    QDialog::done(result);
}

void frmBackupDba::Form_Unload() {
    // The guard makes the later of done and the destructor do nothing.
    if (m_unloaded)
        return;
    m_unloaded = true;
    enableMain(true);
}

/*
 * Copies the data file Admin1.dat between the program folder and its backupdata folder (the quick
 * buttons), or to and from a folder the user browses to (the device buttons). The drive box,
 * folder list and file list stay disabled until a device button's first press arms them. m_folder
 * and m_pattern decide what the lists show, and SetFolder changes the folder. Every copy goes
 * through confirmAndCopy, which asks before replacing an existing target, reports a failed copy,
 * and shows the given completion message.
 */
#include "core/VeltoraBackUp.h"
#include "core/NamedButton.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/EndProgram.h"
#include "platform/runtime/FileCopy.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace {

// The device copy's messages and the quick copies' failures go under two titles.
const QString kTitle = QStringLiteral("Backup Veltora");
const QString kQuickTitle = QStringLiteral("Veltora Backup");
const QString kDeviceCaption = QStringLiteral("Copy Veltora Data to a device.");
const QString kRecoverCaption = QStringLiteral("RecoverVeltora  Data File from Device.");

// The modification time in day/month/year order, shown in the replace question so the user can
// compare the two copies.
QString stamp(const QString& file) {
    return QFileInfo(file).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// The quick copies name their files through rt::ResolvePath.
QString dataFile(const char* name) {
    return rt::ResolvePath(QString::fromLatin1(name));
}

// Shows "There was an error:" followed by "number - description" in a critical box.
void reportError(const rt::ErrorInfo& error, const QString& title) {
    MsgBox(QStringLiteral("There was an error:\n\n") + QString::number(error.number) + QStringLiteral(" - ") +
               error.description,
           vb::vbCritical, title);
}

} // namespace

VeltoraBackUp::VeltoraBackUp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VeltoraBackUp"));
    setWindowTitle(QStringLiteral("Backup Veltora Files"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    cmdBackup = NamedButton(Frame1, "cmdBackup", QStringLiteral("Quick Backup of Veltora Data"));
    Command3 = NamedButton(Frame1, "Command3", QStringLiteral("Quick Recovery of Veltora Data "));
    Command1 = NamedButton(Frame1, "Command1", kDeviceCaption);
    Command2 = NamedButton(Frame1, "Command2", kRecoverCaption);
    Drive1 = new QComboBox(Frame1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QListWidget(Frame1);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new QListWidget(Frame1);
    File1->setObjectName(QStringLiteral("File1"));
    cmdCancel = NamedButton(this, "cmdCancel", QStringLiteral("&Close"));
    // The browsing lists stay disabled until a device button is first pressed.
    for (QWidget* list :
         {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1)})
        list->setEnabled(false);

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(cmdBackup, 0, 0);
    grid->addWidget(Command3, 1, 0);
    grid->addWidget(Command1, 2, 0);
    grid->addWidget(Command2, 3, 0);
    grid->addWidget(Drive1, 0, 1);
    grid->addWidget(Dir1, 1, 1, 3, 1);
    grid->addWidget(File1, 0, 2, 4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(cmdCancel, 0, Qt::AlignRight);

    connect(cmdBackup, &QPushButton::clicked, this, &VeltoraBackUp::cmdBackup_Click);
    connect(Command3, &QPushButton::clicked, this, &VeltoraBackUp::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &VeltoraBackUp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &VeltoraBackUp::Command2_Click);
    // activated fires only on the user's choice, so setting the current index in SetFolder does
    // not start a folder change.
    connect(Drive1, &QComboBox::activated, this, &VeltoraBackUp::Drive1_Change);
    // Activating a folder entry opens it, and ".." goes up one level.
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { Dir1_Change(item->text()); });
    connect(cmdCancel, &QPushButton::clicked, this, &VeltoraBackUp::cmdCancel_Click);

    // Fills the lists at once, so the dialog opens on the program folder.
    Form_Load();
}

void VeltoraBackUp::Form_Load() {
    Drive1->clear();
    // Only volumes that are ready are offered, each by its root path.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            Drive1->addItem(volume.rootPath());
    SetFolder(rt::AppPath());
}

void VeltoraBackUp::SetFolder(const QString& folder) {
    m_folder = QDir(folder).absolutePath();
    // Selects the volume that holds the folder when it is listed; otherwise the box keeps its
    // earlier choice.
    const int drive = Drive1->findText(QStorageInfo(m_folder).rootPath());
    if (drive >= 0)
        Drive1->setCurrentIndex(drive);
    refreshLists();
}

void VeltoraBackUp::refreshLists() {
    const QDir dir(m_folder);
    Dir1->clear();
    // ".." is offered above the folders everywhere except at a root.
    if (!dir.isRoot())
        Dir1->addItem(QStringLiteral(".."));
    Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    File1->clear();
    // Only matches of m_pattern are listed: "*" normally, and "Admin1.dat" while a device button
    // is armed.
    File1->addItems(dir.entryList({m_pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

bool VeltoraBackUp::confirmAndCopy(const QString& source, const QString& target, const QString& done,
                                   const QString& failTitle) {
    rt::ErrorInfo error;
    // The question is asked only when both files exist. With no source, the copy is still tried
    // and its failure is reported.
    if (QFileInfo::exists(target) && QFileInfo::exists(source)) {
        const QString question = QStringLiteral("Confirm, Replace the existing File \r\n") + target +
                                 QStringLiteral(" Modified ") + stamp(target) +
                                 QStringLiteral("\r\n\r\nWith This One \r\n") + source +
                                 QStringLiteral(" Modified ") + stamp(source);
        // vbDefaultButton2 makes No the default, so Enter declines. Any answer but Yes leaves the
        // target untouched and returns false with no further message.
        if (MsgBox(question, vb::vbYesNo | vb::vbDefaultButton2,
                   QStringLiteral("Backup Veltora - Comfirm File Replace")) != vb::vbYes)
            return false;
    }
    if (!rt::CopyFileReplacing(source, target, &error)) {
        reportError(error, failTitle);
        return false;
    }
    MsgBox(done, vb::vbOKOnly, kTitle);
    return true;
}

void VeltoraBackUp::cmdBackup_Click() {
    // The backup folder goes through rt::MakeOwnerOnlyPath before either copy path runs.
    rt::MakeOwnerOnlyPath(dataFile("Backupdata"));
    const QString source = dataFile("Admin1.dat");
    // The target is Admin1.dat inside the backupdata folder.
    const QString target = QDir(dataFile("backupdata")).filePath(QStringLiteral("Admin1.dat"));
    if (QFileInfo::exists(target)) {
        confirmAndCopy(source, target, QStringLiteral("Data Backup Completed!"), kQuickTitle);
        return;
    }
    // With no earlier copy there is no date to compare: the copy is made without asking, and the
    // user is told so in the backup's own words.
    rt::ErrorInfo error;
    if (!rt::CopyFileReplacing(source, target, &error)) {
        reportError(error, kQuickTitle);
        return;
    }
    MsgBox(QStringLiteral("There was an error but has been fixed!"), vb::vbInformation, kQuickTitle);
}

void VeltoraBackUp::Command3_Click() {
    // Copies the backup's admin1.dat over the program's Admin1.dat. The program ends only when the
    // copy was made, so a declined or failed recovery leaves it running.
    if (confirmAndCopy(dataFile("backupdata\\admin1.dat"), dataFile("Admin1.dat"),
                       QStringLiteral("Data Recovery Completed! Veltora will now close download.\r\n"
                                      "Please run it again to load in the new Veltora Data Information."),
                       kQuickTitle))
        rt::EndProgram();
}

void VeltoraBackUp::devicePress(QPushButton* pressed, bool recover) {
    // The four copy buttons; while a device button is armed, only the pressed one stays enabled.
    QPushButton* others[] = {cmdBackup, Command3, Command1, Command2};
    if (!m_armed) {
        m_armed = true;
        // Re-reads the volumes and returns to the program folder, so each device session starts in
        // the same place.
        Form_Load();
        for (QPushButton* b : others)
            b->setEnabled(b == pressed);
        m_pattern = QStringLiteral("Admin1.dat");
        for (QWidget* list :
             {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1)})
            list->setEnabled(true);
        refreshLists();
        // The pressed button now reads "OK", and its second press takes the branch below.
        pressed->setText(QStringLiteral("OK"));
        MsgBox(QStringLiteral("Select Drive and Folder then click OK"), vb::vbOKOnly, kTitle);
        return;
    }
    // The device copy takes the program folder's file to the chosen folder as Admin.dat;
    // the recovery brings the chosen folder's Admin.dat back over the program's file.
    const QString device = QDir(m_folder).filePath(QStringLiteral("Admin.dat"));
    const QString local = dataFile("Admin1.dat");
    // The result is not checked: whether the copy was made, declined or failed, the dialog disarms
    // below.
    if (recover)
        confirmAndCopy(device, local, QStringLiteral("Data Recovery Completed!"), kTitle);
    else
        confirmAndCopy(local, device, QStringLiteral("Backup Completed"), kTitle);
    m_armed = false;
    m_pattern = QStringLiteral("*");
    SetFolder(rt::AppPath());
    for (QPushButton* b : others)
        b->setEnabled(true);
    for (QWidget* list :
         {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1), static_cast<QWidget*>(File1)})
        list->setEnabled(false);
    // Command1 gets a caption other than the one set in the constructor, while Command2 gets its
    // own caption back.
    Command1->setText(QStringLiteral("Copy Veltora Data To Disk"));
    Command2->setText(kRecoverCaption);
}

void VeltoraBackUp::Command1_Click() {
    devicePress(Command1, false);
}

void VeltoraBackUp::Command2_Click() {
    devicePress(Command2, true);
}

void VeltoraBackUp::Drive1_Change() {
    const QString root = Drive1->currentText();
    // An unreadable root keeps the current folder and is reported as error number 68 with its
    // path.
    if (!QDir(root).isReadable()) {
        reportError(rt::ErrorInfo{68, QStringLiteral("No access to ") + root, {}}, kTitle);
        return;
    }
    SetFolder(root);
}

void VeltoraBackUp::Dir1_Change(const QString& entry) {
    // The entry is taken relative to the current folder; cleanPath then turns "folder/.." into the
    // parent.
    const QString folder = QDir(m_folder).absoluteFilePath(entry);
    if (!QDir(folder).isReadable()) {
        MsgBox(QStringLiteral("No access to this drive"), vb::vbOKOnly, kTitle);
        return;
    }
    SetFolder(QDir::cleanPath(folder));
}

void VeltoraBackUp::cmdCancel_Click() {
    // The Close button rejects the dialog.
    reject();
}

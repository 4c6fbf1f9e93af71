#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;

// "Backup Veltora Files": copies the data file Admin1.dat to backupdata\ and back, or to
// a folder the user picks. Every copy is written beside its target first and replaces the
// target only once complete; replacing a file that exists is asked first.
class VeltoraBackUp : public QDialog {
    Q_OBJECT
public:
    explicit VeltoraBackUp(QWidget* parent = nullptr);

    void Form_Load();

    // The folder the lists show, and the pattern of the file list.
    QString Folder() const { return m_folder; }
    void SetFolder(const QString& folder);

    // --- Controls -----------------------------------------------------------------------
    QGroupBox* Frame1;
    QPushButton* cmdBackup; // "Quick Backup of Veltora Data"
    QPushButton* Command3;  // "Quick Recovery of Veltora Data "
    QPushButton* Command1;  // "Copy Veltora Data to a device."
    QPushButton* Command2;  // "RecoverVeltora  Data File from Device."
    QComboBox* Drive1;      // the mounted volumes
    QListWidget* Dir1;      // the folders of Folder(), ".." first
    QListWidget* File1;     // the files of Folder() matching the pattern
    QPushButton* cmdCancel; // "&Close"

    // --- Handlers -----------------------------------------------------------------------
    void cmdBackup_Click();
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();
    void Drive1_Change();
    void Dir1_Change(const QString& entry);
    void cmdCancel_Click();

private:
    // Asks before `source` replaces `target` (both named with their times), then copies.
    // Returns true when the copy was made.
    // A failure is reported under failTitle.
    bool confirmAndCopy(const QString& source, const QString& target, const QString& done,
                        const QString& failTitle);
    // The first press of a device button prepares the lists; the second copies.
    void devicePress(QPushButton* pressed, bool recover);
    void refreshLists();

    QString m_folder;
    QString m_pattern = QStringLiteral("*");
    bool m_armed = false; // a device button was pressed once: its next press copies
};

#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Backup Database": copies the main database into a dated folder below the program
// folder's Backup folder (or, in the hidden manual mode, below a chosen folder). Success
// and failure are each reported as they are. The main window is disabled while this
// window is open.
class frmBackupDba : public QDialog {
    Q_OBJECT
public:
    explicit frmBackupDba(QWidget* parent = nullptr);
    ~frmBackupDba() override;

    void Form_Load();

    // The database every backup copies, and the default destination.
    static QString SourceFile();
    static QString DefaultDestination();

    // --- Controls -----------------------------------------------------------------------
    std::array<QCheckBox*, 8> Check1{};
    QRadioButton* Option1; // default location
    QRadioButton* Option2; // manual destination, hidden
    QLabel* Label2;
    QGroupBox* fraManual;
    QLineEdit* txtDestination;
    QPushButton* cmdDestination;
    QPushButton* Command1;  // "Make &Backup"
    QPushButton* Command3;  // "Browse Backup Main &Folder"
    QPushButton* cmdBackup; // "Backup" (manual)
    QPushButton* Command4;  // "Browse backup Destination Folder"
    QPushButton* Command2;  // "&Close"
    QLabel* lblStatus;

    // --- Handlers -----------------------------------------------------------------------
    void Command1_Click();
    void cmdBackup_Click();
    void cmdDestination_Click();
    void Command3_Click();
    void Command4_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Label2_Click();
    void txtDestination_Click();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeBackup(const QString& destination);
    void browse(const QString& folder);
    void Form_Unload();

    bool m_unloaded = false;
};

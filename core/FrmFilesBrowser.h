#pragma once

#include <QDialog>

class IFileTarget;
class QLineEdit;
class QPushButton;
namespace ui {
class DirListBox;
class DriveListBox;
class FileListBox;
} // namespace ui

// "File Browser": picks one file. The mode in Text2 sets what is listed and where the
// browser starts: "MDB" database files from the company folder, "FTP" programs, anything
// else text files, both from the program folder. "&Apply" hands the chosen path to the
// window that opened it (srcTarget) and closes.
class FrmFilesBrowser : public QDialog {
    Q_OBJECT
public:
    explicit FrmFilesBrowser(QWidget* parent = nullptr);

    IFileTarget* srcTarget = nullptr;

    ui::DriveListBox* Drive1;
    ui::DirListBox* Dir1;
    ui::FileListBox* File1;
    QLineEdit* Text1;      // the chosen file's full path
    QLineEdit* Text2;      // hidden: the mode
    QPushButton* Command1; // "&Apply"
    QPushButton* CmdClose;
    QPushButton* CmdHelp; // hidden

    // Kept for the windows that call it; there is nothing to update.
    void UpdateDatabase() {}

    void Form_Activate();
    void File1_Click();
    void Command1_Click();
    void CmdClose_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_activated = false;
};

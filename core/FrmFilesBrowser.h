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

// What the file browser lists; the browser keeps it as its mode.
enum class BrowseFor { TextFiles, Databases, Programs };

// "File Browser": picks one file. The mode sets what is listed and where the browser
// starts: database files from the company folder, or programs or text files from the
// program folder. The opener hands it its target and what
// to list (OpenFor); "&Apply" hands the chosen path to the target (srcTarget) and closes.
class FrmFilesBrowser : public QDialog {
    Q_OBJECT
public:
    explicit FrmFilesBrowser(QWidget* parent = nullptr);

    IFileTarget* srcTarget = nullptr;

    void OpenFor(IFileTarget* target, BrowseFor kind);
    BrowseFor Mode() const { return m_kind; }

    ui::DriveListBox* Drive1;
    ui::DirListBox* Dir1;
    ui::FileListBox* File1;
    QLineEdit* Text1;      // the chosen file's full path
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
    BrowseFor m_kind = BrowseFor::TextFiles;
    bool m_activated = false;
};

#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Curtain Wizard List preferences": edits the pick lists the curtain wizard offers, one
// list file of the program folder at a time. Choosing a list loads it; a list with
// unsaved additions or deletions must be saved before another is loaded. "&Close"
// discards unsaved changes without asking.
class FrmVeltoraLists : public QDialog {
    Q_OBJECT
public:
    explicit FrmVeltoraLists(QWidget* parent = nullptr);

    // Option5 .. Option10, by their number less 5; Option5 and Option6 are not shown.
    std::array<QRadioButton*, 6> Option{};
    QListWidget* lstData;
    QLineEdit* txtLog; // the file of the list shown
    QPushButton* CMDLOAD;
    QPushButton* CMDADD;
    QPushButton* CMDDELETE;
    QPushButton* CMDSAVE;
    QPushButton* CMDNEW;
    QPushButton* Command1; // "&Close"
    QPushButton* Command2; // the curtain price preferences

    void Option_Click(int number);
    void CMDLOAD_Click();
    void CMDADD_Click();
    void CMDDELETE_Click();
    void CMDSAVE_Click();
    void CMDNEW_Click();
    void Command1_Click();
    void Command2_Click();

    bool Changed() const { return m_changed; }

private:
    void enableEditing();

    bool m_changed = false;
    // The list as it was loaded, so that a save writes only what was changed here.
    QStringList m_listRead;
};

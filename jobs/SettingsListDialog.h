#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class QLineEdit;
class QPushButton;

// What the check-list and marketing dialogs share: twelve boxes kept as the keys
// <section> CheckList1..CheckList12 of one INI file of the program folder, read when the
// dialog opens. "&Save" lays the entries changed here (a line break becomes a blank) onto the
// file as it is now, so entries another copy of the program saved meanwhile stay, and closes
// with "Update Completed."; when the file cannot be written it names the file, and the dialog
// stays open with what was typed. "&Cancel" writes nothing.
class SettingsListDialog : public QDialog {
    Q_OBJECT
public:
    std::array<QLineEdit*, 12> Text1{};
    QPushButton* Command2; // "&Save"
    QPushButton* Command1; // "&Cancel"

    // The twelve entries from the file again.
    void Form_Load();
    void Command2_Click();
    void Command1_Click();

protected:
    // `boxCaption` numbered 1 to 12 labels the boxes; `notes` stand above them.
    SettingsListDialog(const QString& name, const QString& caption, const QString& file,
                       const QString& boxCaption, const QStringList& notes, QWidget* parent);
    // After the save, with the twelve entries the file holds now.
    virtual void Saved(const QStringList& entries);

private:
    QString m_file;
    QStringList m_read; // the entries as the file gave them when the dialog read it
};

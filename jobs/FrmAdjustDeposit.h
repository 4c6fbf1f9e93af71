#pragma once

#include <QDialog>

class IJobSettings;
class QComboBox;
class QPushButton;

// "Adjust Deposit Amount": the default deposit percentage of every job (deposit.ini
// [deposit] cbDisc). The job editor that opens it sets srcEditor; "Save" writes the file
// and hands the percentage to that editor, or says which file could not be written and
// stays open; "Cancel" writes nothing.
class FrmAdjustDeposit : public QDialog {
    Q_OBJECT
public:
    explicit FrmAdjustDeposit(QWidget* parent = nullptr);

    IJobSettings* srcEditor = nullptr;

    QComboBox* cbDisc;
    QPushButton* Command2; // "Save"
    QPushButton* Command1; // "Cancel"

    // The percentages 10 to 80 in steps of 5, showing the editor's own.
    void Form_Load();
    void Command2_Click();
    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_loaded = false;
};

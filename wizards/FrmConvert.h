#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Imperial to Metric": multiplies an amount by one of the fixed conversion factors of
// costing::Conversion. Opened modally from the menus, the curtain wizard, the pricing groups
// and the preferences; it reads and writes nothing outside itself.
class FrmConvert : public QDialog {
    Q_OBJECT
public:
    explicit FrmConvert(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label1; // the hint
    QLineEdit* TxtEntry;
    QComboBox* CboFromTo;
    QPushButton* CmdConvert;
    QLineEdit* TxtAnswer;
    QPushButton* CmdReset;
    QPushButton* CmdCancel;
    QPushButton* Command1; // "Help": hidden, does nothing

    void Form_Load();
    void CmdConvert_Click();
    void CmdReset_Click();
    void CmdCancel_Click();
    void Command1_Click();
};

#pragma once

#include <QDialog>
#include <QPointer>

class FrmSReg;
class QLineEdit;
class QPushButton;

// "Add New Company": makes the folder companies\<name> with an empty company database
// and lists the company in the chooser that opened it. A refused name, a folder that
// exists or a database that cannot be copied is reported and the dialog stays open.
class FrmNewJob : public QDialog {
    Q_OBJECT
public:
    explicit FrmNewJob(QWidget* parent = nullptr);

    // The chooser whose grid receives the new company.
    QPointer<FrmSReg> Chooser;

    QLineEdit* Text1;      // the company name
    QLineEdit* Text2;      // "\companies\", read only
    QPushButton* Command2; // "OK"
    QPushButton* Command1; // "&Cancel"

    void Command1_Click();
    void Command2_Click();
};

#pragma once

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;

// "Company Name.": asks for a company's new name; "Ok" copies it into the box its opener
// hands over (the chooser's Text13).
class Form4 : public QDialog {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);

    QPointer<QLineEdit> Target;
    // Asks for a new name for `value`, to be copied into `target`.
    void OpenFor(QLineEdit* target, const QString& value);

    QLineEdit* txtValue;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    void cmdOk_Click();
    void cmdCancel_Click();
};

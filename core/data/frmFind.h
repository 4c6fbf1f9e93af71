#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class ListView;
}

// "Find Record": moves the selection of a list that shows everything at once to the
// first row one of whose sub-items is the text typed.
class frmFind : public QDialog {
    Q_OBJECT
public:
    explicit frmFind(QWidget* parent = nullptr);

    ui::ListView* srcListView = nullptr;

    QLabel* Label1;
    QLineEdit* txtEntry;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    void cmdOk_Click();
    void cmdCancel_Click();
    void txtEntry_GotFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

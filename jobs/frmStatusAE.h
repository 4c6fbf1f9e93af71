#pragma once

#include "jobs/StatusStore.h"

#include <QDialog>
#include <array>

class ListWindow;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The editor of one job status: a new one (State 0) or the record PK (State 1).
// A successful save marks the list (srcList) for refreshing when the editor closes. A save
// refused by an update conflict closes the editor; any other failed save leaves it open
// with what was typed. The data side is a StatusStore.
class frmStatusAE : public QDialog {
    Q_OBJECT
public:
    explicit frmStatusAE(QWidget* parent = nullptr);

    int State = 0; // 0 new, 1 edit
    int PK = 0;
    ListWindow* srcList = nullptr;

    std::array<QLabel*, 2> Label1{};
    std::array<QLineEdit*, 1> txtEntry{}; // txtEntry(0): the status name
    QPlainTextEdit* txtEntry1;            // txtEntry(1): the description, several lines
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdUsrHistory;

    // False when no number could be taken for a new status: the user has been told and
    // the editor must not be shown.
    bool Form_Load();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdUsrHistory_Click();
    void txtEntry_GotFocus(int index);
    void txtEntry_LostFocus(int index);
    void txtEntry_Change(int index);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeNumber();

    StatusStore m_store;
    bool m_refreshList = false;
    bool m_limiting = false;
};

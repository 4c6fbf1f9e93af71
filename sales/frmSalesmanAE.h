#pragma once

#include "sales/model/SalesmanStore.h"

#include <QDialog>
#include <array>

class ListWindow;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Sales Person": the editor of one salesperson, a new one (State 0, numbered when it
// opens) or the record PK (State 1). Box 9 holds the wage per hour; it is part of the
// record but not shown. A successful save refreshes the list (srcList) when the editor
// closes; a save refused by an update conflict closes the editor, any other failed save
// leaves it open with what was typed. The data side is a SalesmanStore.
class frmSalesmanAE : public QDialog {
    Q_OBJECT
public:
    explicit frmSalesmanAE(QWidget* parent = nullptr);

    int State = 0; // 0 new, 1 edit
    int PK = 0;
    ListWindow* srcList = nullptr;

    // txtEntry(0..9) in the record's order; box 7, the remarks, is the multi-line
    // txtEntry7 (txtEntry[7] is nullptr).
    std::array<QLineEdit*, 10> txtEntry{};
    QPlainTextEdit* txtEntry7;
    std::array<QLabel*, 10> Label1{};
    QPushButton* cmdBrowse;
    QPushButton* cmdMap;
    QPushButton* cmdEmail;
    QPushButton* cmdUsrHistory;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;

    // False when the record cannot be read or no number could be taken for a new one:
    // the user has been told and the editor must not be shown.
    bool Form_Load();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdBrowse_Click();
    void cmdMap_Click();
    void cmdEmail_Click();
    void cmdUsrHistory_Click();
    void txtEntry_GotFocus(int index);
    void txtEntry_LostFocus(int index);

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* box(int index) const;
    bool takeNumber();

    SalesmanStore m_store;
    bool m_refreshList = false;
};

#pragma once

#include "core/data/RecordFigureBoxes.h"
#include "core/data/modFunction.h"
#include "jobs/CustomerEditorOpening.h"
#include "jobs/ICustomerAccount.h"
#include "jobs/model/CustomerStore.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class DataCombo;
}

// The customer editor ("Customers Account"): creates a customer (State 0), edits one
// (State 1), or creates one on behalf of another window (State 2) and hands it back
// when it closes. The opener hands it its opening (OpenFor), then shows it with
// ShowModal. A save closes the editor; a save that fails (an update conflict or any other
// error) leaves it open with what the user typed.
// The data side is a CustomerStore; the editor maps its boxes to and from the record.
class frmCustomerAE : public QDialog, public ICustomerAccount {
    Q_OBJECT
public:
    explicit frmCustomerAE(QWidget* parent = nullptr);
    ~frmCustomerAE() override;

    // 0 new, 1 edit the customer PK, 2 new for the calling window.
    int State = 0;
    int PK = 0;
    // Takes State, PK, the mode and the caller of a new customer.
    void OpenFor(const CustomerEditorOpening& opening);
    CustomerEditorMode Mode() const { return m_mode; }

    // Loads the window for State and PK (once) and shows it modally; a new customer
    // that cannot be numbered is not shown (Rejected).
    int ShowModal();
    // False when no number could be taken for a new customer: the user has been told
    // and the editor must not be shown.
    bool Form_Load();
    void Form_Activate();

    // --- Controls -----------------------------------------------------------------------
    // txtEntry(0), (2), (4) to (12); (1) and (3) are not on this window.
    std::array<QLineEdit*, 13> txtEntry{};
    QPlainTextEdit* txtEntry13; // txtEntry(13) "Remarks", several lines
    QLineEdit* Text4;
    QComboBox* Combo1;
    QLineEdit* TxtHouseNo;
    QLineEdit* DelHouseNo;
    QLineEdit* DelAddress1;
    QLineEdit* DelAddress2;
    QLineEdit* DelAddress3;
    QLineEdit* DelPostCode;
    QComboBox* cmbStat;
    QComboBox* cmdDisc;
    QLineEdit* TxtBalance;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    ui::DataCombo* dcVan;
    // Captions of the hidden boxes, hidden too.
    QLabel* lblDiscount;
    QLabel* lblBalance;
    QLabel* lblTotalDebt;
    QLabel* lblPrevPaid;
    QLabel* lblPaidToday;
    QLabel* lblStatus;
    QLabel* lblVan;

    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdUsrHistory; // "Modification History"
    QPushButton* cmdEmail;
    QPushButton* cmdDelSame; // "Del Same as Home"
    QPushButton* cmdAccountHistory;
    QPushButton* cmdMap;
    QPushButton* cmdBrowse;
    std::array<QPushButton*, 4> cmdLetter{}; // "Write Letter" .. "Print Receipt"
    QPushButton* Command4;                   // "Add to Mailing DB"

    // --- Handlers -----------------------------------------------------------------------
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdUsrHistory_Click();
    void cmdEmail_Click();
    void cmdDelSame_Click();
    void cmdAccountHistory_Click();
    void cmdMap_Click();
    void cmdBrowse_Click();
    void cmdLetter_Click(int index);
    void Command4_Click();
    void txtEntry_GotFocus(int index);
    void txtEntry_LostFocus(int index);
    void TxtBalance_Change();
    void Text3_LostFocus();

    void done(int result) override;

    // --- The account history's view -----------------------------------------------------
    CustomerAccountDetails AccountDetails() const override;
    void SetAccountSummary(const QString& balance, const QString& credits, const QString& debts) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct BoxMember {
        QLineEdit* box;
        QString CustomerRecord::*member;
    };
    void buildControls();
    void makeBoxes();
    void makeHiddenControls();
    void makeButtons();
    void layOut();
    void connectHandlers();
    QList<BoxMember> textBoxes() const;
    bool GenerateCustomerID();
    void LoadCustomerRecord();
    CustomerRecord typedRecord() const;
    // The discount and the money, each with its (hidden) box and caption and the figure the
    // customer held when loaded.
    struct FigureMember {
        RecordFigureBox box;
        HeldFigure CustomerRecord::*member;
    };
    QList<FigureMember> figureBoxes() const;
    CustomerRecord m_loadedRecord;
    void copyToJobEditor();
    void Form_Unload();

    CustomerStore m_store;
    bool m_loaded = false;
    bool m_numbered = true;
    bool m_saved = false;
    bool m_unloaded = false;
    // The opener of a new customer (State 2), and the job editor among them.
    INewCustomerTarget* m_caller = nullptr;
    IJobCustomerBoxes* m_job = nullptr;
    CustomerEditorMode m_mode = CustomerEditorMode::Plain;
    bool m_accountShown = false;
};

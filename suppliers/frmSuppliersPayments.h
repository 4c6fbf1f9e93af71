#pragma once

#include "core/data/AccountHolder.h"
#include "core/data/modFunction.h"
#include "suppliers/model/SupplierLedgerStore.h"

#include <QDialog>
#include <array>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The supplier ledger entry ("Suppliers Payments"): a new payment to a supplier (mode
// "1") or a new invoice from one (mode "2"), with the supplier filled in by the opener
// (State 0), or an existing entry (State 1, PK), whose mode follows from what it
// stores. The opener sets State and PK, or opens a new entry for a supplier (OpenFor), then
// shows it with ShowModal. A save closes the window; a write that fails says why and keeps
// what was typed, and another copy's change of the entry is answered as every editor answers
// one (SaveOverOtherCopies). The data side is a SupplierLedgerStore.
class frmSuppliersPayments : public QDialog {
    Q_OBJECT
public:
    explicit frmSuppliersPayments(QWidget* parent = nullptr);
    ~frmSuppliersPayments() override;

    int State = 0; // 0 new, 1 edit the entry PK
    int PK = 0;

    // Loads the window (once) and shows it modally; a new entry that cannot be numbered
    // is not shown (Rejected).
    int ShowModal();
    // False when no number could be taken for a new entry: the user has been told.
    bool Form_Load();
    // The kind of entry, hiding the boxes it does not use: the debt amount for a payment,
    // the credit amount and the payment method for an invoice.
    void SetMode(LedgerMode mode);
    LedgerMode Mode() const { return m_mode; }
    // A new entry of `mode` on `supplier`'s account.
    void OpenFor(LedgerMode mode, const AccountHolderDetails& supplier);

    // --- Controls -----------------------------------------------------------------------
    std::array<QLineEdit*, 2> txtEntry{}; // (0) "Transaction No", (1) "Name"
    QPushButton* cmdGenerate;             // "Generate"
    QDateEdit* dtpDate;
    QLineEdit* txtDate; // the stored date of an edited entry
    QLineEdit* CusID;
    QLineEdit* Address;
    QLineEdit* Address1;
    QLineEdit* Address2;
    QLineEdit* PostCode;
    QLineEdit* ContactName; // hidden
    QLineEdit* TxtProDes;   // "Invoice No"
    QLabel* lblCredit;
    QLineEdit* TxtCredit;
    QLabel* lblDebt;
    QLineEdit* TxtDebt;
    QGroupBox* Frame3; // "Payment Method"
    QComboBox* Combo1;
    QLineEdit* TxtOther; // "Payment Method and Infomation"
    QLineEdit* TxtSalesPerson;
    QPushButton* cmdUsrHistory;
    QPushButton* cmdCancel;
    QPushButton* cmdSave;

    // --- Handlers -----------------------------------------------------------------------
    void cmdGenerate_Click();
    void Combo1_Click();
    void TxtCredit_LostFocus();
    void TxtDebt_LostFocus();
    void cmdUsrHistory_Click();
    void cmdCancel_Click();
    void cmdSave_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    LedgerMode m_mode = LedgerMode::Unknown;
    void buildControls();
    bool GenerateSupplierTransactionNo();
    void LoadSupplierTransaction();
    bool requiredFilled();
    bool amountsAreNumbers();
    // The credit and debt boxes as their checks name them.
    QList<FigureBox> amountBoxes() const;
    LedgerEntry typedEntry() const;

    SupplierLedgerStore m_store;
    std::optional<LedgerEntry> m_read; // the edited entry as it was read
    bool m_loaded = false;
    bool m_numbered = true;
};

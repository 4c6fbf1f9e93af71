#pragma once

#include "core/data/AccountHolder.h"
#include "core/data/PaymentEntry.h"
#include "core/data/RecordFigureBoxes.h"
#include "sales/model/PaymentStore.h"

#include <QDialog>
#include <array>
#include <functional>

class ListWindow;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the window is opened for; it keeps it as its mode.
enum class PaymentMode {
    Transaction = 0, // the transaction list's own entry
    Payment = 1,     // a payment or credit note on the customer's account
    Posting = 2,     // the debt a posted sales document leaves
};

// A new entry on a customer's account, as the account history (a payment) or a posting
// sales document (its debt: the document's number and total) opens the window.
struct PaymentOpening {
    PaymentMode mode = PaymentMode::Payment;
    AccountHolderDetails customer;
    QString invoiceNo; // a posting only
    QString debt;      // a posting only
    // A posting only: writes the accepted entry with the document while the dialog is
    // still open; true when the dialog is done with (posted, or the document gave up),
    // false to keep it open with what was typed (a busy database), for Save again.
    std::function<bool(const PaymentRecord&)> post;
};

// The customer transaction dialog: a payment from a job or from the account history
// (Payment), the entry a posted sales document leaves (Posting), or a transaction of the
// transaction list (Transaction, new with State 0 or the record PK with State 1). The
// transaction list sets State and PK and runs Form_Load; the other openers hand their
// opening over (OpenFor, TakeJobPayment). Then the opener shows the dialog; exec() gives
// Accepted when a transaction was saved. A Transaction save refreshes srcList.
// A new Posting entry is not saved here: the opening's `post` writes it with the
// document in one transaction, and Accepted hands it back (PostingEntry).
class frmPaymentsDB : public QDialog, public IPaymentEntry {
    Q_OBJECT
public:
    explicit frmPaymentsDB(QWidget* parent = nullptr);

    int State = 0; // 0 new, 1 edit
    int PK = 0;
    ListWindow* srcList = nullptr;

    QGroupBox* Frame2; // "Payment Information"
    std::array<QLabel*, 5> Labels{};
    QLineEdit* CusID;
    QLineEdit* TxtOrderID;
    QDateEdit* dtpDate;
    QLineEdit* txtDate;
    QLineEdit* TxtDescriptionInfo;
    QLineEdit* TxtAmtPaid;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    // Hidden: what the opener presets for the account columns.
    QLineEdit* txtEntry1; // the customer's name
    QLineEdit* Address;
    QLineEdit* Address1;
    QLineEdit* Address2;
    QLineEdit* PostCode;
    QLineEdit* ContactName;
    QLineEdit* TxtDebt;   // a posted document's total
    QLineEdit* TxtProDes; // a posted document's number
    QLabel* Label4;       // the label of TxtDebt
    QComboBox* cboPaymentMethod;

    // False when the dialog must not be shown: no key could be taken for a new entry, or
    // the table cannot be read (the user has been told).
    bool Form_Load();
    void cmdSave_Click();
    void cmdCancel_Click();
    void TxtAmtPaid_LostFocus();
    void cboPaymentMethod_Click();
    // Loads the window as a new entry of `opening`; false when it must not be shown (as
    // Form_Load). A posting cannot be cancelled: without its entry the document stays unposted.
    bool OpenFor(const PaymentOpening& opening);
    // IPaymentEntry: a Payment on the job's customer and order.
    bool TakeJobPayment(const JobPayment& payment) override;

    void done(int result) override;

    // The entry a posting accepted; nothing before that.
    const std::optional<PaymentRecord>& PostingEntry() const { return m_posting; }
    PaymentMode Mode() const { return m_mode; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PaymentMode m_mode = PaymentMode::Transaction;
    // The transaction as typed, with its checked amount and, when it posts a document, its debt.
    PaymentRecord record(const HeldFigure& amount, const HeldFigure& debt) const;
    // The amount's box with the amount as loaded.
    RecordFigureBox amountBox() const;

    PaymentStore m_store;
    std::optional<PaymentRecord> m_loaded;
    std::optional<PaymentRecord> m_posting;
    std::function<bool(const PaymentRecord&)> m_post;
    bool m_refreshList = false;
};

#pragma once

#include "core/data/AccountHistory.h"
#include "suppliers/model/SupplierLedgerStore.h"

class IAccountHolder;
class QLabel;
class QPushButton;

// The supplier's account history ("Suppliers Payments"), opened modally by the supplier
// editor: the supplier's ledger transactions newest first, 75 a page, with the totals
// of what was paid to the supplier (credits), what it invoiced (debts) and the balance
// owed. The list always holds the editor's supplier alone, and the totals cover every
// one of its transactions, not only the page on screen. From here the user adds a
// payment or an invoice; "Close" hands the totals to the editor's account summary.
class frmSuppliersViewer : public AccountHistoryDialog {
    Q_OBJECT
public:
    explicit frmSuppliersViewer(QWidget* parent = nullptr);
    ~frmSuppliersViewer() override;

    // The editor whose supplier is shown and whose summary "Close" writes.
    IAccountHolder* srcEditor = nullptr;

    // Opens the list on the editor's supplier and computes the totals.
    void Form_Load();
    // As Form_Load, with `title` over the list.
    void SetTitle(const QString& title);

    // --- Controls -----------------------------------------------------------------------
    QPushButton* Command1; // "Close"
    QPushButton* Command4; // "Add Payment to Supplier"
    QPushButton* Command6; // "Add Invoice From Supplier"
    QPushButton* Command2; // hidden: "Search"
    QPushButton* Command3; // hidden: "Refresh"
    QPushButton* Command5; // hidden: "Calulate"

    // --- Handlers -----------------------------------------------------------------------
    void Command1_Click();
    void Command4_Click();
    void Command6_Click();

protected:
    QString AccountID() const override;
    void CloseAndHandBack() override { Command1_Click(); }

private:
    void addEntry(LedgerMode mode);
};

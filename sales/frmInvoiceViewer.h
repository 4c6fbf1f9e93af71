#pragma once

#include "core/data/AccountHistory.h"
#include "jobs/ICustomerAccount.h"

class QPushButton;

// The customer's account history ("Payments History "), opened modally by the customer
// editor: the customer's transactions newest first, 75 a page, with the credits (paid),
// the debts (owed) and the balance. The list always holds the editor's customer alone
// (matched by equality on the customer code), and the totals cover every one of its
// transactions, not only the page on screen. "Add Payment or Credit Note" enters a
// payment for the customer; "Close" hands the totals to the editor, the close box does not.
class frmInvoiceViewer : public AccountHistoryDialog, public ICustomerAccountWindow {
    Q_OBJECT
public:
    explicit frmInvoiceViewer(QWidget* parent = nullptr);
    ~frmInvoiceViewer() override;

    int CUS_PK = 0; // the customer's key, set by the opener

    // The editor whose customer is shown and whose summary "Close" writes; opens the list
    // on that customer and computes the totals.
    void SetEditor(ICustomerAccount* editor);
    void OpenForCustomer(int customerKey, ICustomerAccount* editor) override;

    // --- Controls -----------------------------------------------------------------------
    QPushButton* Command1; // "Add Payment or Credit Note"
    QPushButton* Command2; // "View": no action
    QPushButton* Command3; // "Close"

    // --- Handlers -----------------------------------------------------------------------
    void Command1_Click();
    void Command3_Click();
    // The search the window opens with: preset on the customer's code and fixed, so the
    // user confirms it ("Searching for Customers payment details...").
    void PresetSearch();

protected:
    QString AccountID() const override;
    void CloseAndHandBack() override { Command3_Click(); }
    void showEvent(QShowEvent* event) override;

private:
    ICustomerAccount* m_editor = nullptr;
    bool m_searched = false;
};

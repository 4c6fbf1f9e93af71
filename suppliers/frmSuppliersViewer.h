#pragma once

#include <QDialog>

class ListWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class frmSupplierAE;
namespace ui {
class ListView;
}

// The supplier's account history ("Suppliers Payments"), opened modally by the supplier
// editor: the supplier's ledger transactions newest first, 75 a page, with the totals
// of what was paid to the supplier (credits), what it invoiced (debts) and the balance
// owed. The list always holds the editor's supplier alone, and the totals cover every
// one of its transactions, not only the page on screen. From here the user adds a
// payment or an invoice; "Close" hands the totals to the editor's account summary.
class frmSuppliersViewer : public QDialog {
    Q_OBJECT
public:
    explicit frmSuppliersViewer(QWidget* parent = nullptr);
    ~frmSuppliersViewer() override;

    // The editor whose supplier is shown and whose summary "Close" writes.
    frmSupplierAE* srcEditor = nullptr;

    // Opens the list on the editor's supplier and computes the totals.
    void Form_Load();
    void SetTitle(const QString& title);
    // "Search" (within the supplier, the first two columns offered), "Refresh" or
    // "Close"; anything else does nothing.
    void CommandPass(const QString& srcPerformWhat);
    // The supplier's transactions again, from page 1.
    void Search();
    // The totals of all of the supplier's transactions into Text1 to Text3.
    void Calculate();

    // --- Controls -----------------------------------------------------------------------
    ListWindow* List; // the list with its paging bar
    ui::ListView* lvList;
    QLineEdit* Text1;      // "Credits: "
    QLineEdit* Text2;      // "Debts: "
    QLineEdit* Text3;      // "Account Balance: "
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
    bool event(QEvent* event) override;

private:
    void addEntry(const QString& mode);
    QString supplierID() const;
};

/*
 * Builds the supplier account history window on AccountHistoryDialog and wires its buttons.
 * "Close" hands the totals to the editor and then accepts. The two add buttons open a new payment
 * or invoice for the editor's supplier, then search again. Search, Refresh and Calulate are
 * created with false and kept out of every layout; they reach the base through CommandPass and
 * Calculate.
 */
#include "suppliers/frmSuppliersViewer.h"

#include "core/data/AccountHolder.h"
#include "core/data/EditorControls.h"
#include "core/data/ListWindow.h"
#include "suppliers/SupplierLists.h"
#include "suppliers/frmSuppliersPayments.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSuppliersViewer::frmSuppliersViewer(QWidget* parent)
    : AccountHistoryDialog(QStringLiteral("frmSuppliersViewer"), QStringLiteral("SuppliersPaymentAccounts"),
                           QStringLiteral("SuppliersID"), parent) {
    setWindowTitle(QStringLiteral("Suppliers Payments"));
    Command1 = NewButton(this, QStringLiteral("Command1"), QStringLiteral("Close"));
    Command4 = NewButton(this, QStringLiteral("Command4"), QStringLiteral("Add Payment to Supplier"));
    Command6 = NewButton(this, QStringLiteral("Command6"), QStringLiteral("Add Invoice From Supplier"));
    Command2 = NewButton(this, QStringLiteral("Command2"), QStringLiteral("Search"), false);
    Command3 = NewButton(this, QStringLiteral("Command3"), QStringLiteral("Refresh"), false);
    Command5 = NewButton(this, QStringLiteral("Command5"), QStringLiteral("Calulate"), false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command4);
    buttons->addWidget(Command6);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    // Only the totals row and the visible buttons are laid out; the three hidden buttons are never
    // added to a layout.
    auto* top = new QVBoxLayout(this);
    top->addLayout(TotalsRow());
    top->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &frmSuppliersViewer::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &frmSuppliersViewer::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &frmSuppliersViewer::Command6_Click);
    // Search and Refresh are handed to the base by name, so the hidden buttons still run the
    // base's own handling.
    connect(Command2, &QPushButton::clicked, this, [this] { CommandPass(QStringLiteral("Search")); });
    connect(Command3, &QPushButton::clicked, this, [this] { CommandPass(QStringLiteral("Refresh")); });
    connect(Command5, &QPushButton::clicked, this, &frmSuppliersViewer::Calculate);
}

frmSuppliersViewer::~frmSuppliersViewer() = default;

QString frmSuppliersViewer::AccountID() const {
    // An empty code when no editor was set.
    return srcEditor ? srcEditor->AccountDetails().code : QString();
}

void frmSuppliersViewer::Form_Load() {
    OpenList(LedgerListConfig(objectName()), 0);
}

void frmSuppliersViewer::SetTitle(const QString& title) {
    // The same configuration Form_Load opens, with only the title replaced, so both open the same
    // list.
    ListConfig config = LedgerListConfig(objectName());
    config.title = title;
    OpenList(config, 0);
}

void frmSuppliersViewer::Command1_Click() {
    // A total that could not count every amount is not handed on.
    if (srcEditor && TotalsCounted())
        srcEditor->SetAccountSummary(Text3->text(), Text1->text(), Text2->text());
    // accept() runs whether or not the summary was written, so the window still closes without an
    // editor or with uncounted totals.
    accept();
}

void frmSuppliersViewer::Command4_Click() {
    addEntry(LedgerMode::Payment);
}

void frmSuppliersViewer::Command6_Click() {
    addEntry(LedgerMode::Invoice);
}

void frmSuppliersViewer::addEntry(LedgerMode mode) {
    // A local dialog: ShowModal blocks until it closes, so it is destroyed only after the user is
    // done with it. Without an editor the entry opens on empty supplier details.
    frmSuppliersPayments entry(this);
    entry.OpenFor(mode, srcEditor ? srcEditor->AccountDetails() : AccountHolderDetails{});
    entry.ShowModal();
    // Runs whether the entry was saved or cancelled, so a saved entry shows in the list on return.
    Search();
}

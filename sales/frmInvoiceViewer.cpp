/*
 * A modal account history window for one customer, fed by the customer editor. The editor is
 * passed in through OpenForCustomer or SetEditor, which open the paged list on the payment
 * accounts table. When the window is first shown, a search preset on the customer's code opens
 * over it, and Calculate updates the totals after it. "Add Payment or Credit Note" opens a payment
 * entry and then runs that search again. Closing through Command3 hands the three totals back to
 * the editor.
 */
#include "sales/frmInvoiceViewer.h"

#include "core/data/EditorControls.h"
#include "core/data/ListWindow.h"
#include "core/data/frmSearch.h"
#include "jobs/ICustomerAccount.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "sales/frmPaymentsDB.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kTable = QStringLiteral("tbl_AR_PaymentAccounts");

// List settings for the payment accounts table: PK is fetched but has no column, rows are sorted
// by PK descending, and 75 rows make a page.
ListConfig accountList(const QString& name) {
    ListConfig config;
    config.name = name;
    config.title = QStringLiteral("Account History");
    config.fields = QStringLiteral(
        "TransactionNo,InvoiceNo, CustomersName,CustomersID,Date,CreditAmount,DebtAmount,SalesPerson,PK");
    config.tables = kTable;
    config.sortOrder = QStringLiteral("PK DESC");
    config.pageSize = 75;
    config.columns = {{QStringLiteral("TransactionNo"), 1900}, {QStringLiteral("InvoiceNo"), 1300},
                      {QStringLiteral("CustomersName"), 2400}, {QStringLiteral("CustomersID"), 1200},
                      {QStringLiteral("Date"), 1200},          {QStringLiteral("CreditAmount"), 1300},
                      {QStringLiteral("DebtAmount"), 1300},    {QStringLiteral("SalesPerson"), 1500}};
    config.table = kTable;
    // The list is not refreshed after an editor closes; Command1_Click reruns the search instead.
    config.refreshAfterEditor = false;
    return config;
}

} // namespace

frmInvoiceViewer::frmInvoiceViewer(QWidget* parent)
    : AccountHistoryDialog(QStringLiteral("frmInvoiceViewer"), kTable, QStringLiteral("CustomersID"),
                           parent) {
    setWindowTitle(QStringLiteral("Payments History "));
    Command1 = NewButton(this, QStringLiteral("Command1"), QStringLiteral("Add Payment or Credit Note"));
    Command2 = NewButton(this, QStringLiteral("Command2"), QStringLiteral("View"));
    Command3 = NewButton(this, QStringLiteral("Command3"), QStringLiteral("Close"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    auto* totals = TotalsRow();
    // The stretch at the front pushes the totals to the right edge.
    totals->insertStretch(0, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(buttons);
    top->addLayout(totals);

    // Command2 is left unconnected.
    connect(Command1, &QPushButton::clicked, this, &frmInvoiceViewer::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmInvoiceViewer::Command3_Click);
}

frmInvoiceViewer::~frmInvoiceViewer() = default;

void frmInvoiceViewer::OpenForCustomer(int customerKey, ICustomerAccount* editor) {
    CUS_PK = customerKey;
    SetEditor(editor);
}

QString frmInvoiceViewer::AccountID() const {
    // An empty code when no editor has been set yet.
    return m_editor ? m_editor->AccountDetails().code : QString();
}

void frmInvoiceViewer::SetEditor(ICustomerAccount* editor) {
    // Only the first non-null editor is taken; once the list is open, later calls change nothing.
    if (List || !editor)
        return;
    m_editor = editor;
    OpenList(accountList(objectName()), 1);
}

void frmInvoiceViewer::Command1_Click() {
    if (!m_editor)
        return;
    frmPaymentsDB entry(this);
    // The entry opens in payment mode on the editor's customer; if it cannot load, nothing is
    // shown and the search is not rerun.
    if (!entry.OpenFor({PaymentMode::Payment, m_editor->AccountDetails(), {}, {}, {}}))
        return;
    ui::ShowModal(entry);
    // The customer's search again, for the user to confirm.
    PresetSearch();
}

void frmInvoiceViewer::PresetSearch() {
    if (!List)
        return;
    // The search works on the open list and its column headers, limited to the first five columns.
    frmSearch search(this);
    search.srcForm = List;
    search.srcColumnHeaders = &lvList->ColumnHeaders();
    search.srcNoOfCol = 5;
    search.Form_Load();
    search.setWindowTitle(QStringLiteral("Searching for Customers payment details..."));
    search.Preset({QStringLiteral("CustomersID"), AccountID(), true});
    ui::ShowModal(search);
    // Totals are recalculated after the search, whatever the user did in it.
    Calculate();
}

void frmInvoiceViewer::showEvent(QShowEvent* event) {
    AccountHistoryDialog::showEvent(event);
    // The preset search runs on the first show only.
    if (m_searched)
        return;
    m_searched = true;
    // Once the window's own modal loop runs, so the search dialog opens over it.
    QTimer::singleShot(0, this, [this] {
        // The window may have closed before the deferred call runs, and then no search is opened.
        if (isVisible())
            PresetSearch();
    });
}

void frmInvoiceViewer::Command3_Click() {
    // A total that could not count every amount is not handed on.
    if (m_editor && TotalsCounted())
        m_editor->SetAccountSummary(Text3->text(), Text1->text(), Text2->text());
    // accept() closes the window whether or not the summary was handed on.
    accept();
}

#include "sales/frmInvoiceViewer.h"

#include "core/data/AccountTotals.h"
#include "core/data/EditorControls.h"
#include "core/data/ListWindow.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/frmSearch.h"
#include "core/data/modFunction.h"
#include "jobs/ICustomerAccount.h"
#include "platform/db/DbError.h"
#include "platform/db/Quote.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "sales/frmPaymentsDB.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTable = QStringLiteral("tbl_AR_PaymentAccounts");

// The customer's transactions: a search narrows them, never widens them to others.
class CustomerAccountList : public ListWindow {
public:
    CustomerAccountList(const ListConfig& config, QWidget* parent) : ListWindow(config, parent) {
        Form_Load();
    }
    void FilterRecord(const QString& srcCondition) override { FilterWithinBase(srcCondition); }
};

ListConfig accountList(const QString& name, const QString& customerID) {
    ListConfig config;
    config.name = name;
    config.title = QStringLiteral("Account History");
    config.fields = QStringLiteral(
        "TransactionNo,InvoiceNo, CustomersName,CustomersID,Date,CreditAmount,DebtAmount,SalesPerson,PK");
    config.tables = kTable;
    config.where = QStringLiteral("CustomersID = ") + db::Quote(customerID);
    config.sortOrder = QStringLiteral("PK DESC");
    config.pageSize = 75;
    config.columns = {{QStringLiteral("TransactionNo"), 1900}, {QStringLiteral("InvoiceNo"), 1300},
                      {QStringLiteral("CustomersName"), 2400}, {QStringLiteral("CustomersID"), 1200},
                      {QStringLiteral("Date"), 1200},          {QStringLiteral("CreditAmount"), 1300},
                      {QStringLiteral("DebtAmount"), 1300},    {QStringLiteral("SalesPerson"), 1500}};
    config.table = kTable;
    config.refreshAfterEditor = false;
    config.openedFormsEntry = false;
    return config;
}

} // namespace

frmInvoiceViewer::frmInvoiceViewer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInvoiceViewer"));
    setWindowTitle(QStringLiteral("Payments History "));
    List = nullptr;
    lvList = nullptr;
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    Text3 = new QLineEdit(this);
    const char* names[] = {"Text1", "Text2", "Text3"};
    int i = 0;
    for (QLineEdit* total : {Text1, Text2, Text3}) {
        total->setObjectName(QString::fromLatin1(names[i++]));
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
        total->setText(QStringLiteral("0.00"));
    }
    Command1 = NewButton(this, QStringLiteral("Command1"), QStringLiteral("Add Payment or Credit Note"));
    Command2 = NewButton(this, QStringLiteral("Command2"), QStringLiteral("View"));
    Command3 = NewButton(this, QStringLiteral("Command3"), QStringLiteral("Close"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    totals->addWidget(new QLabel(QStringLiteral("Credits: "), this));
    totals->addWidget(Text1);
    totals->addWidget(new QLabel(QStringLiteral("Debts: "), this));
    totals->addWidget(Text2);
    totals->addWidget(new QLabel(QStringLiteral("Account Balance: "), this));
    totals->addWidget(Text3);
    auto* top = new QVBoxLayout(this);
    top->addLayout(buttons);
    top->addLayout(totals);

    connect(Command1, &QPushButton::clicked, this, &frmInvoiceViewer::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frmInvoiceViewer::Command3_Click);
}

frmInvoiceViewer::~frmInvoiceViewer() = default;

QObject* frmInvoiceViewer::srcEditorObject() const {
    return dynamic_cast<QObject*>(m_editor);
}

void frmInvoiceViewer::setSrcEditorObject(QObject* editor) {
    SetEditor(dynamic_cast<ICustomerAccount*>(editor));
}

QString frmInvoiceViewer::customerID() const {
    return m_editor ? m_editor->AccountDetails().customerID : QString();
}

void frmInvoiceViewer::SetEditor(ICustomerAccount* editor) {
    if (List || !editor)
        return;
    m_editor = editor;
    List = new CustomerAccountList(accountList(objectName(), customerID()), this);
    lvList = List->lvList;
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, List, 1);
    Calculate();
}

void frmInvoiceViewer::CommandPass(const QString& srcPerformWhat) {
    if (!List)
        return;
    try {
        if (srcPerformWhat == QLatin1String("Search")) {
            frmSearch search(this);
            search.srcForm = List;
            search.srcColumnHeaders = &lvList->ColumnHeaders();
            search.srcNoOfCol = 2;
            search.Form_Load();
            ui::ShowModal(search);
        } else if (srcPerformWhat == QLatin1String("Refresh")) {
            List->RefreshRecords();
        } else if (srcPerformWhat == QLatin1String("Close")) {
            Command3_Click();
        }
    } catch (const db::DbError& e) {
        ShowAndLogError(e, objectName(), QStringLiteral("CommandPass"));
    }
}

void frmInvoiceViewer::Search() {
    if (List)
        List->RefreshRecords();
    Calculate();
}

void frmInvoiceViewer::Calculate() {
    AccountTotals totals;
    if (m_editor) {
        try {
            totals = SumAccount(kTable, QStringLiteral("CustomersID"), customerID());
        } catch (const db::DbError& e) {
            ShowAndLogError(e, objectName(), QStringLiteral("Calculate"));
        }
    }
    Text1->setText(FormatMoney(totals.credits));
    Text2->setText(FormatMoney(totals.debts));
    Text3->setText(FormatMoney(totals.balance()));
}

void frmInvoiceViewer::Command1_Click() {
    if (!m_editor)
        return;
    frmPaymentsDB entry(this);
    entry.State = 0;
    if (!entry.Form_Load())
        return;
    const CustomerAccountDetails customer = m_editor->AccountDetails();
    entry.Text2->setText(QStringLiteral("1"));
    entry.CusID->setText(customer.customerID);
    entry.txtEntry1->setText(customer.name);
    entry.Address->setText(customer.address);
    entry.Address1->setText(customer.address1);
    entry.Address2->setText(customer.address2);
    entry.PostCode->setText(customer.postCode);
    entry.ContactName->setText(customer.contactName);
    ui::ShowModal(entry);
    Search();
}

void frmInvoiceViewer::Command3_Click() {
    if (m_editor)
        m_editor->SetAccountSummary(Text3->text(), Text1->text(), Text2->text());
    accept();
}

bool frmInvoiceViewer::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && List)
        Calculate();
    return QDialog::event(event);
}

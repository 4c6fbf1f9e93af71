#include "suppliers/frmSuppliersViewer.h"

#include "core/data/EditorControls.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/frmSearch.h"
#include "core/data/modFunction.h"
#include "platform/db/DbError.h"
#include "platform/db/Quote.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "suppliers/SupplierLedgerStore.h"
#include "suppliers/SupplierLists.h"
#include "suppliers/frmSupplierAE.h"
#include "suppliers/frmSuppliersPayments.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The supplier's transactions: a search narrows them, never widens them to others.
class SupplierLedgerList : public ListWindow {
public:
    SupplierLedgerList(const ListConfig& config, QWidget* parent) : ListWindow(config, parent) {
        Form_Load();
    }
    void FilterRecord(const QString& srcCondition) override { FilterWithinBase(srcCondition); }
};

} // namespace

frmSuppliersViewer::frmSuppliersViewer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSuppliersViewer"));
    setWindowTitle(QStringLiteral("Suppliers Payments"));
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
    Command1 = NewButton(this, QStringLiteral("Command1"), QStringLiteral("Close"));
    Command4 = NewButton(this, QStringLiteral("Command4"), QStringLiteral("Add Payment to Supplier"));
    Command6 = NewButton(this, QStringLiteral("Command6"), QStringLiteral("Add Invoice From Supplier"));
    Command2 = NewButton(this, QStringLiteral("Command2"), QStringLiteral("Search"), false);
    Command3 = NewButton(this, QStringLiteral("Command3"), QStringLiteral("Refresh"), false);
    Command5 = NewButton(this, QStringLiteral("Command5"), QStringLiteral("Calulate"), false);

    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Credits: "), this));
    totals->addWidget(Text1);
    totals->addWidget(new QLabel(QStringLiteral("Debts: "), this));
    totals->addWidget(Text2);
    totals->addWidget(new QLabel(QStringLiteral("Account Balance: "), this));
    totals->addWidget(Text3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command4);
    buttons->addWidget(Command6);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(totals);
    top->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &frmSuppliersViewer::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &frmSuppliersViewer::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &frmSuppliersViewer::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { CommandPass(QStringLiteral("Search")); });
    connect(Command3, &QPushButton::clicked, this, [this] { CommandPass(QStringLiteral("Refresh")); });
    connect(Command5, &QPushButton::clicked, this, &frmSuppliersViewer::Calculate);
}

frmSuppliersViewer::~frmSuppliersViewer() = default;

QString frmSuppliersViewer::supplierID() const {
    return srcEditor ? srcEditor->txtEntry[0]->text() : QString();
}

void frmSuppliersViewer::Form_Load() {
    if (List)
        return;
    ListConfig config = LedgerListConfig(objectName());
    config.where = QStringLiteral("SuppliersID = ") + db::Quote(supplierID());
    config.openedFormsEntry = false;
    List = new SupplierLedgerList(config, this);
    lvList = List->lvList;
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, List, 1);
    Calculate();
}

void frmSuppliersViewer::SetTitle(const QString& title) {
    Form_Load();
    List->lblTitle->setText(title);
}

void frmSuppliersViewer::CommandPass(const QString& srcPerformWhat) {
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
            Command1_Click();
        }
    } catch (const db::DbError& e) {
        ShowAndLogError(e, objectName(), QStringLiteral("CommandPass"));
    }
}

void frmSuppliersViewer::Search() {
    List->RefreshRecords();
    Calculate();
}

void frmSuppliersViewer::Calculate() {
    LedgerTotals totals;
    try {
        totals = SupplierLedgerStore::SupplierTotals(supplierID());
    } catch (const db::DbError& e) {
        ShowAndLogError(e, objectName(), QStringLiteral("Calculate"));
    }
    Text1->setText(FormatMoney(totals.credits));
    Text2->setText(FormatMoney(totals.debts));
    Text3->setText(FormatMoney(totals.balance()));
}

void frmSuppliersViewer::Command1_Click() {
    if (srcEditor) {
        srcEditor->TxtBalance->setText(Text3->text());
        srcEditor->Text2->setText(Text1->text());
        srcEditor->Text1->setText(Text2->text());
        srcEditor->cmdCancel->setEnabled(false);
    }
    accept();
}

void frmSuppliersViewer::Command4_Click() {
    addEntry(QStringLiteral("1"));
}

void frmSuppliersViewer::Command6_Click() {
    addEntry(QStringLiteral("2"));
}

void frmSuppliersViewer::addEntry(const QString& mode) {
    frmSuppliersPayments entry(this);
    entry.State = 0;
    entry.SetMode(mode);
    if (srcEditor) {
        entry.CusID->setText(srcEditor->txtEntry[0]->text());
        entry.txtEntry[1]->setText(srcEditor->txtEntry[1]->text());
        entry.Address->setText(srcEditor->txtEntry[2]->text());
        entry.Address1->setText(srcEditor->txtEntry[3]->text());
        entry.Address2->setText(srcEditor->txtEntry[4]->text());
        entry.PostCode->setText(srcEditor->txtEntry[5]->text());
        entry.ContactName->setText(srcEditor->txtEntry[6]->text());
    }
    entry.ShowModal();
    Search();
}

bool frmSuppliersViewer::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && List)
        Calculate();
    return QDialog::event(event);
}

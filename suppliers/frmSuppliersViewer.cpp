#include "suppliers/frmSuppliersViewer.h"

#include "core/data/EditorControls.h"
#include "core/data/ListWindow.h"
#include "suppliers/SupplierLists.h"
#include "suppliers/frmSupplierAE.h"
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
    auto* top = new QVBoxLayout(this);
    top->addLayout(TotalsRow());
    top->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &frmSuppliersViewer::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &frmSuppliersViewer::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &frmSuppliersViewer::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { CommandPass(QStringLiteral("Search")); });
    connect(Command3, &QPushButton::clicked, this, [this] { CommandPass(QStringLiteral("Refresh")); });
    connect(Command5, &QPushButton::clicked, this, &frmSuppliersViewer::Calculate);
}

frmSuppliersViewer::~frmSuppliersViewer() = default;

QString frmSuppliersViewer::AccountID() const {
    return srcEditor ? srcEditor->txtEntry[0]->text() : QString();
}

void frmSuppliersViewer::Form_Load() {
    OpenList(LedgerListConfig(objectName()), 0);
}

void frmSuppliersViewer::SetTitle(const QString& title) {
    Form_Load();
    List->lblTitle->setText(title);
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

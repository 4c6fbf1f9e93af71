/*
 * Lists every supplier ledger transaction through the shared ledger configuration, with three
 * read-only totals below the list. Cal sums the credit and debt sub-items of the rows now in
 * lvList and shows the balance as debts minus credits. It runs after the first load, on each
 * activation and after Search or Refresh. A double click opens the transaction in
 * frmSuppliersPayments; verbs other than Search, Refresh, Close and Edit do nothing.
 */
#include "suppliers/FrmSuppliersPYDB.h"

#include "core/data/ListFillers.h"
#include "core/data/modFunction.h"
#include "suppliers/SupplierLists.h"
#include "suppliers/frmSuppliersPayments.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

FrmSuppliersPYDB::FrmSuppliersPYDB(QWidget* parent)
    : ListWindow(
          [] {
              // The lambda builds the whole configuration before the base window is constructed,
              // since ListWindow takes it by value in its initialiser.
              ListConfig config = LedgerListConfig(QStringLiteral("FrmSuppliersPYDB"));
              config.title = QStringLiteral("Suppliers Payment Database (Reports)");
              config.editOnDoubleClick = true;
              return config;
          }(),
          parent) {
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    Text3 = new QLineEdit(this);
    auto* totals = new QHBoxLayout;
    totals->addStretch();
    // The names and captions are indexed by i, in step with the order of the three boxes in the
    // loop below.
    const char* names[] = {"Text1", "Text2", "Text3"};
    const char* captions[] = {"Credits: ", "Debts: ", "Your Account(s) Balance: "};
    int i = 0;
    for (QLineEdit* total : {Text1, Text2, Text3}) {
        total->setObjectName(QString::fromLatin1(names[i]));
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
        totals->addWidget(new QLabel(QString::fromLatin1(captions[i]), this));
        totals->addWidget(total);
        ++i;
    }
    // The totals row goes at the end of the window's box layout, under the list.
    static_cast<QBoxLayout*>(layout())->addLayout(totals);
    Form_Load();
    // Cal runs after Form_Load, so it totals whatever rows the first load put in the list.
    Cal();
}

void FrmSuppliersPYDB::CommandPass(const QString& srcPerformWhat) {
    if (srcPerformWhat == QLatin1String("Search") || srcPerformWhat == QLatin1String("Refresh")) {
        ListWindow::CommandPass(srcPerformWhat);
        // The base handles the verb first; only then do the rows the totals are taken from match
        // the new search or refresh.
        Cal();
    } else if (srcPerformWhat == QLatin1String("Close") || srcPerformWhat == QLatin1String("Edit")) {
        // "Edit" comes only from a double click: the verb itself is not offered.
        ListWindow::CommandPass(srcPerformWhat);
    }
}

void FrmSuppliersPYDB::Form_Activate() {
    ListWindow::Form_Activate();
    Cal();
}

void FrmSuppliersPYDB::Cal() {
    const double credits = ColumnTotal(*lvList, kCreditSubItem);
    const double debts = ColumnTotal(*lvList, kDebtSubItem);
    Text1->setText(FormatMoney(credits));
    Text2->setText(FormatMoney(debts));
    // Credits of 100.00 and debts of 250.00 show a balance of 150.00; more credits than debts give
    // a negative balance.
    Text3->setText(FormatMoney(debts - credits));
}

// The requested state is ignored: the payment editor always opens in state 1 on the row's key, and
// the list is not refreshed when it closes.
void FrmSuppliersPYDB::OpenEditor(int, int pk) {
    frmSuppliersPayments entry;
    entry.State = 1;
    entry.PK = pk;
    entry.ShowModal();
}

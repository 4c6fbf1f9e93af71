#include "jobs/frmCustomerWB.h"

#include "core/data/modFunction.h"
#include "jobs/CustomerLists.h"
#include "platform/ui/ListView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kBalanceSubItem = 7; // the eighth column, "Balance"

ListConfig balanceList() {
    ListConfig config;
    config.name = QStringLiteral("frmCustomerWB");
    config.fields = QStringLiteral(
        "CustomerID, Name, Address,PostCode, ContactPerson,TotalDebt,PrevPaid,Balance,ContactNo, PK");
    config.tables = QStringLiteral("tbl_AR_Customer");
    config.where = QStringLiteral("Balance>0");
    config.sortOrder = QStringLiteral("Name ASC");
    config.pageSize = 200;
    config.columns = {{QStringLiteral("Customer ID"), 1200},    {QStringLiteral("Name"), 2600},
                      {QStringLiteral("Address"), 3000},        {QStringLiteral("PostCode"), 1100},
                      {QStringLiteral("Contact Person"), 1800}, {QStringLiteral("TotalDebt"), 1300},
                      {QStringLiteral("PrevPaid"), 1300},       {QStringLiteral("Balance"), 1300},
                      {QStringLiteral("ContactNo"), 1500}};
    config.table = QStringLiteral("tbl_AR_Customer");
    config.refreshAfterEditor = false;
    config.editOnDoubleClick = true;
    return config;
}

} // namespace

frmCustomerWB::frmCustomerWB(QWidget* parent) : ListWindow(balanceList(), parent) {
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setAlignment(Qt::AlignRight);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total on screen With Balance:"), this));
    total->addWidget(Text1);
    static_cast<QBoxLayout*>(layout())->addLayout(total);
    Form_Load();
}

void frmCustomerWB::CommandPass(const QString& srcPerformWhat) {
    if (srcPerformWhat == QLatin1String("Edit") || srcPerformWhat == QLatin1String("Search") ||
        srcPerformWhat == QLatin1String("Refresh") || srcPerformWhat == QLatin1String("Close"))
        ListWindow::CommandPass(srcPerformWhat);
}

void frmCustomerWB::FilterRecord(const QString& srcCondition) {
    FilterWithinBase(srcCondition);
}

void frmCustomerWB::Totals() {
    double sum = 0;
    for (int i = 1; i <= lvList->ListItems().Count(); ++i)
        sum += MoneyVal(lvList->ListItems().Item(i)->SubItems(kBalanceSubItem));
    Text1->setText(FormatMoney(sum));
}

void frmCustomerWB::OpenEditor(int state, int pk) {
    OpenCustomerEditor(state, pk, QStringLiteral("1"));
}

// The total follows every page shown: paging, searching and refreshing alike.
void frmCustomerWB::PageShown() {
    if (Text1)
        Totals();
}

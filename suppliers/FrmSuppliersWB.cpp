#include "suppliers/FrmSuppliersWB.h"

#include "core/data/modFunction.h"
#include "suppliers/SupplierLists.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kBalanceSubItem = 7; // the eighth column, "Balance"

ListConfig balanceList() {
    ListConfig config;
    config.name = QStringLiteral("FrmSuppliersWB");
    config.fields = QStringLiteral(
        "SupplierID, Name, Address,PostCode, ContactPerson,TotalDebt,PrevPaid,Balance,ContactNo, PK");
    config.tables = QStringLiteral("tbl_AP_Supplier");
    // A balance kept as text ("1,250.00") is read as the number it shows, so that it
    // never compares as text.
    config.where = QStringLiteral("CAST(REPLACE(Balance, ',', '') AS REAL)>0");
    config.sortOrder = QStringLiteral("Name ASC");
    config.pageSize = 200;
    config.columns = {{QStringLiteral("Supplier ID"), 1200},    {QStringLiteral("Name"), 2600},
                      {QStringLiteral("Address"), 3000},        {QStringLiteral("PostCode"), 1100},
                      {QStringLiteral("Contact Person"), 1800}, {QStringLiteral("TotalDebt"), 1300},
                      {QStringLiteral("PrevPaid"), 1300},       {QStringLiteral("Balance"), 1300},
                      {QStringLiteral("ContactNo"), 1500}};
    config.table = QStringLiteral("tbl_AP_Supplier");
    config.refreshAfterEditor = false;
    config.editOnDoubleClick = true;
    return config;
}

} // namespace

FrmSuppliersWB::FrmSuppliersWB(QWidget* parent) : ListWindow(balanceList(), parent) {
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
    // Once, for the first page: paging, searching and refreshing leave it as it is.
    Totals();
}

void FrmSuppliersWB::CommandPass(const QString& srcPerformWhat) {
    if (srcPerformWhat == QLatin1String("Edit") || srcPerformWhat == QLatin1String("Search") ||
        srcPerformWhat == QLatin1String("Refresh") || srcPerformWhat == QLatin1String("Close"))
        ListWindow::CommandPass(srcPerformWhat);
}

void FrmSuppliersWB::FilterRecord(const QString& srcCondition) {
    FilterWithinBase(srcCondition);
}

void FrmSuppliersWB::Totals() {
    Text1->setText(FormatMoney(ColumnTotal(*lvList, kBalanceSubItem)));
}

void FrmSuppliersWB::OpenEditor(int state, int pk) {
    OpenSupplierEditor(state, pk, QStringLiteral("1"));
}

/*
 * Builds the "with balance" account lists from a BalanceListSpec. balanceList turns the spec into
 * a list configuration, the constructor adds a read-only total row under the list, and Totals adds
 * up the Balance column of the rows on screen. Depending on the spec, PageShown refreshes that
 * total for every page, or the constructor takes it once. CommandPass lets only four commands
 * through.
 */
#include "core/data/BalanceListWindow.h"

#include "core/data/ListFillers.h"
#include "core/data/modFunction.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Counts from 0 in the field order of balanceList (the ID field is 0), so moving a field there
// shifts this index.
constexpr int kBalanceSubItem = 7; // the eighth column, "Balance"

ListConfig balanceList(const BalanceListSpec& spec) {
    ListConfig config;
    config.name = spec.name;
    config.fields =
        spec.idField + QStringLiteral(", Name, Address,PostCode, ContactPerson,TotalDebt,PrevPaid,Balance,"
                                      "ContactNo, PK");
    config.tables = spec.table;
    config.where = spec.where;
    config.sortOrder = QStringLiteral("Name ASC");
    config.pageSize = 200;
    config.columns = {{spec.idCaption, 1200},
                      {QStringLiteral("Name"), 2600},
                      {QStringLiteral("Address"), 3000},
                      {QStringLiteral("PostCode"), 1100},
                      {QStringLiteral("Contact Person"), 1800},
                      {QStringLiteral("TotalDebt"), 1300},
                      {QStringLiteral("PrevPaid"), 1300},
                      {QStringLiteral("Balance"), 1300},
                      {QStringLiteral("ContactNo"), 1500}};
    config.table = spec.table;
    config.refreshAfterEditor = false;
    config.editOnDoubleClick = true;
    return config;
}

} // namespace

BalanceListWindow::BalanceListWindow(const BalanceListSpec& spec, QWidget* parent)
    : ListWindow(balanceList(spec), parent), m_totalsEveryPage(spec.totalsEveryPage) {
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
    if (!m_totalsEveryPage)
        Totals(); // once, for the first page: paging, searching and refreshing leave it
}

void BalanceListWindow::CommandPass(const QString& srcPerformWhat) {
    // Every other command is dropped here and never reaches ListWindow.
    if (srcPerformWhat == QLatin1String("Edit") || srcPerformWhat == QLatin1String("Search") ||
        srcPerformWhat == QLatin1String("Refresh") || srcPerformWhat == QLatin1String("Close"))
        ListWindow::CommandPass(srcPerformWhat);
}

void BalanceListWindow::FilterRecord(const QString& srcCondition) {
    FilterWithinBase(srcCondition);
}

void BalanceListWindow::Totals() {
    Text1->setText(FormatMoney(ColumnTotal(*lvList, kBalanceSubItem)));
}

void BalanceListWindow::PageShown() {
    // Text1 is still null while ListWindow's own construction runs, so a page shown then is
    // skipped.
    if (m_totalsEveryPage && Text1)
        Totals();
}

/*
 * Lists the tbl_AR_Customer rows whose Balance is above 0 through BalanceListWindow, and opens
 * each one in the customer editor in its balance-list mode.
 */
#include "jobs/frmCustomerWB.h"

#include "jobs/CustomerLists.h"

frmCustomerWB::frmCustomerWB(QWidget* parent)
    : BalanceListWindow({QStringLiteral("frmCustomerWB"), QStringLiteral("tbl_AR_Customer"),
                         QStringLiteral("CustomerID"), QStringLiteral("Customer ID"),
                         QStringLiteral("Balance>0"), true},
                        parent) {}

void frmCustomerWB::OpenEditor(int state, int pk) {
    OpenCustomerEditor(state, pk, CustomerEditorMode::BalanceList);
}

#include "jobs/frmCustomer.h"

#include "core/data/modADO.h"
#include "jobs/CustomerLists.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompts.h"

namespace {

ListConfig customerList() {
    ListConfig config;
    config.name = QStringLiteral("frmCustomer");
    config.caption = QStringLiteral("Customer Records");
    config.fields = QStringLiteral(
        "CustomerID, Title, Name, HouseNo, Address1, PostCode, ContactNo, ContactPerson, Email, PK");
    config.tables = QStringLiteral("tbl_AR_Customer");
    config.sortOrder = QStringLiteral("Name ASC");
    config.pageSize = 75;
    config.columns = {{QStringLiteral("Customer ID"), 1200}, {QStringLiteral("Title"), 700},
                      {QStringLiteral("Name"), 2600},        {QStringLiteral("HouseNo"), 900},
                      {QStringLiteral("Address1"), 2600},    {QStringLiteral("Post Code"), 1100},
                      {QStringLiteral("ContactNo"), 1500},   {QStringLiteral("Contact Person"), 1800},
                      {QStringLiteral("Email"), 2400}};
    config.mask = QStringLiteral("tttttft");
    config.table = QStringLiteral("tbl_AR_Customer");
    config.editOnDoubleClick = true;
    return config;
}

} // namespace

frmCustomer::frmCustomer(QWidget* parent) : ListWindow(customerList(), parent) {
    Form_Load();
}

void frmCustomer::OpenEditor(int state, int pk) {
    OpenCustomerEditor(state, pk);
}

bool frmCustomer::DeleteAllowed(int pk) {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT PK,Balance FROM tbl_AR_Customer WHERE PK=?"), CN, {pk});
    if (rs.IsEOF() || !BalanceBlocksDelete(rs.Fields(QStringLiteral("Balance")).Value()))
        return true;
    MsgBox(QStringLiteral("The selected Customers record cannot be remove or void\n"
                          "because the customers account has an outstanding Balance."),
           vb::vbCritical);
    return false;
}

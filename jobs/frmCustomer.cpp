/*
 * Configures the shared list window for the customer table and supplies the two hooks it calls
 * back. customerList sets the query fields, sort order, page size and nine visible columns; the
 * trailing PK field has no column of its own. OpenEditor passes the state and key to the customer
 * editor opener. DeleteAllowed asks CustomerStore for a verdict, passing the user's administrator
 * level, and lets ReportDeleteVerdict decide and report it.
 */
#include "jobs/frmCustomer.h"

#include "core/data/EditorSave.h"
#include "core/data/UserRights.h"
#include "core/model/CurrentUser.h"
#include "jobs/CustomerLists.h"
#include "jobs/model/CustomerStore.h"

namespace {

ListConfig customerList() {
    ListConfig config;
    config.name = QStringLiteral("frmCustomer");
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
    config.table = QStringLiteral("tbl_AR_Customer");
    // The store's delete check asks for an administrator, after the balance.
    config.deleteNeedsAdmin = false;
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
    rt::ErrorInfo error;
    // The administrator level is worked out here and handed to the store, so the store's check
    // alone decides whether rights matter for this customer.
    return ReportDeleteVerdict(CustomerStore::CheckDelete(pk, AdminRightsHeld(AdminCheck::Level), &error),
                               error);
}

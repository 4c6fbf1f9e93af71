/*
 * Builds the settings for the list of New customers and hands them to ListWindow, passing on only
 * some commands and keeping each search inside the list's base condition.
 */
#include "jobs/frmNCustomer.h"

namespace {

ListConfig newCustomerList() {
    ListConfig config;
    config.name = QStringLiteral("frmNCustomer");
    config.title = QStringLiteral("New Customer  Records");
    config.fields =
        QStringLiteral("CustomerID, Name, Address, Address1, Address2, PostCode, ContactPerson,Status, PK");
    config.tables = QStringLiteral("tbl_AR_Customer");
    // The list's base condition; FilterRecord passes each search to FilterWithinBase so that it is
    // kept inside this condition.
    config.where = QStringLiteral("Status='New'");
    config.sortOrder = QStringLiteral("Name ASC");
    config.pageSize = 75;
    config.columns = {{QStringLiteral("Customer ID"), 1200},    {QStringLiteral("Name"), 2600},
                      {QStringLiteral("Address"), 2600},        {QStringLiteral("Address1"), 2400},
                      {QStringLiteral("Address2"), 2000},       {QStringLiteral("Post Code"), 1100},
                      {QStringLiteral("Contact Person"), 1800}, {QStringLiteral("Status"), 1000}};
    config.table = QStringLiteral("tbl_AR_Customer");
    return config;
}

} // namespace

frmNCustomer::frmNCustomer(QWidget* parent) : ListWindow(newCustomerList(), parent) {
    Form_Load();
}

// Any other command string is dropped here without a message, so only these three ever reach
// ListWindow.
void frmNCustomer::CommandPass(const QString& srcPerformWhat) {
    if (srcPerformWhat == QLatin1String("Search") || srcPerformWhat == QLatin1String("Refresh") ||
        srcPerformWhat == QLatin1String("Close"))
        ListWindow::CommandPass(srcPerformWhat);
}

void frmNCustomer::FilterRecord(const QString& srcCondition) {
    FilterWithinBase(srcCondition);
}

/*
 * Registers a factory for each of the jobs module's forms under its class name, then adds two
 * start-up tasks that discard new jobs and new customers abandoned by an earlier run. Each factory
 * lambda makes a fresh form with new each time it is called.
 */
#include "jobs/JobsForms.h"

#include "core/model/StartUpTasks.h"
#include "jobs/Form1.h"
#include "jobs/FrmAdjustDeposit.h"
#include "jobs/FrmCurtains.h"
#include "jobs/FrmMarketingList.h"
#include "jobs/FrmPrintDB.h"
#include "jobs/FrmUpdateCheckList.h"
#include "jobs/FrmVeltoraLists.h"
#include "jobs/frmCustomer.h"
#include "jobs/frmCustomerWB.h"
#include "jobs/frmNCustomer.h"
#include "jobs/frmStatus.h"
#include "jobs/model/CustomerStore.h"
#include "jobs/model/JobStore.h"
#include "platform/ui/FormFactory.h"

void RegisterJobsForms() {
    // Each form is registered under a string equal to its class name, and that string is the name
    // later looked up.
    ui::SetFormFactory(QStringLiteral("frmStatus"), [] { return new frmStatus; });
    ui::SetFormFactory(QStringLiteral("frmCustomer"), [] { return new frmCustomer; });
    ui::SetFormFactory(QStringLiteral("frmCustomerWB"), [] { return new frmCustomerWB; });
    ui::SetFormFactory(QStringLiteral("frmNCustomer"), [] { return new frmNCustomer; });
    ui::SetFormFactory(QStringLiteral("FrmCurtains"), [] { return new FrmCurtains; });
    ui::SetFormFactory(QStringLiteral("Form1"), [] { return new Form1; });
    ui::SetFormFactory(QStringLiteral("FrmPrintDB"), [] { return new FrmPrintDB; });
    ui::SetFormFactory(QStringLiteral("FrmAdjustDeposit"), [] { return new FrmAdjustDeposit; });
    ui::SetFormFactory(QStringLiteral("FrmUpdateCheckList"), [] { return new FrmUpdateCheckList; });
    ui::SetFormFactory(QStringLiteral("FrmMarketingList"), [] { return new FrmMarketingList; });
    ui::SetFormFactory(QStringLiteral("FrmVeltoraLists"), [] { return new FrmVeltoraLists; });
    // New jobs and customers a copy of the program left open when it ended.
    AddStartUpTask(QStringLiteral("JobStore::DiscardAbandonedJobs"), JobStore::DiscardAbandonedJobs);
    // Customers are handled through NewRecordClaim, using the list CustomerStore::NewCustomers
    // gives.
    AddStartUpTask(QStringLiteral("CustomerStore::NewCustomers"),
                   [] { NewRecordClaim::DiscardAbandoned(CustomerStore::NewCustomers()); });
}

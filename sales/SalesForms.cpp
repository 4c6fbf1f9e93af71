/*
 * Registers a factory under each sales window's name, so the main window can create that window
 * from its name. SalesFormNames lists the same ten names for callers that need them. Each call of
 * a factory makes a new window.
 */
#include "sales/SalesForms.h"

#include "platform/ui/FormFactory.h"
#include "sales/FrmPayments.h"
#include "sales/frmDueChecks.h"
#include "sales/frmInvoice.h"
#include "sales/frmInvoiceDB.h"
#include "sales/frmInvoiceViewer.h"
#include "sales/frmPaymentsDB.h"
#include "sales/frmSalesman.h"
#include "sales/frmSelectBank.h"
#include "sales/frmSelectZipCode.h"

void RegisterSalesForms() {
    ui::SetFormFactory(QStringLiteral("FrmPayments"), [] { return new FrmPayments; });
    ui::SetFormFactory(QStringLiteral("frmSalesman"), [] { return new frmSalesman; });
    ui::SetFormFactory(QStringLiteral("frmSelectZipCode"), [] { return new frmSelectZipCode; });
    ui::SetFormFactory(QStringLiteral("frmSelectBank"), [] { return new frmSelectBank; });
    ui::SetFormFactory(QStringLiteral("frmInvoiceViewer"), [] { return new frmInvoiceViewer; });
    // The job editor's "Add Payment..." opens it by name.
    ui::SetFormFactory(QStringLiteral("frmPaymentsDB"), [] { return new frmPaymentsDB; });
    ui::SetFormFactory(QStringLiteral("frmInvoice"), [] { return new frmInvoice; });
    ui::SetFormFactory(QStringLiteral("frmInvoiceDB"), [] { return new frmInvoiceDB; });
    // Nothing in the menus opens these two; they are here so that they open by name.
    ui::SetFormFactory(QStringLiteral("frmDueChecks"), [] { return new frmDueChecks; });
    // FrmDueFitting is built on frmDueChecks but is registered under its own name.
    ui::SetFormFactory(QStringLiteral("FrmDueFitting"), [] { return new FrmDueFitting; });
}

// The array is static, so the returned pointer stays valid; a null entry marks its end, and its
// order differs from the registration order.
const char* const* SalesFormNames() {
    static const char* const names[] = {"FrmPayments",      "frmSalesman",   "frmSelectZipCode",
                                        "frmSelectBank",    "frmDueChecks",  "FrmDueFitting",
                                        "frmInvoiceViewer", "frmPaymentsDB", "frmInvoice",
                                        "frmInvoiceDB",     nullptr};
    return names;
}

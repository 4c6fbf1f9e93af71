/*
 * Registers a factory for each of the six supplier windows under its class name, so a request for
 * that name builds the real window. It also adds a start-up task that discards new supplier
 * records left abandoned.
 */
#include "suppliers/SuppliersForms.h"

#include "core/model/StartUpTasks.h"
#include "platform/ui/FormFactory.h"
#include "suppliers/FrmSuppliersPYDB.h"
#include "suppliers/FrmSuppliersWB.h"
#include "suppliers/frmStockOnOrder.h"
#include "suppliers/frmStockOnOrderAE.h"
#include "suppliers/frmSupplier.h"
#include "suppliers/frmSuppliersBook.h"
#include "suppliers/model/SupplierStore.h"

void RegisterSuppliersForms() {
    // Each call of a factory builds a new window with no parent; the string is the name the window
    // is requested by.
    ui::SetFormFactory(QStringLiteral("frmSupplier"), [] { return new frmSupplier; });
    ui::SetFormFactory(QStringLiteral("FrmSuppliersWB"), [] { return new FrmSuppliersWB; });
    ui::SetFormFactory(QStringLiteral("FrmSuppliersPYDB"), [] { return new FrmSuppliersPYDB; });
    ui::SetFormFactory(QStringLiteral("frmSuppliersBook"), [] { return new frmSuppliersBook; });
    ui::SetFormFactory(QStringLiteral("frmStockOnOrder"), [] { return new frmStockOnOrder; });
    ui::SetFormFactory(QStringLiteral("frmStockOnOrderAE"), [] { return new frmStockOnOrderAE; });
    // New suppliers a copy of the program left open when it ended.
    AddStartUpTask(QStringLiteral("SupplierStore::NewSuppliers"),
                   [] { NewRecordClaim::DiscardAbandoned(SupplierStore::NewSuppliers()); });
}

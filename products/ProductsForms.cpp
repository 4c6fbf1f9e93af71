/*
 * Registers each product window under a name with the form factory, and hooks store-line work onto
 * changes carried into the products table. A window can be opened by one of these names only after
 * its factory is set here.
 */
#include "products/ProductsForms.h"

#include "platform/db/Schema.h"
#include "platform/ui/FormFactory.h"
#include "products/FrmProductChange.h"
#include "products/FrmProductsEA.h"
#include "products/ProductFlagLists.h"
#include "products/frmCategories.h"
#include "products/frmExcel.h"
#include "products/frmProduct.h"
#include "products/model/ProductChange.h"

void RegisterProductsForms() {
    // Each factory returns a new window on every call. The name string must equal the one callers
    // ask for, such as "frmExcel", which the product list requests for its export.
    ui::SetFormFactory(QStringLiteral("frmCategories"), [] { return new frmCategories; });
    ui::SetFormFactory(QStringLiteral("frmExcel"), [] { return new frmExcel; });
    ui::SetFormFactory(QStringLiteral("frmProduct"), [] { return new frmProduct; });
    ui::SetFormFactory(QStringLiteral("FrmProductsEA"), [] { return new FrmProductsEA; });
    ui::SetFormFactory(QStringLiteral("FrmProductChange"), [] { return new FrmProductChange; });
    ui::SetFormFactory(QStringLiteral("frmProductsInOnlineStore"),
                       [] { return new frmProductsInOnlineStore; });
    ui::SetFormFactory(QStringLiteral("FrmProductsNOTInOnlineStore"),
                       [] { return new FrmProductsNOTInOnlineStore; });
    ui::SetFormFactory(QStringLiteral("frmProductManager"), [] { return new frmProductManager; });
    // A supplier or category renamed is carried into the products, whose store lines show it.
    db::SetCarriedWork(QStringLiteral("tbl_AR_Products"),
                       [](db::Connection& connection, const QString&, const QList<long long>& rowids,
                          rt::ErrorInfo* error) { return WorkStoreLines(connection, rowids, error); });
}

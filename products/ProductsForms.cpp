#include "products/ProductsForms.h"

#include "platform/ui/FormFactory.h"
#include "products/FrmProductsEA.h"
#include "products/frmCategories.h"
#include "products/frmExcel.h"
#include "products/frmProduct.h"

void RegisterProductsForms() {
    ui::SetFormFactory(QStringLiteral("frmCategories"), [] { return new frmCategories; });
    ui::SetFormFactory(QStringLiteral("frmExcel"), [] { return new frmExcel; });
    ui::SetFormFactory(QStringLiteral("frmProduct"), [] { return new frmProduct; });
    ui::SetFormFactory(QStringLiteral("FrmProductsEA"), [] { return new FrmProductsEA; });
}

#include "products/ProductsForms.h"

#include "platform/ui/FormFactory.h"
#include "products/frmCategories.h"
#include "products/frmExcel.h"

void RegisterProductsForms() {
    ui::SetFormFactory(QStringLiteral("frmCategories"), [] { return new frmCategories; });
    ui::SetFormFactory(QStringLiteral("frmExcel"), [] { return new frmExcel; });
}

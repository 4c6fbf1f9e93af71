#include "products/ProductsForms.h"

#include "platform/ui/FormFactory.h"
#include "products/frmExcel.h"

void RegisterProductsForms() {
    ui::SetFormFactory(QStringLiteral("frmExcel"), [] { return new frmExcel; });
}

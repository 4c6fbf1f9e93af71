#include "sales/SalesForms.h"

#include "platform/ui/FormFactory.h"
#include "sales/FrmPayments.h"

void RegisterSalesForms() {
    ui::SetFormFactory(QStringLiteral("FrmPayments"), [] { return new FrmPayments; });
}

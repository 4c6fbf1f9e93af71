#include "suppliers/FrmSuppliersWB.h"

#include "suppliers/SupplierLists.h"

// A balance kept as text ("1,250.00") is read as the number it shows, so that it never
// compares as text.
FrmSuppliersWB::FrmSuppliersWB(QWidget* parent)
    : BalanceListWindow({QStringLiteral("FrmSuppliersWB"), QStringLiteral("tbl_AP_Supplier"),
                         QStringLiteral("SupplierID"), QStringLiteral("Supplier ID"),
                         QStringLiteral("CAST(REPLACE(Balance, ',', '') AS REAL)>0"), false},
                        parent) {}

void FrmSuppliersWB::OpenEditor(int state, int pk) {
    OpenSupplierEditor({state, pk, SupplierOpener::BalanceList});
}

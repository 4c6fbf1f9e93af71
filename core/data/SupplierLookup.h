#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace ui {
class NSDataCombo;
}

// The suppliers (tbl_AP_Supplier) as the windows of other subsystems pick them: the
// product editor's supplier picker and any list of supplier names. The supplier windows
// themselves keep the records.

// What a picker copies from a chosen supplier.
struct SupplierChoice {
    int pk = 0;
    QString supplierID;
    QString name;
    QString intDiscount1;
    QString accountRef;
    QString suppliersDiscountRate;
};

// Every supplier, by name. Raises db::DbError when the table cannot be read.
QList<SupplierChoice> SupplierChoices();
// The supplier with key `pk`; nothing when there is none. Raises db::DbError.
std::optional<SupplierChoice> FindSupplier(int pk);

// Sets a record picker up over the suppliers on CN: the columns "Supplier ID", "Name",
// "Online Discount", "Account Ref", "Discount Rate" (fields SupplierID, Name,
// IntDiscount1, AccountRef, SuppliersDiscountRate, then PK unshown), keyed by PK, by
// name, with the name in the box and the title "Suppliers Records". The chosen row's
// values are picker.Column(1) to Column(5), its key picker.Key().
void SetUpSupplierPicker(ui::NSDataCombo& picker);

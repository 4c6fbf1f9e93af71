// The supplier lookup the product editor's picker and other windows read the suppliers by.
#include "core/data/SupplierLookup.h"
#include "platform/ui/NSDataCombo.h"
#include "tests/suppliers/SuppliersFixture.h"

#include <gtest/gtest.h>

namespace {

using SupplierLookupTest = test::SuppliersFixture;

// Two suppliers are added out of name order, so the expected order shows that SupplierChoices
// sorts by name rather than by key. FindSupplier then carries the account and discount columns set
// by the update.
TEST_F(SupplierLookupTest, ListsRealSuppliersByName) {
    addSupplier(2, "Zig Zag");
    addSupplier(1, "Abbey Silks");
    CN.Execute(
        "UPDATE tbl_AP_Supplier SET AccountRef = 'AC-9', SuppliersDiscountRate = '40', IntDiscount1 = '5' "
        "WHERE PK = 1");
    const QList<SupplierChoice> all = SupplierChoices();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].name, "Abbey Silks");
    EXPECT_EQ(all[1].name, "Zig Zag");
    const std::optional<SupplierChoice> abbey = FindSupplier(1);
    ASSERT_TRUE(abbey);
    EXPECT_EQ(abbey->supplierID, "SUP-00001");
    EXPECT_EQ(abbey->accountRef, "AC-9");
    EXPECT_EQ(abbey->suppliersDiscountRate, "40");
    EXPECT_EQ(abbey->intDiscount1, "5");
    // Key 3 was never added, so FindSupplier gives an empty optional rather than a default choice.
    EXPECT_FALSE(FindSupplier(3));

    ui::NSDataCombo picker;
    SetUpSupplierPicker(picker);
    EXPECT_EQ(picker.Fields(), QStringList({"SupplierID", "Name", "IntDiscount1", "AccountRef",
                                            "SuppliersDiscountRate", "PK"}));
    EXPECT_EQ(picker.ShownField(), "Name");
    EXPECT_EQ(picker.Title(), "Suppliers Records");
    // Typing "Zi" leaves one row in the drop-down. Column 1 of that row holds the supplier ID, the
    // first of the picker's fields.
    picker.SetText("Zi");
    EXPECT_EQ(picker.DropDown(), 1);
    EXPECT_EQ(picker.ListText(0, 1), "SUP-00002");
}

} // namespace

// What the record pickers of the supplier windows list: columns, fields, table, order, title.
#include "core/Main.h"
#include "platform/ui/NSDataCombo.h"
#include "suppliers/frmStockOnOrder.h"
#include "suppliers/frmSuppliersBookAE.h"
#include "tests/suppliers/SuppliersFixture.h"
#include "tests/support/PickerSetUp.h"

#include <gtest/gtest.h>

namespace {

class SupplierPickersTest : public test::SuppliersFixture {
protected:
    // Starting the main window in SetUp gives every test a main window to open forms from.
    void SetUp() override {
        SuppliersFixture::SetUp();
        start();
    }
};

TEST_F(SupplierPickersTest, EachWindowsPickerListsWhatItAlwaysListed) {
    // The menu item is kept hidden; its handler is what opens the list.
    main->mnuPurchaseOrders_Click();
    // qobject_cast gives null if the active child is some other form, and the assertion stops the
    // test there.
    auto* orders = qobject_cast<frmStockOnOrder*>(main->ActiveChild());
    ASSERT_NE(orders, nullptr);
    frmSuppliersBookAE book;
    // The supplier book form is built on its own, and its Form_Load must succeed before its picker
    // is checked.
    ASSERT_TRUE(book.Form_Load());
    // Each picker is checked on three strings: its table, sort, key field, title and flags; the
    // fields it fetches; and each heading with its width. PK is fetched last but has no heading.
    test::ExpectPickers({
        {"stock on order nsdSupplier",
         orders->nsdSupplier,
         {"tbl_AP_Supplier / Name ASC / PK /  / 0x0",
          "SupplierID, Name, Address, Address1, Address2, PostCode, ContactPerson, ContactNo, FaxNumber, "
          "AccountRef, PK",
          "Supplier ID 1795, Name 2265, Address 2670, Address1 2190, Address2 2025, Post Code 1300, "
          "Contact Person 2175, Telephone No 2175, Fax No 800, Account Ref 1800"}},
        {"book nsdCustomer",
         book.nsdCustomer,
         {"tbl_AR_Customer / Name ASC / PK / Customer Records / 0x0",
          "CustomerID, Title, Name, HouseNo, Address1, Address2, Address3, PostCode, ContactPerson, "
          "ContactNo, "
          "DelHouseNo, DelAddress1, DelAddress2, DelAddress3, DelPostCode, MobileNumber, PK",
          "Customer ID 1200, Title 1200, Name 1200, HouseNo 1200, Address1 1200, Address2 1200, Address3 "
          "1200, "
          "Post Code 1200, Contact Person 1200, Telephone No 1200, DelHouseNo 1200, DelAddress1 1200, "
          "DelAddress2 1200, DelAddress3 1200, DelPost Code 1200, Moblie No 1200"}},
    });
}

} // namespace

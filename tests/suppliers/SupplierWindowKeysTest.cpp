// Enter, Tab and Esc in the supplier windows, with real keys on the shown windows: Enter in
// a box saves (each editor names Save its default) or presses nothing; Tab reaches every
// control of every page, the purchase order's notes passing Tab on; Esc closes; and Enter
// in the pattern-book register's customer picker chooses the customer and leaves it open.
#include "suppliers/frmStockOnOrderAE.h"
#include "suppliers/frmSupplierAE.h"
#include "suppliers/frmSuppliersBookAE.h"
#include "suppliers/frmSuppliersPayments.h"
#include "tests/suppliers/SuppliersFixture.h"
#include "tests/support/WindowKeys.h"

#include <gtest/gtest.h>

namespace {

class SupplierWindowKeysTest : public test::SuppliersFixture {
protected:
    void SetUp() override {
        SuppliersFixture::SetUp();
        start();
        CurrentUser.PK = 3;
    }
};

std::vector<test::KeysWindow> windows() {
    return {
        {"frmSupplierAE", test::Loaded<frmSupplierAE>(), "cmdSave"},
        {"frmStockOnOrderAE", test::Loaded<frmStockOnOrderAE>(), "cmdSave"},
        {"frmSuppliersBookAE", test::Loaded<frmSuppliersBookAE>(), "cmdSave"},
        {"frmSuppliersPayments",
         [] {
             auto* w = new frmSuppliersPayments;
             w->SetMode(LedgerMode::Payment);
             w->Form_Load();
             return w;
         },
         "cmdSave"},
    };
}

TEST_F(SupplierWindowKeysTest, EnterInABoxPressesOnlyTheNamedDefault) {
    for (const test::KeysWindow& w : windows())
        test::ExpectEnterPressesOnlyTheDefault(w, {"nsdCustomer"});
}

TEST_F(SupplierWindowKeysTest, TabReachesEveryControlOfEveryPage) {
    for (const test::KeysWindow& w : windows())
        test::ExpectTabReachesEveryControl(w);
}

// Every window the suppliers register, made as the main window makes it.
TEST_F(SupplierWindowKeysTest, EveryRegisteredWindowTabsToEveryControlAndItsDialogsPressOnlyTheirDefault) {
    static const char* const names[] = {
        "frmSupplier",       "FrmSuppliersWB", "FrmSuppliersPYDB", "frmSuppliersBook", "frmStockOnOrder",
        "frmStockOnOrderAE", nullptr};
    test::ExpectRegisteredWindowsKeys(names, {{"frmStockOnOrderAE", "cmdSave"}});
}

// Tab goes through each window as its controls stand: down the window row by row, left to
// right along a row, the controls of a frame together.
TEST_F(SupplierWindowKeysTest, TabFollowsTheScreenOnEveryPage) {
    for (const test::KeysWindow& w : windows())
        test::ExpectTabFollowsTheScreen(w);
}

TEST_F(SupplierWindowKeysTest, EscapeClosesFromEveryBox) {
    for (const test::KeysWindow& w : windows())
        test::ExpectEscapeCloses(w);
}

// The supplier editor's Save and Cancel are reached by Alt and a letter of their own.
TEST_F(SupplierWindowKeysTest, TheSupplierEditorsSaveAndCancelHaveAltLetters) {
    std::unique_ptr<QWidget> editor(test::Loaded<frmSupplierAE>()());
    test::ShowActive(*editor);
    test::ExpectOwnLetters(*editor, false);
    EXPECT_EQ(test::NotPressedByTheirAltLetters(*editor, {"cmdSave", "cmdCancel"}), QStringList());
    editor->hide();
}

TEST_F(SupplierWindowKeysTest, EnterInTheBookCustomerPickerChoosesTheCustomerAndStaysOpen) {
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (1, 'C00001', 'Ann Lee')"));
    std::unique_ptr<QWidget> book(test::Loaded<frmSuppliersBookAE>()());
    EXPECT_EQ(test::EnterInPicker(*book, QStringLiteral("nsdCustomer"), QStringLiteral("An")),
              "chosen: Ann Lee, open");
    book->hide();
}

} // namespace

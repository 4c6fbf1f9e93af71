// Enter, Tab and Esc in the product windows, with real keys on the shown windows: Enter in a
// box saves (the editors' named default) or presses nothing; Tab reaches every control of
// every page, the remarks box passing Tab on to Save and Cancel; Esc closes; and Enter in
// the supplier picker chooses the supplier and leaves the product open.
#include "products/FrmProductsEA.h"
#include "products/ProductsForms.h"
#include "products/frmCategoriesAE.h"
#include "tests/products/ProductsFixture.h"
#include "tests/support/FormNames.h"
#include "tests/support/WindowKeys.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using ProductWindowKeysTest = test::ProductsFixture;

std::vector<test::KeysWindow> windows() {
    return {
        {"FrmProductsEA", test::Loaded<FrmProductsEA>(), "cmdSave"},
        {"frmCategoriesAE", test::Loaded<frmCategoriesAE>(), "cmdSave"},
    };
}

TEST_F(ProductWindowKeysTest, EnterInABoxPressesOnlyTheNamedDefault) {
    for (const test::KeysWindow& w : windows())
        test::ExpectEnterPressesOnlyTheDefault(w, {"nsdSuppliers"});
}

TEST_F(ProductWindowKeysTest, TabReachesEveryControlOfEveryPage) {
    for (const test::KeysWindow& w : windows())
        test::ExpectTabReachesEveryControl(w);
}

// Every window the products register, made as the main window makes it.
TEST_F(ProductWindowKeysTest, EveryRegisteredWindowTabsToEveryControlAndItsDialogsPressOnlyTheirDefault) {
    registerForms(RegisterProductsForms, test::kProductsFormNames);
    test::ExpectRegisteredWindowsKeys(test::kProductsFormNames, {{"FrmProductsEA", "cmdSave"}});
}

// Tab goes through each window as its controls stand: down the window row by row, left to
// right along a row, the controls of a frame together.
TEST_F(ProductWindowKeysTest, TabFollowsTheScreenOnEveryPage) {
    for (const test::KeysWindow& w : windows())
        test::ExpectTabFollowsTheScreen(w);
}

TEST_F(ProductWindowKeysTest, EscapeClosesFromEveryBox) {
    for (const test::KeysWindow& w : windows())
        test::ExpectEscapeCloses(w);
}

// Save and Cancel are reached by Alt and a letter of their own.
TEST_F(ProductWindowKeysTest, SaveAndCancelHaveAltLetters) {
    std::unique_ptr<QWidget> product(test::Loaded<FrmProductsEA>()());
    test::ShowActive(*product);
    test::ExpectOwnLetters(*product, false);
    EXPECT_EQ(test::NotPressedByTheirAltLetters(*product, {"cmdSave", "cmdCancel"}), QStringList());
    product->hide();
}

TEST_F(ProductWindowKeysTest, EnterInTheSupplierPickerChoosesTheSupplierAndTheProductStaysOpen) {
    CN.Execute(QStringLiteral(
        "INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name) VALUES (4, 'S00004', 'Fabrics Ltd')"));
    std::unique_ptr<QWidget> product(test::Loaded<FrmProductsEA>()());
    EXPECT_EQ(test::EnterInPicker(*product, QStringLiteral("nsdSuppliers"), QStringLiteral("Fab")),
              "chosen: Fabrics Ltd, open");
    product->hide();
}

} // namespace

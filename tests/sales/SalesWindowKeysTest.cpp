// Enter, Tab and Esc in the sales windows, with real keys on the shown windows: Enter in a
// box presses the window's named default (Save, Select) or none (the line editor never
// writes its line by it); Tab reaches every control of every page, the line grid passing
// Tab on; Esc closes; and Enter in each picker of the sales document chooses its row and
// leaves the document open.
#include "sales/SalesForms.h"
#include "sales/frmInvoiceAEUpdate.h"
#include "sales/frmInvoiceDB.h"
#include "sales/frmPaymentsDB.h"
#include "sales/frmSalesmanAE.h"
#include "sales/frmSelectBank.h"
#include "sales/frmSelectBankAdd.h"
#include "sales/frmSelectZipCode.h"
#include "sales/frmSelectZipCodeAdd.h"
#include "suppliers/frmStockOnOrderAE.h"
#include "tests/sales/InvoiceTest.h"
#include "tests/support/WindowKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class SalesWindowKeysTest : public test::InvoiceTest {
protected:
    static std::vector<test::KeysWindow> windows() {
        return {
            {"frmInvoiceDB", test::Loaded<frmInvoiceDB>(), "cmdSave"},
            {"frmInvoiceAEUpdate", [] { return new frmInvoiceAEUpdate; }},
            {"frmPaymentsDB", test::Loaded<frmPaymentsDB>(), "cmdSave"},
            {"frmSalesmanAE", test::Loaded<frmSalesmanAE>(), "cmdSave"},
            {"frmSelectZipCodeAdd", test::Loaded<frmSelectZipCodeAdd>(), "cmdSave"},
            {"frmSelectBankAdd", test::Loaded<frmSelectBankAdd>(), "cmdSave"},
            {"frmSelectZipCode", [] { return new frmSelectZipCode; }, "cmdSelect"},
            {"frmSelectBank", [] { return new frmSelectBank; }, "cmdSelect"},
        };
    }
};

// The editors with pages open with the focus in their first box, not on the page tabs: the
// sales document in its date, the purchase order in its first box.
TEST_F(SalesWindowKeysTest, TheEditorsWithPagesOpenInTheirFirstBox) {
    const struct {
        const char* name;
        std::function<QWidget*()> make;
    } editors[] = {{"frmInvoiceDB", [] { return new frmInvoiceDB; }},
                   {"frmStockOnOrderAE", [] { return new frmStockOnOrderAE; }}};
    for (const auto& e : editors) {
        SCOPED_TRACE(e.name);
        std::unique_ptr<QWidget> window(e.make());
        test::ShowActive(*window); // loads the editor, as its opener shows it
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(qobject_cast<QTabBar*>(focus), nullptr);
        EXPECT_EQ(qobject_cast<QAbstractButton*>(focus), nullptr) << focus->metaObject()->className();
        EXPECT_TRUE(window->findChild<QTabWidget*>()->currentWidget()->isAncestorOf(focus) ||
                    !window->findChild<QTabWidget*>()->isAncestorOf(focus))
            << "a box of the page shown, or one above the pages";
        window->hide();
    }
}

TEST_F(SalesWindowKeysTest, EnterInABoxPressesOnlyTheNamedDefault) {
    for (const test::KeysWindow& w : windows())
        test::ExpectEnterPressesOnlyTheDefault(w, {"nsdCustomer", "nsdProduct", "NSDataCombo1"});
}

TEST_F(SalesWindowKeysTest, TabReachesEveryControlOfEveryPage) {
    for (const test::KeysWindow& w : windows())
        test::ExpectTabReachesEveryControl(w);
}

// Every window the sales register, made as the main window makes it: the editors name Save
// their default, the post-code and bank lists "Select".
TEST_F(SalesWindowKeysTest, EveryRegisteredWindowTabsToEveryControlAndItsDialogsPressOnlyTheirDefault) {
    test::ExpectRegisteredWindowsKeys(SalesFormNames(), {{"frmSelectZipCode", "cmdSelect"},
                                                         {"frmSelectBank", "cmdSelect"},
                                                         {"frmPaymentsDB", "cmdSave"},
                                                         {"frmInvoiceDB", "cmdSave"}});
}

// Tab goes through each window as its controls stand: down the window row by row, left to
// right along a row, the controls of a frame together.
TEST_F(SalesWindowKeysTest, TabFollowsTheScreenOnEveryPage) {
    for (const test::KeysWindow& w : windows())
        test::ExpectTabFollowsTheScreen(w);
}

TEST_F(SalesWindowKeysTest, EscapeClosesFromEveryBox) {
    for (const test::KeysWindow& w : windows())
        test::ExpectEscapeCloses(w);
}

TEST_F(SalesWindowKeysTest, EnterInAPickerOfTheDocumentChoosesItsRowAndTheDocumentStaysOpen) {
    addCustomer(3, "Smith");
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AR_Curtains (PK, OrderID, Name, CusID, TotalPrice, Posted, Status) "
                       "VALUES (12, 'OR-00012', 'Smith', 'C00003', '450.00', 'N', 'JOB LIVE')"));
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (SName, ProductNameCode, Category, SellingPrice) "
                              "VALUES ('Curtain pole', 'CP', 'Poles', '20')"));
    struct Case {
        const char* page;
        const char* picker;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {" Customer Details", "nsdCustomer", "Smi", "chosen: Smith, open"},
        {"Invoice Details", "nsdProduct", "Curtain p", "chosen: Curtain pole, open"},
        {"Invoice Details", "NSDataCombo1", "C0000", "chosen: C00003, open"},
    };
    auto e = editor();
    auto* tabs = e->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QString::fromLatin1(c.page))
                tabs->setCurrentIndex(i);
        EXPECT_EQ(test::EnterInPicker(*e, QString::fromLatin1(c.picker), QString::fromLatin1(c.typed)),
                  QString::fromLatin1(c.result));
    }
    e->hide();
}

// The sales document's customer and product pickers open from the keyboard and list every
// row that typed text matches, to choose one with Down and Enter.
TEST_F(SalesWindowKeysTest, ThePickersOpenFromTheKeyboardAndListSeveralMatches) {
    CN.Execute("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, Category, SellingPrice) VALUES "
               "(1, 'Cole Rails', 'Oak pole 28mm', 'Poles', '40'), "
               "(2, 'Cole Rails', 'Metal pole 19mm', 'Poles', '25')");
    addCustomer(8, QStringLiteral("Mr Tomasz Wójcik-Brennan"));
    addCustomer(9, QStringLiteral("Mrs Ann Brennan"));
    auto e = editor();
    e->SSTab1->setCurrentIndex(0);
    const QString customer = test::ChooseSecondOfTwoByKeys(*e, QStringLiteral("nsdCustomer"), "Brennan");
    ASSERT_FALSE(customer.isEmpty());
    EXPECT_EQ(e->InvoiceTo->text(), e->nsdCustomer->Column(2)); // Name
    e->SSTab1->setCurrentIndex(1);
    const QString product = test::ChooseSecondOfTwoByKeys(*e, QStringLiteral("nsdProduct"), "pole");
    ASSERT_FALSE(product.isEmpty());
    EXPECT_TRUE(e->TxtProDes->text().contains(e->nsdProduct->Column(2)))
        << e->TxtProDes->text().toStdString();
    e->hide();
}

} // namespace

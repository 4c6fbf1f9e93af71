// The supplier editor's price-book and online-discount pages: switching to them, the
// price book on its own connection, the product pages, the book-code search, the trade
// price and the online order.
#include "core/FrmFilesBrowser.h"
#include "core/model/EditorMessages.h"
#include "platform/files/Ini.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "suppliers/frmSupplierAE.h"
#include "tests/suppliers/SuppliersFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// This message appears when the price-book page is chosen while the supplier has no book path.
const char* kNoPath = "No Suppliers Database path found Please set this up first and save the information.";

// Every test starts with supplier 5 holding an account reference and a discount rate of 50.
// Leaving the details page therefore passes its checks, and each trade price is half the RRP.
class SupplierPriceBookTest : public test::SuppliersFixture {
protected:
    void SetUp() override {
        SuppliersFixture::SetUp();
        CurrentUser.PK = 3;
        addSupplier(5, "Acme Fabrics");
        CN.Execute(
            "UPDATE tbl_AP_Supplier SET AccountRef = 'AC-9', SuppliersDiscountRate = '50' WHERE PK = 5");
    }
    // The editor on supplier 5 with `path` as its price book, activated as on screen.
    std::unique_ptr<frmSupplierAE> editor(const QString& path) {
        // The path is written to the supplier row before loading, because the editor reads it from
        // there.
        CN.Execute("UPDATE tbl_AP_Supplier SET SuppliersDatabasePath = ? WHERE PK = 5", {path});
        auto e = std::make_unique<frmSupplierAE>();
        // State 1 with PK 5 opens the editor on the stored supplier instead of a new one.
        e->State = 1;
        e->PK = 5;
        EXPECT_TRUE(e->Form_Load());
        // Form_Activate is called by hand, as the window becoming active would call it on screen;
        // several expectations depend on it having run.
        e->Form_Activate();
        return e;
    }
    // The editor on the price book's product pages.
    std::unique_ptr<frmSupplierAE> productPages(const QString& zellCode = "WR-7") {
        // Clicking tab 2 of the first strip opens the price book, and tab 2 of the second strip
        // shows the product pages. The second strip's currentIndex then reads 1, so the click
        // handlers count tabs from 1.
        auto e = editor(priceBookFile(zellCode));
        e->TabStrip1_Click(2);
        e->TabStrip2_Click(2);
        return e;
    }
    // Which page shows: "details", "price book", "online discount".
    static QString page(const frmSupplierAE& e) {
        // Each visible frame is listed, so two pages shown at once would come out comma-joined and
        // fail the comparison.
        QStringList shown;
        if (!e.fraGeneral->isHidden())
            shown << "details";
        if (!e.fraPriceBook->isHidden())
            shown << "price book";
        if (!e.fraOnlineDiscount->isHidden())
            shown << "online discount";
        return shown.join(", ");
    }
    // The product page as "Record …|Selected Record: …|name|RRP|trade".
    static QString product(const frmSupplierAE& e) {
        // Boxes 1, 4 and 6 are the product name, RRP and trade price.
        return QStringList{e.lblPageInfo->text(), e.lblCurrentRecord->text(), e.TxtProductMessage[1]->text(),
                           e.TxtProductMessage[4]->text(), e.TxtProductMessage[6]->text()}
            .join('|');
    }
    // The main database's supplier names. Tests compare these to show that the book was read on
    // its own connection and CN still points at the main database.
    static QString mainSuppliers() { return column("SELECT Name FROM tbl_AP_Supplier").join(','); }
};

TEST_F(SupplierPriceBookTest, TheEditorShowsOnlyItsDetailsUntilAPageIsSwitchedTo) {
    auto e = editor("");
    EXPECT_EQ(page(*e), "details");
    EXPECT_TRUE(e->TabStrip1->isHidden());
    EXPECT_TRUE(e->SSTab1->isHidden());
    EXPECT_EQ(e->TabStrip1->count(), 1);
    // Before any switch, only the details show and both strips are hidden. The quantity combo has
    // 101 entries with "0" selected.
    EXPECT_EQ(e->SSTab1->count(), 3);
    EXPECT_EQ(e->Label11->text(), "No Information Found");
    EXPECT_EQ(e->Combo2->currentText(), "0");
    EXPECT_EQ(e->Combo2->count(), 101);
    // The discount box takes the supplier's rate when the editor becomes active.
    EXPECT_EQ(e->TxtProductMessage[5]->text(), "50");
}

// Leaving the details needs the account reference and the discount rate; the price book
// needs a path.
TEST_F(SupplierPriceBookTest, SwitchingPagesChecksTheAccountTheRateAndThePath) {
    struct Case {
        const char* accountRef;
        const char* rate;
        const char* path;
        int tab;
        QStringList messages;
        const char* page;
    };
    // Each case gives the account reference, rate, path, tab clicked, expected prompts and the
    // resulting page. The account reference is checked before the rate and the rate before the
    // path. The online-discount tab (3) needs no path, and tab 1 stays on the details.
    const Case cases[] = {
        {"", "50", "x.mdb", 3, {"The field 'Account Ref' is required.Please check it!"}, "details"},
        {"AC-9",
         "",
         "x.mdb",
         3,
         {"The field 'Suppliers Discount Rate' is required.Please check it!"},
         "details"},
        {"AC-9", "50", "", 2, {kNoPath}, "details"},
        {"AC-9", "50", "", 3, {}, "online discount"},
        {"AC-9", "50", "", 1, {}, "details"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.accountRef << "/" << c.rate << "/" << c.path << " tab " << c.tab);
        auto e = editor(c.path);
        e->txtEntry[10]->setText(c.accountRef);
        e->TxtSuppliersDiscountRate->setText(c.rate);
        // One OK is queued for each expected prompt, so every message has an answer.
        for (int i = 0; i < c.messages.size(); ++i)
            prompts().answerMsg(vb::vbOK);
        e->TabStrip1_Click(c.tab);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(page(*e), c.page);
        // Save stays visible on the details and online-discount pages, unlike on the price-book
        // page.
        EXPECT_EQ(e->cmdSave->isHidden(), false);
        prompts().clear();
    }
}

// The book is read beside the main database: the main connection never leaves it.
TEST_F(SupplierPriceBookTest, ConnectingShowsTheBooksCompanyAndLeavesTheMainDatabaseAlone) {
    auto e = editor(priceBookFile("WR-7"));
    e->TabStrip1_Click(2);
    EXPECT_EQ(page(*e), "price book");
    // The price-book page hides the editor's Save and uses its own buttons instead.
    EXPECT_TRUE(e->cmdSave->isHidden());
    // The company line, code and server path are read from the book file, not from the main
    // database.
    EXPECT_EQ(e->Label11->text(), "Acme Fabrics, Tele: 0113 1, Website: acme.test, Email: sales@acme.test");
    EXPECT_EQ(e->TxtZellCode->text(), "WR-7");
    EXPECT_EQ(e->TxtZellServerPath->text(), "http://s/x");
    // The main database still lists only its own supplier after the book is opened.
    EXPECT_EQ(mainSuppliers(), "Acme Fabrics");
    // The "General" tab closes the book; another tab opens it again.
    e->SSTab1_Click(0);
    EXPECT_EQ(e->Label11->text(), "No Information Found");
    // The path is changed before reopening. The failed open is reported with one prompt, and CN
    // keeps serving the main database.
    e->TxtDatabasePath->setText(rt::AppPath() + "/companies/other.mdb");
    prompts().answerMsg(vb::vbOK);
    e->SSTab1_Click(2);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().startsWith("The suppliers database could not be opened."))
        << messages().first().toStdString();
    EXPECT_EQ(mainSuppliers(), "Acme Fabrics");
}

// "Add another" starts the next supplier without the last one's book.
TEST_F(SupplierPriceBookTest, TheNextNewSupplierStartsWithoutTheLastOnesBook) {
    // New suppliers are numbered from 12, so the two rounds store keys 12 and 13, both read back
    // by PK >= 12.
    setNextNumber("tbl_AP_Supplier", 12);
    const QString book = priceBookFile("WR-7");
    frmSupplierAE e;
    ASSERT_TRUE(e.Form_Load());
    // Each round fills the supplier, connects to the book and saves. The Yes to "add another"
    // keeps the editor open for the next round.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        e.txtEntry[1]->setText(QStringLiteral("Supplier %1").arg(round));
        e.txtEntry[10]->setText("AC-9");
        e.TxtSuppliersDiscountRate->setText("50");
        e.TxtDatabasePath->setText(book);
        e.TabStrip1_Click(2);
        EXPECT_EQ(e.Label11->text(),
                  "Acme Fabrics, Tele: 0113 1, Website: acme.test, Email: sales@acme.test");
        prompts().answerMsg(vb::vbOK);
        prompts().answerMsg(vb::vbYes);
        e.cmdSave_Click();
        // After the save the editor is cleared for the next supplier, with no company line and no
        // path.
        EXPECT_EQ(e.Label11->text(), "No Information Found");
        EXPECT_EQ(e.TxtDatabasePath->text(), "");
    }
    // Both stored suppliers keep the path that was typed for them.
    EXPECT_EQ(column("SELECT SuppliersDatabasePath FROM tbl_AP_Supplier WHERE PK >= 12"),
              QStringList({book, book}));
}

// A book that cannot be opened or read is reported; the editor stays on its details and
// the main database keeps serving every window.
TEST_F(SupplierPriceBookTest, ABookThatCannotBeOpenedLeavesTheEditorOnItsDetails) {
    // Three books that fail: a missing file, a text file named .mdb, and a real database without
    // the price-book tables.
    const QString text = rt::AppPath() + "/companies/notes.mdb";
    QDir().mkpath(rt::AppPath() + "/companies");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("these are not the tables you are looking for\n");
    f.close();
    const QString empty = rt::AppPath() + "/companies/empty.mdb";
    {
        // The block closes this connection before the editor opens the file.
        db::Connection c;
        c.OpenOrCreate(empty);
        c.Execute("CREATE TABLE unrelated (x TEXT)");
    }
    for (const QString& path : {rt::AppPath() + "/companies/missing.mdb", text, empty}) {
        SCOPED_TRACE(path.toStdString());
        auto e = editor(path);
        prompts().answerMsg(vb::vbOK);
        e->TabStrip1_Click(2);
        // Each failure raises exactly one prompt.
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages().first().startsWith("The suppliers database could not be opened."));
        EXPECT_EQ(page(*e), "details");
        EXPECT_EQ(e->Label11->text(), "No Information Found");
        EXPECT_EQ(mainSuppliers(), "Acme Fabrics");
        prompts().clear();
    }
}

TEST_F(SupplierPriceBookTest, TheProductsShowOneAPageWithTheirTradePrice) {
    auto e = productPages();
    EXPECT_TRUE(e->fraSetup->isHidden());
    EXPECT_FALSE(e->fraProducts->isHidden());
    EXPECT_EQ(e->TabStrip2->currentIndex(), 1);
    // The product list has 42 column headers.
    EXPECT_EQ(e->lvList->ColumnHeaders().Count(), 42);
    // First of three products: an RRP of 9 at the supplier's rate of 50 gives a trade price of
    // 4.50, and Prev is disabled on the first record.
    EXPECT_EQ(product(*e), "Record 1 - 1 of 3|Selected Record: 1|Silk|9|4.50");
    EXPECT_EQ(e->TxtProductMessage[0]->text(), "Acme");
    EXPECT_EQ(e->TxtProductMessage[2]->text(), "Fabric");
    EXPECT_EQ(e->TxtProductMessage[3]->text(), "S-1");
    EXPECT_EQ(e->TxtProductMessage[7]->text(), "Stripe");
    EXPECT_EQ(e->TxtProductMessage[8]->text(), "Summer");
    EXPECT_FALSE(e->btnPrev->isEnabled());
    // Each step is a navigation handler paired with the product line it should show. Next goes to
    // record 2, Last to 3, Prev back to 2 and First to 1.
    const std::pair<std::function<void(frmSupplierAE&)>, const char*> steps[] = {
        {&frmSupplierAE::btnNext_Click, "Record 2 - 2 of 3|Selected Record: 2|Velvet|20|10.00"},
        {&frmSupplierAE::btnLast_Click, "Record 3 - 3 of 3|Selected Record: 3|Linen|5|2.50"},
        {&frmSupplierAE::btnPrev_Click, "Record 2 - 2 of 3|Selected Record: 2|Velvet|20|10.00"},
        {&frmSupplierAE::btnFirst_Click, "Record 1 - 1 of 3|Selected Record: 1|Silk|9|4.50"},
    };
    for (const auto& [step, shown] : steps) {
        step(*e);
        EXPECT_EQ(product(*e), shown);
    }
    // A typed RRP or rate gives a new trade price when the box is left.
    const std::tuple<int, const char*, const char*> typed[] = {
        {4, "24.99", "16.24"}, {5, "0", "24.99"}, {5, "", "24.99"}, {4, "a lot", "0.00"}};
    // With the rate at 35, an RRP of 24.99 gives 24.99 × 0.65 = 16.2435, shown as 16.24. A rate of
    // 0 or an empty rate leaves the trade price equal to the RRP. An RRP that is not a number
    // gives 0.00. The cases run in order on the same boxes, so the rate cases still use the 24.99
    // RRP.
    e->TxtProductMessage[5]->setText("35");
    for (const auto& [box, text, trade] : typed) {
        e->TxtProductMessage[size_t(box)]->setText(text);
        // The trade price is recomputed when a box loses focus, so a FocusOut event is sent
        // straight to the box rather than moving focus.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e->TxtProductMessage[size_t(box)], &out);
        EXPECT_EQ(e->TxtProductMessage[6]->text(), trade) << box << " " << text;
    }
}

// Without a book the product pages are empty, and a book without products the same.
TEST_F(SupplierPriceBookTest, ABookWithoutProductsShowsAnEmptyList) {
    const QString path = rt::AppPath() + "/companies/bare.mdb";
    QDir().mkpath(rt::AppPath() + "/companies");
    rt::ErrorInfo error;
    // The book has the price-book schema but no rows, so it opens and yet has no company line and
    // no products.
    ASSERT_TRUE(db::CreateDatabase(path, PriceBookSchema(), &error)) << error.description.toStdString();
    auto e = editor(path);
    e->TabStrip1_Click(2);
    e->TabStrip2_Click(2);
    EXPECT_EQ(e->Label11->text(), "No Information Found");
    // With no products, the page reads record 0 of 0 with the selected record NONE and a trade
    // price of 0.00.
    EXPECT_EQ(product(*e), "Record 0 - 0 of 0|Selected Record: NONE|||0.00");
    EXPECT_EQ(e->lvList->ListItems().Count(), 0);
    EXPECT_FALSE(e->btnNext->isEnabled());
    // Next on an empty list leaves the page as it was.
    e->btnNext_Click();
    EXPECT_EQ(product(*e), "Record 0 - 0 of 0|Selected Record: NONE|||0.00");
}

TEST_F(SupplierPriceBookTest, TheBookCodeSearchTakesOnlyTheThirtyBooks) {
    auto e = productPages();
    // The cases run in order. "0012-45" matches two products, and the padded "0012-46" is trimmed
    // and matches product 3 alone. "zz" is refused with the format message and leaves the previous
    // result. The quoted code is taken as text and matches nothing, and an empty code brings back
    // all three.
    const std::tuple<const char*, QStringList, const char*> cases[] = {
        {"0012-45", {}, "Record 1 - 1 of 2|Selected Record: 1|Silk|9|4.50"},
        {" 0012-46 ", {}, "Record 1 - 1 of 1|Selected Record: 3|Linen|5|2.50"},
        {"zz",
         {"A book code starts with the number of its pattern book, 0001 to 0030 (for example 0012-45)."},
         "Record 1 - 1 of 1|Selected Record: 3|Linen|5|2.50"},
        {"0012' OR 'a'='a", {}, "Record 0 - 0 of 0|Selected Record: NONE|||0.00"},
        {"", {}, "Record 1 - 1 of 3|Selected Record: 1|Silk|9|4.50"},
    };
    for (const auto& [code, shownMessages, shown] : cases) {
        SCOPED_TRACE(code);
        for (int i = 0; i < shownMessages.size(); ++i)
            prompts().answerMsg(vb::vbOK);
        e->TxtSearch->setText(code);
        e->cmdSearch_Click();
        EXPECT_EQ(messages(), shownMessages);
        EXPECT_EQ(product(*e), shown);
        prompts().clear();
    }
    // Enter in the code box searches; it does not press "Save".
    e->TxtSearch->setText("0012-45");
    // Enter in the code box runs the search, giving the "0012-45" result. The dialog is not
    // accepted, so Save was not pressed.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(e->TxtSearch, &enter);
    EXPECT_EQ(product(*e), "Record 1 - 1 of 2|Selected Record: 1|Silk|9|4.50");
    EXPECT_NE(e->result(), QDialog::Accepted);
}

TEST_F(SupplierPriceBookTest, AnOnlineOrderOpensTheEncodedAddressForAQuantity) {
    auto e = productPages();
    e->btnNext_Click();
    EXPECT_TRUE(e->cmdOrder->isEnabled());
    EXPECT_EQ(e->cmdOrder->text(), "Add To Online Ordering System");
    // With the quantity still at "0", the order stops at "Select Qty" and no address is opened.
    prompts().answerMsg(vb::vbOK);
    e->cmdOrder_Click();
    EXPECT_EQ(messages(), QStringList({"Select Qty"}));
    EXPECT_TRUE(shellFake->urls.isEmpty());
    EXPECT_EQ(e->TxtZellServerPath->text(), "http://s/x");
    // With a quantity of 12, the address is built from the server path, the book's code as userid,
    // the second product's price of 20 and qty=12.
    e->Combo2->setCurrentText("12");
    e->cmdOrder_Click();
    EXPECT_EQ(shellFake->urls,
              QStringList(
                  {"http://s/x/cf/add.cfm?userid=WR-7&product=Account%20No%3A%20AC-9%20Order%20Info%20%3A%20"
                   "Acme%2BVelvet%2BFabric%2BV-2&price=20&units=2&qty=12"}));
    // The slash added before the order path is written back into the server-path box.
    EXPECT_EQ(e->TxtZellServerPath->text(), "http://s/x/");
    // The same address again with the slash already there; a desktop that cannot open it
    // is reported.
    shellFake->opens = false;
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    e->cmdOrder_Click();
    EXPECT_EQ(shellFake->urls.size(), 2);
    // The second address matches the first, so the slash already in the box is not doubled.
    EXPECT_EQ(shellFake->urls.value(1), shellFake->urls.value(0));
    EXPECT_EQ(messages(), QStringList({"The online ordering page could not be opened."}));
}

// An empty code in the book disables ordering and changes the button's text.
TEST_F(SupplierPriceBookTest, WithoutAnOnlineIdentityNothingCanBeOrdered) {
    auto e = productPages("");
    EXPECT_FALSE(e->cmdOrder->isEnabled());
    EXPECT_EQ(e->cmdOrder->text(), "Online ordering not available");
}

TEST_F(SupplierPriceBookTest, CheckingOnlineAsksFirst) {
    // The host written to the ini file under Web is the host of the page opened.
    WriteINI(QStringLiteral("Web"), QStringLiteral("Host"), QStringLiteral("vendor.test"),
             QStringLiteral("veltora.ini"));
    auto e = editor("");
    const std::pair<int, QStringList> cases[] = {
        {vb::vbCancel, {}}, {vb::vbOK, {"http://vendor.test/veltora_online_services.htm"}}};
    for (const auto& [answer, urls] : cases) {
        prompts().answerMsg(answer);
        shellFake->urls.clear();
        e->cmdOnline_Click();
        // Each click asks exactly once, under the title "Internet".
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_EQ(prompts().shown()[0].title, "Internet");
        EXPECT_EQ(shellFake->urls, urls);
        prompts().clear();
    }
}

// "Browse " hands the chosen book to the editor, which saves it at once and stays open.
TEST_F(SupplierPriceBookTest, BrowsingSavesTheChosenBook) {
    start();
    const QString book = priceBookFile("WR-7");
    auto e = editor("");
    // The handler stands in for the user in the file browser. It checks the browser is in database
    // mode, types the book path, presses Command1 and accepts.
    ui::PushModalHandler([&book](QDialog& d) {
        auto& browser = dynamic_cast<FrmFilesBrowser&>(d);
        EXPECT_EQ(browser.Mode(), BrowseFor::Databases);
        browser.Text1->setText(book);
        browser.Command1_Click();
        return int(QDialog::Accepted);
    });
    e->cmdBrowse_Click();
    EXPECT_EQ(e->TxtDatabasePath->text(), book);
    // The chosen path is stored on the supplier row at once, without a prompt.
    EXPECT_EQ(supplier(5, "SuppliersDatabasePath"), book);
    EXPECT_TRUE(messages().isEmpty());
    // The editor itself is not accepted, so it stays open.
    EXPECT_NE(e->result(), QDialog::Accepted);
}

// The page's own buttons save or close as the editor's do, and closing closes the book.
TEST_F(SupplierPriceBookTest, ThePagesSaveAndCancelCloseTheEditor) {
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "cancel");
        auto e = productPages();
        // The save round stores "Ann" and the cancel round types "Bob". The row still holds "Ann"
        // after both rounds, so Cancel stored nothing.
        e->txtEntry[6]->setText(save ? "Ann" : "Bob");
        if (save)
            prompts().answerMsg(vb::vbOK);
        (save ? e->cmdBookSave : e->cmdBookCancel)->click();
        EXPECT_EQ(e->result(), save ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(messages(), save ? QStringList({msg::kChangesSaved}) : QStringList());
        EXPECT_EQ(supplier(5, "ContactPerson"), "Ann");
        EXPECT_EQ(mainSuppliers(), "Acme Fabrics");
        // The book is closed: the product pages read nothing more.
        e->btnNext_Click();
        // After closing, the page label moves to record 2, but the selected record reads NONE and
        // the fields are empty, because the book is no longer open.
        EXPECT_EQ(product(*e), "Record 2 - 2 of 3|Selected Record: NONE|||0.00");
        prompts().clear();
    }
}

} // namespace

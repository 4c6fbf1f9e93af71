// The mass product changer: the columns each option writes, the apply over the ticked
// rows of a page in one transaction, and the compile of the online-store file.
#include "products/model/ProductChange.h"
#include "products/FrmProductChange.h"
#include "tests/support/ErrorLogFile.h"
#include "tests/support/MainDatabaseTest.h"
#include "tests/support/OtherCopy.h"

#include "core/data/AutoSearch.h"
#include "core/data/frmSearch.h"
#include "core/data/modFunction.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/VbInput.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

namespace {

// Builds a ChangeRow from literal pairs, field names read as Latin-1 and values as UTF-8, so a
// case can give a row only the fields its option reads; row({}) gives a row with no fields.
ChangeRow row(std::initializer_list<std::pair<const char*, const char*>> values) {
    ChangeRow r;
    for (const auto& [field, value] : values)
        r.insert(QString::fromLatin1(field), QString::fromUtf8(value));
    return r;
}

// Joins each change as column=value with commas, keeping the list's order, so an expected string
// pins both which columns an option writes and the order it writes them. An empty list gives an
// empty string.
QString updates(const QList<ColumnValue>& changes) {
    QStringList out;
    for (const ColumnValue& c : changes)
        out << c.column + QLatin1Char('=') + c.value;
    return out.join(QLatin1Char(','));
}

// Worked numbers: 1,234.50 + 10 gives 1244.5 and 2,000.00 + 2 gives 2002, written without
// separators. An empty discount is also written as 0. With a discount of 10, 10 becomes an online
// price of 9.00 and the discount column is not written. Taking 10% off 100 gives 90, and a rate of
// 50 then gives a supplier price and profit of 45.00 each. 99.99 up 10% is 109.989, written as
// 109.99.
TEST(ProductChangeRules, EachOptionWritesItsColumnsFromTheRowAndTheBoxes) {
    // One row of the table: the option, the box texts the user typed, the product's current
    // values, and the exact update string RowUpdates must produce.
    struct Case {
        const char* name;
        ChangeOption option;
        ChangeInputs in;
        ChangeRow row;
        const char* expected;
    };
    const Case cases[] = {
        {"add to the price, no discount yet",
         ChangeOption::AddToPrice,
         {.addSuppliersPrice = "10", .addSellingPrice = "2"},
         row({{"SuppliersPrice", "1,234.50"}, {"SellingPrice", "2,000.00"}, {"DiscountPercentage", ""}}),
         "SuppliersPrice=1244.5,SellingPrice=2002,DiscountPercentage=0,OnlinePrice=2002.00"},
        {"add to the price keeps plain numbers short",
         ChangeOption::AddToPrice,
         {.addSuppliersPrice = "0.2", .addSellingPrice = "0"},
         row({{"SuppliersPrice", "0.1"}, {"SellingPrice", "10"}, {"DiscountPercentage", "10"}}),
         "SuppliersPrice=0.3,SellingPrice=10,OnlinePrice=9.00"},
        {"percentage down",
         ChangeOption::PercentagePrice,
         {.percentage = "-10"},
         row({{"SellingPrice", "100.00"}, {"SuppliersDiscountRate", "50"}}),
         "SellingPrice=90,SuppliersPrice=45.00,Profit=45.00"},
        {"percentage rounded to cents",
         ChangeOption::PercentagePrice,
         {.percentage = "10"},
         row({{"SellingPrice", "99.99"}, {"SuppliersDiscountRate", "0"}}),
         "SellingPrice=109.99,SuppliersPrice=109.99,Profit=0.00"},
        {"supplier discount rate",
         ChangeOption::SupplierDiscountRate,
         {.discountRate = "40"},
         row({{"SellingPrice", "250.00"}}),
         "SuppliersPrice=150.00,Profit=100.00,SuppliersDiscountRate=40"},
        {"complete prices",
         ChangeOption::CompletePrices,
         {.sellingPrice = "80.00", .sDiscount = "50", .supPrice = "40.00", .profit = "40.00"},
         row({{"DiscountPercentage", "10"}}),
         "SuppliersPrice=40.00,SellingPrice=80.00,SuppliersDiscountRate=50,Profit=40.00,OnlinePrice=72.00"},
        {"complete prices without a supplier price",
         ChangeOption::CompletePrices,
         {.sellingPrice = "80.00", .sDiscount = "50", .profit = "40.00"},
         row({{"DiscountPercentage", ""}}),
         "SellingPrice=80.00,SuppliersDiscountRate=50,Profit=40.00,DiscountPercentage=0,OnlinePrice=80.00"},
        {"online discount",
         ChangeOption::OnlineDiscount,
         {.onlineDiscount = "15"},
         row({{"SellingPrice", "1,000.00"}}),
         "DiscountPercentage=15,OnlinePrice=850.00"},
        {"typed text goes as typed",
         ChangeOption::SName,
         {.sName = "O'Brien; --"},
         row({}),
         "SName=O'Brien; --"},
        {"in store", ChangeOption::InStore, {.inStore = "NO"}, row({}), "InStoreOnline=NO"},
    };
    // The case name is streamed into the failure message, so a mismatch says which option and
    // which input broke.
    for (const Case& c : cases)
        EXPECT_EQ(updates(RowUpdates(c.option, c.in, c.row).updates), QString::fromLatin1(c.expected))
            << c.name;
}

// The boxes fill in order: selling price, supplier price, profit. From 80 at a rate of 50 the
// selling price is reformatted to 80.00, and supplier price and profit each become 40.00.
TEST(ProductChangeRules, CompletePriceBoxesFollowTheSellingPriceAndRate) {
    CompletePriceBoxes boxes{QStringLiteral("80"), QString(), QString()};
    CalChangePrices(boxes, QStringLiteral("50"));
    EXPECT_EQ(boxes.sellingPrice, "80.00");
    EXPECT_EQ(boxes.supPrice, "40.00");
    EXPECT_EQ(boxes.profit, "40.00");

    // With no selling price the selling box stays empty, the supplier box keeps its 12.00, and
    // profit is still written, as 0.00.
    CompletePriceBoxes empty{QString(), QStringLiteral("12.00"), QString()};
    CalChangePrices(empty, QStringLiteral("50"));
    EXPECT_EQ(empty.sellingPrice, "");
    EXPECT_EQ(empty.supPrice, "12.00");
    EXPECT_EQ(empty.profit, "0.00");
}

// Only the exact option texts map to an option. The "Select Option" placeholder and any other
// text, including SQL-looking text, give None, and 15 texts are listed.
TEST(ProductChangeRules, OptionTextsMapBackAndUnknownIsNone) {
    EXPECT_EQ(ChangeOptionFromText(QStringLiteral("Compile Online Store")), ChangeOption::CompileStore);
    EXPECT_EQ(ChangeOptionFromText(QStringLiteral("Select Option")), ChangeOption::None);
    EXPECT_EQ(ChangeOptionFromText(QStringLiteral("DROP TABLE")), ChangeOption::None);
    EXPECT_EQ(ChangeOptionTexts().size(), 15);
}

// Fixture over the main test database. Each test opens one product-change form and drives it
// through its handlers, with message answers queued on prompts().
class ProductChangeTest : public test::MainDatabaseTest {
protected:
    // Inserts one product with PK first and one ? per value. Every value is bound as a string, so
    // figures are stored as the text given, for example "2,000.00". Column names are spliced from
    // the test's own literals.
    static void add(int pk, std::initializer_list<std::pair<const char*, const char*>> values) {
        QStringList columns{QStringLiteral("PK")};
        QStringList marks{QStringLiteral("?")};
        QList<db::Variant> params{pk};
        for (const auto& [column, value] : values) {
            columns << QString::fromLatin1(column);
            marks << QStringLiteral("?");
            params << QString::fromUtf8(value);
        }
        CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (%1) VALUES (%2)")
                       .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                   params);
    }
    // Reads one column of one product. The column text is spliced into the SELECT, and the result
    // is "<no row>" when the PK is absent.
    static QString stored(int pk, const char* column) {
        const QStringList v =
            test::MainDatabaseTest::column(QStringLiteral("SELECT %1 FROM tbl_AR_Products WHERE PK = %2")
                                               .arg(QString::fromLatin1(column))
                                               .arg(pk));
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    // Replaces any earlier form; the unique_ptr deletes the old one. The returned reference stays
    // valid until the next open() or the end of the test.
    FrmProductChange& open() {
        m_form = std::make_unique<FrmProductChange>();
        return *m_form;
    }
    // Selects by the option's integer value, so Combo2's item order must match ChangeOption's
    // numbering. The click handler is then called directly to show the option's frame.
    static void choose(FrmProductChange& form, ChangeOption option) {
        form.Combo2->setCurrentIndex(int(option));
        form.Combo2_Click();
    }
    // "Compile Online Store": its preset search, fixed on the products in the store, confirmed
    // with OK (or closed by its close box).
    static void chooseCompile(FrmProductChange& form, bool confirmSearch = true) {
        // Queued before choose() below, because choosing this option opens the search dialog.
        // dynamic_cast to a reference throws std::bad_cast if the dialog is not a frmSearch.
        ui::PushModalHandler([confirmSearch](QDialog& d) {
            auto& search = dynamic_cast<frmSearch&>(d);
            EXPECT_EQ(search.cmbFields->currentText(), "InStoreOnline");
            EXPECT_EQ(search.txtFilter[0]->text(), "YES");
            EXPECT_EQ(search.cmbOperation[0]->currentText(), "contains");
            // Field, filter, operation and Cancel are all disabled, which leaves OK or the
            // window's close box as the only ways out.
            for (QWidget* fixed : std::initializer_list<QWidget*>{search.cmbFields, search.txtFilter[0],
                                                                  search.cmbOperation[0], search.cmdCancel})
                EXPECT_FALSE(fixed->isEnabled()) << fixed->objectName().toStdString();
            // Without OK the dialog's own result is returned untouched, as when it is closed by
            // its close box.
            if (confirmSearch)
                search.cmdOk_Click();
            return search.result();
        });
        choose(form, ChangeOption::CompileStore);
    }
    // Rows are counted from 1: on a page of three rows, Item(1) to Item(3) are valid.
    static void tick(FrmProductChange& form, std::initializer_list<int> rows) {
        for (int r : rows)
            form.lvList->ListItems().Item(r)->SetChecked(true);
    }
    // Counts the form's ticked keys rather than the list items, so it reflects what an apply would
    // act on.
    static int ticked(const FrmProductChange& form) { return int(form.TickedKeys().size()); }
    // Yes to the question, OK to the report.
    void confirm() {
        // Answers are queued in the order the form asks. Another message shown before the question
        // would consume the Yes.
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
    }
    // A new supplier name for every product, applied while a trigger makes it fail; Yes to
    // the question, OK to the error.
    FrmProductChange& applyFailingNameChange() {
        FrmProductChange& form = open();
        choose(form, ChangeOption::SName);
        form.Text4->setText(QStringLiteral("Changed"));
        form.CommandPass(QStringLiteral("New"));
        confirm();
        form.CommandPass(QStringLiteral("Delete"));
        return form;
    }
    // Reads the store file as UTF-8 and splits on CRLF, so a file ending in CRLF yields a trailing
    // empty element. "<no file>" stands for a file that cannot be opened.
    static QStringList storeFile() {
        QFile f(StoreFilePath(rt::AppPath()));
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no file>")};
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    }

    // Owns the form open() made, so references handed to the tests stay alive across the test
    // body.
    std::unique_ptr<FrmProductChange> m_form;
};

// The list has 28 columns, with InStoreOnline kept at width 0. The first combo holds 40 entries
// with "500" chosen. Page rows keep values as stored, with separators, and only the chosen
// option's frame is visible.
TEST_F(ProductChangeTest, ListsEveryProductWithTickBoxesAndOnlyTheChosenFrame) {
    add(1, {{"SName", "Acme"}, {"SellingPrice", "2,000.00"}});
    FrmProductChange& form = open();
    EXPECT_TRUE(form.lvList->Checkboxes());
    EXPECT_EQ(form.lvList->ColumnHeaders().Count(), 28);
    EXPECT_EQ(form.lvList->ColumnHeaders().Item(12)->Width(), 0); // InStoreOnline, hidden
    EXPECT_EQ(form.Combo1->count(), 40);
    EXPECT_EQ(form.Combo1->currentText(), "500");
    EXPECT_EQ(form.PageRows().value(0).values.value("SellingPrice"), "2,000.00");
    choose(form, ChangeOption::AddToPrice);
    EXPECT_FALSE(form.OptionFrame(ChangeOption::AddToPrice)->isHidden());
    choose(form, ChangeOption::SName);
    EXPECT_TRUE(form.OptionFrame(ChangeOption::AddToPrice)->isHidden());
    EXPECT_FALSE(form.OptionFrame(ChangeOption::SName)->isHidden());
}

// Each refusal is checked by the last message shown. The refusals are no option chosen, then
// nothing ticked, then No to the second of the two mass-delete questions, which leaves both rows.
TEST_F(ProductChangeTest, GuardsRefuseWithoutAnOptionATickOrTheSecondYes) {
    add(1, {{"SName", "A"}});
    add(2, {{"SName", "B"}});
    FrmProductChange& form = open();
    tick(form, {1});
    prompts().answerMsg(vb::vbOK);
    form.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages().back(), "No Option has been selected!");

    choose(form, ChangeOption::MassDelete);
    form.CommandPass(QStringLiteral("Edit")); // "Uncheck All"
    prompts().answerMsg(vb::vbOK);
    form.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages().back(), "Nothing to do! Have you ticked a product?");

    form.CommandPass(QStringLiteral("New")); // "Check All"
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbNo);
    form.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().shown().back().title, "Confirm Mass Records Delete....");
    EXPECT_EQ(column(QStringLiteral("SELECT PK FROM tbl_AR_Products ORDER BY PK")), (QStringList{"1", "2"}));

    // Yes to both questions and OK to the report lets the mass delete go through, removing every
    // ticked row.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    form.CommandPass(QStringLiteral("Delete"));
    EXPECT_TRUE(column(QStringLiteral("SELECT PK FROM tbl_AR_Products")).isEmpty());
}

// Four products are added; three match "Acme" and PK 4 does not.
TEST_F(ProductChangeTest, ApplyChangesOnlyTickedRowsThenShowsTheWholeListUnticked) {
    for (int pk = 1; pk <= 4; ++pk)
        add(pk, {{"SName", pk == 4 ? "Other" : "Acme"},
                 {"SellingPrice", "2,000.00"},
                 {"SuppliersPrice", "1,234.50"}});
    FrmProductChange& form = open();
    // The search text is trimmed before filtering, so " Acme " lists exactly the three Acme
    // products.
    form.Text3->setText(QStringLiteral(" Acme "));
    form.Text3_KeyPress(vb::vbKeyReturn);
    ASSERT_EQ(form.lvList->ListItems().Count(), 3);
    choose(form, ChangeOption::AddToPrice);
    form.Text1->setText(QStringLiteral("10"));
    form.Text2->setText(QStringLiteral("2"));
    // Ticks page rows 1 and 3, which on this filtered page are PKs 1 and 3; PK 2 must stay
    // unchanged.
    tick(form, {1, 3});
    confirm();
    form.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages().back(), "Record has been successfully updated");
    // The stored price comes back as money with separators, 2,002.00, although RowUpdates writes
    // 2002.
    EXPECT_EQ(stored(1, "SellingPrice"), "2,002.00");
    EXPECT_EQ(stored(2, "SellingPrice"), "2,000.00");
    EXPECT_EQ(stored(3, "SuppliersPrice"), "1,244.50");
    EXPECT_EQ(stored(3, "OnlinePrice"), "2,002.00");
    // After an apply the filter is dropped and every tick cleared: all four products are listed
    // with none ticked.
    EXPECT_EQ(form.lvList->ListItems().Count(), 4);
    EXPECT_EQ(ticked(form), 0);

    // An empty box: the search dialog waits for a value, fixed on the supplier name.
    form.Text3->setText(QStringLiteral("  "));
    ui::PushModalHandler([&form](QDialog& d) {
        auto& search = dynamic_cast<AutoSearch&>(d);
        EXPECT_EQ(search.cmbFields->currentText(), "SName");
        EXPECT_FALSE(search.cmbFields->isEnabled());
        EXPECT_EQ(search.cmbOperation[0]->currentText(), "contains");
        EXPECT_FALSE(search.cmbOperation[0]->isEnabled());
        // Activating the search with an empty filter must not filter the list; it still shows four
        // rows.
        search.Form_Activate();
        EXPECT_EQ(form.lvList->ListItems().Count(), 4); // not applied: no value yet
        search.txtFilter[0]->setText(QStringLiteral("Oth"));
        search.cmdOk_Click();
        return search.result();
    });
    form.Text3_KeyPress(vb::vbKeyReturn);
    EXPECT_EQ(form.lvList->ListItems().Count(), 1);
}

// A category or pattern book picked from its list that another copy renames before the change
// is applied is refused by name, the lists show the records as they are now, and nothing is
// written; chosen again, it is written.
TEST_F(ProductChangeTest, APickedNameRenamedMeanwhileIsRefusedUntilChosenAgain) {
    // Both the category and the book are named "Rails" with PK 5, so one UPDATE template can
    // rename either.
    CN.Execute("INSERT INTO tbl_IC_Category (PK, CategoryName) VALUES (5, 'Rails')");
    CN.Execute("INSERT INTO tbl_IC_Book (PK, BookName, SuppliersName) VALUES (5, 'Rails', 'Acme')");
    add(1, {{"SName", "Acme"}, {"ProductNameCode", "Steel Rail"}, {"Category", "FABRIC"}, {"BookName", ""}});
    const struct {
        ChangeOption option;
        const char *noun, *table, *column, *renamed;
    } cases[] = {{ChangeOption::Category, "category", "tbl_IC_Category", "Category", "Runners"},
                 {ChangeOption::BookName, "pattern book", "tbl_IC_Book", "BookName", "Runner Book"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noun);
        FrmProductChange& form = open();
        choose(form, c.option);
        // Pickers hold each name as item data, so findData("Rails") finds the entry to pick.
        QComboBox* picker = c.option == ChangeOption::Category ? form.DataCombo2 : form.nsdBook;
        picker->setCurrentIndex(picker->findData(QStringLiteral("Rails")));
        ASSERT_GE(picker->currentIndex(), 0);
        // setCurrentIndex does not run the book handler, so it is called as a user's change would
        // call it.
        if (c.option == ChangeOption::BookName)
            form.nsdBook_Change();
        tick(form, {1});
        // Renames PK 5 through another connection after the pick and before the apply, so the form
        // still holds the old name.
        test::OtherCopySaves(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE PK = 5")
                .arg(QString::fromLatin1(c.table),
                     QString::fromLatin1(c.option == ChangeOption::Category ? "CategoryName" : "BookName")),
            {QString::fromLatin1(c.renamed)});
        prompts().clear();
        confirm();
        form.CommandPass(QStringLiteral("Delete"));
        // Message 0 is the confirmation question, so the refusal is message 1. It names the noun
        // and the picked name.
        EXPECT_EQ(
            prompts().messages().value(1),
            QStringLiteral("The %1 \"Rails\" is no longer in the list; another user may have renamed or "
                           "deleted it. Choose it again.\r\n\r\nNothing has been changed.")
                .arg(QString::fromLatin1(c.noun)));
        EXPECT_NE(stored(1, c.column), "Rails");
        // After the refusal the picker is reloaded from the table, so "Rails" is gone and the
        // renamed entry can be found.
        EXPECT_EQ(picker->findData(QStringLiteral("Rails")), -1);
        if (c.option == ChangeOption::BookName) {
            // The book's box still holds the name picked: applied again, it is refused again.
            prompts().clear();
            confirm();
            form.CommandPass(QStringLiteral("Delete"));
            EXPECT_TRUE(prompts().messages().value(1).startsWith("The pattern book \"Rails\" is no longer"));
            EXPECT_EQ(stored(1, c.column), "");
        }

        // Picking the renamed entry again is what lets the apply through, and the product then
        // stores the new name.
        picker->setCurrentIndex(picker->findData(QString::fromLatin1(c.renamed)));
        if (c.option == ChangeOption::BookName)
            form.nsdBook_Change();
        prompts().clear();
        confirm();
        form.CommandPass(QStringLiteral("Delete"));
        EXPECT_EQ(prompts().messages().value(1), "Record has been successfully updated");
        EXPECT_EQ(stored(1, c.column), c.renamed);
    }
}

// A NUL (pasted, or typed as a control character) is dropped as the search dialogs drop it.
TEST_F(ProductChangeTest, ANulInTheSearchBoxIsDropped) {
    for (int pk = 1; pk <= 3; ++pk)
        add(pk, {{"SName", pk == 3 ? "Other" : "Acme"}});
    FrmProductChange& form = open();
    form.Text3->setText(QStringLiteral("Ac") + QChar(0) + QStringLiteral("me"));
    form.Text3_KeyPress(vb::vbKeyReturn);
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(form.lvList->ListItems().Count(), 2);
}

// The trigger aborts only on PK 3, after PKs 1 and 2 may already have been updated. All three
// still read "Acme", so the whole apply runs in one transaction that is rolled back.
TEST_F(ProductChangeTest, AFailingApplyChangesNothing) {
    for (int pk = 1; pk <= 3; ++pk)
        add(pk, {{"SName", "Acme"}});
    CN.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tbl_AR_Products WHEN NEW.PK = 3 "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    FrmProductChange& form = applyFailingNameChange();
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT SName FROM tbl_AR_Products")), QStringList{"Acme"});
    // The progress bar is hidden again after a failed apply.
    EXPECT_TRUE(form.ProgressBar1->isHidden());
}

// An error other than a refusal is shown and logged, and still changes nothing.
TEST_F(ProductChangeTest, AnUnexpectedErrorWhileApplyingIsShownAndLogged) {
    add(1, {{"SName", "Acme"}});
    CN.Execute(QStringLiteral("CREATE TRIGGER broken BEFORE UPDATE ON tbl_AR_Products "
                              "BEGIN SELECT 1 FROM nowhere; END"));
    FrmProductChange& form = applyFailingNameChange();
    ASSERT_FALSE(prompts().shown().empty());
    const test::ShownPrompt& box = prompts().shown().back();
    EXPECT_EQ(box.title, "Application Error");
    // The error box names the form, the ApplyTicked step and the database's error number for a
    // missing table, and the log line ends with the same form and step.
    EXPECT_TRUE(box.prompt.startsWith(
        QString("Error From: FrmProductChange\r\nOccur In: ApplyTicked\r\nError Number: %1\r\n")
            .arg(db::kNoSuchTable)))
        << box.prompt.toStdString();
    EXPECT_TRUE(test::ErrorLogText().endsWith("~~~~~FrmProductChange~~~~~ApplyTicked\r\n"))
        << test::ErrorLogText().toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT SName FROM tbl_AR_Products")), QStringList{"Acme"});
    EXPECT_TRUE(form.ProgressBar1->isHidden());
}

// NextNo is set to 41. The two products without a code get 0041 and 0042, padded to four digits in
// page order, and PK 2 keeps its 0007 although all three are ticked.
TEST_F(ProductChangeTest, YourCodeNumbersOnlyTheTickedRowsWithoutOne) {
    add(1, {{"YourCode", ""}});
    add(2, {{"YourCode", "0007"}});
    add(3, {{"YourCode", ""}});
    CN.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = 41 WHERE TableName = 'YourCode'"));
    FrmProductChange& form = open();
    choose(form, ChangeOption::AddYourCode);
    form.CommandPass(QStringLiteral("New"));
    confirm();
    form.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(column(QStringLiteral("SELECT YourCode FROM tbl_AR_Products ORDER BY PK")),
              (QStringList{"0041", "0007", "0042"}));
}

// On a page of one row a click leaves the tick alone. Once two rows are listed, a click on row 2
// ticks only PK 2.
TEST_F(ProductChangeTest, AClickFlipsATickOnlyOnAPageOfSeveralRows) {
    add(1, {});
    FrmProductChange& form = open();
    form.lvList_ItemClick(form.lvList->ListItems().Item(1));
    EXPECT_EQ(ticked(form), 0);
    add(2, {});
    form.RefreshRecords();
    form.lvList_ItemClick(form.lvList->ListItems().Item(2));
    EXPECT_EQ(form.TickedKeys(), QList<int>{2});
}

// --- The online-store compile -------------------------------------------------------------

TEST_F(ProductChangeTest, CompileWritesTheStoreFileFillsDefaultsAndTakesUntickedRowsOut) {
    // The store folder must not exist yet, so the compile itself has to create it.
    ASSERT_FALSE(QDir(rt::AppPath() + QStringLiteral("/store")).exists());
    add(42, {{"SName", "Acme"},
             {"ProductNameCode", "Rose 12"},
             {"Category", "FABRIC"},
             {"StoreSingleMultiple", "single"},
             {"RandomNumberID", "ABCDEFGHIJKLMNOPQR42"},
             {"StoreMultiple", "Small\r\nLarge\r\n"},
             {"OnlinePrice", "17.00"},
             {"SellingPrice", "20.00"},
             {"StoreImage", "rose.jpg"},
             {"StoreAvailable", "advance"},
             {"StoreLineDescription", "Rose print"},
             {"StoreTxtPriceDes", "Per Metre"},
             {"InStoreOnline", "YES"}});
    // PK 43 exercises the defaults: no category, a "|" in its name, equal online and selling
    // prices, a single option line, and a lower-case "yes".
    add(43, {{"SName", "Beta"},
             {"ProductNameCode", "X|Y"},
             {"OnlinePrice", "9.00"},
             {"SellingPrice", "9.00"},
             {"StoreMultiple", "Small"},
             {"InStoreOnline", "yes"}});
    add(44, {{"SName", "Gone"}, {"InStoreOnline", "YES"}});
    add(45, {{"SName", "Never"}, {"InStoreOnline", "NO"}});
    FrmProductChange& form = open();

    // The OK is queued first for the "Compile Online Store" message shown while the option is
    // chosen.
    prompts().answerMsg(vb::vbOK);
    chooseCompile(form);
    EXPECT_EQ(prompts().shown().back().title, "Compile Online Store");
    // The preset "contains YES" search also matches "yes", so 43 is listed. The search leaves
    // every listed row ticked.
    ASSERT_EQ(form.lvList->ListItems().Count(), 3); // 42, 43, 44: "yes" counts
    EXPECT_EQ(ticked(form), 3);
    // Unticking 44 takes it out of the store: its InStoreOnline becomes "No" and its CompletedLine
    // is left null.
    form.lvList->ListItems().Item(3)->SetChecked(false); // 44 leaves the store
    confirm();
    form.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().shown().back().title, "Compiled");

    const QStringList lines = storeFile();
    // The file holds a fixed first line, one line per ticked product and, after the final CRLF, an
    // empty element.
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "<Veltora V8 From TarnOak Software>");
    // Fields are joined by "|": category, supplier, name and PK, single, id, options as
    // ~Small~Large~, online price, selling price, image, availability, two empty fields, line
    // description and price description. The multi-line option text "Small\r\nLarge\r\n" becomes
    // ~Small~Large~.
    EXPECT_EQ(lines[1], "FABRIC|Acme Rose 12 (PK42)|single|ABCDEFGHIJKLMNOPQR42|~Small~Large~|17.00|20.00|"
                        "rose.jpg|advance|||Rose print|Per Metre|");
    // Defaults, a "|" made a blank, an equal RRP left out, a lone option line is none;
    // the id is eighteen letters and the row number.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^OFFERS\\|Beta X Y \\(PK43\\)\\|single\\|[A-Zb-z]{18}2\\|\\|9\\.00\\|\\|"
                                   "\\|advance\\|\\|\\|\\|Each\\|$"))
                    .match(lines[2])
                    .hasMatch())
        << lines[2].toStdString();
    EXPECT_EQ(lines[3], "");
    // The defaulted category OFFERS is written back to the product, and CompletedLine stores
    // exactly the line written to the file.
    EXPECT_EQ(stored(43, "Category"), "OFFERS");
    EXPECT_EQ(stored(43, "CompletedLine"), lines[2]);
    EXPECT_EQ(stored(44, "InStoreOnline"), "No");
    EXPECT_EQ(stored(44, "CompletedLine"), "<null>");
    EXPECT_EQ(stored(45, "InStoreOnline"), "NO");
    EXPECT_EQ(form.lvList->ListItems().Count(), 4); // unfiltered again
}

// Without OK on the search the list is not filtered: both products stay listed, the NO one
// included, and both are ticked.
TEST_F(ProductChangeTest, TheCompilesSearchClosedByItsCloseBoxLeavesTheWholeListTicked) {
    add(1, {{"SName", "Acme"}, {"InStoreOnline", "YES"}});
    add(2, {{"SName", "Beta"}, {"InStoreOnline", "NO"}});
    FrmProductChange& form = open();
    prompts().answerMsg(vb::vbOK);
    chooseCompile(form, false);
    EXPECT_EQ(form.lvList->ListItems().Count(), 2);
    EXPECT_EQ(ticked(form), 2);
}

TEST_F(ProductChangeTest, ACompileThatCannotWriteItsFileChangesNothing) {
    add(1, {{"SName", "Acme"}, {"InStoreOnline", "YES"}});
    add(2, {{"SName", "Beta"}, {"InStoreOnline", "YES"}});
    // A file where the store folder belongs.
    QFile blocker(rt::AppPath() + QStringLiteral("/store"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FrmProductChange& form = open();
    prompts().answerMsg(vb::vbOK);
    chooseCompile(form);
    form.lvList->ListItems().Item(2)->SetChecked(false);
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    form.CommandPass(QStringLiteral("Delete"));
    EXPECT_TRUE(prompts().messages().back().startsWith("The store file could not be written"));
    // The failed write leaves the database untouched. PK 1 gets no default category, and the
    // unticked PK 2 still reads YES.
    EXPECT_EQ(stored(1, "Category"), "<null>");
    EXPECT_EQ(stored(2, "InStoreOnline"), "YES");
}

TEST_F(ProductChangeTest, ACompileRefusedAtCommitKeepsTheStoreFileThereWas) {
    add(1, {{"SName", "Acme"}, {"InStoreOnline", "YES"}});
    ASSERT_TRUE(QDir().mkpath(rt::AppPath() + QStringLiteral("/store")));
    {
        QFile old(StoreFilePath(rt::AppPath()));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    // Every product change leaves a reference that is only checked, and refused, at commit.
    CN.Execute(QStringLiteral("CREATE TABLE Parent (Id INTEGER PRIMARY KEY)"));
    CN.Execute(QStringLiteral(
        "CREATE TABLE Child (ParentId INTEGER REFERENCES Parent(Id) DEFERRABLE INITIALLY DEFERRED)"));
    CN.Execute(QStringLiteral("CREATE TRIGGER RefuseAtCommit AFTER UPDATE ON tbl_AR_Products BEGIN "
                              "INSERT INTO Child VALUES (99); END"));
    FrmProductChange& form = open();
    prompts().answerMsg(vb::vbOK);
    chooseCompile(form);
    confirm();
    form.CommandPass(QStringLiteral("Delete"));
    EXPECT_TRUE(prompts().messages().back().contains("FOREIGN KEY"))
        << prompts().messages().back().toStdString();
    // The old file's single line survives the refused commit, and the folder holds only dbase.txt,
    // with no extra file left behind.
    EXPECT_EQ(storeFile(), (QStringList{"old", ""}));
    EXPECT_EQ(stored(1, "Category"), "<null>");
    EXPECT_EQ(QDir(rt::AppPath() + QStringLiteral("/store")).entryList(QDir::Files),
              QStringList{"dbase.txt"});
}

// PKs 3 and 7 have no id. On this page PK n is row n, so their new ids end in 3 and 7, while ids
// already set are kept.
TEST_F(ProductChangeTest, NewStoreIdsEndWithTheRowNumberOnThePage) {
    for (int pk = 1; pk <= 7; ++pk)
        add(pk,
            {{"SName", "P"}, {"InStoreOnline", "YES"}, {"RandomNumberID", pk == 3 || pk == 7 ? "" : "KEEP"}});
    FrmProductChange& form = open();
    prompts().answerMsg(vb::vbOK);
    chooseCompile(form);
    confirm();
    form.CommandPass(QStringLiteral("Delete"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[A-Zb-z]{18}3$")).match(stored(3, "RandomNumberID")).hasMatch());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[A-Zb-z]{18}7$")).match(stored(7, "RandomNumberID")).hasMatch());
    EXPECT_EQ(stored(1, "RandomNumberID"), "KEEP");
}

} // namespace

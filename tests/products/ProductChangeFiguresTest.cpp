// The mass product changer opened from the main window, its figure boxes typed with real keys
// and the change applied by the toolbar's "Apply Change", the product row read back. A box is
// read as typed and refused by its caption; a price worked from it that would fall below 0 is
// refused by the product's key; either way nothing is written and nothing is said to be
// updated. A value another copy of the program saved since the list was read is asked about,
// and the change is never worked from the value the list showed.
#include "products/FrmProductChange.h"
#include "products/ProductsForms.h"
#include "tests/products/ProductsFixture.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/WindowKeys.h"

#include "core/data/frmSearch.h"
#include "core/model/EditorMessages.h"
#include "platform/db/Connection.h"
#include "platform/ui/ModalRunner.h"
#include "products/FrmProductsEA.h"

#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kNines = QString(400, QLatin1Char('9'));
const QString kUpdated = QStringLiteral("Record has been successfully updated");
const QString kNote = QStringLiteral("NOTE: This action will only update the items checked in these records "
                                     "onscreen now.\r\n\r\nAre you sure you want to continue?");
const QString kLargest = QStringLiteral("1,000,000,000,000.00");

// The refusals a box or a worked price meets, as the user reads them.
enum class Refused { No, NotANumber, BelowZero, AmountRange, SignedRange, RateRange, Empty };

QString quoted(const QString& text) {
    const QString t = text.trimmed();
    return t.size() <= 24 ? t : t.left(21) + QStringLiteral("...");
}

QString refusal(Refused how, const QString& caption, const QString& text) {
    switch (how) {
    case Refused::No:
        return QString();
    case Refused::NotANumber:
        return QStringLiteral("The %1 in \"%2\" must be a number: \"%3\" cannot be used.")
            .arg(caption.contains(QLatin1String("Rate")) || caption.contains(QLatin1String("Discount"))
                     ? QStringLiteral("rate")
                     : QStringLiteral("amount"),
                 caption, quoted(text));
    case Refused::BelowZero:
        return QStringLiteral("The amount in \"%1\" must be a number of 0 or more: \"%2\" cannot be used.")
            .arg(caption, quoted(text));
    case Refused::AmountRange:
        return QStringLiteral("The amount in \"%1\" must be a number from 0 to %2: \"%3\" cannot be used.")
            .arg(caption, kLargest, quoted(text));
    case Refused::SignedRange:
        return QStringLiteral("The amount in \"%1\" must be a number from -%2 to %2: \"%3\" cannot be used.")
            .arg(caption, kLargest, quoted(text));
    case Refused::RateRange:
        return QStringLiteral("The rate in \"%1\" must be a number from 0 to 100: \"%2\" cannot be used.")
            .arg(caption, quoted(text));
    case Refused::Empty:
        return QStringLiteral("The field '%1' is required.Please check it!").arg(caption);
    }
    return QString();
}

// A worked price refused for a product: nothing is changed.
QString productRefusal(int key, const QString& column, const QString& worked) {
    return QStringLiteral("Product %1 cannot be changed.\r\n").arg(key) +
           refusal(Refused::BelowZero, column, worked) + QStringLiteral("\r\n\r\nNothing has been changed.");
}

// The price columns of a product, as stored.
const char* const kPriceColumns[] = {"SellingPrice",          "SuppliersPrice",     "Profit",
                                     "SuppliersDiscountRate", "DiscountPercentage", "OnlinePrice"};
// A product at 100.00 with a supplier discount rate of 50 and an online discount of 10.
const char* const kAtHundred[] = {"100.00", "50.00", "50.00", "50", "10", "90.00"};

class ProductChangeFiguresTest : public test::ProductsFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProductsFixture::SetUp());
        registerForms(RegisterProductsForms, {"FrmProductChange"});
        setLevel(QStringLiteral("Admin"));
    }

    static void putProduct(int pk, const char* const (&prices)[6]) {
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Products WHERE PK = ?"), {pk});
        CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, SellingPrice, "
                                  "SuppliersPrice, Profit, SuppliersDiscountRate, DiscountPercentage, "
                                  "OnlinePrice) VALUES (?, 'Acme', 'Rose 12', ?, ?, ?, ?, ?, ?)"),
                   {pk, QString::fromLatin1(prices[0]), QString::fromLatin1(prices[1]),
                    QString::fromLatin1(prices[2]), QString::fromLatin1(prices[3]),
                    QString::fromLatin1(prices[4]), QString::fromLatin1(prices[5])});
    }
    static QString prices(int pk) {
        QStringList out;
        for (const char* column : kPriceColumns)
            out << QString::fromLatin1(column) + QLatin1Char('=') + stored(pk, QString::fromLatin1(column));
        return out.join(QLatin1Char(','));
    }
    static QString pricesOf(const char* const (&values)[6]) {
        QStringList out;
        for (size_t i = 0; i < 6; ++i)
            out << QString::fromLatin1(kPriceColumns[i]) + QLatin1Char('=') + QString::fromLatin1(values[i]);
        return out.join(QLatin1Char(','));
    }

    // The changer as the main window opens it, shown and active.
    FrmProductChange& open() {
        main->ShowModeless(QStringLiteral("FrmProductChange"));
        settle();
        auto* form = dynamic_cast<FrmProductChange*>(ui::FindForm(QStringLiteral("FrmProductChange")));
        EXPECT_NE(form, nullptr);
        test::ShowActive(*main);
        return *form;
    }
    void toolbar(int button) {
        QTest::mouseClick(main->tbMenu->widgetForAction(main->tbMenu->Button(button)), Qt::LeftButton);
    }
    void checkAll() { toolbar(3); }
    void applyChange() { toolbar(6); }

    // The option chosen by keys in the option list, never passing over the compile, which opens
    // its own search.
    static void choose(FrmProductChange& form, ChangeOption option) {
        const int index = int(option);
        const int compile = int(ChangeOption::CompileStore);
        const int last = form.Combo2->count() - 1;
        form.Combo2->setFocus();
        QTest::keyClick(form.Combo2, index < compile ? Qt::Key_Home : Qt::Key_End);
        for (int i = index < compile ? 0 : last; i != index; i += index < compile ? 1 : -1)
            QTest::keyClick(form.Combo2, index < compile ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(form.Combo2->currentText(), ChangeOptionTexts().value(index));
        // the delete has no frame to show
        if (option != ChangeOption::MassDelete) {
            ASSERT_TRUE(form.OptionFrame(option) && !form.OptionFrame(option)->isHidden());
        }
    }
    // "Compile Online Store" chosen by keys from the end of the option list: its search of the
    // products in the store confirmed, every row ticked, and its note answered.
    void chooseCompile(FrmProductChange& form) {
        prompts().clear();
        ui::PushModalHandler([](QDialog& d) {
            auto& search = dynamic_cast<frmSearch&>(d);
            search.cmdOk_Click();
            return search.result();
        });
        prompts().answerMsg(vb::vbOK);
        form.Combo2->setFocus();
        QTest::keyClick(form.Combo2, Qt::Key_End);
        while (form.Combo2->currentIndex() > int(ChangeOption::CompileStore))
            QTest::keyClick(form.Combo2, Qt::Key_Up);
        EXPECT_EQ(ui::PendingModalHandlers(), 0);
        EXPECT_EQ(prompts().messages().value(0).left(40), "Now Click 'Apply Change' to compile your");
        prompts().clear();
    }
    // Another copy of the program on the same database file saving a change.
    static void otherCopySaves(const QString& sql) {
        db::Connection other;
        other.Open(DbPath);
        other.Execute(sql);
        other.Close();
    }
    // What was in the box replaced by keys, then the box left by Tab. (The window is a child of
    // the main window, whose menu has Ctrl+A.)
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
};

// Each hostile text typed into the box of each price option for one ticked product at 100.00:
// a refusal names the box (or the product and the price it would get) and quotes what was
// typed, no question is asked before it, and the row keeps every price; a figure that can be
// used is stored in its written form, and only then is the record said to be updated.
TEST_F(ProductChangeFiguresTest, EachPriceBoxIsCheckedAsTypedAndOnlyAStoredChangeIsReported) {
    struct Box {
        ChangeOption option;
        QLineEdit* FrmProductChange::*box;
        const char* caption;
    };
    const Box rate{ChangeOption::SupplierDiscountRate, &FrmProductChange::Text5,
                   "Change Suppliers Discount Rate"};
    const Box complete{ChangeOption::CompletePrices, &FrmProductChange::TxtSellingPrice, "Selling Price RRP"};
    const Box addSelling{ChangeOption::AddToPrice, &FrmProductChange::Text2, "Add to Selling Price"};
    const Box addSuppliers{ChangeOption::AddToPrice, &FrmProductChange::Text1, "Add to Suppliers Price"};
    const Box online{ChangeOption::OnlineDiscount, &FrmProductChange::txtAddPercentage,
                     "Change Discount Percentage (Online)"};
    const Box percentage{ChangeOption::PercentagePrice, &FrmProductChange::TxtAddPencentage,
                         "Enter Percentage Value"};
    struct Case {
        const Box& box;
        QString typed;
        Refused refused;
        const char* worked; // a worked price refused: "column=value"
        const char* stored[6];
    };
    const Case cases[] = {
        {rate, "abc", Refused::NotANumber, nullptr, {}},
        {rate, "inf", Refused::NotANumber, nullptr, {}},
        {rate, "1e13", Refused::RateRange, nullptr, {}},
        {rate, kNines, Refused::RateRange, nullptr, {}},
        {rate, "12abc", Refused::NotANumber, nullptr, {}},
        {rate, "", Refused::Empty, nullptr, {}},
        {rate, "-150", Refused::RateRange, nullptr, {}},
        {rate, "150", Refused::RateRange, nullptr, {}},
        {rate, "40", Refused::No, nullptr, {"100.00", "60.00", "40.00", "40", "10", "90.00"}},
        {rate, "  7.5  ", Refused::No, nullptr, {"100.00", "92.50", "7.50", "7.5", "10", "90.00"}},

        {complete, "inf", Refused::NotANumber, nullptr, {}},
        {complete, "abc", Refused::NotANumber, nullptr, {}},
        {complete, "12abc", Refused::NotANumber, nullptr, {}},
        {complete, "1e13", Refused::AmountRange, nullptr, {}},
        {complete, kNines, Refused::AmountRange, nullptr, {}},
        {complete, "", Refused::Empty, nullptr, {}},
        {complete, "-150", Refused::BelowZero, nullptr, {}},
        {complete, "150", Refused::No, nullptr, {"150.00", "75.00", "75.00", "50", "10", "135.00"}},

        {addSelling, "abc", Refused::NotANumber, nullptr, {}},
        {addSelling, "inf", Refused::NotANumber, nullptr, {}},
        {addSelling, "12abc", Refused::NotANumber, nullptr, {}},
        {addSelling, "1e13", Refused::SignedRange, nullptr, {}},
        {addSelling, kNines, Refused::SignedRange, nullptr, {}},
        {addSelling, "-150", Refused::No, "SellingPrice=-50.00", {}},
        {addSelling, "150", Refused::No, nullptr, {"250.00", "50.00", "50.00", "50", "10", "225.00"}},
        {addSelling, "", Refused::No, nullptr, {"100.00", "50.00", "50.00", "50", "10", "90.00"}},
        {addSuppliers, "-150", Refused::No, "SuppliersPrice=-100.00", {}},

        {online, "abc", Refused::NotANumber, nullptr, {}},
        {online, "inf", Refused::NotANumber, nullptr, {}},
        {online, "12abc", Refused::NotANumber, nullptr, {}},
        {online, "1e13", Refused::RateRange, nullptr, {}},
        {online, kNines, Refused::RateRange, nullptr, {}},
        {online, "", Refused::Empty, nullptr, {}},
        {online, "-150", Refused::RateRange, nullptr, {}},
        {online, "150", Refused::RateRange, nullptr, {}},
        {online, "15", Refused::No, nullptr, {"100.00", "50.00", "50.00", "50", "15", "85.00"}},

        {percentage, "abc", Refused::NotANumber, nullptr, {}},
        {percentage, "", Refused::Empty, nullptr, {}},
        {percentage, "-150", Refused::No, "SellingPrice=-50.00", {}},
        {percentage, "-10%", Refused::No, nullptr, {"90.00", "45.00", "45.00", "50", "10", "90.00"}},
    };
    putProduct(1, kAtHundred);
    FrmProductChange& form = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box.caption) + " " + c.typed.left(30).toStdString());
        putProduct(1, kAtHundred);
        QTest::mouseClick(form.Command1, Qt::LeftButton); // "&Go": the list read again
        choose(form, c.box.option);
        QLineEdit* box = form.*c.box.box;
        type(box, c.typed);
        checkAll();
        prompts().clear();
        const bool refused = c.refused != Refused::No || c.worked;
        if (refused) {
            if (c.worked)
                prompts().answerMsg(vb::vbYes);
            prompts().answerMsg(vb::vbOK);
            applyChange();
            QString expected = refusal(c.refused, QString::fromLatin1(c.box.caption), c.typed);
            if (c.worked) {
                const QStringList worked = QString::fromLatin1(c.worked).split(QLatin1Char('='));
                expected = productRefusal(1, worked[0], worked[1]);
            }
            const QStringList shown = c.worked ? QStringList{kNote, expected} : QStringList{expected};
            EXPECT_EQ(prompts().messages(), shown);
            EXPECT_EQ(prompts().shown().back().style & 0x70, vb::vbExclamation);
            EXPECT_EQ(prices(1), pricesOf(kAtHundred));
            if (!c.worked) {
                EXPECT_EQ(form.focusWidget(), box);
            }
            EXPECT_EQ(form.TickedKeys(), QList<int>{1}); // still ticked, to be put right
            continue;
        }
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        applyChange();
        // Adding nothing changes no product, and says so.
        const bool unchanged = pricesOf(c.stored) == pricesOf(kAtHundred);
        EXPECT_EQ(prompts().messages(),
                  (QStringList{kNote, unchanged ? QStringLiteral("No record has been changed.") : kUpdated}));
        EXPECT_EQ(prices(1), pricesOf(c.stored));
    }
}

// A listed price that is no figure is not counted as 0: the change is refused by the product and
// the column holding it, and neither that product nor one before it is changed.
TEST_F(ProductChangeFiguresTest, AListedPriceThatIsNoFigureRefusesTheChangeByItsProduct) {
    const struct {
        ChangeOption option;
        QLineEdit* FrmProductChange::*box;
        const char* typed;
        const char* column;
        const char* held;
        const char* refusal;
    } cases[] = {
        {ChangeOption::SupplierDiscountRate, &FrmProductChange::Text5, "40", "SellingPrice", "abc",
         "The amount in \"SellingPrice\" must be a number: \"abc\" cannot be used."},
        {ChangeOption::OnlineDiscount, &FrmProductChange::txtAddPercentage, "15", "SellingPrice", "1e400",
         "The amount in \"SellingPrice\" must be a number from 0 to 1,000,000,000,000.00: \"1e400\" cannot "
         "be "
         "used."},
        {ChangeOption::AddToPrice, &FrmProductChange::Text2, "10", "DiscountPercentage", "inf",
         "The rate in \"DiscountPercentage\" must be a number: \"inf\" cannot be used."},
        {ChangeOption::PercentagePrice, &FrmProductChange::TxtAddPencentage, "10", "SuppliersDiscountRate",
         "150",
         "The rate in \"SuppliersDiscountRate\" must be a number from 0 to 100: \"150\" cannot be used."},
    };
    putProduct(1, kAtHundred);
    FrmProductChange& form = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column + std::string(" ") + c.held);
        // The first product could be changed; the second holds what is no figure.
        putProduct(1, kAtHundred);
        putProduct(2, kAtHundred);
        const QString column = QString::fromLatin1(c.column);
        CN.Execute(QStringLiteral("UPDATE tbl_AR_Products SET %1 = ? WHERE PK = 2").arg(column),
                   {QString::fromLatin1(c.held)});
        const QString held = prices(2);
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        choose(form, c.option);
        type(form.*c.box, QString::fromLatin1(c.typed));
        checkAll();
        prompts().clear();
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        applyChange();
        EXPECT_EQ(prompts().messages(),
                  (QStringList{kNote, QStringLiteral("Product 2 cannot be changed.\r\n") +
                                          QString::fromLatin1(c.refusal) +
                                          QStringLiteral("\r\n\r\nNothing has been changed.")}));
        EXPECT_EQ(prices(1), pricesOf(kAtHundred));
        EXPECT_EQ(prices(2), held);
    }
}

// Another copy of the program saves 150.00 for a listed 100.00 before "+10" is applied: the
// user is asked, No keeps 150.00 and reads the list again, Yes adds 10 to what is stored now;
// a product nobody else changed is written with it.
TEST_F(ProductChangeFiguresTest, APriceAnotherCopySavedMeanwhileIsAskedAboutAndNeverOverwritten) {
    const QString question = QStringLiteral(
        "Some values of the listed products have been changed and saved by another user since the "
        "list was read:\r\n\r\nProduct 1: SellingPrice was \"100.00\", now \"150.00\"\r\n\r\n"
        "Apply the change to the products as they are now?\r\n(No re-loads the list and "
        "changes nothing.)");
    putProduct(1, kAtHundred);
    putProduct(2, kAtHundred);
    FrmProductChange& form = open();
    const auto addTen = [&] {
        choose(form, ChangeOption::AddToPrice);
        type(form.Text2, QStringLiteral("10"));
        checkAll();
        CN.Execute(QStringLiteral("UPDATE tbl_AR_Products SET SellingPrice = '150.00' WHERE PK = 1"));
        prompts().clear();
        prompts().answerMsg(vb::vbYes);
    };

    addTen();
    prompts().answerMsg(vb::vbNo);
    applyChange();
    EXPECT_EQ(prompts().messages(), (QStringList{kNote, question}));
    EXPECT_EQ(prompts().shown().back().style & 0x70, vb::vbQuestion);
    EXPECT_EQ(stored(1, QStringLiteral("SellingPrice")), "150.00");
    EXPECT_EQ(stored(2, QStringLiteral("SellingPrice")), "100.00");
    EXPECT_EQ(form.PageRows().value(0).values.value(QStringLiteral("SellingPrice")), "150.00");
    EXPECT_TRUE(form.TickedKeys().isEmpty());

    // Listed at 150.00 now; another copy goes back to 100.00 and then to 150.00 again meanwhile.
    CN.Execute(QStringLiteral("UPDATE tbl_AR_Products SET SellingPrice = '100.00' WHERE PK = 1"));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    addTen();
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    applyChange();
    EXPECT_EQ(prompts().messages(), (QStringList{kNote, question, kUpdated}));
    EXPECT_EQ(stored(1, QStringLiteral("SellingPrice")), "160.00");
    EXPECT_EQ(stored(1, QStringLiteral("OnlinePrice")), "144.00");
    EXPECT_EQ(stored(2, QStringLiteral("SellingPrice")), "110.00");
}

// A change that writes nothing (every ticked product has its own code already) is not reported
// as an update.
TEST_F(ProductChangeFiguresTest, AChangeThatWritesNothingSaysSo) {
    putProduct(1, kAtHundred);
    CN.Execute(QStringLiteral("UPDATE tbl_AR_Products SET YourCode = '0007' WHERE PK = 1"));
    FrmProductChange& form = open();
    choose(form, ChangeOption::AddYourCode);
    checkAll();
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    applyChange();
    EXPECT_EQ(prompts().messages(), (QStringList{kNote, QStringLiteral("No record has been changed.")}));
    EXPECT_EQ(stored(1, QStringLiteral("YourCode")), "0007");
}

// "Mass Delete Products" deletes a product only as the user saw it: another copy's rename or new
// price since the list was read is asked about, and No deletes nothing.
TEST_F(ProductChangeFiguresTest, AProductAnotherCopyChangedIsDeletedOnlyWhenAskedAbout) {
    const QString confirmDelete = QStringLiteral(
        "Are you sure you want to delete all the selected record?\r\n\r\nWARNING: You cannot undo this "
        "operation.");
    const auto question = [](const QString& values) {
        return QStringLiteral("Some values of the listed products have been changed and saved by another "
                              "user since the list was read:\r\n\r\n") +
               values +
               QStringLiteral("\r\n\r\nDelete the products as they are now?\r\n(No re-loads the list "
                              "and deletes nothing.)");
    };
    putProduct(1, kAtHundred);
    putProduct(2, kAtHundred);
    FrmProductChange& form = open();
    choose(form, ChangeOption::MassDelete);
    checkAll();
    otherCopySaves(QStringLiteral(
        "UPDATE tbl_AR_Products SET ProductNameCode = 'Lily 3', SellingPrice = '120.00' WHERE PK = 1"));
    prompts().clear();
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbNo);
    applyChange();
    const QString first =
        question(QStringLiteral("Product 1: ProductNameCode was \"Rose 12\", now \"Lily 3\"\r\n"
                                "Product 1: SellingPrice was \"100.00\", now \"120.00\""));
    EXPECT_EQ(prompts().messages(), (QStringList{kNote, confirmDelete, first}));
    EXPECT_EQ(stored(1, QStringLiteral("ProductNameCode")), "Lily 3");
    EXPECT_EQ(stored(2, QStringLiteral("ProductNameCode")), "Rose 12");
    EXPECT_EQ(form.PageRows().value(0).values.value(QStringLiteral("ProductNameCode")), "Lily 3");

    // Listed again; another copy renames the second meanwhile, and Yes deletes both as they are.
    checkAll();
    otherCopySaves(QStringLiteral("UPDATE tbl_AR_Products SET SName = 'Bolt' WHERE PK = 2"));
    prompts().clear();
    for (int answer : {vb::vbYes, vb::vbYes, vb::vbYes, vb::vbOK})
        prompts().answerMsg(answer);
    applyChange();
    EXPECT_EQ(
        prompts().messages(),
        (QStringList{kNote, confirmDelete,
                     question(QStringLiteral("Product 2: SName was \"Acme\", now \"Bolt\"")), kUpdated}));
    EXPECT_EQ(stored(1, QStringLiteral("PK")), "<no row>");
    EXPECT_EQ(stored(2, QStringLiteral("PK")), "<no row>");
}

// The real message boxes of "Mass Delete Products", answered as a user would: Yes clicked on
// the first `yes` of them, then Enter on the next, whose text goes into `asked` with theirs.
static void clickYesThenEnter(int yes, QStringList& asked) {
    test::WhenModal([yes, &asked](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        ASSERT_NE(box, nullptr);
        asked << box->text();
        if (yes == 0) {
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        clickYesThenEnter(yes - 1, asked);
    });
}

// Enter on a question of "Mass Delete Products" deletes nothing: not on the note, not on the
// warning, not on "Delete the products as they are now?" after another copy changed one.
TEST_F(ProductChangeFiguresTest, EnterOnADeleteQuestionDeletesNothing) {
    putProduct(1, kAtHundred);
    putProduct(2, kAtHundred);
    FrmProductChange& form = open();
    choose(form, ChangeOption::MassDelete);
    // The real message boxes while the test runs; the scripted ones back after it.
    struct RealPrompts {
        std::unique_ptr<ui::PromptBackend> scripted = ui::SetPromptBackend(nullptr);
        ~RealPrompts() { ui::SetPromptBackend(std::move(scripted)); }
    } real;
    const QStringList questions = {kNote,
                                   QStringLiteral("Are you sure you want to delete all the selected record?"),
                                   QStringLiteral("Delete the products as they are now?")};
    for (int yes = 0; yes < 3; ++yes) {
        SCOPED_TRACE(yes);
        checkAll();
        if (yes == 2) {
            otherCopySaves(QStringLiteral("UPDATE tbl_AR_Products SET SName = 'Bolt' WHERE PK = 2"));
        }
        QStringList asked;
        clickYesThenEnter(yes, asked);
        applyChange();
        ASSERT_EQ(asked.size(), yes + 1);
        EXPECT_TRUE(asked.last().contains(questions[yes])) << asked.last().toStdString();
        EXPECT_EQ(stored(1, QStringLiteral("PK")), "1");
        EXPECT_EQ(stored(2, QStringLiteral("PK")), "2");
    }
}

// The compile publishes what is stored: a price, category or store text another copy saved
// since the list was read is asked about and never written over; No writes no file.
TEST_F(ProductChangeFiguresTest, TheCompilePublishesAnotherCopysPriceAndKeepsItsCategory) {
    CN.Execute(QStringLiteral(
        "INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, SellingPrice, OnlinePrice, Category, "
        "InStoreOnline, StoreSingleMultiple, RandomNumberID, StoreAvailable, StoreTxtPriceDes, "
        "StoreLineDescription) VALUES (1, 'Acme', 'Rose 12', '10.00', '10.00', '', 'YES', 'single', "
        "'ABC1', 'advance', 'Each', 'Ours')"));
    const QString file = StoreFilePath(rt::AppPath());
    FrmProductChange& form = open();
    chooseCompile(form);
    otherCopySaves(QStringLiteral("UPDATE tbl_AR_Products SET OnlinePrice = '12.00', Category = 'Theirs', "
                                  "StoreLineDescription = 'Their text' WHERE PK = 1"));
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbNo);
    applyChange();
    ASSERT_EQ(prompts().messages().size(), 2);
    for (const char* value : {"Product 1: Category was \"\", now \"Theirs\"",
                              "Product 1: OnlinePrice was \"10.00\", now \"12.00\"",
                              "Product 1: StoreLineDescription was \"Ours\", now \"Their text\""})
        EXPECT_TRUE(prompts().messages()[1].contains(QString::fromUtf8(value))) << value;
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(stored(1, QStringLiteral("Category")), "Theirs");
    EXPECT_EQ(stored(1, QStringLiteral("CompletedLine")), "<null>");

    // Listed again; another copy sets 12.50 meanwhile, and Yes publishes it.
    chooseCompile(form);
    otherCopySaves(QStringLiteral("UPDATE tbl_AR_Products SET OnlinePrice = '12.50' WHERE PK = 1"));
    for (int answer : {vb::vbYes, vb::vbYes, vb::vbOK})
        prompts().answerMsg(answer);
    applyChange();
    EXPECT_EQ(prompts().messages().last(),
              "Store Record has been successfully Compiled. Please upload to your server.");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(written.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 2);
    const QStringList fields = lines[1].split(QLatin1Char('|'));
    ASSERT_EQ(fields.size(), 14) << lines[1].toStdString();
    EXPECT_EQ(fields[0], "Theirs");
    EXPECT_EQ(fields[5], "12.50");
    EXPECT_EQ(fields[6], "10.00");
    EXPECT_EQ(fields[11], "Their text");
    EXPECT_EQ(stored(1, QStringLiteral("Category")), "Theirs");
    EXPECT_EQ(stored(1, QStringLiteral("OnlinePrice")), "12.50");
    EXPECT_EQ(stored(1, QStringLiteral("CompletedLine")), lines[1]);
}

// "Add to the Price" on a product without an online discount works the online price at 0 % and
// stores that 0, so that the product editor shows the rate the price was worked at.
TEST_F(ProductChangeFiguresTest, AddingToAPriceWithoutAnOnlineDiscountStoresItsZero) {
    const char* const noDiscount[] = {"100.00", "50.00", "50.00", "50", "", "100.00"};
    putProduct(1, noDiscount);
    FrmProductChange& form = open();
    choose(form, ChangeOption::AddToPrice);
    type(form.Text2, QStringLiteral("10"));
    checkAll();
    prompts().clear();
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    applyChange();
    EXPECT_EQ(prompts().messages(), (QStringList{kNote, kUpdated}));
    EXPECT_EQ(stored(1, QStringLiteral("DiscountPercentage")), "0");
    EXPECT_EQ(stored(1, QStringLiteral("OnlinePrice")), "110.00");
    FrmProductsEA editor;
    editor.State = 1;
    editor.PK = 1;
    ASSERT_TRUE(editor.Form_Load());
    EXPECT_EQ(editor.txtFields[5]->text(), "0");
}

// A database busy with another copy's save is said to be busy, whatever the option; the
// refused-delete box is for a delete the database refuses.
TEST_F(ProductChangeFiguresTest, ABusyDatabaseIsSaidToBeBusyAndNothingChanges) {
    putProduct(1, kAtHundred);
    FrmProductChange& form = open();
    for (const ChangeOption option : {ChangeOption::SName, ChangeOption::MassDelete}) {
        SCOPED_TRACE(ChangeOptionTexts().value(int(option)).toStdString());
        choose(form, option);
        if (option == ChangeOption::SName)
            type(form.Text4, QStringLiteral("Bolt"));
        checkAll();
        prompts().clear();
        prompts().answerMsg(vb::vbYes);
        if (option == ChangeOption::MassDelete)
            prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        {
            const test::HeldWriteLock lock(DbPath);
            applyChange();
        }
        EXPECT_EQ(prompts().messages().last(), msg::kDatabaseBusy);
        EXPECT_EQ(stored(1, QStringLiteral("SName")), "Acme");
        QTest::mouseClick(form.Command1, Qt::LeftButton);
    }
}

} // namespace

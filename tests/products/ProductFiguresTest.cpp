// Figures typed with real keys into the product editor's boxes and committed as a user does: by
// Tab and a click on "Save", or by Enter where Enter saves. The selling price is checked as typed
// before the box is reformatted, a refusal names the box and quotes what was typed, and only a
// price that can be used is stored, to the penny; Width and PRepeat are texts, kept as typed.
#include "core/model/EditorMessages.h"
#include "products/FrmProductsEA.h"
#include "tests/products/ProductsFixture.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kRefresh = QStringLiteral("Do you want to Refresh Records?");
const QString kNines = QString(400, QLatin1Char('9'));

enum class Refused { No, NotANumber, BelowZero, Range };

QString refusal(Refused how, const QString& caption, const QString& text) {
    const QString quoted = text.size() <= 24 ? text : text.left(21) + QStringLiteral("...");
    switch (how) {
    case Refused::No:
        return QString();
    case Refused::NotANumber:
        return QStringLiteral("The amount in \"%1\" must be a number: \"%2\" cannot be used.")
            .arg(caption, quoted);
    case Refused::BelowZero:
        return QStringLiteral("The amount in \"%1\" must be a number of 0 or more: \"%2\" cannot be used.")
            .arg(caption, quoted);
    case Refused::Range:
        return QStringLiteral("The amount in \"%1\" must be a number from 0 to "
                              "1,000,000,000,000.00: \"%2\" cannot be used.")
            .arg(caption, quoted);
    }
    return QString();
}

class ProductFiguresTest : public test::ProductsFixture {
protected:
    static std::unique_ptr<FrmProductsEA> shownEditor() {
        auto e = std::make_unique<FrmProductsEA>();
        EXPECT_TRUE(e->Form_Load());
        test::ShowActive(*e);
        return e;
    }
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    void expectShown(const std::function<void()>& act, const QStringList& expected, int answer = vb::vbOK) {
        prompts().clear();
        for (int i = 0; i < expected.size(); ++i)
            prompts().answerMsg(i == 0 ? answer : vb::vbNo);
        act();
        EXPECT_EQ(messages(), expected);
    }
};

// Each text typed into Width, PRepeat or Selling Price of a new product: a selling price that
// cannot be used (no number, below 0, past the limit) is refused by the box's name when the box
// is left and again by "Save", stays as typed, and nothing is saved; every other price is saved
// as money, and Width and PRepeat take whatever was typed.
TEST_F(ProductFiguresTest, EachFigureIsCheckedAsTypedBeforeTheBoxIsFormatted) {
    const struct {
        int entry;
        const char* caption;
        bool enterSaves;
    } boxes[] = {{3, "Width (cm)", true}, {4, "PRepeat (cm)", true}, {8, "Selling Price", false}};
    const struct {
        QString typed;
        Refused refused;
        const char* asMoney; // the selling price as shown and stored
    } figures[] = {
        {"inf", Refused::NotANumber, ""},
        {"nan", Refused::NotANumber, ""},
        {"1e400", Refused::Range, ""},
        {"1e308", Refused::Range, ""},
        {kNines, Refused::Range, ""},
        {"1e12", Refused::No, "1,000,000,000,000.00"},
        {"1,0,0", Refused::NotANumber, ""},
        {"abc", Refused::NotANumber, ""},
        {"12abc", Refused::NotANumber, ""},
        {"0x10", Refused::NotANumber, ""},
        {"-1", Refused::BelowZero, ""},
        {"1,000", Refused::No, "1,000.00"},
        {"1,250.50", Refused::No, "1,250.50"},
        {"0.10", Refused::No, "0.10"},
        {"0", Refused::No, "0.00"},
        {"137cm", Refused::NotANumber, ""},
    };
    const QString columns[] = {{}, {}, {}, "Width", "PRepeat", {}, {}, {}, "SellingPrice"};
    for (const auto& b : boxes) {
        for (const bool enter : {false, true}) {
            if (enter && !b.enterSaves)
                continue;
            for (const auto& f : figures) {
                SCOPED_TRACE(std::string(b.caption) + (enter ? " Enter " : " Tab ") +
                             f.typed.left(30).toStdString());
                auto e = shownEditor();
                const int pk = e->PK;
                QLineEdit* box = e->txtEntry[size_t(b.entry)];
                type(e->txtEntry[1], QStringLiteral("Rose 12"));
                type(box, f.typed);
                const QString held = box->text(); // the box may take fewer characters than were typed
                const bool price = b.entry == 8;
                const QString refused =
                    price ? refusal(f.refused, QString::fromLatin1(b.caption), held) : QString();
                const QStringList once = refused.isEmpty() ? QStringList() : QStringList{refused};
                const QStringList saving =
                    refused.isEmpty() ? QStringList{msg::kNewSaved, msg::kAddAnother, kRefresh} : once;
                if (enter) {
                    expectShown([] { press(Qt::Key_Return); }, saving);
                } else {
                    expectShown([] { press(Qt::Key_Tab); }, once);
                    const bool money = b.entry == 8 && refused.isEmpty();
                    EXPECT_EQ(box->text(), money ? QString::fromLatin1(f.asMoney) : held);
                    expectShown([&] { QTest::mouseClick(e->cmdSave, Qt::LeftButton); }, saving);
                }
                if (!refused.isEmpty()) {
                    EXPECT_EQ(box->text(), held);
                    EXPECT_EQ(e->focusWidget(), box);
                    EXPECT_EQ(stored(pk, "PK"), "<no row>");
                    continue;
                }
                const QString column = columns[b.entry];
                EXPECT_EQ(stored(pk, column), price ? QString::fromLatin1(f.asMoney) : held);
            }
        }
    }
}

// A figure that cannot be used, typed into a box and left for the window's own Cancel, is not
// refused on leaving: the editor asks about the change and closes without a word about it.
TEST_F(ProductFiguresTest, CancelOverARefusedFigureOnlyAsksAboutTheChange) {
    const int entries[] = {3, 4, 8};
    for (const int entry : entries) {
        SCOPED_TRACE(entry);
        auto e = shownEditor();
        const int pk = e->PK;
        type(e->txtEntry[size_t(entry)], QStringLiteral("abc"));
        expectShown([&] { QTest::mouseClick(e->cmdCancel, Qt::LeftButton); },
                    {QStringLiteral("Information has been changed. Do you wish to Save?")}, vb::vbNo);
        EXPECT_FALSE(e->isVisible());
        EXPECT_EQ(stored(pk, "PK"), "<no row>");
    }
}

// The editor opens with the focus in its first box, the supplier, not on its tabs; that focus
// is the editor's, not the user's, so Cancel straight away asks nothing. A name typed asks.
TEST_F(ProductFiguresTest, TheEditorOpensInItsFirstBoxAndCancelAsksOnlyAfterTyping) {
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "untouched");
        auto e = shownEditor();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(e->nsdSuppliers->isAncestorOf(focus)) << focus->objectName().toStdString();
        if (typed)
            type(e->txtEntry[1], QStringLiteral("Rose"));
        expectShown([&] { QTest::mouseClick(e->cmdCancel, Qt::LeftButton); },
                    typed ? QStringList{QStringLiteral("Information has been changed. Do you wish to Save?")}
                          : QStringList{},
                    vb::vbNo);
        EXPECT_FALSE(e->isVisible());
    }
}

// "Add another" starts the next product in the first box too, the boxes reset or kept.
TEST_F(ProductFiguresTest, AddAnotherStartsTheNextProductInTheFirstBox) {
    for (const int reset : {vb::vbYes, vb::vbNo}) {
        SCOPED_TRACE(reset == vb::vbYes ? "reset" : "kept");
        auto e = shownEditor();
        type(e->txtEntry[1], QStringLiteral("Rose"));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(reset);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        EXPECT_EQ(messages(),
                  QStringList({msg::kNewSaved, msg::kAddAnother, QStringLiteral("Reset All Fields?")}));
        ASSERT_TRUE(e->isVisible());
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(e->nsdSuppliers->isAncestorOf(focus)) << focus->objectName().toStdString();
        e->hide();
    }
}

// A stored selling price that is no figure is shown as stored and refused by "Selling Price" on
// saving, and the row keeps it and the change; once a price is typed over it the product saves.
// A hidden figure stored as no figure is kept as stored by that save.
TEST_F(ProductFiguresTest, AStoredSellingPriceThatIsNoFigureIsShownRefusedAndKept) {
    const struct {
        const char* stored;
        Refused refused;
    } cases[] = {{"abc", Refused::NotANumber},
                 {"1e400", Refused::Range},
                 {"-1", Refused::BelowZero},
                 {"inf", Refused::NotANumber}};
    int pk = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        addProduct(++pk, "Acme", "Rose 12", "R1", QString::fromLatin1(c.stored), "as stored");
        CN.Execute(QStringLiteral("UPDATE tbl_AR_Products SET QtyOnOrder = '1,0,0' WHERE PK = ?"), {pk});
        FrmProductsEA e;
        e.State = 1;
        e.PK = pk;
        ASSERT_TRUE(e.Form_Load());
        test::ShowActive(e);
        EXPECT_EQ(e.txtEntry[8]->text(), c.stored);
        type(e.TxtDescription, QStringLiteral("changed"));
        expectShown([&] { QTest::mouseClick(e.cmdSave, Qt::LeftButton); },
                    {refusal(c.refused, QStringLiteral("Selling Price"), QString::fromLatin1(c.stored))});
        EXPECT_EQ(e.focusWidget(), e.txtEntry[8]);
        EXPECT_EQ(stored(pk, "SellingPrice"), c.stored);
        EXPECT_EQ(stored(pk, "Description"), "as stored");

        type(e.txtEntry[8], QStringLiteral("12.5"));
        expectShown([&] { QTest::mouseClick(e.cmdSave, Qt::LeftButton); }, {msg::kChangesSaved, kRefresh});
        EXPECT_EQ(stored(pk, "SellingPrice"), "12.50");
        EXPECT_EQ(stored(pk, "Description"), "changed");
        EXPECT_EQ(stored(pk, "QtyOnOrder"), "1,0,0");
    }
}

// An online price stored as no figure (past the largest amount) on a product with no selling
// price to work it from is shown as stored, never spelled out in hundreds of digits, and a save
// of another box keeps it as stored.
TEST_F(ProductFiguresTest, AStoredOnlinePriceThatIsNoFigureIsShownShortAndKept) {
    for (const char* online : {"1e300", "inf", "abc"}) {
        SCOPED_TRACE(online);
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Products"));
        addProduct(30, "Acme", "Rose 12", "R1", QString(), "as stored");
        CN.Execute(QStringLiteral("UPDATE tbl_AR_Products SET OnlinePrice = ? WHERE PK = 30"),
                   {QString::fromLatin1(online)});
        FrmProductsEA e;
        e.State = 1;
        e.PK = 30;
        ASSERT_TRUE(e.Form_Load());
        test::ShowActive(e);
        EXPECT_EQ(e.txtFields[6]->text(), online);
        type(e.TxtDescription, QStringLiteral("changed"));
        expectShown([&] { QTest::mouseClick(e.cmdSave, Qt::LeftButton); }, {msg::kChangesSaved, kRefresh});
        EXPECT_EQ(stored(30, "OnlinePrice || '|' || Description"), QString::fromLatin1(online) + "|changed");
    }
}

} // namespace

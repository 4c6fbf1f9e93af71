// Keyboard use of the built windows: Tab follows the layout (top to bottom, then left
// to right, group by group), boxes of several lines pass Tab on, a window opens with the
// focus in its first box the user can change; and editors and search dialogs run through
// their real modal loop, where Enter presses the default button and Esc cancels.
#include "tests/support/Keyboard.h"
#include "tests/support/CustomerTest.h"
#include "tests/support/UnsavedWork.h"

#include "core/data/frmFind.h"
#include "core/data/frmSearch.h"
#include "core/frmHelpFiles.h"
#include "jobs/frmCustomer.h"
#include "jobs/frmCustomerAE.h"
#include "jobs/frmCustomerWB.h"
#include "jobs/frmNCustomer.h"
#include "jobs/frmStatus.h"
#include "jobs/frmStatusAE.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

class KeyboardTest : public test::CustomerTest {
protected:
    // The next modal window runs its own loop; `keys` types into it as the user would.
    static void typeInto(std::function<void(QWidget&)> keys) {
        ui::PushModalHandler([keys](QDialog& d) {
            test::WhenModal(keys);
            return d.exec();
        });
    }
    // Types `text` into the box with the focus, then presses `key` there.
    static void type(const QString& text, Qt::Key key) {
        if (!text.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    static QString focused(const QWidget& window) {
        return test::ControlName(QApplication::focusWidget(), &window);
    }
};

struct Window {
    const char* name;
    std::function<QWidget*()> make;
    QStringList chain; // from the control focused on opening, one Tab at a time
};

} // namespace

TEST_F(KeyboardTest, EveryWindowTabsInLayoutOrderFromItsFirstBox) {
    start();
    const QStringList list = {"lvList"}; // an empty list: the paging buttons are disabled
    const Window windows[] = {
        {"frmCustomerAE",
         [] {
             auto* w = new frmCustomerAE;
             w->Form_Load();
             return w;
         },
         {"Combo1",       "txtEntry(2)",  "TxtHouseNo",  "txtEntry(4)",  "txtEntry(5)", "txtEntry(6)",
          "txtEntry(7)",  "txtEntry(8)",  "txtEntry(9)", "txtEntry(10)", "cmdEmail",    "txtEntry(11)",
          "txtEntry(12)", "txtEntry(13)", "DelHouseNo",  "DelAddress1",  "DelAddress2", "DelAddress3",
          "DelPostCode",  "cmdDelSame",   "cmdSave",     "cmdCancel"}}, // history: disabled for a new one
        {"frmStatusAE",
         [] {
             auto* w = new frmStatusAE;
             w->State = 1;
             w->Form_Load();
             return w;
         },
         {"txtEntry(0)", "txtEntry(1)", "cmdUsrHistory", "cmdSave", "cmdCancel"}},
        {"frmSearch",
         [] {
             auto* w = new frmSearch;
             w->Form_Load();
             return w;
         },
         {"cmbFields", "cmbOperation(0)", "txtFilter(0)", "cmdOk", "cmdCancel"}},
        {"frmFind", [] { return new frmFind; }, {"txtEntry", "cmdOk", "cmdCancel"}},
        {"frmHelpFiles",
         [] { return new frmHelpFiles; },
         {"Command1(0)", "Command1(1)", "Command1(2)", "Command1(3)", "Command1(4)", "Command1(5)",
          "Command1(6)", "Command1(8)", "Command1(9)", "Command1(10)", "Command1(11)", "Command1(12)",
          "RichTextBox2"}},
        {"frmCustomer", [] { return new frmCustomer; }, list},
        {"frmNCustomer", [] { return new frmNCustomer; }, list},
        {"frmCustomerWB", [] { return new frmCustomerWB; }, {"lvList", "Text1"}},
        {"frmStatus", [] { return new frmStatus; }, list},
    };
    for (const Window& w : windows) {
        std::unique_ptr<QWidget> window(w.make());
        EXPECT_EQ(test::TabChain(*window), w.chain) << w.name;
        window->hide();
    }
}

TEST_F(KeyboardTest, ACustomerTypedInLayoutOrderIsSavedByEnterAndEscapeCancels) {
    start();
    setNextCustomerNumber(7);
    main->mnuManageCustomers_Click();
    auto* list = qobject_cast<frmCustomer*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);

    // Title, Name, House No, Address1, ... : one Tab between each, Remarks passing Tab on.
    typeInto([](QWidget& editor) {
        EXPECT_EQ(focused(editor), "Combo1");
        for (const char* text : {"Dr", "Ann Smith", "12a", "High Street", "", "", "AB1 2CD", "", "", "", "",
                                 "", "", "a remark", "7"})
            type(QString::fromLatin1(text), Qt::Key_Tab);
        EXPECT_EQ(focused(editor), "DelAddress1");
        type(QStringLiteral("Mill Lane"), Qt::Key_Return);
    });
    prompts().answerMsg(vb::vbOK);
    list->CommandPass(QStringLiteral("New"));
    EXPECT_EQ(prompts().messages(), QStringList{"New record has been successfully saved."});
    EXPECT_EQ(stored(7,
                     "Title || '|' || Name || '|' || HouseNo || '|' || Address1 || '|' || PostCode || '|' || "
                     "Memo || '|' || DelHouseNo || '|' || DelAddress1"),
              "Dr|Ann Smith|12a|High Street|AB1 2CD|a remark|7|Mill Lane");

    // Enter in the contact person box does not save; Esc asks before it leaves without saving.
    typeInto([](QWidget& editor) {
        for (int i = 0; i < 7; ++i)
            type(QString(), Qt::Key_Tab);
        EXPECT_EQ(focused(editor), "txtEntry(8)");
        type(QStringLiteral("Bob"), Qt::Key_Return);
        EXPECT_TRUE(editor.isVisible());
        type(QString(), Qt::Key_Escape);
    });
    prompts().clear();
    prompts().answerMsg(vb::vbYes);
    list->CommandPass(QStringLiteral("New"));
    EXPECT_EQ(prompts().messages(), QStringList{test::kLoseTypedWork});
    EXPECT_EQ(stored(8, "Name"), "<no row>");

    // Enter on a focused button presses that button, not "Save".
    typeInto([](QWidget& editor) {
        type(QStringLiteral("Mr"), Qt::Key_Tab);
        type(QStringLiteral("Carl"), Qt::Key_Tab);
        auto* cancel = editor.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        cancel->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), cancel);
        type(QString(), Qt::Key_Return);
    });
    prompts().clear();
    list->CommandPass(QStringLiteral("New"));
    EXPECT_EQ(prompts().messages(), QStringList()) << "Cancel asks nothing";
    EXPECT_EQ(stored(9, "Name"), "<no row>");
}

// Esc and the close box of the customer and status editors.
TEST_F(KeyboardTest, EditorsAskBeforeEscOrTheCloseBoxLoseWhatWasTyped) {
    start();
    addCustomer(3, QStringLiteral("Able"));
    const auto customer = [](int state, int pk) {
        return [state, pk] {
            auto e = std::make_unique<frmCustomerAE>();
            e->State = state;
            e->PK = pk;
            e->Form_Load();
            return std::unique_ptr<QDialog>(std::move(e));
        };
    };
    const test::TypedWorkWindow windows[] = {
        {"new customer", customer(0, 0),
         [](QDialog& d) { return static_cast<frmCustomerAE&>(d).txtEntry[2]; }},
        {"customer", customer(1, 3), [](QDialog& d) { return static_cast<frmCustomerAE&>(d).txtEntry13; }},
        {"new status", test::Loaded<frmStatusAE>(),
         [](QDialog& d) { return static_cast<frmStatusAE&>(d).txtEntry[0]; }},
    };
    for (const test::TypedWorkWindow& w : windows)
        test::ExpectAsksBeforeLosingTypedWork(w, prompts());
    EXPECT_EQ(stored(3, "Name || '|' || IFNULL(Memo, '')"), "Able|");
}

TEST_F(KeyboardTest, TheSearchDialogSearchesOnEnterAndEscapeLeavesTheListAsItWas) {
    start();
    addCustomer(1, QStringLiteral("Able"));
    addCustomer(2, QStringLiteral("Baker"));
    main->mnuManageCustomers_Click();
    auto* list = qobject_cast<frmCustomer*>(main->ActiveChild());
    ASSERT_NE(list, nullptr);
    const auto names = [list] {
        QStringList out;
        for (int i = 1; i <= list->lvList->ListItems().Count(); ++i)
            out << list->lvList->ListItems().Item(i)->SubItems(2); // the name
        return out;
    };

    // The field box first, then the operation ("contains"), then the value.
    typeInto([](QWidget& search) {
        EXPECT_EQ(focused(search), "cmbFields");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Name"), Qt::Key_Tab);
        type(QString(), Qt::Key_Tab);
        EXPECT_EQ(focused(search), "txtFilter(0)");
        type(QStringLiteral("ake"), Qt::Key_Return);
    });
    list->CommandPass(QStringLiteral("Search"));
    EXPECT_EQ(names(), QStringList{"Baker"});

    typeInto([](QWidget&) { type(QStringLiteral("zzz"), Qt::Key_Escape); });
    list->CommandPass(QStringLiteral("Search"));
    EXPECT_EQ(names(), QStringList{"Baker"});
}

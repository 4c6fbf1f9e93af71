// The log-in window, the user list and the user editor, on the main database with the
// main window started.
#include "core/AdminRights.h"
#include "core/data/ModificationHistory.h"
#include "core/frmBusinessInfo.h"
#include "core/frmLogin.h"
#include "core/frmUserMaster.h"
#include "core/frmUserRec.h"
#include "core/frmUserRecAE.h"
#include "core/model/EditorMessages.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusBar.h"
#include "tests/core/UsersFixture.h"
#include "tests/support/Keyboard.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/UnsavedWork.h"
#include "tests/support/WhileAsked.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

using test::UsersFixture;

// The one refusal text the log-in window gives for a wrong password, an unknown name and a name in
// the wrong case alike, so each test compares the prompt against this single string.
const QString kInvalid = QStringLiteral("Invalid password.Please try again!");
// Each log-out asks this first. Counting it in prompts().messages() proves that nothing else was
// shown between log-outs.
const QString kLogOutQuestion = QStringLiteral("Are you sure you want to log out?");

// Log-in window tests. Each runs on a freshly started main window, with accounts added per test
// through the fixture's addUser helpers.
class LoginTest : public UsersFixture {
protected:
    void SetUp() override {
        UsersFixture::SetUp();
        // start() brings up the main window, which asks for a name on the way.
        start();
        // Clearing here means prompts().shown() and messages() hold only what the test itself
        // causes, so positional checks such as shown()[1] line up with the test's own steps.
        prompts().clear(); // the name asked at start
    }

    // Fills the log-in window and presses "Log-in"; the window's result.
    static int logIn(frmLogin& f, int pk, const QString& password) {
        // The window is never shown here, so its load is run by hand. The tests below show that
        // after it the name list holds the stored accounts.
        f.Form_Load();
        // The account is chosen through its key in the bound column, not by typed text, so the
        // rules for typed names and their case play no part in this helper.
        f.dcUser->SetBoundText(QString::number(pk));
        f.txtPass->setText(password);
        f.cmdLog_Click();
        // 0 while the window stays open after a refusal, and QDialog::Accepted after a successful
        // log-in, as the tests below check.
        return f.result();
    }

    // The log-out command with its question answered Yes; `act` works the log-in window.
    void logOutAndIn(std::function<int(frmLogin&)> act) {
        // The Yes is queued before the command runs, because the log-out question comes up inside
        // mnuLogOut_Click.
        prompts().answerMsg(vb::vbYes);
        // Registers a handler for the next modal frmLogin. The handler works the window through
        // `act`, and the int it returns is taken as that window's result.
        onModal<frmLogin>(QStringLiteral("frmLogin"), std::move(act));
        // Runs the whole sequence: the question, the log-out, then the log-in window handled
        // above.
        main->mnuLogOut_Click();
    }
};

// With a field empty, pressing Log-in neither asks nor logs in. No prompt appears, the window
// stays open with result 0, and CurrentUser.PK stays 0.
TEST_F(LoginTest, EmptyFieldsOnlyMoveTheFocus) {
    addUser(QStringLiteral("ann"), QStringLiteral("pw"));
    frmLogin f;
    f.Form_Load();
    // First press with both boxes empty. ListCount still reading 1 shows that the load filled the
    // list and the press did not clear it.
    f.cmdLog_Click();
    EXPECT_EQ(f.dcUser->ListCount(), 1);
    // Second press with only the name filled: still no message, because an empty password only
    // moves the focus.
    f.dcUser->SetText(QStringLiteral("ann"));
    f.cmdLog_Click();
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(CurrentUser.PK, 0);
}

// The same window refuses three pairs with one exclamation prompt each, then accepts the right key
// and password.
TEST_F(LoginTest, WrongPasswordUnknownNameAndCaseAreRefused) {
    const int ann = addUser(QStringLiteral("ann"), QStringLiteral("Pelmet"));
    frmLogin f;
    f.Form_Load();
    const struct {
        const char* name; // chosen by its text
        const char* password;
    } cases[] = {{"ann", "pelmet"}, {"ann", "Pelmet "}, {"nobody", "Pelmet"}};
    for (const auto& c : cases) {
        f.dcUser->SetText(QString::fromLatin1(c.name));
        f.txtPass->setText(QString::fromLatin1(c.password));
        // Each refusal shows exactly one message box, so one OK is queued per round.
        prompts().answerMsg(vb::vbOK);
        f.cmdLog_Click();
        ASSERT_FALSE(prompts().shown().empty());
        EXPECT_EQ(prompts().shown().back().prompt, kInvalid) << c.name;
        EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
        EXPECT_EQ(f.result(), 0);
        EXPECT_EQ(CurrentUser.PK, 0);
    }
    // Panel 3 shows the logged-in user's name. Refusals leave the name the fixture started with.
    EXPECT_EQ(main->StatusBar1->PanelText(3), QStringLiteral("Tester")); // untouched
    // Three refusals stay below kTriesBeforePause, so the button is still enabled and the right
    // pair is accepted by the same window.
    f.dcUser->SetBoundText(QString::number(ann));
    f.txtPass->setText(QStringLiteral("Pelmet"));
    f.cmdLog_Click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
}

// Names match with their case. "sam" and "Sam" are two accounts, each with its own password, and
// "ADMIN" or "Admin" never reaches "admin".
TEST_F(LoginTest, TheNameMatchesWithItsCase) {
    addUser(QStringLiteral("admin"), QStringLiteral("Root"), true);
    const int upper = addUser(QStringLiteral("Sam"), QStringLiteral("one"));
    const int lower = addEarlierUser(QStringLiteral("sam"), QStringLiteral("two"));
    // pk 0 means refused. For example, {"sam", "one", 0}: "sam"'s password is "two", so Sam's
    // password typed under "sam" is refused.
    const struct {
        const char* typed;
        const char* password;
        int pk; // logged in as, 0 refused
    } cases[] = {{"ADMIN", "Root", 0},  {"Admin", "Root", 0}, {"sam", "two", lower}, {"sam", "one", 0},
                 {"Sam", "one", upper}, {"Sam", "two", 0},    {"SAM", "one", 0}};
    for (const auto& c : cases) {
        // Reset each round, so a key left by an earlier successful case cannot make a refused case
        // look logged in.
        CurrentUser = {};
        frmLogin f;
        f.Form_Load();
        f.dcUser->SetText(QString::fromLatin1(c.typed));
        f.txtPass->setText(QString::fromLatin1(c.password));
        // Only a refusal shows a message box, so an OK is queued only for those cases.
        if (c.pk == 0)
            prompts().answerMsg(vb::vbOK);
        f.cmdLog_Click();
        EXPECT_EQ(CurrentUser.PK, c.pk) << c.typed << " " << c.password;
        EXPECT_EQ(f.result(), c.pk == 0 ? 0 : int(QDialog::Accepted)) << c.typed << " " << c.password;
        if (c.pk == 0)
            EXPECT_EQ(prompts().shown().back().prompt, kInvalid) << c.typed << " " << c.password;
        else
            EXPECT_EQ(CurrentUser.Name, QString::fromLatin1(c.typed));
    }
}

// The name as typed at the keyboard keeps its case when Tab or Enter leaves the box: the
// list's "Sam" does not stand in for a typed "sam".
TEST_F(LoginTest, ATypedNameKeepsItsCaseAtTheKeyboard) {
    struct Case {
        const char* name;
        // Only when this is set does a lower-case "sam" account exist, so a typed "sam" has an
        // exact match.
        bool lowerAccount; // "sam" exists beside "Sam"
        const char* typed;
        Qt::Key leave; // the key that leaves the name box
        const char* password;
        const char* account; // logged in as; "" refused
    };
    const Case cases[] = {
        {"sam, Tab, Sam's password", false, "sam", Qt::Key_Tab, "one", ""},
        {"sam, Enter, Sam's password", false, "sam", Qt::Key_Return, "one", ""},
        {"sam beside Sam, Tab", true, "sam", Qt::Key_Tab, "two", "sam"},
        {"sam beside Sam, Enter", true, "sam", Qt::Key_Return, "two", "sam"},
        {"Sam, Tab", true, "Sam", Qt::Key_Tab, "one", "Sam"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is emptied each round, so the accounts are exactly the ones the case names:
        // "Sam" alone, or "Sam" with "sam".
        CN.Execute(QStringLiteral("DELETE FROM tbl_SM_Users"));
        addUser(QStringLiteral("Sam"), QStringLiteral("one"));
        if (c.lowerAccount)
            addEarlierUser(QStringLiteral("sam"), QStringLiteral("two"));
        CurrentUser = {};
        frmLogin f;
        // Key events reach the focus widget only in an active window, so the window is shown and
        // activated before typing.
        f.show();
        QApplication::setActiveWindow(&f);
        f.dcUser->setFocus();
        // The keys go to whatever widget inside the combo holds the focus, which is where a user's
        // typing would land.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        QTest::keyClick(QApplication::focusWidget(), c.leave);
        // After Tab or Return the text is still what was typed. For example, "sam" stays "sam"
        // even though the list holds only "Sam", so no list entry replaced it.
        EXPECT_EQ(f.dcUser->Text(), QString::fromLatin1(c.typed));
        f.txtPass->setFocus();
        QTest::keyClicks(f.txtPass, QString::fromLatin1(c.password));
        // An empty account string means a refusal with one message box, so only then is an OK
        // queued.
        if (!*c.account)
            prompts().answerMsg(vb::vbOK);
        // Return in the password box presses Log-in, the same path a user takes.
        QTest::keyClick(f.txtPass, Qt::Key_Return);
        EXPECT_EQ(CurrentUser.Name, QString::fromLatin1(c.account));
        // A successful log-in shows nothing, and a refusal shows exactly the one invalid-password
        // message.
        EXPECT_EQ(prompts().messages(), *c.account ? QStringList() : QStringList{kInvalid});
        prompts().clear();
        f.hide();
    }
}

// Showing the window runs its own load, so ListCount is 1 without calling Form_Load. After a
// refusal the wrong password is left selected, so the next typing replaces it. The user list
// likewise loads itself when shown.
TEST_F(LoginTest, ShownWindowsLoadThemselvesAndARefusalSelectsThePassword) {
    const int ann = addUser(QStringLiteral("ann"), QStringLiteral("right"));
    frmLogin f;
    f.show();
    EXPECT_EQ(f.dcUser->ListCount(), 1);
    f.dcUser->SetBoundText(QString::number(ann));
    f.txtPass->setText(QStringLiteral("wrong"));
    prompts().answerMsg(vb::vbOK);
    f.cmdLog_Click();
    EXPECT_EQ(f.txtPass->selectedText(), QStringLiteral("wrong"));
    f.hide();
    frmUserRec list;
    list.show();
    EXPECT_EQ(list.lvList->ListItems().Count(), 1);
    list.hide();
}

TEST_F(LoginTest, FiveWrongPasswordsPauseTheLogIn) {
    const int ann = addUser(QStringLiteral("ann"), QStringLiteral("right"));
    frmLogin f;
    f.Form_Load();
    f.dcUser->SetBoundText(QString::number(ann));
    f.txtPass->setText(QStringLiteral("wrong"));
    // kTriesBeforePause refusals in a row. The button is checked as enabled before each press.
    for (int i = 1; i <= frmLogin::kTriesBeforePause; ++i) {
        EXPECT_TRUE(f.cmdLog->isEnabled()) << i;
        prompts().answerMsg(vb::vbOK);
        f.cmdLog_Click();
    }
    // After the last refusal the button is disabled and tmrPause is running.
    EXPECT_FALSE(f.cmdLog->isEnabled());
    EXPECT_TRUE(f.tmrPause.isActive());
    // Pressing meanwhile does nothing, even with the right password.
    f.txtPass->setText(QStringLiteral("right"));
    // No answer is queued, because a press during the pause shows nothing and logs nobody in.
    f.cmdLog_Click();
    EXPECT_EQ(CurrentUser.PK, 0);
    // Calling the timer's slot by hand acts as the pause running out. Afterwards the same window
    // accepts the right password at once.
    f.tmrPause_Timer();
    f.cmdLog_Click();
    EXPECT_EQ(CurrentUser.PK, ann);
}

// Two rounds, each a log-out and a new log-in: first as the operator "ann", then as an
// administrator account named "Admin".
TEST_F(LoginTest, SuccessSetsTheUserAndPanels) {
    const struct {
        bool admin;
        const char* level;
    } cases[] = {{false, "Operator"}, {true, "Admin"}};
    for (const auto& c : cases) {
        const QString name = c.admin ? QStringLiteral("Admin") : QStringLiteral("ann");
        const int pk = addUser(name, QStringLiteral("pw"), c.admin);
        // The panel is read inside the handler, while the log-in window is still open and before
        // the main window's after-log-in step runs.
        logOutAndIn([&](frmLogin& f) {
            const int result = logIn(f, pk, QStringLiteral("pw"));
            // Before the after-log-in step, panel 4 reads "Admin" whatever the rights.
            EXPECT_EQ(main->StatusBar1->PanelText(4), QStringLiteral("Admin"));
            return result;
        });
        EXPECT_EQ(CurrentUser.PK, pk);
        EXPECT_EQ(CurrentUser.Name, name);
        EXPECT_EQ(CurrentUser.IsAdmin, c.admin);
        // Once logged in, panel 3 shows the account's name and panel 4 its level, taken from the
        // stored administrator flag.
        EXPECT_EQ(main->StatusBar1->PanelText(3), name);
        EXPECT_EQ(main->StatusBar1->PanelText(4), QString::fromLatin1(c.level));
        EXPECT_EQ(CurrentUser.IsAdminLevel(), c.admin);
    }
    // "Admin" with a capital logged in as an ordinary account: no administrator path.
    EXPECT_EQ(prompts().messages(), QStringList({kLogOutQuestion, kLogOutQuestion}));
}

// Rights follow the stored user: an administrator logged in here whose account another copy
// deletes or makes no administrator is told so at their next administrator command, which is
// refused, and works on as an operator. Rights a key-code lock gave stay whatever the account.
TEST_F(LoginTest, AnAdministratorDeletedOrDemotedElsewhereLosesTheRightsAtOnce) {
    // A null `told` means no notice is expected and the user list simply opens. Otherwise the
    // notice is followed by the user list's refusal.
    const struct {
        const char* name;
        const char* otherCopy;
        bool lockRights;
        const char* told;
    } cases[] = {
        {"deleted", "DELETE FROM tbl_SM_Users WHERE PK = ?", false,
         "Your user account \"ops\" has been deleted by another user, so you no longer have administrator "
         "rights."},
        {"demoted", "UPDATE tbl_SM_Users SET Admin = 'N' WHERE PK = ?", false,
         "Your user account \"ops\" has been changed to a user without administrator rights by another user, "
         "so you no longer have administrator rights."},
        {"deleted, with a key-code lock's rights", "DELETE FROM tbl_SM_Users WHERE PK = ?", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied each round, so every case starts from the one administrator "ops".
        CN.Execute(QStringLiteral("DELETE FROM tbl_SM_Users"));
        const int ops = addUser(QStringLiteral("ops"), QStringLiteral("pw"), true);
        logOutAndIn([](frmLogin& f) {
            // typeLogIn logs in at the keyboard, as a user would. The window is then hidden and
            // its result handed back.
            typeLogIn(f, QStringLiteral("ops"), QStringLiteral("pw"));
            f.hide();
            return f.result();
        });
        ASSERT_EQ(CurrentUser.PK, ops);
        ASSERT_TRUE(CurrentUser.IsAdmin);
        // Rights from GrantAdminRights belong to the session, not to the account, so they must
        // outlast the account's deletion.
        if (c.lockRights)
            GrantAdminRights();
        prompts().clear();
        {
            // A second connection on the same database file acts as another copy of the program.
            // It is closed when the block ends, before the command is pressed.
            db::Connection other;
            other.Open(DbPath);
            other.Execute(QString::fromLatin1(c.otherCopy), {ops});
        }
        // Two OKs: one for the notice about the account, one for the user list's refusal that
        // follows it.
        if (c.told) {
            prompts().answerMsg(vb::vbOK);
            prompts().answerMsg(vb::vbOK);
        } else {
            // With lock rights the user list opens. The handler closes it at once, and any unused
            // handler would show up in PendingModalHandlers.
            onModal<frmUserRec>(QStringLiteral("frmUserRec"),
                                [](frmUserRec&) { return int(QDialog::Rejected); });
        }
        // Ctrl+U is the administrator command used here, the one that leads to the user list.
        press(QKeySequence(QStringLiteral("Ctrl+U")));
        // No handler is left over, so the user list opened exactly in the lock-rights case.
        EXPECT_EQ(ui::PendingModalHandlers(), 0);
        if (c.told) {
            EXPECT_EQ(prompts().messages(), (QStringList{QString::fromLatin1(c.told),
                                                         "Only admin users can access this records."}));
            EXPECT_FALSE(CurrentUser.IsAdmin);
            // Panel 4 falls back to "Operator" at the same moment the rights go.
            EXPECT_EQ(main->StatusBar1->PanelText(4), QStringLiteral("Operator"));
        } else {
            EXPECT_TRUE(prompts().messages().isEmpty());
            EXPECT_TRUE(CurrentUser.IsAdmin);
        }
    }
}

// An administrator's log-in opens the user list in admin mode. Closing it logs out again into a
// log-in window that opens while the first log-out is still under way, and there "ann" logs in.
TEST_F(LoginTest, AdminManagesUsersThenLogsOutToANestedLogIn) {
    const int admin = addUser(QStringLiteral("admin"), QStringLiteral("Root-1"), true);
    const int ann = addUser(QStringLiteral("ann"), QStringLiteral("pw"));
    // A child window is opened so the test can check that the log-out closes it.
    main->ShowChild(QStringLiteral("frmCustomer"));
    // Yes to the log-out question that mnuLogOut_Click asks first.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK); // Admin Mode
    prompts().answerMsg(vb::vbOK); // Logging Out of Veltora
    // Handlers are used in order: this log-in window, then the user list, then the second log-in
    // window.
    onModal<frmLogin>(QStringLiteral("frmLogin"),
                      [&](frmLogin& f) { return logIn(f, admin, QStringLiteral("Root-1")); });
    onModal<frmUserRec>(QStringLiteral("frmUserRec"), [&](frmUserRec& list) {
        EXPECT_EQ(CurrentUser.PK, admin);
        EXPECT_TRUE(CurrentUser.IsAdmin);
        list.Form_Load();
        EXPECT_EQ(list.lvList->ListItems().Count(), 2);
        return int(QDialog::Rejected);
    });
    onModal<frmLogin>(QStringLiteral("frmLogin"), [&](frmLogin& f) {
        // Inside the second log-in window the session is already cleared: no user key and both
        // panels empty.
        EXPECT_EQ(CurrentUser.PK, 0);
        EXPECT_EQ(main->StatusBar1->PanelText(3), QString());
        EXPECT_EQ(main->StatusBar1->PanelText(4), QString());
        return logIn(f, ann, QStringLiteral("pw"));
    });
    main->mnuLogOut_Click();

    // Exactly three prompts: the log-out question, the admin-mode notice and the logging-out
    // notice.
    ASSERT_EQ(prompts().shown().size(), 3u);
    EXPECT_EQ(prompts().shown()[1].title, QStringLiteral("Admin Mode"));
    EXPECT_EQ(
        prompts().shown()[1].prompt,
        QStringLiteral("Admin mode this option is used to add or change a user information only\n\n"
                       "Enter in a new user then close the box and Veltora will Log out automaticlly. \n\n"
                       "Now enter veltora using the name you have just entered."));
    EXPECT_EQ(prompts().shown()[2].prompt, QStringLiteral("Logging Out of Veltora"));
    EXPECT_EQ(CurrentUser.PK, ann);
    EXPECT_FALSE(CurrentUser.IsAdmin);
    EXPECT_EQ(main->StatusBar1->PanelText(4), QStringLiteral("Operator"));
    // The child window no longer exists after the log-outs.
    EXPECT_EQ(ui::FindForm(QStringLiteral("frmCustomer")), nullptr);
    // closeme stays false, because a successful log-in lets the program go on.
    EXPECT_FALSE(main->closeme);
}

// Cancel on the log-in window ends the program. test::ProgramEnded reaches the caller through the
// log-out command, the only prompt is the log-out question, and closeme is set.
TEST_F(LoginTest, CancelEndsTheProgramWithoutTheExitQuestion) {
    addUser(QStringLiteral("ann"), QStringLiteral("pw"));
    EXPECT_THROW(logOutAndIn([](frmLogin& f) {
                     f.Form_Load();
                     f.cmdCancel_Click();
                     return f.result();
                 }),
                 test::ProgramEnded);
    EXPECT_EQ(prompts().messages(), QStringList{kLogOutQuestion});
    EXPECT_TRUE(main->closeme);
}

// With no accounts stored, the log-in window creates "admin". The answers are queued in the order
// the prompts appear.
TEST_F(LoginTest, FirstLogInOnAnEmptyTableCreatesAdmin) {
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK); // a password of blanks only
    prompts().answerMsg(vb::vbOK); // the two passwords differ
    prompts().answerMsg(vb::vbOK); // Admin Mode
    prompts().answerMsg(vb::vbOK); // Logging Out of Veltora
    onModal<frmLogin>(QStringLiteral("frmLogin"), [&](frmLogin& f) {
        f.Form_Load();
        // FirstAccount is true on an empty table. The name is then fixed to "admin" and disabled,
        // and the second password box shows.
        EXPECT_TRUE(f.FirstAccount());
        EXPECT_EQ(f.dcUser->Text(), QStringLiteral("admin"));
        EXPECT_FALSE(f.dcUser->isEnabled());
        EXPECT_FALSE(f.txtPassAgain->isHidden());
        // Blanks only in both boxes: refused, and the confirmation box is emptied for a new
        // attempt.
        f.txtPass->setText(QStringLiteral("   "));
        f.txtPassAgain->setText(QStringLiteral("   "));
        f.cmdLog_Click();
        EXPECT_EQ(f.txtPassAgain->text(), QString());
        f.txtPass->setText(QStringLiteral("Start!1"));
        f.cmdLog_Click(); // the second box is empty: focus only
        // Passwords that differ only in case count as different, so nothing is stored and the
        // count stays 0.
        f.txtPassAgain->setText(QStringLiteral("start!1"));
        f.cmdLog_Click();
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_SM_Users")), QStringList{"0"});
        f.txtPass->setText(QStringLiteral("Start!1"));
        f.txtPassAgain->setText(QStringLiteral("Start!1"));
        // Matching passwords create the account. The session then goes on to the user list and the
        // log-out handled below.
        f.cmdLog_Click();
        return f.result();
    });
    onModal<frmUserRec>(QStringLiteral("frmUserRec"), [](frmUserRec&) { return int(QDialog::Rejected); });
    // The next log-in window is no longer in first-account mode and lists the one new account.
    // Cancelling it ends the program.
    onModal<frmLogin>(QStringLiteral("frmLogin"), [](frmLogin& f) {
        f.Form_Load();
        EXPECT_FALSE(f.FirstAccount());
        EXPECT_EQ(f.dcUser->ListCount(), 1);
        f.cmdCancel_Click();
        return f.result();
    });
    EXPECT_THROW(main->mnuLogOut_Click(), test::ProgramEnded);
    // shown()[0] is the log-out question, so the two refusals sit at positions 1 and 2.
    EXPECT_EQ(prompts().shown()[1].prompt,
              QStringLiteral("A password cannot be blanks only. Please enter another."));
    EXPECT_EQ(prompts().shown()[2].prompt,
              QStringLiteral("The two passwords differ. Please enter them again."));
    EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM tbl_SM_Users")), QStringList{"admin"});
    const int pk = column(QStringLiteral("SELECT PK FROM tbl_SM_Users")).value(0).toInt();
    // Only one row exists, so the first key read is the new account's. CheckLogIn accepts the
    // password exactly as typed.
    EXPECT_TRUE(UserStore::CheckLogIn(pk, QStringLiteral("Start!1")));
}

// -- The user list -------------------------------------------------------------------------

class UserListTest : public UsersFixture {
protected:
    void SetUp() override {
        UsersFixture::SetUp();
        start();
        prompts().clear(); // the name asked at start
        // "ann" is the administrator the session runs as. Each of the other five accounts has the
        // password "x", and their keys are kept by name.
        me = addUser(QStringLiteral("ann"), QStringLiteral("pw"), true);
        for (const char* name : {"admin", "user", "Veltora", "TarnOakAdmin", "kept"})
            keys[QString::fromLatin1(name)] = addUser(QString::fromLatin1(name), QStringLiteral("x"));
        // The session is set straight to "ann" with administrator rights, without going through
        // the log-in window.
        CurrentUser = {me, QStringLiteral("ann"), true, QString(), false, {}};
        // The list is made and loaded without being shown, so only the tests' direct calls drive
        // it.
        list = std::make_unique<frmUserRec>();
        list->Form_Load();
    }
    void TearDown() override {
        list.reset();
        UsersFixture::TearDown();
    }

    void select(const QString& name) {
        // ListItems is indexed from 1. The last matching row is selected, and the assertion ends
        // the test if no row matched.
        for (int i = 1; i <= list->lvList->ListItems().Count(); ++i)
            if (list->lvList->ListItems().Item(i)->Text() == name)
                list->lvList->SetSelectedItem(list->lvList->ListItems().Item(i));
        ASSERT_EQ(list->lvList->SelectedItem()->Text(), name);
    }
    // The row texts in display order, used to check sorting and whether an account is still
    // listed.
    QStringList names() const {
        QStringList out;
        for (int i = 1; i <= list->lvList->ListItems().Count(); ++i)
            out << list->lvList->ListItems().Item(i)->Text();
        return out;
    }

    // ann's key. "ann" is not in `keys`, so lookups fall back to this.
    int me = 0;
    QMap<QString, int> keys;
    std::unique_ptr<frmUserRec> list;
};

TEST_F(UserListTest, ListsEveryAccountByName) {
    // Sorted by name regardless of case, so for example "kept" comes before "user" whatever the
    // capitals.
    EXPECT_EQ(names(), (QStringList{"admin", "ann", "kept", "TarnOakAdmin", "user", "Veltora"}));
    select(QStringLiteral("ann"));
    // Column 1 is the complete name, which the fixture builds as "<name> Full". Column 2 is the
    // administrator flag, and the tag is the key as text.
    EXPECT_EQ(list->lvList->SelectedItem()->SubItems(1), QStringLiteral("ann Full"));
    EXPECT_EQ(list->lvList->SelectedItem()->SubItems(2), QStringLiteral("Y"));
    EXPECT_EQ(list->lvList->SelectedItem()->Tag(), QString::number(me));
}

TEST_F(UserListTest, DeleteTable) {
    // A row other records still need: the database refuses its delete.
    CN.Execute(QStringLiteral("CREATE TABLE tbl_Job (PK INTEGER PRIMARY KEY, UserFK INTEGER REFERENCES "
                              "tbl_SM_Users(PK))"));
    CN.Execute(QStringLiteral("INSERT INTO tbl_Job SELECT 1, PK FROM tbl_SM_Users WHERE UserID = 'kept'"));
    // Answers are queued in order. A null message means only the start of the text is checked, and
    // an empty title means the title is not checked.
    const struct {
        const char* name;
        bool viaMenu;
        QList<int> answers;
        const char* message;
        const char* title;
        bool deleted;
    } cases[] = {
        {"ann",
         false,
         {vb::vbOK},
         "You cannot remove your own record because you currently using it.",
         "",
         false},
        {"admin", false, {vb::vbOK}, "This record cannot be deleted", "Access Denied", false},
        {"admin", true, {vb::vbOK}, "This record cannot be deleted", "Access Denied", false},
        {"user",
         false,
         {vb::vbNo},
         "Are you sure you want to delete the selected record?\r\n\r\nWARNING: You "
         "cannot undo this operation.",
         "Confirm Record Delete",
         false},
        {"user", true, {vb::vbYes, vb::vbOK}, "Record has been successfully deleted.", "Confirm", true},
        {"kept", false, {vb::vbYes, vb::vbOK}, nullptr, "Delete Operation Failed!", false},
    };
    // The cases run in order on one list. For example, the first "user" case answers No and keeps
    // the row, so the second can still select it and delete it.
    for (const auto& c : cases) {
        select(QString::fromLatin1(c.name));
        prompts().clear();
        for (int a : c.answers)
            prompts().answerMsg(a);
        if (c.viaMenu)
            list->mnuDelete->trigger();
        else
            list->tbMenu_ButtonClick(QStringLiteral("Delete"));
        ASSERT_FALSE(prompts().shown().empty()) << c.name;
        if (c.message)
            EXPECT_EQ(prompts().shown().back().prompt, QString::fromLatin1(c.message)) << c.name;
        else
            EXPECT_TRUE(prompts().shown().back().prompt.startsWith(
                QStringLiteral("You cannot delete this record because it was used by other records!")));
        if (*c.title) {
            EXPECT_EQ(prompts().shown().back().title, QString::fromLatin1(c.title)) << c.name;
        }
        EXPECT_EQ(!names().contains(QString::fromLatin1(c.name)), c.deleted) << c.name;
        // keys.value falls back to `me` for "ann", whose key is not in the map.
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_SM_Users WHERE PK = %1")
                             .arg(keys.value(c.name, me))),
                  QStringList{c.deleted ? "0" : "1"})
            << c.name;
    }
    // The last prompt, from "kept", ends with the database's own foreign-key text, so the failure
    // message carries the reason.
    EXPECT_TRUE(prompts().shown().back().prompt.endsWith(QStringLiteral("FOREIGN KEY constraint failed")));
}

// Another copy changes or removes the account while the delete question is open: Yes then
// removes nothing the other copy wrote, says so as the editors do, and lists the accounts anew.
TEST_F(UserListTest, ADeleteAnsweredAfterAnotherCopyChangedTheAccountKeepsIt) {
    const struct {
        const char* name;
        const char* change;
        int left;
    } cases[] = {
        {"renamed", "UPDATE tbl_SM_Users SET CompleteName = 'Other Copy' WHERE UserID = 'user'", 1},
        {"removed", "DELETE FROM tbl_SM_Users WHERE UserID = 'user'", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloaded each round, so the second case again finds "user" in the list.
        list->LoadUserList();
        select(QStringLiteral("user"));
        prompts().clear();
        // WhileAsked runs the other copy's write when the delete question appears, before the
        // queued Yes is given.
        test::WhileAsked otherCopy("Are you sure you want to delete",
                                   [&] { test::OtherCopySaves(QString::fromLatin1(c.change)); });
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        list->tbMenu_ButtonClick(QStringLiteral("Delete"));
        // acted() being 1 shows that the write really happened while the question was open.
        EXPECT_EQ(otherCopy.acted(), 1);
        // The same conflict message the editors show for a row changed since it was read.
        EXPECT_EQ(prompts().messages().last(), msg::kSaveConflict);
        // The renamed row stays (count 1). The removed row is gone (count 0) and also drops out of
        // the reloaded list.
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_SM_Users WHERE UserID = 'user'")),
                  QStringList{QString::number(c.left)});
        EXPECT_EQ(names().contains(QStringLiteral("user")), c.left == 1);
    }
}

TEST_F(UserListTest, RoutingOfEditClicks) {
    // Toolbar "Edit" and a double-click refuse "admin" and "user"; the menu opens them.
    for (const char* name : {"admin", "user"}) {
        select(QString::fromLatin1(name));
        prompts().clear();
        // Two OKs: the toolbar "Edit" and the double-click each show one refusal.
        prompts().answerMsg(vb::vbOK);
        prompts().answerMsg(vb::vbOK);
        list->tbMenu_ButtonClick(QStringLiteral("Edit"));
        list->lvList_DblClick();
        ASSERT_EQ(prompts().shown().size(), 2u);
        for (const auto& shown : prompts().shown()) {
            EXPECT_EQ(shown.prompt, QStringLiteral("This record cannot be changed"));
            EXPECT_EQ(shown.title, QStringLiteral("Access Denied"));
            EXPECT_EQ(shown.style, vb::vbCritical);
        }
    }
    select(QStringLiteral("admin"));
    // The menu's Edit opens the editor even for "admin": State is 1, the key is the row's, and the
    // name box is filled.
    onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [&](frmUserRecAE& e) {
        EXPECT_EQ(e.State, 1);
        EXPECT_EQ(e.PK, keys[QStringLiteral("admin")]);
        EXPECT_EQ(e.txtEntry[0]->text(), QStringLiteral("admin"));
        EXPECT_TRUE(e.txtEntry[1]->text().isEmpty()); // the stored password is never shown
        return int(QDialog::Rejected);
    });
    list->mnuEdit->trigger();
    // No handler is left, so the editor really opened.
    EXPECT_EQ(ui::PendingModalHandlers(), 0);

    // A click on the rows "Veltora" and "TarnOakAdmin" takes the commands away.
    for (const char* name : {"Veltora", "ann", "TarnOakAdmin", "kept"}) {
        select(QString::fromLatin1(name));
        list->lvList_Click();
        const bool hidden = UserStore::HidesCommands(QString::fromLatin1(name));
        // The toolbar is hidden, and the File and Edit menus are disabled, exactly for the rows
        // the rule names.
        EXPECT_EQ(list->tbMenu->isHidden(), hidden) << name;
        EXPECT_EQ(list->mnuFile->isEnabled(), !hidden) << name;
        EXPECT_EQ(list->mnuEdit->isEnabled(), !hidden) << name;
    }
}

TEST_F(UserListTest, EditOfARemovedRowReloads) {
    select(QStringLiteral("kept"));
    // The row is deleted behind the list's back, so the list still shows it when the edit command
    // runs.
    CN.Execute(QStringLiteral("DELETE FROM tbl_SM_Users WHERE UserID = 'kept'"));
    prompts().answerMsg(vb::vbOK);
    // The edit finds the row gone, says so, and reloads the list, so "kept" disappears without any
    // editor opening.
    list->CommandPass(3);
    EXPECT_EQ(
        prompts().messages(),
        QStringList{"This record has been removed by other user.Click 'OK' button to refresh the records."});
    EXPECT_FALSE(names().contains(QStringLiteral("kept")));
}

// Neither a user logged in in any copy of the program nor the last administrator is deleted.
// Each check is made before the question and again after it, in the delete itself, with the
// row removed only as it was read: another copy may log in as the user, take the other
// administrator's rights or change the row while the question is open. F4 on the list
// deletes, as the user presses it.
TEST_F(UserListTest, NoLoggedInUserNorTheLastAdministratorIsDeleted) {
    const QString loggedIn = QStringLiteral(
        "You cannot remove this record because the user is currently logged in to Veltora Orvil.");
    const QString lastAdmin =
        QStringLiteral("You cannot remove this record because it is the last administrator "
                       "account. Give another user administrator rights first.");
    const QString question = QStringLiteral("Are you sure you want to delete the selected record?");
    // A session with a key-code lock's rights, so that "ann", an administrator, may go too.
    CurrentUser = {};
    GrantAdminRights();
    // A second administrator, so neither "ann" nor "boss" is the last one unless the other is
    // demoted.
    const int boss = addUser(QStringLiteral("boss"), QStringLiteral("x"), true);
    std::unique_ptr<HeldFileLock> elsewhere; // another copy working as the user
    // logsIn builds an action that holds the user's logged-in lock in `elsewhere` until reset.
    // Being a factory, the same act can run before the question or while it is open.
    const auto logsIn = [&](int pk) { return [&, pk] { elsewhere = UserStore::HoldLoggedIn(pk); }; };
    // runs builds an action that writes through a separate connection, as another copy of the
    // program would.
    const auto runs = [](const char* sql, int pk) {
        return [sql, pk] {
            db::Connection other;
            other.Open(DbPath);
            other.Execute(QString::fromLatin1(sql), {pk});
        };
    };
    // `before` acts ahead of the list's reload, so the first check refuses and no question is
    // asked. `whileAsked` acts when the delete question appears, so only the second check inside
    // the delete can refuse.
    const struct {
        const char* name;
        QString user;
        std::function<void()> before, whileAsked;
        QString told;
    } cases[] = {
        {"logged in elsewhere", "kept", logsIn(keys["kept"]), {}, loggedIn},
        {"logs in while asked", "kept", {}, logsIn(keys["kept"]), loggedIn},
        {"changed while asked",
         "kept",
         {},
         runs("UPDATE tbl_SM_Users SET CompleteName = 'K' WHERE PK = ?", keys["kept"]),
         msg::kSaveConflict},
        {"the other administrator demoted while asked",
         "ann",
         {},
         runs("UPDATE tbl_SM_Users SET Admin = 'N' WHERE PK = ?", boss),
         lastAdmin},
        {"the last administrator",
         "boss",
         runs("UPDATE tbl_SM_Users SET Admin = 'N' WHERE PK = ?", me),
         {},
         lastAdmin},
    };
    // The list is shown and active so that the F4 key events reach it.
    test::ShowActive(*list);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round releases any lock and restores both administrators, undoing the previous
        // round's demotion.
        elsewhere.reset();
        CN.Execute(QStringLiteral("UPDATE tbl_SM_Users SET Admin = 'Y' WHERE PK IN (?, ?)"), {me, boss});
        if (c.before)
            c.before();
        list->LoadUserList();
        select(c.user);
        prompts().clear();
        // WhileAsked is given a function that does nothing when the case has no `whileAsked` act.
        test::WhileAsked otherCopy(question, c.whileAsked ? c.whileAsked : std::function<void()>([] {}));
        // Yes is queued only when the question will be asked, that is when no `before` act refused
        // ahead of it.
        if (!c.before)
            prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        QTest::keyClick(list.get(), Qt::Key_F4);
        EXPECT_EQ(prompts().messages().last(), c.told);
        // One message when refused before the question, two (the question and then the refusal)
        // otherwise.
        EXPECT_EQ(prompts().messages().size(), c.before ? 1 : 2); // asked only when the checks allow
        EXPECT_TRUE(names().contains(c.user));
        // In every case the row is still there, under the same name.
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_SM_Users WHERE UserID = '%1'").arg(c.user)),
                  QStringList{"1"});
    }
    // Once nobody works as the user, the delete goes.
    elsewhere.reset();
    list->LoadUserList();
    select(QStringLiteral("kept"));
    prompts().clear();
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    QTest::keyClick(list.get(), Qt::Key_F4);
    EXPECT_EQ(prompts().messages().last(), "Record has been successfully deleted.");
    EXPECT_FALSE(names().contains(QStringLiteral("kept")));
}

// -- The user editor ---------------------------------------------------------------------------

class UserEditorTest : public UserListTest {
protected:
    // The generator's next number for tbl_SM_Users. A new editor takes its key from it, so tests
    // use it to predict the new account's PK.
    static int nextNumber() {
        return column(QStringLiteral("SELECT NextNo FROM TBL_GENERATOR WHERE TableName = 'tbl_SM_Users'"))
            .value(0)
            .toInt();
    }
};

TEST_F(UserEditorTest, NewUserRequiredOrderAndSave) {
    const int before = nextNumber();
    // Each Save with fields missing names the first empty one, in the order Username, Password,
    // Complete Name. Each round fills that box and tries again.
    onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [&](frmUserRecAE& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Create New Entry"));
        EXPECT_FALSE(e.cmdUsrHistory->isEnabled());
        // A new editor takes its key from the generator as soon as it opens.
        EXPECT_EQ(e.PK, before);
        const char* fills[] = {"bob", "Secret", "Bob Brown"};
        for (int i = 0; i < 3; ++i) {
            prompts().answerMsg(vb::vbOK);
            e.cmdSave_Click();
            EXPECT_EQ(prompts().shown().back().prompt,
                      QStringLiteral("The field '%1' is required.Please check it!")
                          .arg(QStringList{"Username", "Password", "Complete Name"}[i]));
            e.txtEntry[size_t(i)]->setText(QString::fromLatin1(fills[i]));
        }
        // Ticking the administrator box makes the stored Admin flag "Y".
        e.Check1->setChecked(true);
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        return e.result();
    });
    // CommandPass(2) is the list's new-account command. The handler above runs inside it.
    list->CommandPass(2);
    EXPECT_EQ(prompts().shown().back().prompt, QStringLiteral("New record has been successfully saved."));
    EXPECT_TRUE(names().contains(QStringLiteral("bob"))); // the list was reloaded
    // The three columns joined: Admin "Y", MasterAdmin "N", and AddedByFK set to ann's key.
    EXPECT_EQ(
        column(QStringLiteral("SELECT Admin || MasterAdmin || AddedByFK FROM tbl_SM_Users WHERE PK = %1")
                   .arg(before)),
        QStringList{QStringLiteral("YN%1").arg(me)});
    // The stored hash does not contain the plain password, yet CheckLogIn accepts it.
    EXPECT_FALSE(storedHash(before).contains("Secret"));
    EXPECT_TRUE(UserStore::CheckLogIn(before, QStringLiteral("Secret")));

    // A cancelled new user uses its number up.
    onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [](frmUserRecAE& e) {
        e.cmdCancel_Click();
        return e.result();
    });
    list->CommandPass(2);
    // before + 2: the saved editor and the cancelled one each used up one number.
    EXPECT_EQ(nextNumber(), before + 2);
}

// An administrator demoted by another copy while their user editor is open has no rights left to
// save with: the new administrator is not stored, and the session's rights go.
TEST_F(UserEditorTest, AnEditorOfAnAdministratorDemotedMeanwhileStoresNothing) {
    // The session's rights are marked as coming from ann's account, so the demotion below takes
    // them away.
    CurrentUser.RightsFromAccount = true;
    onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [&](frmUserRecAE& e) {
        e.txtEntry[0]->setText(QStringLiteral("sneaky"));
        e.txtEntry[1]->setText(QStringLiteral("pw"));
        e.txtEntry[2]->setText(QStringLiteral("Sneaky"));
        e.Check1->setChecked(true);
        // The demotion is written while the editor is open, after the fields are typed and before
        // Save.
        test::OtherCopySaves(QStringLiteral("UPDATE tbl_SM_Users SET Admin = 'N' WHERE PK = ?"), {me});
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e.cmdSave, Qt::LeftButton);
        return e.result();
    });
    list->CommandPass(2);
    EXPECT_EQ(
        prompts().messages(),
        QStringList{"Your user account \"ann\" has been changed to a user without administrator rights by "
                    "another user, so you no longer have administrator rights."});
    // The new administrator was not stored, and the session lost its administrator flag.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_SM_Users WHERE UserID = 'sneaky'")),
              QStringList{"0"});
    EXPECT_FALSE(CurrentUser.IsAdmin);
}

TEST_F(UserEditorTest, EditKeepsThePasswordUnlessTyped) {
    const int kept = keys[QStringLiteral("kept")];
    const QByteArray hash = storedHash(kept);
    select(QStringLiteral("kept"));
    onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [&](frmUserRecAE& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Edit Entry"));
        // On edit the password box opens empty. Saving it empty leaves the stored hash as it was.
        EXPECT_TRUE(e.txtEntry[1]->text().isEmpty());
        e.txtEntry[2]->setText(QStringLiteral("Kept Again"));
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        return e.result();
    });
    list->CommandPass(3);
    EXPECT_EQ(prompts().messages(), QStringList{"Changes in  record has been successfully saved."});
    EXPECT_EQ(storedHash(kept), hash);
    // Complete name and LastUserFK joined: the new name, with ann recorded as the last user to
    // change the row.
    EXPECT_EQ(
        column(QStringLiteral("SELECT CompleteName || LastUserFK FROM tbl_SM_Users WHERE PK = %1").arg(kept)),
        QStringList{QStringLiteral("Kept Again%1").arg(me)});
}

// The one administrator unticked at the keyboard keeps its rights: the editor says why and
// stays open on the box.
TEST_F(UserEditorTest, TheLastAdministratorKeepsItsRights) {
    // "ann" is the only administrator among the fixture's accounts, so unticking her box must be
    // refused.
    select(QStringLiteral("ann"));
    onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [&](frmUserRecAE& e) {
        test::ShowActive(e);
        e.Check1->setFocus();
        // Space toggles the box off. The refusal comes only when Return asks for the save.
        QTest::keyClick(e.Check1, Qt::Key_Space);
        EXPECT_FALSE(e.Check1->isChecked());
        prompts().answerMsg(vb::vbOK);
        QTest::keyClick(e.Check1, Qt::Key_Return);
        EXPECT_EQ(
            prompts().messages(),
            QStringList{"You cannot take the administrator rights from this account because it is the last "
                        "administrator account. Give another user administrator rights first."});
        EXPECT_TRUE(e.isVisible());
        // The editor stays open with the focus back on the check box.
        EXPECT_EQ(QApplication::focusWidget(), e.Check1);
        e.cmdCancel_Click();
        return e.result();
    });
    list->CommandPass(3);
    // The stored flag is still "Y".
    EXPECT_EQ(column(QStringLiteral("SELECT Admin FROM tbl_SM_Users WHERE PK = %1").arg(me)),
              QStringList{"Y"});
}

// Log-in tells accounts apart by the name typed: a name another account holds, but for case
// and surrounding blanks, is refused on a new account and on a rename, and a name or password
// of blanks only is no name or password. The editor stays open with what was typed.
TEST_F(UserEditorTest, ANameTakenOrOfBlanksOnlyIsRefused) {
    // Builds the name-taken refusal: the name as typed but trimmed of blanks, and the holder's
    // name as stored.
    const auto taken = [](const char* typed, const char* holder) {
        return QStringLiteral("The user name \"%1\" is already used by the user \"%2\", so this record "
                              "cannot be saved.")
            .arg(QString::fromLatin1(typed), QString::fromLatin1(holder));
    };
    const auto required = [](const char* field) {
        return QStringLiteral("The field '%1' is required.Please check it!").arg(QString::fromLatin1(field));
    };
    struct Case {
        const char* edited; // the account edited; nullptr a new one
        const char* name;
        const char* password;
        QString refusal;
        int focused; // the box given the focus
    };
    // For example, " KEPT " gives taken("KEPT", "kept"): the surrounding blanks are dropped, and a
    // case-only difference still clashes with "kept".
    const Case cases[] = {
        {nullptr, "kept", "pw", taken("kept", "kept"), 0},
        {nullptr, " KEPT ", "pw", taken("KEPT", "kept"), 0},
        {nullptr, " ", " ", required("Username"), 0},
        {nullptr, "bob", " ", required("Password"), 1},
        {"kept", "Ann", "", taken("Ann", "ann"), 0},
        {"kept", "  ", "", required("Username"), 0},
        {"kept", "kept", "   ", required("Password"), 1},
    };
    // A snapshot of every account name in key order, compared after each round to show that
    // nothing was stored or renamed.
    const QStringList before = column(QStringLiteral("SELECT UserID FROM tbl_SM_Users ORDER BY PK"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edited ? c.edited : "new") + " \"" + c.name + "\" \"" + c.password + "\"");
        if (c.edited)
            select(QString::fromLatin1(c.edited));
        onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [&](frmUserRecAE& e) {
            e.show();
            QApplication::setActiveWindow(&e);
            const char* typed[] = {c.name, c.password, "Bob Brown"};
            for (int i = 0; i < 3; ++i) {
                // Each box is cleared with select-all and Backspace before typing, so an edited
                // account's loaded values are fully replaced.
                QLineEdit* box = e.txtEntry[size_t(i)];
                box->setFocus();
                box->selectAll();
                QTest::keyClick(box, Qt::Key_Backspace);
                QTest::keyClicks(box, QString::fromLatin1(typed[i]));
            }
            prompts().answerMsg(vb::vbOK);
            QTest::mouseClick(e.cmdSave, Qt::LeftButton);
            EXPECT_EQ(prompts().messages(), QStringList{c.refusal});
            EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
            EXPECT_TRUE(e.isVisible()) << "the editor stays open";
            // The name box still holds what was typed, blanks included.
            EXPECT_EQ(e.txtEntry[0]->text(), QString::fromLatin1(c.name));
            // The focus goes to the box at fault: 0 for the name, 1 for the password.
            EXPECT_EQ(QApplication::focusWidget(), e.txtEntry[size_t(c.focused)]);
            e.cmdCancel_Click();
            return e.result();
        });
        // 3 opens the selected account for edit, 2 opens a new one.
        list->CommandPass(c.edited ? 3 : 2);
        prompts().clear();
        EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM tbl_SM_Users ORDER BY PK")), before);
    }

    // Its own name, in another case, is no other account's.
    select(QStringLiteral("kept"));
    // Renaming "kept" to "Kept" clashes only with itself, so the save goes through.
    onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [&](frmUserRecAE& e) {
        e.txtEntry[0]->setText(QStringLiteral("Kept"));
        prompts().answerMsg(vb::vbOK);
        e.cmdSave_Click();
        return e.result();
    });
    list->CommandPass(3);
    EXPECT_EQ(prompts().messages(), QStringList{"Changes in  record has been successfully saved."});
    EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM tbl_SM_Users WHERE PK = %1").arg(keys["kept"])),
              QStringList{"Kept"});
}

// A name typed with blanks around it is stored without them, so that the name typed at log-in
// is the account's: " tom " saved from the editor logs in as "tom".
TEST_F(UserEditorTest, ANameIsStoredWithoutItsSurroundingBlanks) {
    // The key the new account will get.
    const int pk = nextNumber();
    onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [&](frmUserRecAE& e) {
        e.show();
        QApplication::setActiveWindow(&e);
        const char* typed[] = {" tom ", "pw", "Tom Thumb"};
        for (int i = 0; i < 3; ++i) {
            e.txtEntry[size_t(i)]->setFocus();
            // The blanks around " tom " are typed as keys, just as a user would type them.
            QTest::keyClicks(e.txtEntry[size_t(i)], QString::fromLatin1(typed[i]));
        }
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e.cmdSave, Qt::LeftButton);
        return e.result();
    });
    list->CommandPass(2);
    EXPECT_EQ(prompts().messages(), QStringList{msg::kNewSaved});
    // The name is stored trimmed to "tom".
    EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM tbl_SM_Users WHERE PK = %1").arg(pk)),
              QStringList{"tom"});
    frmLogin f;
    // A keyboard log-in with "tom" reaches the new account.
    typeLogIn(f, QStringLiteral("tom"), QStringLiteral("pw"));
    EXPECT_EQ(CurrentUser.PK, pk);
    EXPECT_EQ(CurrentUser.Name, "tom");
    f.hide();
}

// Copy A renames an account; meanwhile copy B changes its complete name. A's save keeps the
// editor open with what was typed and names B's change: keeping both stores A's name beside B's,
// re-loading shows the account as B left it (and then saves cleanly), going back keeps the typing
// and stores nothing.
TEST_F(UserEditorTest, AnAccountChangedByAnotherCopyKeepsWhatWasTypedAndOffersBothOrAReload) {
    const int kept = keys[QStringLiteral("kept")];
    // The account's name and complete name joined with a space, for one comparison per check.
    const auto stored = [kept] {
        return column(QStringLiteral("SELECT UserID || ' ' || CompleteName FROM tbl_SM_Users WHERE PK = %1")
                          .arg(kept))
            .value(0);
    };
    // Each entry of kConflictAnswers is one answer to the record-changed question. `saved` tells
    // whether that answer ends in a stored save.
    for (const test::ConflictAnswer& c : test::kConflictAnswers) {
        SCOPED_TRACE(c.name);
        // The row is reset each round, so every answer starts from "kept" / "kept Full".
        CN.Execute(QStringLiteral(
                       "UPDATE tbl_SM_Users SET UserID = 'kept', CompleteName = 'kept Full' WHERE PK = ?"),
                   {kept});
        list->CommandPass(5);
        select(QStringLiteral("kept"));
        prompts().clear();
        onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [&](frmUserRecAE& e) {
            e.show();
            e.txtEntry[0]->setFocus();
            e.txtEntry[0]->selectAll();
            QTest::keyClicks(e.txtEntry[0], QStringLiteral("kept2"));
            // Copy B's write comes after A loaded the editor and typed, so A's save meets a
            // changed row.
            test::OtherCopySaves(
                QStringLiteral("UPDATE tbl_SM_Users SET CompleteName = 'Kept Elsewhere' WHERE PK = ?"),
                {kept});
            // The answer to the question, plus an OK for the saved message when the answer stores.
            prompts().answerMsg(c.answer);
            if (c.saved)
                prompts().answerMsg(vb::vbOK);
            QTest::mouseClick(e.cmdSave, Qt::LeftButton);
            // The question names the field and both values: A's loaded "kept Full" and B's "Kept
            // Elsewhere".
            test::ExpectRecordChangedQuestion(prompts(), QStringLiteral("Complete Name"),
                                              QStringLiteral("kept Full"), QStringLiteral("Kept Elsewhere"));
            // Keeping both stores "kept2 Kept Elsewhere". The other answers leave the row as B
            // wrote it.
            EXPECT_EQ(stored(), QString(c.saved ? "kept2" : "kept") + " Kept Elsewhere");
            EXPECT_EQ(e.isVisible(), !c.saved);
            if (c.saved) {
                EXPECT_EQ(prompts().messages().value(1), msg::kChangesSaved);
                return e.result();
            }
            // vbNo reloads the editor from the row as B left it. The remaining answer goes back to
            // the typing, with "kept2" still in the box.
            EXPECT_EQ(e.txtEntry[0]->text(), c.answer == vb::vbNo ? "kept" : "kept2");
            EXPECT_EQ(e.txtEntry[2]->text(), c.answer == vb::vbNo ? "Kept Elsewhere" : "kept Full");
            if (c.answer == vb::vbNo)
                test::ExpectSavedAtOnce(prompts(), e, e.cmdSave, {msg::kChangesSaved});
            else
                e.cmdCancel_Click();
            return e.result();
        });
        list->CommandPass(3);
        // Every registered handler was used.
        EXPECT_EQ(ui::PendingModalHandlers(), 0);
    }
}

// Copy B changes the account's complete name; copy A keeps both while renaming the account to a
// name B has given another account meanwhile, which is refused. A's next save, under a free name,
// keeps B's complete name.
TEST_F(UserEditorTest, AKeepBothRefusedForATakenNameLeavesTheOtherCopysChangeToTheNextSave) {
    const int kept = keys[QStringLiteral("kept")];
    // The store is driven directly, without the editor window, so the renaming write can fall
    // between the two saves.
    UserStore store;
    ASSERT_TRUE(store.Open(kept));
    const UserRecord loaded = *store.Read();
    store.KeepLoaded(loaded);
    test::OtherCopySaves(
        QStringLiteral("UPDATE tbl_SM_Users SET CompleteName = 'Kept Elsewhere' WHERE PK = ?"), {kept});
    UserRecord typed = loaded;
    typed.userID = QStringLiteral("kept2");
    // The rename meets B's change made after the load, so the save stops with Conflict.
    EXPECT_EQ(store.SaveTyped(typed, false, 3).status, SaveStatus::Conflict);
    // While the question is open, another copy gives that name to another account.
    test::OtherCopySaves(QStringLiteral("UPDATE tbl_SM_Users SET UserID = 'kept2' WHERE UserID = 'user'"));
    // Keeping both checks the name again. "user" now holds "kept2", so it is refused with
    // kNameTaken.
    EXPECT_EQ(store.SaveKeepingBoth(typed, 3).error.number, UserStore::kNameTaken);
    typed.userID = QStringLiteral("kept3");
    // A free name saves, and B's complete name is kept in the row.
    EXPECT_EQ(store.SaveTyped(typed, false, 3).status, SaveStatus::Saved);
    EXPECT_EQ(
        column(
            QStringLiteral("SELECT UserID || ' ' || CompleteName FROM tbl_SM_Users WHERE PK = %1").arg(kept)),
        QStringList{"kept3 Kept Elsewhere"});
}

TEST_F(UserEditorTest, ProtectedAccountsAskTheirPasswordFirst) {
    const struct {
        const char* typed;
        bool ok; // OK pressed, else Cancel
        bool frameShown;
    } cases[] = {{"x", true, true}, {"X", true, false}, {"x", false, false}};
    for (const auto& c : cases) {
        // The protected row selected here asks for its password in frmUserMaster before the editor
        // opens.
        select(QStringLiteral("Veltora"));
        prompts().clear();
        onModal<frmUserMaster>(QStringLiteral("frmUserMaster"), [&](frmUserMaster& p) {
            p.Text1->setText(QString::fromLatin1(c.typed));
            // Only a refusal shows a message, so only then is an OK queued.
            if (c.ok && !c.frameShown)
                prompts().answerMsg(vb::vbOK);
            c.ok ? p.cmdOK_Click() : p.cmdCancel_Click();
            return p.result();
        });
        onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [&](frmUserRecAE& e) {
            EXPECT_EQ(!e.Frame1->isHidden(), c.frameShown) << c.typed << c.ok;
            return int(QDialog::Rejected);
        });
        list->lvList_DblClick();
        EXPECT_EQ(prompts().messages(),
                  c.ok && !c.frameShown ? QStringList{"Invalid password."} : QStringList())
            << c.typed;
    }
}

TEST_F(UserEditorTest, ModificationHistoryText) {
    const int kept = keys[QStringLiteral("kept")];
    // The row gets a fixed added time and "ann" as the one who added it, while DateModified is
    // NULL and LastUserFK is given a fixed value.
    CN.Execute(QStringLiteral("UPDATE tbl_SM_Users SET DateAdded = '2026-03-14 14:05:00', AddedByFK = ?, "
                              "DateModified = NULL, LastUserFK = 4242 WHERE PK = ?"),
               {me, kept});
    select(QStringLiteral("kept"));
    onModal<frmUserRecAE>(QStringLiteral("frmUserRecAE"), [&](frmUserRecAE& e) {
        prompts().answerMsg(vb::vbOK);
        e.cmdUsrHistory_Click();
        return int(QDialog::Rejected);
    });
    list->CommandPass(3);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Modification History"));
    // The added time is written as day, month name, year and 12-hour time, and the adder by
    // complete name. With DateModified NULL, both the last-modified and modified-by lines are
    // empty even though LastUserFK is set.
    EXPECT_EQ(prompts().shown()[0].prompt,
              QStringLiteral("Date Added: 14-Mar-2026 02:05 PM\r\nAdded By: ann Full\r\n\r\n"
                             "Last Modified: \r\nModified By: "));
}

// Esc and the close box of the user editor and the business details.
TEST_F(UserEditorTest, EditorsAskBeforeEscOrTheCloseBoxLoseWhatWasTyped) {
    // Each entry is a name, a maker for the window, and the box to type into.
    // ExpectAsksBeforeLosingTypedWork checks that Esc and the close box ask before discarding the
    // typing.
    const test::TypedWorkWindow windows[] = {
        {"new user", [] { return std::unique_ptr<QDialog>(std::make_unique<frmUserRecAE>()); },
         [](QDialog& d) { return static_cast<frmUserRecAE&>(d).txtEntry[2]; }},
        {"business details", [] { return std::unique_ptr<QDialog>(std::make_unique<frmBusinessInfo>()); },
         [](QDialog& d) { return static_cast<frmBusinessInfo&>(d).Text1; }},
    };
    for (const test::TypedWorkWindow& w : windows)
        test::ExpectAsksBeforeLosingTypedWork(w, prompts());
}

} // namespace

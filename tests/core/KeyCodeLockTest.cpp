// The key-code challenge and the two administrator locks.
#include "core/AdminRights.h"
#include "core/FrmAdminSession.h"
#include "core/FrmSecurityCheck.h"
#include "core/model/KeyCodeChallenge.h"
#include "core/model/PasswordHash.h"
#include "platform/ui/StatusBar.h"
#include "tests/core/UsersFixture.h"
#include "tests/support/KeyCodeDigits.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using test::FixedKeyCodeDigits;
using test::UsersFixture;

// The answer to the access lock's default formula "VKTR" with FixedKeyCodeDigits().
const QString kDefaultAnswer = QStringLiteral("1097");

// Fixture for both locks: each test begins from a started application with an empty prompt log and
// the session at the "Operator" level. From there, a grant can be seen raising the level and a
// refusal can be seen leaving it alone.
class LockTest : public UsersFixture {
protected:
    // The base SetUp has to run before start(). Clearing the prompts after start() drops whatever
    // the start-up showed, so shown() and lastPrompt() see only the test's own messages.
    void SetUp() override {
        UsersFixture::SetUp();
        start();
        prompts().clear();
        SetUserLevel(QStringLiteral("Operator"));
    }
    // Gives an empty QString when nothing has been shown, so a comparison fails plainly instead of
    // calling back() on an empty list.
    QString lastPrompt() { return prompts().shown().empty() ? QString() : prompts().shown().back().prompt; }
    // The digits are pinned before the answer is written, so the typed answer is checked against
    // known digits. A wrong answer makes the form show new digits, so every attempt has to go
    // through type() again.
    static void type(KeyCodeLockForm& f, const QString& answer) {
        f.Challenge.SetDigits(FixedKeyCodeDigits());
        f.Text1->setText(answer);
    }
};

// Each row pairs a KeyCodeFormula setting with the formula that results. An empty value, a value
// with a digit ("A1"), a single letter ("A") and seven letters ("ABCDEFG") all fall back to the
// default passed in, "QVX". "abc" is upper-cased and " KL " is trimmed, which puts the accepted
// range at two to six letters.
TEST_F(LockTest, DefaultFormulaComesFromTheSettings) {
    const struct {
        const char* ini;
        const char* result;
    } cases[] = {{"", "QVX"},   {"abc", "ABC"}, {" KL ", "KL"},
                 {"A1", "QVX"}, {"A", "QVX"},   {"ABCDEFG", "QVX"}};
    for (const auto& c : cases) {
        // Every row overwrites the same key, so no row depends on the one before it.
        WriteINI(QStringLiteral("Security"), QStringLiteral("KeyCodeFormula"), QString::fromLatin1(c.ini),
                 QStringLiteral("veltora.ini"));
        // The << c.ini part names the row that failed.
        EXPECT_EQ(KeyCodeChallenge::DefaultFormula(QStringLiteral("KeyCodeFormula"),
                                                   FrmSecurityCheck::kDefaultFormula),
                  QString::fromLatin1(c.result))
            << c.ini;
    }
}

// Without the lock database the form must refuse to load, show a critical message, and leave both
// the IsAdmin flag and the session level unraised.
TEST_F(LockTest, SecurityCheckMissingLockFileGrantsNothing) {
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Dat/Vsecurity.mdb"))));
    FrmSecurityCheck f;
    // answerMsg queues the reply for the next message box, so it has to be queued before the call
    // that shows that box.
    prompts().answerMsg(vb::vbOK);
    EXPECT_FALSE(f.Form_Load());
    EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("Databse Password Error.")));
    EXPECT_EQ(prompts().shown().back().style, vb::vbCritical);
    EXPECT_FALSE(CurrentUser.IsAdmin);
    EXPECT_FALSE(CurrentUser.IsAdminLevel());
}

// Steps through one refused answer, one accepted answer, and the grant on the options frame.
TEST_F(LockTest, SecurityCheckWrongThenRightThenGrant) {
    FrmSecurityCheck f;
    ASSERT_TRUE(f.Form_Load());
    EXPECT_EQ(KeyCodeChallenge::Join(f.FormulaBoxes()), FrmSecurityCheck::kDefaultFormula);
    // The formula is narrowed to "AB". With the fixed digits, "371" is not its answer and "37" is.
    f.SetFormulaBoxes(KeyCodeChallenge::Boxes(QStringLiteral("AB")));
    type(f, QStringLiteral("371"));
    // Text8 is filled so the test can check that a wrong answer empties it as well as Text1.
    f.Text8->setText(QStringLiteral("x"));
    prompts().answerMsg(vb::vbOK);
    f.Command1_Click();
    EXPECT_EQ(lastPrompt(), QStringLiteral("Code Incorrect Re-setting Numbers"));
    EXPECT_EQ(prompts().shown().back().style, vb::vbCritical);
    EXPECT_TRUE(f.Text1->text().isEmpty());
    EXPECT_TRUE(f.Text8->text().isEmpty());
    EXPECT_TRUE(f.fraOptions->isHidden());
    // After the reset, each digit box holds one freshly drawn character.
    for (QLineEdit* box : f.TxtNum)
        EXPECT_EQ(box->text().size(), 1); // new digits shown

    // type() is needed again here because the reset replaced the pinned digits.
    type(f, QStringLiteral("37"));
    f.Command1_Click();
    EXPECT_FALSE(f.fraOptions->isHidden());
    // Opening the options through Command1 leaves Command3 disabled.
    EXPECT_FALSE(f.Command3->isEnabled());

    prompts().answerMsg(vb::vbOK);
    // Command9 is the grant. It sets IsAdmin, shows "Admin" in status panel 4, raises the level,
    // disables the munAdmin2 menu item and accepts the dialog.
    f.Command9_Click();
    EXPECT_EQ(lastPrompt(), QStringLiteral("You now have Admin Rights"));
    EXPECT_TRUE(CurrentUser.IsAdmin);
    EXPECT_EQ(main->StatusBar1->PanelText(4), QStringLiteral("Admin"));
    EXPECT_TRUE(CurrentUser.IsAdminLevel());
    EXPECT_FALSE(main->munAdmin2->isEnabled());
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
}

// Command3 with a correct answer opens the change frame in place of the options frame. The formula
// boxes become editable while Command1 and Command2 are disabled.
TEST_F(LockTest, SecurityCheckFormulaBoxesAndChange) {
    FrmSecurityCheck f;
    ASSERT_TRUE(f.Form_Load());
    f.SetFormulaBoxes(KeyCodeChallenge::Boxes(QStringLiteral("AB")));
    type(f, QStringLiteral("37"));
    f.Command3_Click();
    EXPECT_FALSE(f.fraChange->isHidden());
    EXPECT_TRUE(f.FormulaBox[0]->isEnabled());
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Command2->isEnabled());

    // The boxes take one capital letter; anything else becomes "A" after a warning.
    f.FormulaBox[2]->setText(QStringLiteral("c"));
    // Losing focus upper-cases a lowercase letter without a message. A non-letter brings a warning
    // and is replaced by "A".
    f.FormulaBox_LostFocus(2);
    EXPECT_EQ(f.FormulaBox[2]->text(), QStringLiteral("C"));
    f.FormulaBox[3]->setText(QStringLiteral("1"));
    prompts().answerMsg(vb::vbOK);
    f.FormulaBox_LostFocus(3);
    EXPECT_EQ(lastPrompt(), QStringLiteral("Only A to Z Please Try Again"));
    EXPECT_EQ(f.FormulaBox[3]->text(), QStringLiteral("A"));
    // Box 3 is cleared so it adds no letter to the next check.
    f.FormulaBox[3]->clear();

    // Too few letters: the default formula is offered.
    f.FormulaBox[1]->clear();
    prompts().answerMsg(vb::vbOK);
    f.Command5_Click();
    EXPECT_EQ(lastPrompt(), QStringLiteral("You must have 2 to 6 letters in the key code"));
    EXPECT_EQ(KeyCodeChallenge::Join(f.FormulaBoxes()), QStringLiteral("QVX"));

    // Typed again wrongly, then alike.
    f.SetFormulaBoxes(KeyCodeChallenge::Boxes(QStringLiteral("ABC")));
    f.Command5_Click();
    EXPECT_EQ(f.Command5->text(), QStringLiteral("Validate Key Code"));
    EXPECT_FALSE(f.Text8->isHidden());
    EXPECT_FALSE(f.FormulaBox[0]->isEnabled());
    // "abd" differs from "ABC", so the form goes back to the "Test" state with Text8 hidden and
    // the boxes unlocked.
    f.Text8->setText(QStringLiteral("abd"));
    prompts().answerMsg(vb::vbOK);
    f.Command5_Click();
    EXPECT_EQ(lastPrompt(), QStringLiteral("No Match Try Again"));
    EXPECT_EQ(f.Command5->text(), QStringLiteral("Test"));
    EXPECT_TRUE(f.Text8->isHidden());
    EXPECT_TRUE(f.FormulaBox[0]->isEnabled());
    // Entering validation again, "abc" then matches "ABC", so the comparison ignores case. Saving
    // the formula grants no rights.
    f.Command5_Click();
    f.Text8->setText(QStringLiteral("abc"));
    prompts().answerMsg(vb::vbOK);
    f.Command5_Click();
    EXPECT_EQ(lastPrompt(), QStringLiteral("Match ok I will Save. Do not forget your new key code. (ABC)"));
    EXPECT_FALSE(CurrentUser.IsAdmin);

    // The next opening asks for the new formula.
    FrmSecurityCheck again;
    ASSERT_TRUE(again.Form_Load());
    EXPECT_EQ(again.FormulaBoxes(), KeyCodeChallenge::Boxes(QStringLiteral("ABC")));
    EXPECT_TRUE(again.FormulaBox[0]->isHidden());

    prompts().answerMsg(vb::vbOK);
    // Enter in the empty answer box returns true and sends the user to one of the two buttons.
    EXPECT_TRUE(again.Text1_Enter());
    EXPECT_EQ(lastPrompt(),
              QStringLiteral("Please Click 'Admin Options' or 'Change Security Password' (Use this "
                             "option with care!!) to continue."));
}

// Covers the second lock in order: saving a formula with a question, resetting it through the
// answer, and then granting access.
TEST_F(LockTest, AdminSessionSaveResetAndGrant) {
    // An empty REG: the default formula opens the lock; "..." is hidden.
    {
        // The braces end this form's life before the REG table is read below.
        FrmAdminSession f;
        f.Form_Load();
        EXPECT_EQ(KeyCodeChallenge::Join(f.FormulaBoxes()), FrmAdminSession::kDefaultFormula);
        EXPECT_TRUE(f.CmdResetKeyCode->isHidden());
        // With nothing typed, Text1_Enter returns false, so the Enter key is not consumed.
        EXPECT_FALSE(f.Text1_Enter()); // nothing typed: Enter passes on
        // Change the formula to "AB" and save it with a question and answer.
        type(f, QStringLiteral("3777"));
        prompts().answerMsg(vb::vbOK);
        f.CmdkeyChange_Click();
        EXPECT_EQ(lastPrompt(), QStringLiteral("Code Incorrect Re-setting Numbers"));
        type(f, kDefaultAnswer);
        f.CmdkeyChange_Click();
        EXPECT_FALSE(f.fraChange->isHidden());
        EXPECT_TRUE(f.fraGiven->isHidden());
        f.SetFormulaBoxes(KeyCodeChallenge::Boxes(QStringLiteral("AB")));
        // The first Command5 enters validation. The second, with a matching "AB", opens the forgot
        // frame, but nothing reaches REG until a question and an answer are saved.
        f.Command5_Click();
        f.Text8->setText(QStringLiteral("AB"));
        prompts().answerMsg(vb::vbOK);
        f.Command5_Click();
        EXPECT_FALSE(f.fraForgot->isHidden());
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM REG")),
                  QStringList{"0"}); // nothing written yet
        f.Text9->setText(QStringLiteral("First pet?"));
        prompts().answerMsg(vb::vbOK);
        // A question without an answer is refused. With both filled in, the row is written and the
        // dialog is accepted.
        f.cmdReset_Click();
        EXPECT_EQ(lastPrompt(), QStringLiteral("I need an answer"));
        f.Text10->setText(QStringLiteral("Rex"));
        prompts().answerMsg(vb::vbOK);
        f.cmdReset_Click();
        EXPECT_EQ(lastPrompt(), QStringLiteral("Information Saved"));
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
    }
    // A single REG row is expected: PK 1, the letters A and B in Ext1 and Ext2, and the question
    // in Ext10.
    EXPECT_EQ(column(QStringLiteral("SELECT PK || Ext1 || Ext2 || Ext3 || Ext10 FROM REG")),
              QStringList{"1ABFirst pet?"});
    // Ext11 holds a hash of the answer. The plain answer must not appear in it, but VerifyPassword
    // must accept it.
    const QByteArray hash = column(QStringLiteral("SELECT Ext11 FROM REG")).value(0).toLatin1();
    EXPECT_FALSE(hash.contains("Rex"));
    EXPECT_TRUE(VerifyPassword(hash, QStringLiteral("Rex")));

    // Reset: the answer differing in case is refused, the exact one restores the default.
    const struct {
        const char* answer;
        const char* message;
        const char* formula;
        const char* supportEmail; // veltora.ini [Web] SupportEmail
    } cases[] = {
        {"", "I need an Answer!", "AB", ""},
        {"rex", "Incorrect answer please try again. Note: Answers are case Sensitive", "AB", ""},
        {"Rex", "Default Password has been reset, Check your reg email for more information", "VKTR", ""},
        {"Rex",
         "Default Password has been reset, Check your reg email for more information\nhelp@vendor.test",
         "VKTR", "help@vendor.test"}};
    for (const auto& c : cases) {
        // Every row rewrites SupportEmail, so only the last row has an address to show.
        WriteINI(QStringLiteral("Web"), QStringLiteral("SupportEmail"), QString::fromLatin1(c.supportEmail),
                 QStringLiteral("veltora.ini"));
        FrmAdminSession f;
        f.Form_Load();
        // Once a question is stored, the reset button is shown and the question is filled in, but
        // the answer box stays empty.
        EXPECT_FALSE(f.CmdResetKeyCode->isHidden());
        EXPECT_TRUE(f.Text10->text().isEmpty()); // the stored answer is never shown
        EXPECT_EQ(f.Text9->text(), QStringLiteral("First pet?"));
        // CmdResetKeyCode_Click turns cmdReset into "Reset" and shows Text11, where the reset
        // answer is typed.
        f.CmdResetKeyCode_Click();
        EXPECT_EQ(f.cmdReset->text(), QStringLiteral("Reset"));
        EXPECT_FALSE(f.Text11->isHidden());
        f.Text11->setText(QString::fromLatin1(c.answer));
        prompts().answerMsg(vb::vbOK);
        f.cmdReset_Click();
        EXPECT_EQ(lastPrompt(), QString::fromLatin1(c.message));
        // Ext1 to Ext6 are joined with the question, so the formula's letters are read one column
        // each and the question is checked to survive a reset.
        EXPECT_EQ(
            column(QStringLiteral("SELECT Ext1 || Ext2 || Ext3 || Ext4 || Ext5 || Ext6 || Ext10 FROM REG")),
            QStringList{QString::fromLatin1(c.formula) + QStringLiteral("First pet?")})
            << c.answer;
    }
    // Resets change the formula and leave the stored answer hash alone.
    EXPECT_TRUE(VerifyPassword(column(QStringLiteral("SELECT Ext11 FROM REG")).value(0).toLatin1(),
                               QStringLiteral("Rex")));

    // A wrong challenge answer empties the question and answer boxes; a right one grants.
    FrmAdminSession f;
    f.Form_Load();
    type(f, QStringLiteral("0000"));
    prompts().answerMsg(vb::vbOK);
    f.Command3_Click();
    EXPECT_TRUE(f.Text9->text().isEmpty());
    EXPECT_TRUE(f.Text10->text().isEmpty());
    type(f, kDefaultAnswer);
    f.Command3_Click();
    EXPECT_FALSE(f.fraAccess->isHidden());
    prompts().answerMsg(vb::vbOK);
    f.CmdAllow_Click();
    EXPECT_EQ(lastPrompt(), QStringLiteral("Admin Access Granted"));
    EXPECT_TRUE(CurrentUser.IsAdmin);
    EXPECT_EQ(main->StatusBar1->PanelText(4), QStringLiteral("Admin"));
}

} // namespace

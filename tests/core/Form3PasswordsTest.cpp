// The staff-password window: the old password checked against its hash, the new one typed
// twice, and only a salted hash ever kept.
#include "core/Form3Passwords.h"
#include "core/UserForms.h"
#include "core/model/PasswordHash.h"
#include "platform/files/Ini.h"
#include "platform/ui/FormFactory.h"
#include "tests/core/UsersFixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Fixture for the staff password window. stored() reads the kept value from the Security section
// of veltora.ini.
class StaffPasswordTest : public test::UsersFixture {
protected:
    static QString stored() { return ReadINI("Security", "StaffPassword", "veltora.ini"); }
    // Types the three boxes and presses OK; returns what was shown.
    QString change(Form3Passwords& w, const char* old, const char* fresh, const char* again) {
        w.Text1->setText(old);
        w.Text2->setText(fresh);
        w.Text3->setText(again);
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        w.cmdOK->click();
        return prompts().messages().value(0);
    }
};

const QString kUpdated = QStringLiteral("Your Password as been updated.");
const QString kOldWrong =
    QStringLiteral("Old Password did not match, Cannot Change Password.\r\n"
                   "If you have forgotten your password this can be amended though Administration.");
const QString kAgainWrong = QStringLiteral("New and Again Passwords did not match Enter them in again.");

TEST_F(StaffPasswordTest, IsRegisteredWithItsCaptionAndMaskedBoxesOfTenCharacters) {
    // Forms are created by name only after RegisterUserForms has run.
    RegisterUserForms(); // as the main window does at start-up
    std::unique_ptr<QWidget> made(ui::CreateForm("Form3Passwords"));
    auto* w = qobject_cast<Form3Passwords*>(made.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Setup Staff Password");
    for (const QLineEdit* box : {w->Text1, w->Text2, w->Text3}) {
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        EXPECT_EQ(box->maxLength(), 10);
    }
    EXPECT_EQ(w->cmdOK->text(), "OK");
    EXPECT_EQ(w->cmdCancel->text(), "Cancel");
}

// The cases run in order against the same ini file, and each one relies on the password the
// previous case left behind. The third case leaves the result at -1 because a mismatched repeat
// keeps the window open.
TEST_F(StaffPasswordTest, ChangesOnlyAfterTheOldPasswordAndKeepsNothingButAHash) {
    struct Case {
        const char* old;
        const char* fresh;
        const char* again;
        QString shown;
        int result; // -1: still open
        const char* passwordAfter;
    };
    const Case cases[] = {
        {"", "Loom7", "Loom7", kUpdated, QDialog::Accepted, "Loom7"},       // none kept yet: the old is empty
        {"loom7", "Other", "Other", kOldWrong, QDialog::Rejected, "Loom7"}, // letter case counts
        {"Loom7", "Other", "other", kAgainWrong, -1, "Loom7"},
        {"Loom7", "Weft2", "Weft2", kUpdated, QDialog::Accepted, "Weft2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.old) + " " + c.fresh);
        Form3Passwords w;
        // Setting -1 first lets the check tell "still open" apart from Accepted or Rejected.
        w.setResult(-1);
        EXPECT_EQ(change(w, c.old, c.fresh, c.again), c.shown);
        EXPECT_EQ(w.result(), c.result);
        // The stored value must verify against the expected password, yet must not contain that
        // password as plain text.
        EXPECT_TRUE(VerifyPassword(stored().toLatin1(), QString::fromLatin1(c.passwordAfter)));
        EXPECT_FALSE(stored().contains(QString::fromLatin1(c.passwordAfter)));
    }
}

// Cancel closes as Rejected and writes nothing, so no password is stored.
TEST_F(StaffPasswordTest, CancelChangesNothing) {
    Form3Passwords w;
    w.Text1->setText("");
    w.Text2->setText("abc");
    w.Text3->setText("abc");
    w.cmdCancel->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(stored(), "");
}

} // namespace

// Enter, Tab and Esc in the program's own small windows, with real keys on the shown
// windows: Enter in a box presses the button the window names as its default (log-in,
// save) or none at all (a staff password, a company database, a company name or the system
// clock is never changed by it); Tab reaches every control; Esc closes.
#include "tests/support/WindowKeys.h"
#include "core/Form3Passwords.h"
#include "core/Form4.h"
#include "core/FrmEnterInName.h"
#include "core/FrmNewJob.h"
#include "core/frmBusinessInfo.h"
#include "core/frmDateChecker.h"
#include "core/frmLogin.h"
#include "core/frmUserMaster.h"
#include "core/frmUserRecAE.h"
#include "tests/core/UsersFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class CoreWindowKeysTest : public test::UsersFixture {
protected:
    static std::vector<test::KeysWindow> windows() {
        return {
            {"Form3Passwords", [] { return new Form3Passwords; }},
            {"Form4", [] { return new Form4; }},
            {"FrmNewJob", [] { return new FrmNewJob; }},
            {"frmDateChecker", [] { return new frmDateChecker; }},
            {"frmUserMaster", [] { return new frmUserMaster; }},
            {"frmBusinessInfo", [] { return new frmBusinessInfo; }},
            // The name prompt is left by its buttons only.
            {"FrmEnterInName", [] { return new FrmEnterInName; }, "cmdLogin", false},
            {"frmLogin", test::Loaded<frmLogin>(), "cmdLog"},
            {"frmUserRecAE", test::Loaded<frmUserRecAE>(), "cmdSave"},
        };
    }
};

// Tab goes through each window as its controls stand: down the window row by row, left to
// right along a row, the controls of a frame together.
TEST_F(CoreWindowKeysTest, TabFollowsTheScreenOnEveryPage) {
    for (const test::KeysWindow& w : windows())
        test::ExpectTabFollowsTheScreen(w);
}

TEST_F(CoreWindowKeysTest, EnterInABoxPressesOnlyTheNamedDefault) {
    for (const test::KeysWindow& w : windows())
        test::ExpectEnterPressesOnlyTheDefault(w);
}

// Every window the program itself registers, made as the main window makes it: log-in, the
// user editor and the name prompt name their defaults, no other window has one.
TEST_F(CoreWindowKeysTest, EveryRegisteredWindowTabsToEveryControlAndItsDialogsPressOnlyTheirDefault) {
    static const char* const names[] = {
        "frmShortcuts",    "frmSplash",       "frmAbout",       "frmHelpFiles",   "FrmDate",
        "FormPic",         "FrmFilesBrowser", "frmDateChecker", "frmLogin",       "frmUserRec",
        "frmUserRecAE",    "frmUserMaster",   "FrmEnterInName", "Form3Passwords", "FrmSecurityCheck",
        "FrmAdminSession", "frmBusinessInfo", "FrmSReg",        "FrmNewJob",      "Form4",
        "frmBackupDba",    "VeltoraBackUp",   "FrmPreferences", nullptr};
    start();
    prompts().clear();
    // Enter in the key-code box of the administrator lock reminds which button to press.
    prompts().answerMsg(vb::vbOK);
    test::ExpectRegisteredWindowsKeys(
        names, {{"frmLogin", "cmdLog"}, {"frmUserRecAE", "cmdSave"}, {"FrmEnterInName", "cmdLogin"}});
    EXPECT_EQ(prompts().messages().size(), 1);
}

TEST_F(CoreWindowKeysTest, TabReachesEveryControlAndEscapeCloses) {
    for (const test::KeysWindow& w : windows()) {
        test::ExpectTabReachesEveryControl(w);
        test::ExpectEscapeCloses(w);
    }
}

} // namespace

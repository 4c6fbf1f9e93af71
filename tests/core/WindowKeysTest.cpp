// Enter, Tab and Esc in the program's own small windows, with real keys on the shown
// windows: Enter in a box presses the button the window names as its default (log-in,
// save) or none at all (a staff password, a company database, a company name or the system
// clock is never changed by it); Tab reaches every control; Esc closes.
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
#include "tests/support/WindowKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Window {
    const char* name;
    std::function<QWidget*()> make;
    const char* defaultButton; // "" for none
    bool cancels = true;       // Esc closes it; the name prompt is left by its buttons only
};

class CoreWindowKeysTest : public test::UsersFixture {
protected:
    static std::vector<Window> windows() {
        return {
            {"Form3Passwords", [] { return new Form3Passwords; }, ""},
            {"Form4", [] { return new Form4; }, ""},
            {"FrmNewJob", [] { return new FrmNewJob; }, ""},
            {"frmDateChecker", [] { return new frmDateChecker; }, ""},
            {"frmUserMaster", [] { return new frmUserMaster; }, ""},
            {"frmBusinessInfo", [] { return new frmBusinessInfo; }, ""},
            {"FrmEnterInName", [] { return new FrmEnterInName; }, "cmdLogin", false},
            {"frmLogin",
             [] {
                 auto* w = new frmLogin;
                 w->Form_Load();
                 return w;
             },
             "cmdLog"},
            {"frmUserRecAE",
             [] {
                 auto* w = new frmUserRecAE;
                 w->Form_Load();
                 return w;
             },
             "cmdSave"},
        };
    }
};

TEST_F(CoreWindowKeysTest, EnterInABoxPressesOnlyTheNamedDefault) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window(w.make());
        const QMap<QString, QString> presses = test::EnterPresses(*window);
        EXPECT_EQ(test::PressedOtherThan(presses, QString::fromLatin1(w.defaultButton)), QStringList());
        if (*w.defaultButton) {
            EXPECT_TRUE(presses.values().contains(QString::fromLatin1(w.defaultButton)));
        }
        window->hide();
    }
}

TEST_F(CoreWindowKeysTest, TabReachesEveryControlAndEscapeCloses) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window(w.make());
        EXPECT_EQ(test::UnreachedByTab(*window), QStringList());
        window->hide();
        if (!w.cancels)
            continue;
        std::unique_ptr<QWidget> again(w.make());
        EXPECT_EQ(test::EscapeKeepsOpen(*again), QStringList());
        again->hide();
    }
}

} // namespace

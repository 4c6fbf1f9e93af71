#pragma once

#include "core/frmLogin.h"
#include "core/model/PasswordHash.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/DataCombo.h"
#include "tests/support/MainFixture.h"
#include "tests/support/ProgramDatabases.h"
#include "tests/support/QueryColumn.h"
#include "tests/support/UserRows.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace test {

// The main database open on CN with the main window started; accounts are added
// through the store, as the user editor adds them.
class UsersFixture : public MainFixture, public UserRows {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MainFixture::SetUp());
        // Hashes as the program makes them are slow by design; their strength is not what
        // these tests look at (PasswordHashProductionCost checks the program's own cost).
        SetPasswordHashCost(PasswordHashCost::Minimum);
        ASSERT_NO_FATAL_FAILURE(openMainDatabase());
    }
    void TearDown() override {
        SetPasswordHashCost(PasswordHashCost::Interactive);
        MainFixture::TearDown();
    }

    static QStringList column(const QString& sql) { return QueryColumn(sql); }

    // Shows the log-in window and logs in at the keyboard: the name typed and left by Tab,
    // the password typed and Enter.
    static void typeLogIn(frmLogin& f, const QString& name, const QString& password) {
        f.show();
        QApplication::setActiveWindow(&f);
        f.dcUser->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        f.txtPass->setFocus();
        QTest::keyClicks(f.txtPass, password);
        QTest::keyClick(f.txtPass, Qt::Key_Return);
    }

    // The next modal window is `expected`; `act` works on it and gives its result.
    template <class Form> void onModal(const QString& expected, std::function<int(Form&)> act) {
        ui::PushModalHandler([expected, act](QDialog& d) {
            EXPECT_EQ(d.objectName(), expected);
            auto* form = qobject_cast<Form*>(&d);
            if (!form) {
                ADD_FAILURE() << "not the expected window: " << d.objectName().toStdString();
                return int(QDialog::Rejected);
            }
            return act(*form);
        });
    }
};

} // namespace test

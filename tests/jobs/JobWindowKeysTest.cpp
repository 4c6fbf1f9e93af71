// Enter, Tab and Esc in the job windows, with real keys on the shown windows: Enter in a
// box presses the window's named default ("&Save and Close" of the job, Save of the
// customer and status editors) or none (the product-line editor, the estimating pages);
// Tab reaches every control of every page, leaving the grids for the next control; Esc
// closes the small editors; and Enter in a record picker chooses its row and leaves the
// window open. Controls are found by name, as the user finds them by their place.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/FrmCurtainsAEUpdate.h"
#include "jobs/FrmEstimatingForm1.h"
#include "jobs/frmCustomerAE.h"
#include "jobs/frmStatusAE.h"
#include "tests/support/JobTest.h"
#include "tests/support/WindowKeys.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class JobWindowKeysTest : public test::JobTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JobTest::SetUp());
        job = startWithNewJob(41);
        addCustomer(9, "Smith");
        CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (SName, ProductNameCode, Category, SellingPrice) "
                                  "VALUES ('Curtain pole', 'CP', 'Poles', '20')"));
    }
    struct Window {
        const char* name;
        std::function<QWidget*()> make;
        const char* defaultButton; // "" for none
        bool cancels;              // Esc closes it
    };
    std::vector<Window> windows() {
        return {
            {"FrmCurtainsAEUpdate", [this] { return new FrmCurtainsAEUpdate(job.get()); }, "", true},
            {"frmCustomerAE",
             [] {
                 auto* w = new frmCustomerAE;
                 w->Form_Load();
                 return w;
             },
             "cmdSave", true},
            {"frmStatusAE",
             [] {
                 auto* w = new frmStatusAE;
                 w->State = 1;
                 w->Form_Load();
                 return w;
             },
             "cmdSave", true},
            {"FrmEstimatingForm1",
             [this] {
                 auto* w = new FrmEstimatingForm1;
                 w->SetJob(&pages, QStringLiteral("EDIT"));
                 w->Form_Load();
                 return w;
             },
             "", false},
        };
    }
    // Runs `check` on each page of the job editor in turn, the page shown.
    void onEveryPage(const std::function<void(const QString& page)>& check) {
        auto* tabs = job->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        ASSERT_NE(tabs, nullptr);
        test::ShowActive(*job);
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            check(tabs->tabText(i));
        }
    }
    std::unique_ptr<FrmCurtainsAE> job;
    QPlainTextEdit pages;
};

TEST_F(JobWindowKeysTest, EnterInABoxPressesOnlyTheNamedDefault) {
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

TEST_F(JobWindowKeysTest, EnterInTheJobEditorSavesOrPressesNothingOnEveryPage) {
    bool saves = false;
    onEveryPage([&](const QString& page) {
        SCOPED_TRACE(page.toStdString());
        const QMap<QString, QString> presses = test::EnterPresses(*job, {"nsdCustomer", "nsdProduct"});
        QStringList others = test::PressedOtherThan(presses, "cmdSave");
        // Enter in the product-line boxes adds the typed line, as the product-line tests show.
        others.removeIf([](const QString& press) { return press.endsWith(QStringLiteral(": btnSold")); });
        EXPECT_EQ(others, QStringList());
        saves = saves || presses.values().contains("cmdSave");
    });
    EXPECT_TRUE(saves);
}

TEST_F(JobWindowKeysTest, TabReachesEveryControl) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window(w.make());
        EXPECT_EQ(test::UnreachedByTab(*window), QStringList());
        window->hide();
    }
}

TEST_F(JobWindowKeysTest, TabReachesEveryControlOfEveryPageOfTheJobEditor) {
    onEveryPage([&](const QString& page) {
        SCOPED_TRACE(page.toStdString());
        EXPECT_EQ(test::UnreachedByTab(*job), QStringList());
    });
}

TEST_F(JobWindowKeysTest, EscapeClosesFromEveryBox) {
    for (const Window& w : windows()) {
        if (!w.cancels)
            continue;
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window(w.make());
        EXPECT_EQ(test::EscapeKeepsOpen(*window), QStringList());
        window->hide();
    }
}

TEST_F(JobWindowKeysTest, EnterInAPickerChoosesItsRowAndTheWindowStaysOpen) {
    auto* tabs = job->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    struct Case {
        const char* page;
        const char* picker;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"Details", "nsdCustomer", "Smi", "chosen: Smith, open"},
        {"S/Product Items", "nsdProduct", "Curtain p", "chosen: Curtain pole, open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QString::fromLatin1(c.page))
                tabs->setCurrentIndex(i);
        EXPECT_EQ(test::EnterInPicker(*job, QString::fromLatin1(c.picker), QString::fromLatin1(c.typed)),
                  QString::fromLatin1(c.result));
    }
    job->hide();
}

} // namespace

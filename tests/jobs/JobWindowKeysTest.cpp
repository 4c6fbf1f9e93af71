// Enter, Tab and Esc in the job windows, with real keys on the shown windows: Enter in a
// box presses the window's named default ("&Save and Close" of the job, Save of the
// customer and status editors) or none (the product-line editor, the estimating pages);
// Tab reaches every control of every page, leaving the grids for the next control; Esc
// closes the small editors; and Enter in a record picker chooses its row and leaves the
// window open. Controls are found by name, as the user finds them by their place.
#include "jobs/Form1.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/FrmCurtainsAEUpdate.h"
#include "jobs/FrmEstimatingForm1.h"
#include "jobs/frmCustomerAE.h"
#include "jobs/frmStatusAE.h"
#include "tests/support/JobTest.h"
#include "tests/support/JobsFixture.h"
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
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Products (SName, ProductNameCode, Category, SellingPrice) "
                           "VALUES ('Curtain pole', 'CP', 'Poles', '20')"));
    }
    std::vector<test::KeysWindow> windows() {
        return {
            // The job editor's Cancel is hidden: it is left by its save or its close box.
            {"FrmCurtainsAE", test::Loaded<FrmCurtainsAE>(), "cmdSave", false},
            {"FrmCurtainsAEUpdate", [this] { return new FrmCurtainsAEUpdate(job.get()); }},
            {"frmCustomerAE", test::Loaded<frmCustomerAE>(), "cmdSave"},
            {"frmStatusAE",
             [] {
                 auto* w = new frmStatusAE;
                 w->State = 1;
                 w->Form_Load();
                 return w;
             },
             "cmdSave"},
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
    std::unique_ptr<FrmCurtainsAE> job;
    QPlainTextEdit pages;
};

TEST_F(JobWindowKeysTest, EnterInABoxPressesOnlyTheNamedDefault) {
    // Enter in the product-line boxes adds the typed line, as the product-line tests show.
    for (const test::KeysWindow& w : windows())
        test::ExpectEnterPressesOnlyTheDefault(w, {"nsdCustomer", "nsdProduct"}, {"btnSold"});
}

TEST_F(JobWindowKeysTest, TabReachesEveryControlOfEveryPage) {
    for (const test::KeysWindow& w : windows())
        test::ExpectTabReachesEveryControl(w);
}

TEST_F(JobWindowKeysTest, EscapeClosesFromEveryBox) {
    for (const test::KeysWindow& w : windows())
        test::ExpectEscapeCloses(w);
}

// Every window the jobs register, made as the main window makes it: Tab reaches every
// control, and in the dialogs among them (none names a default) Enter presses no button.
TEST_F(JobWindowKeysTest, EveryRegisteredWindowTabsToEveryControlAndItsDialogsPressNothingOnEnter) {
    test::ExpectRegisteredWindowsKeys(test::kJobsFormNames);
}

TEST_F(JobWindowKeysTest, EnterInAPickerChoosesItsRowAndTheWindowStaysOpen) {
    // The job editor on one of its pages.
    const auto jobOn = [](const char* page) {
        return [page]() -> QWidget* {
            auto* e = new FrmCurtainsAE;
            e->Form_Load();
            auto* tabs = e->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
            for (int i = 0; tabs && i < tabs->count(); ++i)
                if (tabs->tabText(i) == QString::fromLatin1(page))
                    tabs->setCurrentIndex(i);
            return e;
        };
    };
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
        const char* picker;
        const char* typed;
        const char* result;
        int replaceAnswer = 0; // the answer to the question before a row is replaced, if asked
    };
    const Case cases[] = {
        {"new job, customer", jobOn("Details"), "nsdCustomer", "Smi", "chosen: Smith, open"},
        {"new job, product", jobOn("S/Product Items"), "nsdProduct", "Curtain p",
         "chosen: Curtain pole, open"},
        {"customer letters", [] { return new Form1; }, "nsdCustomer", "Smi", "chosen: Smith, open"},
        {"estimating pages, product",
         [this] {
             auto* w = new FrmEstimatingForm1;
             w->SetJob(&pages, QStringLiteral("EDIT"));
             w->Form_Load();
             return w;
         },
         "nsdProduct", "Curtain p", "chosen: Curtain pole, open", vb::vbYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window(c.make());
        if (c.replaceAnswer)
            prompts().answerMsg(c.replaceAnswer);
        EXPECT_EQ(test::EnterInPicker(*window, QString::fromLatin1(c.picker), QString::fromLatin1(c.typed)),
                  QString::fromLatin1(c.result));
        window->hide();
    }
}

} // namespace

// Enter, Tab and Esc in every wizard and the pricing-group editor, with real keys on the
// shown windows: Enter in a box presses no button (none of these windows has a default
// button, and an item number or a half-typed group must not be taken or saved by it),
// Tab reaches every control, Esc closes, and Enter in a product picker chooses the product
// and leaves the window open. The curtain wizard is swept on each of its steps.
#include "jobs/FrmCurtainsAE.h"
#include "platform/ui/NSDataCombo.h"
#include "tests/support/WindowKeys.h"
#include "tests/wizards/CurtainWizardTest.h"
#include "wizards/FrmConvert.h"
#include "wizards/FrmTieBacksWizard.h"
#include "wizards/WizardCushions.h"
#include "wizards/WizardForBlinds.h"
#include "wizards/WizardLabour.h"
#include "wizards/WizardNewBlinds.h"
#include "wizards/WizardPelmet.h"
#include "wizards/WizardTemp.h"
#include "wizards/WizardsForms.h"
#include "wizards/frmDiaryAE.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class WizardKeysTest : public test::CurtainWizardTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CurtainWizardTest::SetUp());
        setNextJobNumber(41);
        job = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(job->Form_Load());
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Products (SName, ProductNameCode, Category, SellingPrice) "
                           "VALUES ('Curtain pole', 'CP', 'Poles', '20')"));
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Salesman (SalesmanID, Name) VALUES ('S1', 'Sally Hart')"));
        prompts().clear();
    }
    template <class W> std::function<QWidget*()> item() {
        return [this] {
            auto* w = new W;
            w->m_today = [] { return QDate(2024, 3, 15); };
            ItemWizardOpening opening;
            opening.sink = &job->ItemSink();
            w->OpenForJob(opening);
            w->PrepareWizardMode();
            return w;
        };
    }
    static std::function<QWidget*()> group(int state) {
        return [state] {
            auto* e = new frmDiaryAE;
            e->State = state;
            e->PK = 7;
            e->Form_Load();
            return e;
        };
    }
    std::vector<test::KeysWindow> windows() {
        CN.Execute(QStringLiteral("INSERT INTO tbl_AP_Database1 (PK, Reference) VALUES (7, 'Velvet')"));
        return {
            {"WizardTemp", item<WizardTemp>()},
            {"WizardForBlinds", item<WizardForBlinds>()},
            {"WizardNewBlinds", item<WizardNewBlinds>()},
            {"WizardLabour", [] { return new WizardLabour; }},
            {"WizardCushions", item<WizardCushions>()},
            {"WizardPelmet", item<WizardPelmet>()},
            {"FrmTieBacksWizard", item<FrmTieBacksWizard>()},
            {"frmDiaryAE new", group(0)},
            {"frmDiaryAE edit", group(1)},
        };
    }
    // Every box where Enter pressed a button, as "box: button".
    static QStringList enterPressing(QWidget& window) {
        return test::PressedOtherThan(test::EnterPresses(window), QString());
    }
    // Runs `check` on each step of a new curtain wizard, walked with its own Next button.
    static void onEachStep(const std::function<void(MainWizard&)>& check) {
        auto w = wizard();
        for (int step = 0;; ++step) {
            SCOPED_TRACE(step);
            check(*w);
            if (!w->NextStep->isEnabled())
                break;
            test::ShowActive(*w);
            w->NextStep->setFocus();
            QTest::keyClick(w->NextStep, Qt::Key_Return);
        }
        w->hide();
    }
    std::unique_ptr<FrmCurtainsAE> job;
};

TEST_F(WizardKeysTest, EnterInABoxPressesNoButton) {
    for (const test::KeysWindow& w : windows())
        test::ExpectEnterPressesOnlyTheDefault(w);
}

TEST_F(WizardKeysTest, EnterInABoxPressesNoButtonOnAnyStepOfTheCurtainWizard) {
    onEachStep([](MainWizard& w) { EXPECT_EQ(enterPressing(w), QStringList()); });
}

TEST_F(WizardKeysTest, TabReachesEveryControl) {
    for (const test::KeysWindow& w : windows())
        test::ExpectTabReachesEveryControl(w);
}

TEST_F(WizardKeysTest, TabReachesEveryControlOnEachStepOfTheCurtainWizard) {
    onEachStep([](MainWizard& w) { EXPECT_EQ(test::UnreachedByTab(w), QStringList()); });
}

// Tab goes down each step of the curtain wizard as its boxes stand, then to the totals beside
// them and the buttons under them; the boxes the wizard works out are read, not Tab stops.
TEST_F(WizardKeysTest, TabFollowsTheScreenOnEachStepOfTheCurtainWizard) {
    onEachStep([](MainWizard& w) {
        test::ShowActive(w);
        EXPECT_EQ(test::TabStepsAgainstTheScreen(w), QStringList());
        for (QWidget* c : test::TabControls(w)) {
            const auto* line = qobject_cast<QLineEdit*>(c);
            EXPECT_FALSE(line && line->isReadOnly()) << c->objectName().toStdString();
        }
    });
}

// Tab passes over the boxes that only show what the wizard worked out: on the measurement step
// it goes from "Auto Roundup" past the widths, the cut drops and the total length to the metres
// the user may type, and a Tab round of any step meets no such box.
TEST_F(WizardKeysTest, TabPassesOverTheResultBoxesOfEveryCurtainStep) {
    {
        auto w = wizard();
        walkTo(*w, 1);
        test::ShowActive(*w);
        MeasureStep& m = w->measureStep();
        m.Check13->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m.Check13, Qt::Key_Tab);
        EXPECT_EQ(test::ControlName(QApplication::focusWidget(), w.get()), "Text10");
        w->hide();
    }
    onEachStep([](MainWizard& w) {
        QStringList readOnly;
        for (QWidget* control : test::WalkTabRound(w).controls)
            if (auto* box = qobject_cast<QLineEdit*>(control); box && box->isReadOnly())
                readOnly << test::ControlName(box, &w);
        EXPECT_EQ(readOnly, QStringList());
    });
}

// Tabbing round a step without typing leaves nothing typed: Esc closes at once, unasked.
TEST_F(WizardKeysTest, TabbingThroughACurtainStepLeavesNothingToAskAtEscape) {
    for (int step = 0; step < 7; ++step) {
        SCOPED_TRACE(step);
        prompts().clear();
        auto w = wizard();
        walkTo(*w, step);
        test::WalkTabRound(*w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(prompts().messages(), QStringList());
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(WizardKeysTest, EveryRegisteredWindowTabsToEveryControlAndItsDialogsPressNothingOnEnter) {
    static const char* const names[] = {"FrmConvert",        "MainWizard",     "WizardForBlinds",
                                        "WizardNewBlinds",   "WizardCushions", "WizardPelmet",
                                        "FrmTieBacksWizard", "WizardTemp",     "WizardLabour",
                                        "frmDiary",          nullptr};
    registerForms(RegisterWizardsForms, names);
    test::ExpectRegisteredWindowsKeys(names);
}

// Tab goes through the pricing-group editor as its controls stand: down the window row by
// row, left to right along a row, the controls of a frame together.
TEST_F(WizardKeysTest, TabFollowsTheScreenOnEveryPageOfThePricingGroupEditor) {
    const test::KeysWindow editors[] = {{"frmDiaryAE new", group(0)}, {"frmDiaryAE edit", group(1)}};
    for (const test::KeysWindow& w : editors)
        test::ExpectTabFollowsTheScreen(w);
}

// The item wizards: Tab goes down the identification frame, then down the costing frame,
// each as its boxes stand, and passes by the boxes that only show a result.
TEST_F(WizardKeysTest, TabFollowsTheScreenInTheItemWizardsAndSkipsReadOnlyBoxes) {
    std::vector<test::KeysWindow> items = windows();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const test::KeysWindow& w) {
                                   return QString::fromLatin1(w.name).startsWith(
                                              QLatin1String("frmDiaryAE")) ||
                                          QString::fromLatin1(w.name) == QLatin1String("WizardLabour");
                               }),
                items.end());
    ASSERT_EQ(items.size(), 6u);
    for (const test::KeysWindow& w : items) {
        test::ExpectTabFollowsTheScreen(w);
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window(w.make());
        QStringList readOnly;
        for (QWidget* control : test::WalkTabRound(*window).controls)
            if (auto* box = qobject_cast<QLineEdit*>(control); box && box->isReadOnly())
                readOnly << test::ControlName(box, window.get());
        EXPECT_EQ(readOnly, QStringList());
        window->hide();
    }
}

// The pricing-group editor opens in its reference box, new or edited: the first keys typed
// name the group, not the box below it. Save and Cancel are reached by Alt and their letters.
TEST_F(WizardKeysTest, ThePricingGroupEditorTakesTheFirstKeysAsTheReference) {
    CN.Execute(QStringLiteral("INSERT INTO tbl_AP_Database1 (PK, Reference) VALUES (7, 'Velvet')"));
    for (int state : {0, 1}) {
        SCOPED_TRACE(state);
        std::unique_ptr<QWidget> made(group(state)());
        auto& editor = static_cast<frmDiaryAE&>(*made);
        test::ShowActive(editor);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Linen"));
        EXPECT_EQ(editor.txtEntry[1]->text(), "Linen");
        EXPECT_EQ(editor.txtEntry[2]->text(), "");
        test::ExpectOwnLetters(editor, false);
        EXPECT_EQ(test::NotPressedByTheirAltLetters(editor, {"cmdSave", "cmdCancel"}), QStringList());
        editor.hide();
    }
}

TEST_F(WizardKeysTest, EscapeClosesFromEveryBox) {
    for (const test::KeysWindow& w : windows())
        test::ExpectEscapeCloses(w);
}

TEST_F(WizardKeysTest, EnterInTheProductPickerChoosesTheProductAndStaysOpen) {
    const std::vector<test::KeysWindow> all = windows();
    for (const test::KeysWindow& w : all) {
        std::unique_ptr<QWidget> window(w.make());
        if (!window->findChild<ui::NSDataCombo*>(QStringLiteral("nsdProduct")))
            continue;
        SCOPED_TRACE(w.name);
        // The labour dialog's picker lists the staff.
        const bool staff = QString::fromLatin1(w.name) == "WizardLabour";
        EXPECT_EQ(test::EnterInPicker(*window, QStringLiteral("nsdProduct"), staff ? "Sal" : "Curtain p"),
                  staff ? "chosen: Sally Hart, open" : "chosen: Curtain pole, open");
        window->hide();
    }
}

} // namespace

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
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "tests/jobs/JobLinesFakes.h"
#include "tests/support/JobTest.h"
#include "tests/support/JobsFixture.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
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
                 w->SetJob({});
                 w->Form_Load();
                 return w;
             },
             "", false},
        };
    }
    std::unique_ptr<FrmCurtainsAE> job;
};

// A new job and a saved one open with the focus in their first box, not on the tab bar, so the
// first key typed lands there: the customer picker of a new job, the name of a saved one.
TEST_F(JobWindowKeysTest, TheJobEditorOpensWithTheFocusInItsFirstBox) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved job" : "new job");
        auto e = std::make_unique<FrmCurtainsAE>();
        if (saved) {
            addJob(30, QStringLiteral("Mrs Ann Smith"));
            e->State = 1;
            e->PK = 30;
        }
        ASSERT_TRUE(e->Form_Load());
        e->Form_Activate();
        test::ShowActive(*e);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(qobject_cast<QTabBar*>(focus), nullptr);
        EXPECT_TRUE(qobject_cast<QLineEdit*>(focus)) << focus->metaObject()->className();
        EXPECT_TRUE(e->SSTab1->currentWidget()->isAncestorOf(focus)) << focus->objectName().toStdString();
        e->hide();
    }
}

// Alt and a letter that no control on the page owns types nothing: on the job's "Details" page,
// Alt+L (the letter of "De&lete Item" on the items page) leaves the title as it was.
TEST_F(JobWindowKeysTest, AnAltLetterNoShownControlOwnsTypesNothing) {
    {
        addJob(30, QStringLiteral("Mrs Ann Smith"));
        auto e = std::make_unique<FrmCurtainsAE>();
        e->State = 1;
        e->PK = 30;
        ASSERT_TRUE(e->Form_Load());
        test::ShowActive(*e);
        auto* title = e->findChild<QLineEdit*>(QStringLiteral("TxtTitle"));
        ASSERT_NE(title, nullptr);
        title->setText(QStringLiteral("Mrs"));
        EXPECT_EQ(test::AltLettersTypedInto(title, QStringLiteral("L")), QString());
        EXPECT_EQ(QApplication::focusWidget(), title);
        EXPECT_EQ(title->text(), "Mrs");
        e->hide();
    }
    for (const test::KeysWindow& w : windows()) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window(w.make());
        EXPECT_EQ(test::AltLettersTypingIntoBoxes(*window), QStringList());
        window->hide();
    }
}

// The customer editor's Save and Cancel are reached by Alt and a letter of their own.
TEST_F(JobWindowKeysTest, TheCustomerEditorsSaveAndCancelHaveAltLetters) {
    std::unique_ptr<QWidget> editor(test::Loaded<frmCustomerAE>()());
    test::ShowActive(*editor);
    test::ExpectOwnLetters(*editor, false);
    EXPECT_EQ(test::NotPressedByTheirAltLetters(*editor, {"cmdSave", "cmdCancel"}), QStringList());
    editor->hide();
}

TEST_F(JobWindowKeysTest, EnterInABoxPressesOnlyTheNamedDefault) {
    // Enter in the product-line boxes adds the typed line, as the product-line tests show.
    for (const test::KeysWindow& w : windows())
        test::ExpectEnterPressesOnlyTheDefault(w, {"nsdCustomer", "nsdProduct"}, {"btnSold"});
}

TEST_F(JobWindowKeysTest, TabReachesEveryControlOfEveryPage) {
    for (const test::KeysWindow& w : windows())
        test::ExpectTabReachesEveryControl(w);
}

// Tab goes through each window as its controls stand: down the window row by row, left to
// right along a row, the controls of a frame together.
TEST_F(JobWindowKeysTest, TabFollowsTheScreenOnEveryPage) {
    for (const test::KeysWindow& w : windows())
        test::ExpectTabFollowsTheScreen(w);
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

// The job's item and product grids from the keyboard alone: Tab reaches the grid, the
// arrow keys pick a line and make its buttons usable as a click does, Enter reopens it as a
// double click does, and the delete button, reached by Tab, removes it.
TEST_F(JobWindowKeysTest, ALineReachedWithTheKeysIsReopenedByEnterAndDeletedByItsButton) {
    test::FormScope wizards({"MainWizard"}, [](const QString& n) { return new test::FakeWizard(n); });
    setItems(*job, "1.00|A|Lounge~|CurtainWizard|C1||\n2.00|B|Bed~|CurtainWizard|C2||\n");
    setProducts(*job, "Pole|1|10.00|10.00|S|\nHooks|2|1.00|2.00|S|\n");
    struct Grid {
        const char* page;
        const char* grid;
        QStringList buttons; // usable once a line is picked
        const char* deleteButton;
        const char* opens;   // the window Enter opens on the line
        const char* rowBox;  // its box that names the line ("" for a wizard, told by its opening)
        const char* remains; // column 2 of the line left after deleting line 1
    };
    const Grid grids[] = {
        {"Main W/Orders ", "MSFlexGrid2", {"Command8", "Command6"}, "Command6", "MainWizard", "", "B"},
        {"S/Product Items",
         "MSFlexGrid1",
         {"CmdRooms(1)", "CmdRooms(2)", "CmdAddToStockOrderList"},
         "CmdRooms(2)",
         "FrmCurtainsAEUpdate",
         "Text5",
         "2"},
    };
    struct Keys {
        const char* name;
        QList<Qt::Key> keys;
        int row; // the line picked, 0 for none
    };
    const Keys moves[] = {
        {"Tab alone", {}, 0},
        {"Down", {Qt::Key_Down}, 1},
        {"Down Down", {Qt::Key_Down, Qt::Key_Down}, 2},
        {"Down Down Up", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, 1},
    };
    auto* tabs = job->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    const auto named = [this](const QString& name) {
        for (QWidget* w : job->findChildren<QWidget*>())
            if (test::ControlName(w, job.get()) == name && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    // Tab until `target` has the focus; false when a whole round never reaches it.
    const auto tabTo = [](QWidget* target) {
        QWidget* first = QApplication::focusWidget();
        while (QApplication::focusWidget() != target) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == first)
                return false;
        }
        return true;
    };
    // The grid's page shown, the grid reached by Tab from the page's tab and `keys` pressed
    // there, from a grid showing its lines with none picked.
    const auto pickWithKeys = [&](const Grid& g, const QList<Qt::Key>& keys) {
        test::ShowActive(*job);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QString::fromLatin1(g.page))
                tabs->setCurrentIndex(i);
        tabs->tabBar()->setFocus(Qt::MouseFocusReason);
        auto* grid = qobject_cast<ui::FlexGrid*>(named(QString::fromLatin1(g.grid)));
        grid->setCurrentCell(0, 0);
        for (const QString& b : g.buttons)
            named(b)->setEnabled(false);
        EXPECT_TRUE(tabTo(grid));
        for (Qt::Key key : keys)
            QTest::keyClick(grid, key);
        return grid;
    };
    for (const Grid& g : grids) {
        for (const Keys& m : moves) {
            SCOPED_TRACE(std::string(g.grid) + ", " + m.name);
            ui::FlexGrid* grid = pickWithKeys(g, m.keys);
            for (const QString& b : g.buttons)
                EXPECT_EQ(named(b)->isEnabled(), m.row != 0) << b.toStdString();
            if (m.row == 0)
                continue;
            QString opened;
            QString row;
            ui::PushModalHandler([&](QDialog& d) {
                opened = d.objectName();
                if (auto* wizard = dynamic_cast<test::FakeWizard*>(&d))
                    row = QString::number(wizard->opened.row);
                else if (auto* box = d.findChild<QLineEdit*>(QString::fromLatin1(g.rowBox)))
                    row = box->text();
                return int(QDialog::Rejected);
            });
            QTest::keyClick(grid, Qt::Key_Return);
            EXPECT_EQ(opened, g.opens);
            EXPECT_EQ(row, QString::number(m.row));
            EXPECT_TRUE(job->isVisible()); // Enter opened the line; it did not save the job
        }
        SCOPED_TRACE(std::string(g.grid) + ", deleting line 1");
        ui::FlexGrid* grid = pickWithKeys(g, {Qt::Key_Down});
        const int rows = grid->Rows();
        ASSERT_TRUE(tabTo(named(QString::fromLatin1(g.deleteButton))));
        prompts().answerMsg(vb::vbYes);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(prompts().shown().size(), 1u);
        prompts().clear();
        EXPECT_EQ(grid->Rows(), rows - 1);
        EXPECT_EQ(grid->TextMatrix(1, 2), g.remains);
    }
    job->hide();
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
             w->SetJob({});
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

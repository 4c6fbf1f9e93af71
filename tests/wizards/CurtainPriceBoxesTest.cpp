// The curtain wizard opened by the job editor's own button and keyed through as a user would:
// every box whose figure enters the price refuses a figure below 0, past the limit or not a
// number, by its name, and keeps the user where it can be mended; the job then holds the
// worked pair at 237.75. A fabric price loses VAT only where it is ticked as holding it.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobTotalsView.h"
#include "platform/files/ListFile.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/WindowKeys.h"
#include "tests/wizards/CurtainWizardTest.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardsForms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class CurtainPriceBoxesTest : public test::CurtainWizardTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CurtainWizardTest::SetUp());
        // The worked pair's make-up prices: labour 15.00 a width, lining 5.50, tape 0.50.
        rt::ErrorInfo error;
        ASSERT_TRUE(SaveListFile(QStringLiteral("Options.dat"),
                                 {"0.0", "15.00", "5.50", "0.00", "0.50", "2.0", "9.0", "20.00"}, &error))
            << error.description.toStdString();
        RegisterWizardsForms();
        ASSERT_NO_FATAL_FAILURE(newJob());
    }
    // A new job's editor, with no message shown yet.
    void newJob() {
        job = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(job->Form_Load());
        prompts().clear();
    }

    // The box's text replaced by keys, as the user selects it all and types over it.
    static void typeOver(QWidget* box, const QString& text) {
        auto* line = qobject_cast<QLineEdit*>(box);
        if (!line)
            line = qobject_cast<QComboBox*>(box)->lineEdit();
        line->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(line, text);
    }
    static QString textOf(const QWidget* box) {
        if (const auto* list = qobject_cast<const QComboBox*>(box))
            return list->currentText();
        return static_cast<const QLineEdit*>(box)->text();
    }
    // A button pressed with the mouse; a tick or option with the space bar, as the keyboard does.
    static void click(QAbstractButton* button) {
        if (qobject_cast<QPushButton*>(button)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }

    // Opens the curtain wizard from the job's "Curtain Wizard" button (or `opener`) and runs
    // `drive` on it.
    void throughTheJob(const std::function<void(MainWizard&)>& drive, QPushButton* opener = nullptr) {
        ui::PushModalHandler([&drive](QDialog& d) {
            auto& w = dynamic_cast<MainWizard&>(d);
            w.PrepareWizardMode();
            test::ShowActive(w);
            drive(w);
            w.hide();
            return w.result();
        });
        QTest::mouseClick(opener ? opener : job->Items->CmdAddItem[0], Qt::LeftButton);
        EXPECT_EQ(ui::PendingModalHandlers(), 0);
    }
    // The job's first item reopened by its "Edit Item" button, the line picked with the keys.
    void throughEditItem(const std::function<void(MainWizard&)>& drive) {
        test::ShowActive(*job);
        job->Items->MSFlexGrid2->setFocus(Qt::TabFocusReason);
        job->Items->MSFlexGrid2->setCurrentCell(0, 0);
        QTest::keyClick(job->Items->MSFlexGrid2, Qt::Key_Down);
        ASSERT_TRUE(job->Items->Command8->isEnabled());
        throughTheJob(drive, job->Items->Command8);
    }
    // Next to the summary with the mouse, and "Get Info".
    static void getInfo(MainWizard& w) {
        while (w.NextStep->isEnabled())
            click(w.NextStep);
        click(w.summaryStep().CmdGetInfo);
    }

    // The worked pair keyed in step by step: 254 cm of track by 228.6 cm of drop, fabric 12.00
    // a metre, lined. `atStep` runs on each step before it is left.
    static void keyTheWorkedPair(MainWizard& w, const std::function<void(int step)>& atStep) {
        for (int step = 0; step < 6; ++step) {
            if (step == 0)
                typeOver(w.roomStep().Combo1, "12.00");
            if (step == 1) {
                for (const auto& [box, text] :
                     {std::pair{w.measureStep().Text11, "254"}, std::pair{w.measureStep().Text13, "228.6"}}) {
                    typeOver(box, text);
                    QTest::keyClick(box, Qt::Key_Tab);
                }
            }
            if (step == 3)
                click(w.liningStep().Check11);
            atStep(step);
            click(w.NextStep);
        }
        atStep(6);
        click(w.summaryStep().CmdGetInfo);
    }

    // No make-up charged, so that an item's price is its fabric's.
    static void chargeNoMakeUp() {
        rt::ErrorInfo error;
        ASSERT_TRUE(SaveListFile(QStringLiteral("Options.dat"),
                                 {"0.0", "0.00", "0.00", "0.00", "0.00", "2.0", "9.0", "20.00"}, &error));
    }
    // 12.8 metres of fabric keyed in inches on the measurements step and worked out by "Click
    // to Calculate": 4 widths of 54 inches cut 126.4 inches long (a drop of 117.4 and a hem of 9).
    static void keyTwelvePointEightMetres(MainWizard& w) {
        click(w.measureStep().Check1);
        for (const auto& [box, text] :
             {std::pair{w.measureStep().Text1, "100"}, std::pair{w.measureStep().Text4, "117.4"}}) {
            typeOver(box, text);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        click(w.measureStep().Command1);
    }
    // The measurements step's metres, fabric cost and the label that gives the price per metre.
    static QStringList fabricCosting(MainWizard& w) {
        return {w.measureStep().Text10->text(), w.measureStep().Text18->text(),
                w.measureStep().Label14->text()};
    }
    static QString priceLabel(const char* price) {
        return QStringLiteral(
                   "Fabric price per metre = %1 This is the total for fabric and excludes Vat/Tax.")
            .arg(QString::fromLatin1(price));
    }

    // A new job, and the worked pair keyed into the curtain wizard its button opens: `atStep`
    // runs on step `step` before it is left, `built` once the summary is built.
    void keyedIntoANewJob(int step, const std::function<void(MainWizard&)>& atStep,
                          const std::function<void(MainWizard&)>& built) {
        ASSERT_NO_FATAL_FAILURE(newJob());
        throughTheJob([&](MainWizard& w) {
            keyTheWorkedPair(w, [&](int at) {
                if (at == step)
                    atStep(w);
            });
            built(w);
        });
    }

    std::unique_ptr<FrmCurtainsAE> job;
};

TEST_F(CurtainPriceBoxesTest, EveryPriceBoxRefusesAFigureItCannotPriceAndTheJobGetsTheWorkedPair) {
    const QString &belowZero = test::kBelowZero, &tooLarge = test::kTooLarge, &notANumber = test::kNotANumber;
    const QString rate =
        QStringLiteral("The rate in \"%1\" must be a number from 0 to 100: \"%2\" cannot be used.");
    const QString rateNotANumber =
        QStringLiteral("The rate in \"%1\" must be a number: \"%2\" cannot be used.");
    struct Case {
        int step;
        const char* box;
        const char* opens;  // the tick or option that opens the box, clicked first
        const char* closes; // and the one that takes it out of the price again
        const char* typed;
        const char* named; // the box's label
        const QString* refusal;
    };
    const Case cases[] = {
        {0, "Combo1", nullptr, nullptr, "-12", "Price per Metre", &belowZero},
        {1, "Text10", nullptr, nullptr, "1e13", "Metres", &tooLarge},
        {2, "Combo2", nullptr, nullptr, "-0.50", "Tape Price per Metre", &belowZero},
        {2, "TxtNoOfTieBacks", "Option2", "Option1", "-2", "Tie Backs Quantity", &belowZero},
        {2, "TxtTieBacksUnitPrice", "Option2", "Option1", "12abc", "Tie Backs Unit Price", &notANumber},
        {3, "Combo4", nullptr, nullptr, "2e12", "Lining Price", &tooLarge},
        {3, "Combo12", "Check12", "Check12", "1,0,0", "Interlining Price", &notANumber},
        {4, "TxtCurtainWidths", nullptr, nullptr, "-4", "Curtain Widths", &belowZero},
        {4, "TxtBorderCutSize", nullptr, nullptr, "abc", "Border Cut Size", &notANumber},
        {4, "TxtDropCuts", nullptr, nullptr, "1,0,0", "Drop Cuts", &notANumber},
        {4, "Text28", nullptr, nullptr, "1,0,0", "Metres for Costing", &notANumber},
        {4, "Combo7", nullptr, nullptr, "-7.50", "Trim Price per Metre", &belowZero},
        {5, "Combo3", nullptr, nullptr, "-15", "Price per Width", &belowZero},
        {5, "Text31", nullptr, nullptr, "-100", "Tie Backs Labour", &belowZero},
        {5, "Text35", nullptr, nullptr, "-100", "Extra Labour Cost", &belowZero},
        {5, "Text35", nullptr, nullptr, "1000000000000.01", "Extra Labour Cost", &tooLarge},
        {6, "TxtVat", nullptr, nullptr, "1e308", "Vat/Tax Rate", &rate},
        {6, "TxtVat", nullptr, nullptr, "1,0,0", "Vat/Tax Rate", &rateNotANumber},
        {6, "TxtVat", nullptr, nullptr, "-20", "Vat/Tax Rate", &rate},
        {6, "TxtVat", nullptr, nullptr, "150", "Vat/Tax Rate", &rate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        keyedIntoANewJob(
            c.step,
            [&](MainWizard& w) {
                if (c.opens)
                    click(w.findChild<QAbstractButton*>(QString::fromLatin1(c.opens)));
                auto* box = w.findChild<QWidget*>(QString::fromLatin1(c.box));
                ASSERT_NE(box, nullptr);
                const QString standing = textOf(box);
                typeOver(box, QString::fromLatin1(c.typed));
                const QString help = w.HelpLabel->text();
                prompts().answerMsg(vb::vbOK);
                click(c.step == 6 ? w.summaryStep().CmdGetInfo : w.NextStep);
                // Held on the step with the box named, and nothing built from the figure.
                EXPECT_EQ(w.HelpLabel->text(), help);
                ASSERT_FALSE(prompts().messages().isEmpty());
                EXPECT_EQ(prompts().messages().last(),
                          c.refusal->arg(QString::fromLatin1(c.named), QString::fromLatin1(c.typed)));
                EXPECT_EQ(textOf(box), QString::fromLatin1(c.typed)) << "the typed figure is kept";
                if (c.step == 6) {
                    EXPECT_TRUE(w.summaryStep().CmdGetInfo->isEnabled());
                    EXPECT_FALSE(w.CmdFinishTwo->isEnabled());
                }
                // Mended, the wizard goes on.
                typeOver(box, standing);
                if (c.closes)
                    click(w.findChild<QAbstractButton*>(QString::fromLatin1(c.closes)));
            },
            [](MainWizard& w) {
                EXPECT_EQ(
                    QStringList({w.measureStep().Text7->text(), w.measureStep().Text10->text(),
                                 w.summaryStep().GrandTotal->text(), w.summaryStep().TotalCostingVat->text(),
                                 w.summaryStep().TxtTotal->text()}),
                    QStringList({"4", "10.0", "237.75", "47.55", "285.30"}));
                click(w.CmdFinishTwo);
            });
        EXPECT_EQ(prompts().messages().size(), 1) << prompts().messages().join(" / ").toStdString();
        ASSERT_EQ(job->Document().Items().size(), 1);
        EXPECT_EQ(job->Document().ItemLine(1).value(0), "237.75");
        EXPECT_EQ(job->Items->MSFlexGrid2->TextMatrix(1, 1), "237.75");
        EXPECT_EQ(job->Totals->TxtTotal2->text(), "237.75");
    }
}

// The total with VAT is worked out by the summary: keys typed into it change nothing, and the
// costing sheet prints the worked total.
TEST_F(CurtainPriceBoxesTest, TheTotalWithVatIsNotTypedOver) {
    throughTheJob([&](MainWizard& w) {
        keyTheWorkedPair(w, [](int) {});
        typeOver(w.summaryStep().TxtTotal, "1.00");
        EXPECT_EQ(w.summaryStep().TxtTotal->text(), "285.30");
        EXPECT_TRUE(w.summaryStep().CostingSheet(true).contains("Total Price ........... 285.30"));
        click(w.CmdFinishTwo);
    });
    EXPECT_EQ(job->Totals->TxtTotal2->text(), "237.75");
}

// A reopened curtain keeps its price: the costs it is worked from are shown, not typed, and
// the record keeps every figure they are worked from, so "Edit Item" and an unchanged
// "Update" hand the job the price it had.
TEST_F(CurtainPriceBoxesTest, AReopenedCurtainKeepsItsPriceThroughEditItem) {
    struct Typed {
        int step;
        const char* box;
        const char* text;
    };
    struct Case {
        const char* name;
        QList<Typed> typed;
        const char* price;
    };
    const Case cases[] = {
        {"costs typed over the worked ones",
         {{2, "Text21", "10"},
          {2, "TieBackTotal", "500"},
          {3, "Text23", "60"},
          {3, "Text43", "7"},
          {4, "Text29", "30"},
          {5, "Text34", "40"},
          {5, "Text30", "70"},
          {5, "Text33", "900"}},
         "237.75"},
        {"curtain labour typed, tie-backs labour typed",
         {{5, "Text30", "800"}, {5, "Text31", "800"}},
         "1037.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(newJob());
        throughTheJob([&](MainWizard& w) {
            EXPECT_EQ(w.Mode(), OpenMode::New);
            keyTheWorkedPair(w, [&](int step) {
                for (const Typed& t : c.typed) {
                    if (t.step != step)
                        continue;
                    auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(t.box));
                    ASSERT_NE(box, nullptr) << t.box;
                    const QString worked = box->text();
                    typeOver(box, QString::fromLatin1(t.text));
                    if (box->isReadOnly()) {
                        EXPECT_EQ(box->text(), worked) << t.box << " takes no keys";
                    }
                }
            });
            EXPECT_EQ(w.summaryStep().GrandTotal->text(), QString::fromLatin1(c.price));
            click(w.CmdFinishTwo);
        });
        ASSERT_EQ(job->Document().Items().size(), 1);
        EXPECT_EQ(job->Document().ItemLine(1).value(0), QString::fromLatin1(c.price));

        throughEditItem([&](MainWizard& w) {
            EXPECT_EQ(w.Mode(), OpenMode::Edit);
            EXPECT_EQ(w.Row(), 1);
            getInfo(w);
            EXPECT_EQ(w.summaryStep().GrandTotal->text(), QString::fromLatin1(c.price));
            click(w.CmdUpdateAndClose);
        });
        EXPECT_EQ(prompts().messages(), QStringList());
        ASSERT_EQ(job->Document().Items().size(), 1);
        EXPECT_EQ(job->Document().ItemLine(1).value(0), QString::fromLatin1(c.price));
    }
}

// A price typed on a step shows at once the cost the curtain charges for it, and the summary
// and the job take that same cost: the step shows what the curtain works out, not a sum of its
// own boxes.
TEST_F(CurtainPriceBoxesTest, EachStepShowsTheCostTheSummaryCharges) {
    const struct {
        int step;
        const char* box;
        const char* typed;
        const char* shown; // the step's cost box
        const char* cost;
        const char* subTotal;
    } cases[] = {
        {2, "Combo2", "1.00", "Text21", "5.50", "240.50"},  // tape 5.5 m
        {3, "Combo4", "6.00", "Text23", "60.00", "242.75"}, // lining 10.0 m
        {5, "Combo3", "20", "Text33", "80.00", "257.75"},   // 4 widths of labour
        {5, "Text31", "10", "Text33", "70.00", "247.75"},   // and the tie-backs' labour
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        keyedIntoANewJob(
            c.step,
            [&](MainWizard& w) {
                auto* box = w.findChild<QWidget*>(QString::fromLatin1(c.box));
                ASSERT_NE(box, nullptr);
                typeOver(box, QString::fromLatin1(c.typed));
                auto* list = qobject_cast<QComboBox*>(box);
                QTest::keyClick(list ? list->lineEdit() : box, Qt::Key_Return);
                EXPECT_EQ(w.findChild<QLineEdit*>(QString::fromLatin1(c.shown))->text(),
                          QString::fromLatin1(c.cost));
            },
            [&](MainWizard& w) {
                EXPECT_EQ(w.summaryStep().GrandTotal->text(), QString::fromLatin1(c.subTotal));
                click(w.CmdFinishTwo);
            });
        EXPECT_EQ(prompts().messages(), QStringList());
        ASSERT_EQ(job->Document().Items().size(), 1);
        EXPECT_EQ(job->Document().ItemLine(1).value(0), QString::fromLatin1(c.subTotal));
    }
}

// The mode and the row are the wizard's, set by its opening: no box holds them, so nothing
// typed can switch a step's check off.
TEST_F(CurtainPriceBoxesTest, TheModeIsNoBox) {
    throughTheJob([&](MainWizard& w) {
        for (const char* name : {"TxtViewOnly", "Text26", "TxtRow", "Txtinfo"})
            EXPECT_EQ(w.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_FALSE(w.WithoutJob());
        // Tabbing to the end of the first step and typing reaches no mode.
        keyTheWorkedPair(w, [&](int step) {
            if (step != 5)
                return;
            typeOver(w.labourStep().Text35, "-100");
            prompts().answerMsg(vb::vbOK);
            click(w.NextStep);
            EXPECT_EQ(
                prompts().messages().value(0),
                R"(The amount in "Extra Labour Cost" must be a number of 0 or more: "-100" cannot be used.)");
            typeOver(w.labourStep().Text35, "0.00");
        });
        EXPECT_EQ(w.summaryStep().GrandTotal->text(), "237.75");
        click(w.CmdFinishTwo);
    });
    // A posted job's item opens view only.
    auto viewed = wizard(
        ItemWizardOpening::Of(&job->ItemSink(), OpenMode::ViewOnly, 1, job->Document().ItemLine(1).value(2)));
    EXPECT_EQ(viewed->Mode(), OpenMode::ViewOnly);
    EXPECT_EQ(viewed->Row(), 1);
}

// No price past the largest figure: such a curtain is refused by the line's name at "Get Info"
// and nothing can be handed to the job.
TEST_F(CurtainPriceBoxesTest, APricePastTheLimitIsRefusedByName) {
    struct Case {
        const char* name;
        std::function<void(MainWizard&, int step)> keys;
        const char* refused;
    };
    const Case cases[] = {
        {"fabric at 1,000,000 a metre on 100,000,000 cm of track",
         [](MainWizard& w, int step) {
             if (step == 0)
                 typeOver(w.roomStep().Combo1, "1,000,000");
             if (step == 1) {
                 typeOver(w.measureStep().Text11, "100000000");
                 QTest::keyClick(w.measureStep().Text11, Qt::Key_Tab);
             }
         },
         "Fabric Cost"},
        {"labour lines at 900,000,000,000",
         [](MainWizard& w, int step) {
             if (step == 5) {
                 typeOver(w.labourStep().Text31, "900,000,000,000");
                 typeOver(w.labourStep().Text35, "900000000000");
             }
         },
         "Total Labour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(newJob());
        throughTheJob([&](MainWizard& w) {
            keyTheWorkedPair(w, [&](int step) {
                c.keys(w, step);
                if (step == 6)
                    prompts().answerMsg(vb::vbOK);
            });
            ASSERT_FALSE(prompts().messages().isEmpty());
            EXPECT_TRUE(prompts().messages().last().startsWith(
                QStringLiteral("The amount in \"%1\" must be a number from 0 to 1,000,000,000,000.00")
                    .arg(QString::fromLatin1(c.refused))))
                << prompts().messages().last().toStdString();
            EXPECT_FALSE(w.CmdFinishTwo->isEnabled());
            EXPECT_FALSE(w.summaryStep().CmdPrint->isEnabled());
            EXPECT_TRUE(w.summaryStep().CmdGetInfo->isEnabled());
        });
        EXPECT_TRUE(job->Document().Items().isEmpty());
    }
}

// The totals, the job and the printed sheet follow the VAT rate shown: changed after
// "Get Info" it reprices them at once; one that cannot be read takes the summary back with
// every total, and mended it works them again at that rate. Leaving the summary takes every
// total with it, so none stands at a rate no longer shown.
TEST_F(CurtainPriceBoxesTest, TheTotalsFollowTheVatRateShown) {
    const QStringList none = {"0.00", "0.00", "0.00"};
    const auto totals = [](MainWizard& w) {
        return QStringList{w.summaryStep().GrandTotal->text(), w.summaryStep().TotalCostingVat->text(),
                           w.summaryStep().TxtTotal->text()};
    };
    const auto built = [](MainWizard& w) {
        return w.CmdFinishTwo->isEnabled() && w.summaryStep().CmdPrint->isEnabled() &&
               !w.summaryStep().CmdGetInfo->isEnabled();
    };
    throughTheJob([&](MainWizard& w) {
        keyTheWorkedPair(w, [](int) {});
        typeOver(w.summaryStep().TxtVat, "17.5");
        EXPECT_EQ(totals(w), QStringList({"237.75", "41.61", "279.36"}));
        EXPECT_TRUE(w.summaryStep().CostingSheet(true).contains("279.36"));
        EXPECT_FALSE(w.summaryStep().CostingSheet(true).contains("285.30"));

        typeOver(w.summaryStep().TxtVat, "abc");
        EXPECT_EQ(totals(w), none);
        EXPECT_FALSE(built(w));
        // Neither costing sheet is printed at a rate the hand-over refuses.
        EXPECT_FALSE(w.summaryStep().CmdPrint->isEnabled());
        EXPECT_FALSE(w.summaryStep().Cmdprintwithoutprices->isEnabled());
        EXPECT_TRUE(w.summaryStep().CmdGetInfo->isEnabled());

        typeOver(w.summaryStep().TxtVat, "17.5");
        EXPECT_EQ(totals(w), QStringList({"237.75", "41.61", "279.36"}));
        EXPECT_TRUE(built(w));
        EXPECT_TRUE(w.summaryStep().CostingSheet(true).contains("279.36"));

        click(w.PreviousStep);
        EXPECT_EQ(totals(w), none);
        EXPECT_FALSE(built(w));
        typeOver(w.summaryStep().TxtVat, "20");
        EXPECT_EQ(totals(w), none);
        click(w.NextStep);
        EXPECT_EQ(totals(w), none);
        click(w.summaryStep().CmdGetInfo);
        EXPECT_EQ(totals(w), QStringList({"237.75", "47.55", "285.30"}));
        EXPECT_TRUE(built(w));
        click(w.CmdFinishTwo);
    });
    EXPECT_EQ(prompts().messages(), QStringList());
    EXPECT_EQ(job->Document().ItemLine(1).value(0), "237.75");
}

// The keys go where the user types next: on opening, after each Next and Back and after "Get
// Info" (pressed by the mouse, or tabbed to and pressed by the space bar) the focus is in the
// step's first box the user can change, or on its first control when it has none; a digit
// lands there, never in "Vat/Tax Rate" beside the steps.
TEST_F(CurtainPriceBoxesTest, TheKeysGoToTheFirstBoxOfEachStep) {
    for (bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "keyboard" : "mouse");
        ASSERT_NO_FATAL_FAILURE(newJob());
        throughTheJob([&](MainWizard& w) {
            QWidget* const first[] = {w.roomStep().TxtRoom,   w.measureStep().Text11, w.tapeStep().Combo2,
                                      w.liningStep().Check11, w.trimStep().Combo11,   w.labourStep().Combo3,
                                      w.summaryStep().SSTab1};
            const auto keysIn = [&](int step, const char* after) {
                SCOPED_TRACE(std::string(after) + ", step " + std::to_string(step));
                QWidget* focus = QApplication::focusWidget();
                ASSERT_NE(focus, nullptr);
                QWidget* box = first[step];
                EXPECT_TRUE(test::ControlOf(focus) == box || box->isAncestorOf(focus))
                    << test::ControlName(focus, &w).toStdString();
                const bool typedInto = qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box);
                const QString standing = typedInto ? textOf(box) : QString();
                QTest::keyClick(focus, Qt::Key_7);
                if (typedInto) {
                    EXPECT_TRUE(textOf(box).startsWith(QLatin1Char('7'))) << textOf(box).toStdString();
                    // Put back as it stood.
                    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(focus, Qt::Key_Delete);
                    QTest::keyClicks(focus, standing);
                }
                EXPECT_EQ(w.summaryStep().TxtVat->text(), "20");
            };
            // By the keyboard: Tab on to the button (past "Vat/Tax Rate"), and the space bar.
            const auto press = [&](QPushButton* button) {
                if (!keyboard) {
                    click(button);
                    return;
                }
                for (int i = 0; i < 80 && QApplication::focusWidget() != button; ++i)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), button);
                QTest::keyClick(button, Qt::Key_Space);
            };
            keysIn(0, "opening");
            for (int step = 1; step <= 6; ++step) {
                press(w.NextStep);
                keysIn(step, "Next");
            }
            press(w.summaryStep().CmdGetInfo);
            ASSERT_TRUE(w.CmdFinishTwo->isEnabled()) << "the summary is built";
            keysIn(6, "Get Info");
            for (int step = 5; step >= 0; --step) {
                press(w.PreviousStep);
                keysIn(step, "Back");
            }
        });
        EXPECT_EQ(prompts().messages(), QStringList());
    }
}

// What the trims step worked: inches, metres, metres for costing and the cost.
QStringList trimWorked(const TrimStep& t) {
    return {t.TxtAmountInches->text(), t.TxtAmountMetres->text(), t.Text28->text(), t.Text29->text()};
}

// The border of the worked example: a cut of 10 from fabric 54 wide for 4 widths, with a cut
// drop of 100 typed over the curtain's 99, on all sides top and bottom, takes 100 + 80 = 180
// inches, 4.56 metres, at 7.50 a metre 34.20, and the summary and the job charge it. A figure
// the trim is worked from that cannot be read is refused by its name before it is used, and
// the cut drop typed stands until the curtain's own changes.
TEST_F(CurtainPriceBoxesTest, TheBorderIsWorkedFromTheWidthsAndCutDropOnItsStep) {
    throughTheJob([&](MainWizard& w) {
        TrimStep& t = w.trimStep();
        const auto worked = [&t] { return trimWorked(t); };
        keyTheWorkedPair(w, [&](int step) {
            if (step != 4)
                return;
            EXPECT_EQ(t.TxtCurtainWidths->text(), "4");
            EXPECT_EQ(t.TxtDropCuts->text(), "99");
            EXPECT_EQ(t.TxtFabricWidth->text(), "54");
            typeOver(t.TxtBorderCutSize, "10");
            typeOver(t.TxtDropCuts, "1OO");
            click(t.Check5);
            typeOver(t.Combo7, "7.50");
            prompts().answerMsg(vb::vbOK);
            click(t.Command9);
            EXPECT_EQ(prompts().messages(), QStringList{test::kNotANumber.arg("Drop Cuts", "1OO")});
            EXPECT_EQ(QApplication::focusWidget(), t.TxtDropCuts);
            EXPECT_EQ(worked(), QStringList({"0", "0", "0", "0.00"}));
            prompts().clear();
            typeOver(t.TxtDropCuts, "100");
            click(t.Command9);
            EXPECT_EQ(worked(), QStringList({"180", "4.56", "4.56", "34.20"}));
        });
        // Entering the labour step worked it again from the same figures.
        EXPECT_EQ(worked(), QStringList({"180", "4.56", "4.56", "34.20"}));
        EXPECT_EQ(w.summaryStep().GrandTotal->text(), "271.95");
        EXPECT_TRUE(w.summaryStep().Text24->toPlainText().contains("34.20"));

        click(w.PreviousStep);
        click(w.PreviousStep);
        EXPECT_EQ(t.TxtDropCuts->text(), "100");
        EXPECT_EQ(t.TxtCurtainWidths->text(), "4");
        click(w.NextStep);
        click(w.NextStep);
        click(w.summaryStep().CmdGetInfo);
        EXPECT_EQ(worked(), QStringList({"180", "4.56", "4.56", "34.20"}));
        EXPECT_EQ(w.summaryStep().GrandTotal->text(), "271.95");
        click(w.CmdFinishTwo);
    });
    EXPECT_EQ(prompts().messages(), QStringList());
    ASSERT_EQ(job->Document().Items().size(), 1);
    EXPECT_EQ(job->Document().ItemLine(1).value(0), "271.95");
}

// The trimming of the worked example, chosen on the trims step with the arrow key: fabric 54
// wide for 4 widths with a cut drop of 100 typed over the curtain's 99. The placement ticks
// stay on show for a trimming and open "&Calcurlate"; on all sides top and bottom it takes
// 432 + 400 = 832 inches, 21.06 metres, on the top and two sides 216 + 200 = 416 inches, and
// entering the labour step works it again from the same figures.
TEST_F(CurtainPriceBoxesTest, TheTrimmingIsWorkedFromTheWidthsAndCutDropOnItsStep) {
    const struct {
        std::vector<QCheckBox * TrimStep::*> ticks;
        QStringList worked; // inches, metres, metres for costing, cost at 2.00 a metre
    } cases[] = {{{&TrimStep::Check5}, {"832", "21.06", "21.06", "42.12"}},
                 {{&TrimStep::Check6, &TrimStep::Check8}, {"416", "10.53", "10.53", "21.06"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worked.front().toStdString());
        throughTheJob([&](MainWizard& w) {
            TrimStep& t = w.trimStep();
            const auto worked = [&t] { return trimWorked(t); };
            keyTheWorkedPair(w, [&](int step) {
                if (step != 4)
                    return;
                EXPECT_EQ(t.TxtCurtainWidths->text(), "4");
                EXPECT_EQ(t.TxtFabricWidth->text(), "54");
                typeOver(t.TxtDropCuts, "100");
                t.Combo11->setFocus(Qt::TabFocusReason);
                QTest::keyClick(t.Combo11, Qt::Key_Down);
                ASSERT_EQ(t.Combo11->currentText(), "Trimming");
                EXPECT_TRUE(t.Frame10->isVisible());
                EXPECT_FALSE(t.Frame8->isVisible());
                EXPECT_FALSE(t.Command9->isEnabled());
                for (QCheckBox* TrimStep::*tick : c.ticks) {
                    ASSERT_TRUE((t.*tick)->isVisible()) << (t.*tick)->text().toStdString();
                    click(t.*tick);
                }
                EXPECT_TRUE(t.Command9->isEnabled());
                typeOver(t.Combo7, "2.00");
                click(t.Command9);
                EXPECT_EQ(worked(), c.worked);
            });
            EXPECT_EQ(worked(), c.worked);
        });
    }
    EXPECT_EQ(prompts().messages(), QStringList());
}

// A catalogue fabric's price is stored before VAT (the product editor's "Selling Price Vat will
// be added later"): picked, it is costed as it stands with "Price includes Vat/Tax" clear,
// whatever the business's VAT rate, and the job gets it so.
TEST_F(CurtainPriceBoxesTest, ACatalogueFabricIsCostedAtItsPriceBeforeVat) {
    ASSERT_NO_FATAL_FAILURE(chargeNoMakeUp());
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, SellingPrice, Width, "
                              "PRepeat) VALUES (1, 'Velvet', '', '24.00', '137', '')"));
    for (const char* rate : {"20", "17.5"}) {
        SCOPED_TRACE(rate);
        setCompanyRate(QString::fromLatin1(rate));
        ASSERT_NO_FATAL_FAILURE(newJob());
        throughTheJob([](MainWizard& w) {
            EXPECT_EQ(test::EnterInPicker(w, QStringLiteral("nsdProduct"), QStringLiteral("Velvet")),
                      "chosen: Velvet, open");
            EXPECT_EQ(w.roomStep().Combo1->currentText(), "24.00");
            click(w.NextStep);
            EXPECT_FALSE(w.measureStep().Check4->isChecked());
            keyTwelvePointEightMetres(w);
            EXPECT_EQ(fabricCosting(w), QStringList({"12.8", "307.20", priceLabel("24.00")}));
            getInfo(w);
            EXPECT_EQ(w.summaryStep().GrandTotal->text(), "307.20");
            click(w.CmdFinishTwo);
        });
        ASSERT_EQ(job->Document().Items().size(), 1);
        EXPECT_EQ(job->Document().ItemLine(1).value(0), "307.20");
    }
    EXPECT_EQ(prompts().messages(), QStringList());
}

// A typed price ticked "Price includes Vat/Tax" loses the business's 20% once; unticked it is
// the price typed again, and ticked again it is divided once. The step's label and fabric cost
// follow it, and the job gets the price without VAT. Reopened by "Edit Item", the item keeps
// the price it was worked at: the tick is not kept with the item, and ticking it changes no
// price.
TEST_F(CurtainPriceBoxesTest, ATickedPriceLosesItsVatOnceAndAReopenedItemKeepsItsPrice) {
    ASSERT_NO_FATAL_FAILURE(chargeNoMakeUp());
    setCompanyRate(QStringLiteral("20"));
    ASSERT_NO_FATAL_FAILURE(newJob());
    throughTheJob([](MainWizard& w) {
        typeOver(w.roomStep().Combo1, "24.00");
        click(w.NextStep);
        keyTwelvePointEightMetres(w);
        const struct {
            bool ticked;
            const char *price, *cost;
        } clicks[] = {{true, "20.00", "256.00"}, {false, "24.00", "307.20"}, {true, "20.00", "256.00"}};
        for (const auto& c : clicks) {
            click(w.measureStep().Check4);
            EXPECT_EQ(w.measureStep().Check4->isChecked(), c.ticked);
            EXPECT_EQ(w.roomStep().Combo1->currentText(), c.price);
            EXPECT_EQ(fabricCosting(w), QStringList({"12.8", c.cost, priceLabel(c.price)}));
        }
        getInfo(w);
        EXPECT_EQ(w.summaryStep().GrandTotal->text(), "256.00");
        click(w.CmdFinishTwo);
    });
    ASSERT_EQ(job->Document().Items().size(), 1);
    EXPECT_EQ(job->Document().ItemLine(1).value(0), "256.00");

    throughEditItem([](MainWizard& w) {
        click(w.NextStep);
        EXPECT_FALSE(w.measureStep().Check4->isChecked());
        click(w.measureStep().Check4);
        EXPECT_EQ(w.roomStep().Combo1->currentText(), "20.00");
        EXPECT_EQ(fabricCosting(w), QStringList({"12.8", "256.00", priceLabel("20.00")}));
        getInfo(w);
        EXPECT_EQ(w.summaryStep().GrandTotal->text(), "256.00");
        click(w.CmdUpdateAndClose);
    });
    ASSERT_EQ(job->Document().Items().size(), 1);
    EXPECT_EQ(job->Document().ItemLine(1).value(0), "256.00");
    EXPECT_EQ(prompts().messages(), QStringList());
}

} // namespace

// The curtain wizard opened by the job editor's own button and keyed through as a user would:
// every box whose figure enters the price refuses a figure below 0, past the limit or not a
// number, by its name, and keeps the user where it can be mended; the job then holds the
// worked pair at 237.75.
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

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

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
        job = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(job->Form_Load());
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

    // Opens the curtain wizard from the job's "Curtain Wizard" button and runs `drive` on it.
    void throughTheJob(const std::function<void(MainWizard&)>& drive) {
        ui::PushModalHandler([&drive](QDialog& d) {
            auto& w = dynamic_cast<MainWizard&>(d);
            w.PrepareWizardMode();
            test::ShowActive(w);
            drive(w);
            w.hide();
            return w.result();
        });
        job->Items->CmdAddItem[0]->click();
        EXPECT_EQ(ui::PendingModalHandlers(), 0);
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

    std::unique_ptr<FrmCurtainsAE> job;
};

TEST_F(CurtainPriceBoxesTest, EveryPriceBoxRefusesAFigureItCannotPriceAndTheJobGetsTheWorkedPair) {
    const QString belowZero = QStringLiteral("The box \"%1\" must hold a number of 0 or more.");
    const QString tooLarge =
        QStringLiteral("The box \"%1\" must hold a number from 0 to 1,000,000,000,000.00.");
    const QString rate = QStringLiteral("The box \"%1\" must hold a number from 0 to 100.");
    struct Case {
        int step;
        const char* box;
        const char* opens;  // the tick or option that opens the box, clicked first
        const char* closes; // and the one that takes it out of the price again
        const char* typed;
        const char* named;
        const QString* refusal;
    };
    const Case cases[] = {
        {0, "Combo1", nullptr, nullptr, "-12", "Price per Metre", &belowZero},
        {1, "Text10", nullptr, nullptr, "1e13", "Metres", &tooLarge},
        {2, "Combo2", nullptr, nullptr, "-0.50", "Tape Price per Metre", &belowZero},
        {2, "TxtTape", nullptr, nullptr, "5.5.5", "Tape Metres", &belowZero},
        {2, "Text21", nullptr, nullptr, "-100", "Tape Cost", &belowZero},
        {2, "Text21", nullptr, nullptr, "1e400", "Tape Cost", &tooLarge},
        {2, "TxtNoOfTieBacks", "Option2", "Option1", "-2", "Tie Backs Quantity", &belowZero},
        {2, "TxtTieBacksUnitPrice", "Option2", "Option1", "12abc", "Tie Backs Unit Price", &belowZero},
        {3, "Text22", nullptr, nullptr, "-10", "Lining Amount", &belowZero},
        {3, "Combo4", nullptr, nullptr, "2e12", "Lining Price", &tooLarge},
        {3, "Text23", nullptr, nullptr, "-100", "Lining Cost", &belowZero},
        {3, "Text23", nullptr, nullptr, "1,0,0", "Lining Cost", &belowZero},
        {3, "Text42", "Check12", "Check12", "-1", "Interlining Amount", &belowZero},
        {3, "Combo12", "Check12", "Check12", "-1", "Interlining Price", &belowZero},
        {3, "Text43", "Check12", "Check12", "-100", "Interlining Cost", &belowZero},
        {4, "Combo7", nullptr, nullptr, "-7.50", "Trim Price per Metre", &belowZero},
        {4, "Text29", nullptr, nullptr, "-100", "Trim Cost", &belowZero},
        {4, "Text29", nullptr, nullptr, "inf", "Trim Cost", &belowZero},
        {5, "Text34", nullptr, nullptr, "-4", "Widths", &belowZero},
        {5, "Combo3", nullptr, nullptr, "-15", "Price per Width", &belowZero},
        {5, "Text30", nullptr, nullptr, "-100", "Curtain Labour", &belowZero},
        {5, "Text30", nullptr, nullptr, "1000000000000.01", "Curtain Labour", &tooLarge},
        {5, "Text31", nullptr, nullptr, "-100", "Tie Backs Labour", &belowZero},
        {5, "Text35", nullptr, nullptr, "-100", "Extra Labour Cost", &belowZero},
        {6, "TxtVat", nullptr, nullptr, "1e308", "Vat/Tax rate %", &rate},
        {6, "TxtVat", nullptr, nullptr, "1,0,0", "Vat/Tax rate %", &rate},
        {6, "TxtVat", nullptr, nullptr, "-20", "Vat/Tax rate %", &rate},
        {6, "TxtVat", nullptr, nullptr, "150", "Vat/Tax rate %", &rate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        job = std::make_unique<FrmCurtainsAE>();
        ASSERT_TRUE(job->Form_Load());
        prompts().clear();
        throughTheJob([&](MainWizard& w) {
            keyTheWorkedPair(w, [&](int step) {
                if (step != c.step)
                    return;
                if (c.opens)
                    click(w.findChild<QAbstractButton*>(QString::fromLatin1(c.opens)));
                auto* box = w.findChild<QWidget*>(QString::fromLatin1(c.box));
                ASSERT_NE(box, nullptr);
                const QString standing = textOf(box);
                typeOver(box, QString::fromLatin1(c.typed));
                const QString help = w.HelpLabel->text();
                prompts().answerMsg(vb::vbOK);
                click(step == 6 ? w.summaryStep().CmdGetInfo : w.NextStep);
                // Held on the step with the box named, and nothing built from the figure.
                EXPECT_EQ(w.HelpLabel->text(), help);
                ASSERT_FALSE(prompts().messages().isEmpty());
                EXPECT_EQ(prompts().messages().last(), c.refusal->arg(QString::fromLatin1(c.named)));
                EXPECT_EQ(textOf(box), QString::fromLatin1(c.typed)) << "the typed figure is kept";
                if (step == 6) {
                    EXPECT_TRUE(w.summaryStep().CmdGetInfo->isEnabled());
                    EXPECT_FALSE(w.CmdFinishTwo->isEnabled());
                }
                // Mended, the wizard goes on.
                typeOver(box, standing);
                if (c.closes)
                    click(w.findChild<QAbstractButton*>(QString::fromLatin1(c.closes)));
            });
            EXPECT_EQ(
                QStringList({w.measureStep().Text7->text(), w.measureStep().Text10->text(),
                             w.summaryStep().GrandTotal->text(), w.summaryStep().TotalCostingVat->text(),
                             w.summaryStep().TxtTotal->text()}),
                QStringList({"4", "10.0", "237.75", "47.55", "285.30"}));
            click(w.CmdFinishTwo);
        });
        EXPECT_EQ(prompts().messages().size(), 1) << prompts().messages().join(" / ").toStdString();
        ASSERT_EQ(job->Document().Items().size(), 1);
        EXPECT_EQ(job->Document().Items()[0][0], "237.75");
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

} // namespace

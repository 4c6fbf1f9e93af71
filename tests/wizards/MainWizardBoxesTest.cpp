// The curtain wizard's boxes as a user meets them: their design values, what stays hidden,
// each box's own handler, the measurement units, and a lined curtain priced into a job and
// reopened with its figures untouched.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobItemsView.h"
#include "platform/files/ListFile.h"
#include "platform/ui/FlexGrid.h"
#include "tests/wizards/CurtainWizardTest.h"
#include "wizards/MainWizard.h"
#include "wizards/model/CurtainRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fixture for the curtain wizard tests. Each test builds its own wizard through the base class's
// wizard(), which optionally takes an ItemWizardOpening to reopen a stored record. The helpers
// here drive boxes from the keyboard and read back a control's text whatever its kind.
class MainWizardBoxesTest : public test::CurtainWizardTest {
protected:
    // The preferences of the worked curtain: labour 15.00, lining 5.50, tape 0.50, fullness 2, hem 9.
    static void workedOptions() {
        // SaveListFile reports failure through its return value and explains it in error, so the
        // assertion can print the reason. Because ASSERT_TRUE returns from this void helper, a
        // failed save stops only the helper, not the calling test.
        rt::ErrorInfo error;
        ASSERT_TRUE(SaveListFile(QStringLiteral("Options.dat"),
                                 {"0.0", "15.00", "5.50", "0.00", "0.50", "2.0", "9.0", "20.00"}, &error))
            << error.description.toStdString();
    }
    // Types into a box as the keyboard would: the text, then Enter.
    static void type(QLineEdit* box, const QString& text) {
        // Clearing first makes the typed text replace the box's contents rather than add to them.
        // The Return key then fires whatever the box does on Enter, as a user's entry would.
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // lineEdit() exists only on an editable combo box and is null otherwise, so this overload is
    // only for the wizard's editable price lists.
    static void type(QComboBox* list, const QString& text) { type(list->lineEdit(), text); }
    // Tries line edit, combo box and button (checkboxes and radio buttons included) in that order.
    // Anything else is assumed to be a QLabel, so callers may pass only these four kinds.
    static QString textOf(const QWidget* w) {
        if (const auto* b = qobject_cast<const QLineEdit*>(w))
            return b->text();
        if (const auto* c = qobject_cast<const QComboBox*>(w))
            return c->currentText();
        if (const auto* a = qobject_cast<const QAbstractButton*>(w))
            return a->text();
        return static_cast<const QLabel*>(w)->text();
    }
};

// Checks the state a fresh wizard opens in, with no saved preferences: each named box's starting
// text and whether it is enabled, then the default ticks and options.
TEST_F(MainWizardBoxesTest, DesignValuesFollowTheBoxTables) {
    // Removes any Options.dat left by earlier tests, such as the one workedOptions writes, so the
    // wizard starts from its built-in defaults.
    QFile::remove(QDir(rt::AppPath()).filePath(QStringLiteral("Options.dat")));
    auto w = wizard();
    struct Box {
        const char* name;
        const char* text;
        bool enabled;
    };
    for (const Box& b : {Box{"TxtNoOfTieBacks", "2", false},
                         Box{"TxtTieBacksUnitPrice", "0.00", false},
                         Box{"CboTieBacks", "No Tie Backs Size Selected", false},
                         Box{"TieBackTotal", "0.00", true},
                         Box{"Check3", "Metres", true},
                         Box{"Text22", "", false},
                         Box{"Combo4", "0.00", false},
                         Box{"Text23", "", false},
                         Box{"Text42", "", false},
                         Box{"Combo12", "0.00", false},
                         Box{"Text43", "", false},
                         Box{"Text18", "0.00", true},
                         Box{"Text29", "0.00", true},
                         Box{"Text30", "0.00", true},
                         Box{"Text31", "0.00", true},
                         Box{"Text32", "N/A", true},
                         Box{"Text35", "0.00", true},
                         Box{"Text33", "0.00", true},
                         Box{"TxtBorderCutSize", "0", true},
                         Box{"TxtFabricWidth", "54", true},
                         Box{"Combo11", "Border", true},
                         Box{"Combo2", "0.50", true},
                         Box{"Check1", "Input Measument in Centimetres", true},
                         Box{"Text2", "54", false},
                         Box{"Text12", "139.7", true},
                         Box{"Text9", "9", false},
                         Box{"Text19", "20.32", true},
                         Box{"Label60", "Cms", true},
                         Box{"Label62", "Cms", true}}) {
        // Boxes are found by object name, so renaming a control breaks this table, not just the
        // code that uses it.
        const auto* widget = w->findChild<QWidget*>(QString::fromLatin1(b.name));
        ASSERT_NE(widget, nullptr) << b.name;
        // textOf reads a checkbox's caption, so "Metres" for Check3 and the centimetre caption for
        // Check1 are the captions the default tick states show.
        EXPECT_EQ(textOf(widget), QString::fromLatin1(b.text)) << b.name;
        EXPECT_EQ(widget->isEnabled(), b.enabled) << b.name;
    }
    // Default state: lining priced by metres, measurements typed in centimetres, lining and
    // interlining unticked, trim placement not yet worked out.
    EXPECT_TRUE(w->liningStep().Check3->isChecked());
    EXPECT_FALSE(w->measureStep().Check1->isChecked());
    EXPECT_FALSE(w->liningStep().Check11->isChecked());
    EXPECT_FALSE(w->measureStep().Check13->isChecked());
    EXPECT_TRUE(w->trimStep().Check2->isChecked());
    // OptionCancel being checked, with neither auto-measure option checked, is how no auto-measure
    // choice is represented.
    EXPECT_TRUE(w->measureStep().OptionCancel->isChecked());
    EXPECT_FALSE(w->measureStep().Option3->isChecked() || w->measureStep().Option4->isChecked());
    EXPECT_TRUE(w->tapeStep().Option1->isChecked());
    // Option11[0] is the centimetre unit; Option11[1] switches the metric boxes to millimetres
    // (see ChoosingAUnitConvertsOrKeepsThePreviousOne).
    EXPECT_TRUE(w->measureStep().Option11[0]->isChecked());
    // The trim calculate button starts disabled; ticking a placement box enables it (see
    // PlacementTicksFollowTheirRules).
    EXPECT_FALSE(w->trimStep().Command9->isEnabled());
}

// The item number's generate button and the fabric picker's reset button are picture buttons.
TEST_F(MainWizardBoxesTest, GenerateAndResetShowPictures) {
    // Each pair holds a button and the tooltip it must carry; the tooltip also labels any failure.
    auto w = wizard();
    for (const auto& [button, tip] : {std::pair{w->roomStep().cmdGenerate, "Generate"},
                                      std::pair{w->roomStep().ResetFabric, "Reset the fabric picker"}}) {
        EXPECT_FALSE(button->icon().isNull()) << tip;
        EXPECT_EQ(button->toolTip(), tip);
    }
}

// Controls the window keeps off screen exist under their names but are never shown.
TEST_F(MainWizardBoxesTest, HiddenControlsStayHiddenOnEveryStep) {
    // The window must be shown: an unshown window reports every child as not visible, which would
    // make this test pass whatever the controls do.
    auto w = wizard();
    w->show();
    const QWidgetList hidden = {w->measureStep().FrameAutoMeasure,
                                w->measureStep().Option3,
                                w->measureStep().OptionCancel,
                                w->measureStep().Command5,
                                w->measureStep().FrameConvert,
                                w->measureStep().Option11[1],
                                w->measureStep().Command12,
                                w->trimStep().Check2,
                                w->measureStep().Text17,
                                w->measureStep().cboVAT,
                                w->HelpLabel,
                                w->summaryStep().CopyTo,
                                w->summaryStep().Frame13,
                                w->TabStrip1,
                                w->CmdOptions};
    // Seven steps, 0 to 6. The hidden list is checked before each NextStep_Click, so no step may
    // reveal any of these controls.
    for (int step = 0; step < 7; ++step) {
        for (QWidget* h : hidden)
            EXPECT_FALSE(h->isVisible()) << h->objectName().toStdString() << " at step " << step;
        w->NextStep_Click();
    }
    w->hide();
}

// End to end: a lined curtain, priced in the summary, saved into a job's item grid and reopened
// from that grid. The record string must survive the round trip exactly and give the same total.
TEST_F(MainWizardBoxesTest, TheWorkedCurtainLinedGoesToTheJobAt237_75AndReopensUnchanged) {
    // Writes the worked preferences before the wizard is built, so the new wizard reads them.
    workedOptions();
    FrmCurtainsAE job;
    // The job form must load before its item sink is handed to the wizard; otherwise the test
    // stops here.
    ASSERT_TRUE(job.Form_Load());
    ItemWizardOpening opening;
    // The wizard sends saved items to this sink, which is how SaveWizardItem reaches the job's
    // grid.
    opening.sink = &job.ItemSink();
    auto w = wizard(opening);
    w->roomStep().TxtRoom->setText("1");
    w->roomStep().Combo1->setEditText("12.00");
    w->measureStep().Text1->setText("100");
    w->measureStep().Text4->setText("90");
    walkTo(*w, 3);
    // Ticking lining enables its boxes and fills them straight away. Priced by metres, 10.0 metres
    // at the 5.50 lining price gives 55.00.
    w->liningStep().Check11->click();
    EXPECT_TRUE(w->liningStep().Text22->isEnabled());
    EXPECT_EQ(w->liningStep().Text22->text(), "10.0");
    EXPECT_EQ(w->liningStep().Text23->text(), "55.00");
    walkTo(*w, 3);
    w->summaryStep().BuildCostingSummary();
    // The grand total and the VAT agree arithmetically: 47.55 is a fifth of 237.75, and 237.75 +
    // 47.55 = 285.30.
    EXPECT_EQ(w->summaryStep().GrandTotal->text(), "237.75");
    EXPECT_EQ(w->summaryStep().TotalCostingVat->text(), "47.55");
    EXPECT_EQ(w->summaryStep().TxtTotal->text(), "285.30");
    EXPECT_TRUE(w->summaryStep().Text24->toPlainText().contains(
        QStringLiteral("Lining:  Lining Needed 10.0 Metres -  \u00A355.00")));
    // The record is taken before saving so it can be compared with the one the reopened wizard
    // builds.
    const QString record = w->Record();
    w->SaveWizardItem();
    // Two rows: row 0 sits above the single saved item in row 1. Column 1 holds its price and
    // column 3 the record that reopening reads back.
    ASSERT_EQ(job.Items->MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(job.Items->MSFlexGrid2->TextMatrix(1, 1), "237.75");

    // Reopens in edit mode on row 1, passing the stored record from column 3 and the same sink.
    auto again = wizard(
        ItemWizardOpening::Of(&job.ItemSink(), OpenMode::Edit, 1, job.Items->MSFlexGrid2->TextMatrix(1, 3)));
    // Reopening must not alter any field; comparing whole record strings catches any change, even
    // one that is never shown.
    EXPECT_EQ(again->Record(), record);
    walkTo(*again, 6);
    again->summaryStep().BuildCostingSummary();
    EXPECT_EQ(again->summaryStep().GrandTotal->text(), "237.75");
}

// A reopened item shows what was saved, hand-rounded metres and trim cost included, until a
// measurement or a price changes.
TEST_F(MainWizardBoxesTest, AReopenedItemKeepsItsStoredFiguresUntilAMeasurementChanges) {
    // Builds a record with hand-set figures, then reopens it and checks the stored figures come
    // back as they were rather than being worked out again.
    auto w = wizard();
    w->roomStep().TxtRoom->setText("2");
    w->measureStep().Text1->setText("100");
    w->measureStep().Text4->setText("90");
    walkTo(*w, 2);
    // Set with setChecked, not click(), so the auto-measure handler and its message do not run
    // while the record is being built.
    w->measureStep().Option3->setChecked(true); // a record that reopens auto-measured
    w->measureStep().Text10->setText("12");     // metres typed by hand
    w->trimStep().Combo7->setEditText("7.50");
    w->trimStep().Text28->setText("5");
    w->trimStep().TxtAmountMetres->setText("5");
    w->trimStep().Text29->setText("37.5"); // the trims' round-up leaves the cost unformatted
    // Check13 is the tick that fabric round-up also sets (see
    // FabricRoundUpAndTheAutoMeasureMessage). Here it is stored so the reopened item keeps the
    // hand-typed metres.
    w->measureStep().Check13->setChecked(true);
    const QString record = w->Record();
    auto again = wizard(ItemWizardOpening::Of(nullptr, OpenMode::Edit, 0, record));
    // Walking through every step of the reopened item must not recalculate the stored 12 metres or
    // the unformatted 37.5 trim cost.
    walkTo(*again, 6);
    EXPECT_EQ(again->measureStep().Text10->text(), "12");
    EXPECT_EQ(again->trimStep().Text29->text(), "37.5");
    EXPECT_EQ(again->Record(), record);
    // Six steps back return to step 0, so the walk to step 1 below enters the measurement step
    // afresh.
    for (int i = 0; i < 6; ++i)
        again->PreviousStep_Click();
    walkTo(*again, 1);
    // A new centimetre drop is a changed measurement, so the stored figures give way to a fresh
    // calculation. Typing into Text13 also refills its inch box: 250 / 2.54 = 98.43, shown as
    // 98.4.
    type(again->measureStep().Text13, "250");
    prompts().answerMsg(vb::vbOK); // the auto-measure message of the fresh calculation
    walkTo(*again, 1);
    EXPECT_EQ(again->measureStep().Text4->text(), "98.4");
    // 250 × 2.5 over 54 gives 5 widths of 107.4 in: 13.6 metres, rounded up to 14.
    EXPECT_EQ(again->measureStep().Text10->text(), "14");
}

// A reopened item's ticks and options open up their boxes as the user's clicks did.
TEST_F(MainWizardBoxesTest, AReopenedItemsTicksAndOptionsEnableTheirBoxes) {
    // Each click here mirrors a user choice: tie-backs on, lining ticked, the Check5 trim
    // placement ticked, and lining switched to widths. The reopened wizard must enable the same
    // boxes from the record alone.
    auto w = wizard();
    w->tapeStep().Option2->click();
    w->liningStep().Check11->click();
    w->trimStep().Check5->click();
    w->liningStep().Check3->click();
    auto again = wizard(ItemWizardOpening::Of(nullptr, OpenMode::Edit, 0, w->Record()));
    EXPECT_TRUE(again->tapeStep().TxtTieBacksUnitPrice->isEnabled());
    EXPECT_TRUE(again->liningStep().Combo4->isEnabled());
    // Interlining (Combo12) was never ticked, so its price box stays disabled after reopening.
    EXPECT_FALSE(again->liningStep().Combo12->isEnabled());
    // Ticking Check5 disables the other placement boxes (see PlacementTicksFollowTheirRules), and
    // the reopened item repeats that.
    EXPECT_FALSE(again->trimStep().Check6->isEnabled());
    EXPECT_TRUE(again->trimStep().Command9->isEnabled());
    EXPECT_EQ(again->liningStep().Check3->text(), "Widths");
}

TEST_F(MainWizardBoxesTest, TieBackOptionsEnableTheirBoxesAndTheTotalFollowsPriceAndQuantity) {
    auto w = wizard();
    const QWidgetList boxes = {w->tapeStep().CboTieBacks, w->tapeStep().Combo9, w->tapeStep().TxtNoOfTieBacks,
                               w->tapeStep().TxtTieBacksUnitPrice};
    // Enabled boxes take the window's Base colour; disabled ones are painted with the Button
    // colour.
    const QColor window = w->palette().color(QPalette::Base);
    const QColor menuBar = w->palette().color(QPalette::Button);
    // Option2 turns the tie-back boxes on and Option1 turns them off; the order also tests
    // switching back.
    for (const auto& [option, enabled] :
         {std::pair{w->tapeStep().Option2, true}, std::pair{w->tapeStep().Option1, false}}) {
        option->click();
        for (QWidget* b : boxes) {
            EXPECT_EQ(b->isEnabled(), enabled) << b->objectName().toStdString();
            EXPECT_EQ(b->palette().color(QPalette::Base), enabled ? window : menuBar);
        }
    }
    w->tapeStep().Option2->click();
    // With the default quantity of 2, a unit price of 12.5 gives 2 × 12.5 = 25.00.
    type(w->tapeStep().TxtTieBacksUnitPrice, "12.5");
    EXPECT_EQ(w->tapeStep().TieBackTotal->text(), "25.00");
    // The total shows what the summary charges for the tie-backs.
    type(w->tapeStep().TxtNoOfTieBacks, "3");
    // Three tie-backs at 12.5 give 37.50. Enter in the quantity box reprices the total as the
    // price box does.
    EXPECT_EQ(w->tapeStep().TieBackTotal->text(), "37.50");
    // The same 37.50 must reach the summary text, so the step total and the summary agree.
    walkTo(*w, 6);
    w->summaryStep().BuildCostingSummary();
    EXPECT_TRUE(w->summaryStep().Text24->toPlainText().contains("37.50"))
        << w->summaryStep().Text24->toPlainText().toStdString();
}

// The curtain `widths` wide, its lining priced by the width (Check3 unticked).
void byWidths(MainWizard& w, const char* widths) {
    // Sets the curtain's widths directly; the click on Check3 then turns metres pricing off, so
    // the lining is priced from these widths.
    w.measureStep().Text7->setText(QString::fromLatin1(widths));
    w.liningStep().Check3->click();
}

// The labour step entered on a curtain `widths` wide.
void labourOn(MainWizard& w, const char* widths) {
    // Enter() on the labour step works its costs from the widths set just before, as happens when
    // the user arrives at that step.
    w.measureStep().Text7->setText(QString::fromLatin1(widths));
    w.labourStep().Enter();
}

// Each price box reprices its line when changed, chosen from its list or entered, as does a
// worked amount when it is worked out again: the line is the curtain's, worked from its widths
// (lining priced by the width), never from the amount a box shows.
TEST_F(MainWizardBoxesTest, AmountAndPriceBoxesRepriceTheirLine) {
    // Each case acts on a fresh wizard and reads one result box by name. act runs after the shared
    // setup in the loop below.
    struct Case {
        const char* what;
        std::function<void(MainWizard&)> act;
        const char* result; // the box priced
        const char* expected;
    };
    const Case cases[] = {
        {"lining price entered",
         [](MainWizard& w) {
             // 10 widths at a typed lining price of 6.00 gives 60.00.
             byWidths(w, "10");
             type(w.liningStep().Combo4, "6.00");
         },
         "Text23", "60.00"},
        {"lining price chosen",
         [](MainWizard& w) {
             byWidths(w, "10");
             // setCurrentIndex alone does not emit activated, which Qt sends only for user
             // choices. The signal is emitted by hand so the list's choice handler runs as it
             // would for a click.
             w.liningStep().Combo4->setCurrentIndex(2);
             Q_EMIT w.liningStep().Combo4->activated(2);
         },
         "Text23", "10.00"},
        {"interlining price entered",
         [](MainWizard& w) {
             // 4 widths at a typed interlining price of 3 gives 12.00.
             byWidths(w, "4");
             type(w.liningStep().Combo12, "3");
         },
         "Text43", "12.00"},
        {"trim price entered",
         [](MainWizard& w) {
             // 4.56 trim metres at 7.50 gives 34.20.
             w.trimStep().Text28->setText("4.56");
             type(w.trimStep().Combo7, "7.50");
         },
         "Text29", "34.20"},
        {"curtain widths for labour", [](MainWizard& w) { labourOn(w, "4"); }, "Text30", "60.00"},
        {"labour price entered",
         [](MainWizard& w) {
             // A labour price of 20 on 4 widths gives 80.00 in the labour total.
             labourOn(w, "4");
             type(w.labourStep().Combo3, "20");
         },
         "Text33", "80.00"},
        {"tie-backs and extra labour add to the total",
         [](MainWizard& w) {
             // Labour of 4 × 15.00 = 60.00, plus 10 for tie-backs and 5 extra, gives 75.00.
             labourOn(w, "4");
             type(w.labourStep().Text31, "10");
             type(w.labourStep().Text35, "5");
         },
         "Text33", "75.00"},
    };
    // Written once before the loop; every wizard built inside reads the same preferences.
    workedOptions();
    for (const Case& c : cases) {
        auto w = wizard();
        // Ticks lining and interlining so their price boxes are enabled, and sets the prices the
        // cases start from: 5.50 lining and 2.00 interlining.
        w->liningStep().Check11->click();
        w->liningStep().Check12->click();
        w->liningStep().Combo4->setEditText("5.50");
        w->liningStep().Combo12->setEditText("2.00");
        c.act(*w);
        // Any case whose result name matches no line edit makes findChild return null here, so
        // result names must be exact.
        EXPECT_EQ(w->findChild<QLineEdit*>(QString::fromLatin1(c.result))->text(),
                  QString::fromLatin1(c.expected))
            << c.what;
    }
}

TEST_F(MainWizardBoxesTest, LiningTicksEnableTheirBoxesAndCheck3ChoosesMetresOrWidths) {
    auto w = wizard();
    // The first pass clicks both ticks on and the second clicks them off again, so on is the state
    // expected after each pair of clicks.
    for (bool on : {true, false}) {
        w->liningStep().Check11->click();
        w->liningStep().Check12->click();
        for (QWidget* b :
             {static_cast<QWidget*>(w->liningStep().Text22), static_cast<QWidget*>(w->liningStep().Combo4),
              static_cast<QWidget*>(w->liningStep().Text23), static_cast<QWidget*>(w->liningStep().Text42),
              static_cast<QWidget*>(w->liningStep().Combo12), static_cast<QWidget*>(w->liningStep().Text43)})
            EXPECT_EQ(b->isEnabled(), on) << b->objectName().toStdString();
    }
    w->measureStep().Text4->setText("90");
    w->measureStep().Text7->setText("4");
    w->liningStep().Combo4->setEditText("5.50");
    // Switching to widths prices the lining from the 4 widths: 4 × 5.50 = 22.00.
    w->liningStep().Check3->click();
    EXPECT_EQ(w->liningStep().Check3->text(), "Widths");
    EXPECT_EQ(w->liningStep().Text22->text(), "4");
    EXPECT_EQ(w->liningStep().Text23->text(), "22.00");
    // Switching back to metres restores the metre figure and its price: 10.0 × 5.50 = 55.00.
    w->liningStep().Check3->click();
    EXPECT_EQ(w->liningStep().Check3->text(), "Metres");
    EXPECT_EQ(w->liningStep().Text22->text(), "10.0");
    EXPECT_EQ(w->liningStep().Text23->text(), "55.00");
}

TEST_F(MainWizardBoxesTest, TrimKindZeroesTheAmountsAndShowsItsFrame) {
    auto w = wizard();
    // Index 1 of Combo11 is Trimming and index 0 is Border; Trimming is tried first so the switch
    // back to Border is checked as well.
    for (const auto& [kind, index] : {std::pair{"Trimming", 1}, std::pair{"Border", 0}}) {
        // The amounts are set to non-zero figures before each choice, so the expected "0" shows
        // the choice cleared them.
        w->trimStep().TxtAmountInches->setText("180");
        w->trimStep().TxtAmountMetres->setText("4.56");
        w->trimStep().Combo11->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so the choice handler is fired by hand.
        Q_EMIT w->trimStep().Combo11->activated(index);
        EXPECT_EQ(w->trimStep().TxtAmountInches->text(), "0") << kind;
        EXPECT_EQ(w->trimStep().TxtAmountMetres->text(), "0") << kind;
        // isHidden is used because the window is never shown, and isVisible would be false for
        // every frame.
        EXPECT_EQ(!w->trimStep().Frame10->isHidden(), index == 1) << kind;
        EXPECT_EQ(!w->trimStep().Frame8->isHidden(), index == 0) << kind;
        EXPECT_TRUE(w->trimStep().Frame9->isHidden() && w->trimStep().Frame11->isHidden()) << kind;
    }
}

// Each case is a sequence of clicks on the placement boxes. The result is two five-character
// strings, one character per box from Check5 to Check9: ticked, then enabled.
TEST_F(MainWizardBoxesTest, PlacementTicksFollowTheirRules) {
    struct Case {
        std::vector<const char*> clicks;
        const char* ticked; // Check5 ... Check9 as "1"/"0"
        const char* enabled;
    };
    // The expected strings encode these rules: ticking Check5 alone disables the other four;
    // Check8 and Check9 exclude each other, so ticking one clears the other; Check6, Check7 and
    // Check9 can be ticked together.
    for (const Case& c :
         {Case{{"Check6", "Check5"}, "10000", "10000"}, Case{{"Check5", "Check5"}, "00000", "11111"},
          Case{{"Check9", "Check8"}, "00010", "11111"}, Case{{"Check8", "Check9"}, "00001", "11111"},
          Case{{"Check9", "Check8", "Check8"}, "00000", "11111"},
          Case{{"Check6", "Check7", "Check9"}, "01101", "11111"}}) {
        auto w = wizard();
        for (const char* name : c.clicks)
            w->findChild<QCheckBox*>(QString::fromLatin1(name))->click();
        QString ticked, enabled;
        for (const QCheckBox* b : {w->trimStep().Check5, w->trimStep().Check6, w->trimStep().Check7,
                                   w->trimStep().Check8, w->trimStep().Check9}) {
            ticked += b->isChecked() ? '1' : '0';
            enabled += b->isEnabled() ? '1' : '0';
        }
        EXPECT_EQ(ticked, c.ticked) << c.clicks.size() << c.clicks.back();
        EXPECT_EQ(enabled, c.enabled) << c.clicks.size() << c.clicks.back();
        // After any of these click sequences the calculate button is enabled, even when nothing
        // ends up ticked.
        EXPECT_TRUE(w->trimStep().Command9->isEnabled());
    }
}

TEST_F(MainWizardBoxesTest, TrimCalculationAsksForAPlacementAndRoundsUp) {
    auto w = wizard();
    w->trimStep().Check6->click();
    // The second click unticks Check6 again, so every placement box is enabled and none is ticked.
    w->trimStep().Check6->click(); // enabled, but nothing ticked
    w->trimStep().TxtAmountMetres->setText("1.5");
    // Set before the click so the expected message box gets an answer; the size is recorded
    // afterwards to count exactly one new prompt.
    prompts().answerMsg(vb::vbOK);
    const size_t before = prompts().shown().size();
    w->trimStep().Command9->click();
    ASSERT_EQ(prompts().shown().size(), before + 1);
    EXPECT_EQ(prompts().shown().back().prompt, "Please Select the Placement");
    EXPECT_EQ(prompts().shown().back().style & vb::vbExclamation, vb::vbExclamation);
    // Refusing the calculation leaves the metres as they were.
    EXPECT_EQ(w->trimStep().TxtAmountMetres->text(), "1.5");

    w->trimStep().Check5->click();
    w->trimStep().TxtCurtainWidths->setText("4");
    w->trimStep().TxtBorderCutSize->setText("10");
    w->trimStep().TxtDropCuts->setText("100");
    w->trimStep().Combo7->setEditText("7.50");
    // 4 widths, a border cut of 10 and drop cuts of 100 give 4.56 metres.
    w->trimStep().Command9->click();
    EXPECT_EQ(w->trimStep().TxtAmountMetres->text(), "4.56");
    // Rounding up takes 4.56 to 5 metres and prices them: 5 × 7.50 gives 37.5. Unlike the 37.50
    // elsewhere, this figure is left unformatted.
    w->trimStep().Command10->click();
    EXPECT_EQ(w->trimStep().TxtAmountMetres->text(), "5");
    EXPECT_EQ(w->trimStep().Text29->text(), "37.5");
}

// Entering the trims step takes the curtains' widths ("0" for none yet) and prices the trim
// metres already there at the trim price standing now.
TEST_F(MainWizardBoxesTest, EnteringTheTrimsStepCopiesTheWidthsAndRepricesTheTrim) {
    auto w = wizard();
    walkTo(*w, 3);
    // With Text7 empty, entering the trims step writes "0" back into it before copying it on.
    w->measureStep().Text7->clear();
    w->measureStep().Text40->setText("99");
    w->trimStep().Text28->setText("5");
    w->trimStep().Combo7->setEditText("7.50");
    // The move from step 3 to the trims step does the copying: Text7 into TxtCurtainWidths, Text40
    // into TxtDropCuts, and 5 metres × 7.50 into Text29, formatted as 37.50.
    w->NextStep_Click();
    EXPECT_EQ(QStringList({w->measureStep().Text7->text(), w->trimStep().TxtCurtainWidths->text(),
                           w->trimStep().TxtDropCuts->text(), w->trimStep().Text29->text()}),
              QStringList({"0", "0", "99", "37.50"}));
}

TEST_F(MainWizardBoxesTest, BorderCutSizeSelectsItsTextOnFocus) {
    auto w = wizard();
    w->trimStep().TxtBorderCutSize->setText("10");
    // A focus event sent straight to the box stands in for a mouse click, so no shown window or
    // real focus is needed.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(w->trimStep().TxtBorderCutSize, &focus);
    // Gives any events posted during focus-in a chance to run before the selection is read.
    QApplication::processEvents();
    EXPECT_EQ(w->trimStep().TxtBorderCutSize->selectedText(), "10");
}

TEST_F(MainWizardBoxesTest, FabricRoundUpAndTheAutoMeasureMessage) {
    auto w = wizard();
    // A whole 4.0 still rounds up, to 5. The round-up also copies the figure into Text17 and sets
    // Check13.
    w->measureStep().Text10->setText("4.0");
    w->measureStep().CmdRoundUp->click();
    EXPECT_EQ(w->measureStep().Text10->text(), "5");
    EXPECT_EQ(w->measureStep().Text17->text(), "5");
    EXPECT_TRUE(w->measureStep().Check13->isChecked());

    // With a track of 100, choosing Option3 shows the auto-measure message: 100 × 2.5 = 250. It is
    // answered with OK in advance so the click does not wait on it.
    w->measureStep().Text1->setText("100");
    prompts().answerMsg(vb::vbOK);
    w->measureStep().Option3->click();
    ASSERT_FALSE(prompts().shown().empty());
    EXPECT_EQ(prompts().shown().back().prompt, "Goblet - Track X by 2.5 = 250");
    EXPECT_EQ(prompts().shown().back().title, "Veltora Auto Mersure");
    EXPECT_EQ(prompts().shown().back().style & vb::vbInformation, vb::vbInformation);
}

// Check1 switches between the inch set and the metric set. Only the set being typed into is
// enabled and painted in the typed colour.
TEST_F(MainWizardBoxesTest, TheInchesSwitchEnablesOneSetAndColoursIt) {
    auto w = wizard();
    const QList<QLineEdit*> inches = {w->measureStep().Text1, w->measureStep().Text2, w->measureStep().Text3,
                                      w->measureStep().Text4, w->measureStep().Text5, w->measureStep().Text9};
    const QList<QLineEdit*> metric = {w->measureStep().Text11, w->measureStep().Text12,
                                      w->measureStep().Text13, w->measureStep().Text14,
                                      w->measureStep().Text19, w->measureStep().Text20};
    const QColor typed(255, 224, 192);
    for (const auto& [tick, caption] :
         {std::pair{true, "Input Measument in Inches"}, std::pair{false, "Input Measument in Centimetres"}}) {
        // The pairs run from the default (centimetres, unticked), so the first click ticks inches
        // and the second unticks it.
        w->measureStep().Check1->click();
        ASSERT_EQ(w->measureStep().Check1->isChecked(), tick);
        EXPECT_EQ(w->measureStep().Check1->text(), caption);
        for (QLineEdit* b : inches) {
            EXPECT_EQ(b->isEnabled(), tick) << b->objectName().toStdString();
            // Inch boxes are disabled rather than made read-only while the metric set is used.
            EXPECT_FALSE(b->isReadOnly());
            EXPECT_EQ(b->palette().color(QPalette::Base) == typed, tick);
        }
        for (QLineEdit* b : metric) {
            EXPECT_EQ(b->isEnabled(), !tick) << b->objectName().toStdString();
            EXPECT_EQ(b->palette().color(QPalette::Base) == typed, !tick);
        }
    }
}

// Each case types into one box and reads its partner in the other unit. The member pointers let a
// single table name boxes on whichever wizard the case builds.
TEST_F(MainWizardBoxesTest, InchAndMetricBoxesFollowEachOther) {
    struct Case {
        QLineEdit* MeasureStep::*typed;
        const char* text;
        QLineEdit* MeasureStep::*follower;
        const char* expected;
    };
    // 150 cm / 2.54 = 59.06, shown as 59.1; 254 cm / 2.54 = 100.00 inches; 54 in × 2.54 = 137.16
    // cm. An emptied box makes its partner "0", and fullness (Text3 and Text20) is copied without
    // conversion.
    for (const Case& c : {Case{&MeasureStep::Text12, "150", &MeasureStep::Text2, "59.1"},
                          Case{&MeasureStep::Text11, "254", &MeasureStep::Text1, "100.00"},
                          Case{&MeasureStep::Text2, "54", &MeasureStep::Text12, "137.16"},
                          Case{&MeasureStep::Text2, "", &MeasureStep::Text12, "0"},
                          Case{&MeasureStep::Text5, "", &MeasureStep::Text14, "0"},
                          Case{&MeasureStep::Text20, "3", &MeasureStep::Text3, "3"},
                          Case{&MeasureStep::Text3, "2.5", &MeasureStep::Text20, "2.5"}}) {
        auto w = wizard();
        // Inch boxes have five-character names such as "Text2"; metric ones have six, such as
        // "Text12". Typing into an inch box needs the inch set enabled first.
        if ((w->measureStep().*c.typed)->objectName().size() == 5) // the inch set is typed into when ticked
            w->measureStep().Check1->click();
        type(w->measureStep().*c.typed, QString::fromLatin1(c.text));
        EXPECT_EQ((w->measureStep().*c.follower)->text(), QString::fromLatin1(c.expected)) << c.text;
    }
    auto w = wizard();
    // Clearing Text9 in code alone sets it back to "0" and its partner Text19 follows, without any
    // typed Enter.
    w->measureStep().Text9->setText("");
    EXPECT_EQ(w->measureStep().Text9->text(), "0");
    EXPECT_EQ(w->measureStep().Text19->text(), "0");
}

// Any key pressed in an empty fabric width first makes it "0"; a typed digit takes the 0's
// place, and a box that holds text takes keys as they come.
TEST_F(MainWizardBoxesTest, AKeyInAnEmptyFabricWidthFirstMakesItNought) {
    struct Case {
        const char* before;
        Qt::Key key;
        const char* after;
    };
    // An empty box receiving a digit ends as that digit. A navigation key leaves "0", while
    // Backspace leaves it empty. Boxes that already hold text behave normally.
    for (const Case& c : {Case{"", Qt::Key_7, "7"}, Case{"", Qt::Key_Right, "0"}, Case{"", Qt::Key_Home, "0"},
                          Case{"", Qt::Key_Backspace, ""}, Case{"54", Qt::Key_1, "541"},
                          Case{"54", Qt::Key_Backspace, "5"}}) {
        auto w = wizard();
        // The inch set starts disabled, and a disabled box ignores key events.
        w->measureStep().Check1->click(); // the inch set is typed into
        w->measureStep().Text2->setText(QString::fromLatin1(c.before));
        QTest::keyClick(w->measureStep().Text2, c.key);
        EXPECT_EQ(w->measureStep().Text2->text(), QString::fromLatin1(c.after))
            << c.before << " + key " << int(c.key);
    }
}

// Choosing a unit refills the metric set in it; with any box empty the unit stays as it was,
// so the boxes and the unit never disagree.
TEST_F(MainWizardBoxesTest, ChoosingAUnitConvertsOrKeepsThePreviousOne) {
    struct Case {
        const char* drop; // Text4
        int choice;
        bool mm;
        const char* metricDrop;
    };
    // Cases: mm chosen with all boxes filled, 90 in gives 2286 mm; mm chosen with the drop empty,
    // so the unit stays cm and nothing converts; cm chosen, 90 in gives 228.6 cm.
    for (const Case& c :
         {Case{"90", 1, true, "2286"}, Case{"", 1, false, ""}, Case{"90", 0, false, "228.6"}}) {
        auto w = wizard();
        for (const auto& [inch, text] :
             {std::pair{w->measureStep().Text1, "100"}, std::pair{w->measureStep().Text4, c.drop},
              std::pair{w->measureStep().Text5, "0"}}) {
            inch->setText(text);
            // Tells the measurement step which measure each inch box holds, as leaving the box
            // would, so the metric set is filled before a unit is chosen.
            w->measureStep().InchBox_LostFocus(inch == w->measureStep().Text1   ? costing::Measure::Track
                                               : inch == w->measureStep().Text4 ? costing::Measure::Drop
                                                                                : costing::Measure::Repeat);
        }
        // Option11 is indexed by the case's choice: 0 for centimetres, 1 for millimetres.
        w->measureStep().Option11[size_t(c.choice)]->click();
        EXPECT_EQ(w->measureStep().Option11[1]->isChecked(), c.mm) << c.drop << c.choice;
        EXPECT_EQ(w->measureStep().Option11[0]->isChecked(), !c.mm) << c.drop << c.choice;
        EXPECT_EQ(w->measureStep().Label60->text(), c.mm ? "mm" : "Cms");
        EXPECT_EQ(w->measureStep().Label62->text(), c.mm ? "mm" : "Cms");
        EXPECT_EQ(w->measureStep().Text13->text(), QString::fromLatin1(c.metricDrop));
        // The next figure typed is read in the unit shown.
        type(w->measureStep().Text11, c.mm ? "2540" : "254");
        EXPECT_EQ(w->measureStep().Text1->text(), "100.00");
    }
    auto w = wizard();
    prompts().answerMsg(vb::vbOK);
    // Command12 on a fresh wizard, whose measurement boxes are empty, is refused with a message.
    w->measureStep().Command12->click();
    EXPECT_EQ(prompts().messages().last(),
              "All input measurement fields need information before this option will work.");
}

// The message names the box as the user sees it, and the focus goes where the figure can be
// mended: a centimetre box typed into has already been copied into its (disabled) inch box.
TEST_F(MainWizardBoxesTest, NegativeOrEndlessInputKeepsTheUserOnTheStep) {
    struct Case {
        int step;
        const char* box;
        const char* text;
        const char* named;
        const char* focus;                 // the box the focus goes to
        // Cases that give no limit fall back to "of 0 or more"; only the overflowing figure
        // supplies the range text.
        const char* must = "of 0 or more"; // an endless figure is past the limit
    };
    for (const Case& c :
         {Case{1, "Text11", "-254", "Track Width (Cms)", "Text11"},
          Case{1, "Text12", "-137", "Fabric Width (Cms)", "Text12"},
          Case{1, "Text20", "-2", "Fullness", "Text20"},
          Case{1, "Text1", "-100", "Track Width (Inches)", "Text11"},
          Case{1, "Text13", "-5", "Drop (Cms)", "Text13"},
          Case{1, "Text2", "1e999", "Fabric Width (Inches)", "Text12", "from 0 to 1,000,000,000,000.00"},
          Case{5, "Text31", "-2", "Tie Backs Labour", "Text31"},
          Case{5, "Text35", "-10", "Extra Labour Cost", "Text35"}}) {
        SCOPED_TRACE(c.named);
        auto w = wizard();
        walkTo(*w, c.step);
        auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        // Boxes of the set not in use are disabled and ignore keys. Their figure is set directly,
        // as a stored or copied one would be.
        if (box->isEnabled())
            type(box, QString::fromLatin1(c.text));
        else
            box->setText(QString::fromLatin1(c.text)); // a stored or copied figure
        prompts().answerMsg(vb::vbOK);
        w->NextStep_Click();
        // HelpLabel numbers steps from 1, so staying on step index 1 shows "Step 2" and staying on
        // index 5 shows "Step 6".
        EXPECT_EQ(w->HelpLabel->text().left(6), c.step == 1 ? "Step 2" : c.step == 3 ? "Step 4" : "Step 6");
        EXPECT_EQ(prompts().messages().last(),
                  QStringLiteral("The amount in \"%1\" must be a number %2: \"%3\" cannot be used.")
                      .arg(c.named, c.must, c.text));
        if (c.focus) {
            EXPECT_EQ(w->focusWidget(), w->findChild<QLineEdit*>(QString::fromLatin1(c.focus)));
        }
    }
    // Typed in inches, the inch box is the one named.
    auto inches = wizard();
    walkTo(*inches, 1);
    inches->measureStep().Check1->click();
    type(inches->measureStep().Text1, "-100");
    prompts().answerMsg(vb::vbOK);
    inches->NextStep_Click();
    EXPECT_EQ(
        prompts().messages().last(),
        "The amount in \"Track Width (Inches)\" must be a number of 0 or more: \"-100\" cannot be used.");
    EXPECT_EQ(inches->focusWidget(), inches->measureStep().Text1);
    // A negative price typed into a list box is refused as well.
    auto w = wizard();
    // A negative price in step 0's list also keeps the wizard on its first step, whose help text
    // starts with "Welcome".
    w->roomStep().Combo1->setEditText("-12");
    prompts().answerMsg(vb::vbOK);
    w->NextStep_Click();
    EXPECT_TRUE(w->HelpLabel->text().startsWith("Welcome"));
}

// The worked results of the fabric step are the program's to write: keys typed into them
// change nothing, so no typed fabric cost ("-500") can price the item.
TEST_F(MainWizardBoxesTest, WorkedResultsAreNotTypedOver) {
    auto w = wizard();
    // Shown so that setFocus and the key events reach the boxes.
    w->show();
    walkTo(*w, 1);
    for (QLineEdit* result :
         {w->measureStep().Text7, w->measureStep().Text6, w->measureStep().Text40, w->measureStep().Text8,
          w->measureStep().TxtAutoTrack, w->measureStep().Text18}) {
        SCOPED_TRACE(result->objectName().toStdString());
        const QString before = result->text();
        result->setFocus();
        // Ctrl+A selects all before the typing, so a box that took keys would have its whole text
        // replaced. Only read-only boxes keep the text unchanged.
        QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(result, "-500");
        QTest::keyClick(result, Qt::Key_Backspace);
        EXPECT_EQ(result->text(), before);
        EXPECT_TRUE(result->isReadOnly());
    }
    // The metres stay the user's to type, and the fabric cost follows them.
    w->roomStep().Combo1->setEditText("10.00");
    // 3 metres at the 10.00 price gives a fabric cost of 30.00 in the read-only Text18.
    type(w->measureStep().Text10, "3");
    EXPECT_EQ(w->measureStep().Text18->text(), "30.00");
}

// Every figure box of the wizard, the labour widths among them, refuses by its name a figure
// below 0 and one past the largest the program shows to the penny; the step is not left.
TEST_F(MainWizardBoxesTest, EveryFigureBoxRefusesBelowZeroAndPastTheLimit) {
    // The refusal texts come from the shared test header. Each is filled with the box's name and
    // then the figure typed, which become the message's first two placeholders.
    const QString &belowZero = test::kBelowZero, &tooLarge = test::kTooLarge, &notANumber = test::kNotANumber;
    struct Case {
        int step;
        const char* box;
        const char* text;
        const char* named;
        const QString* refusal;
    };
    // "1000000000000.01" is one penny past 1,000,000,000,000.00, the limit named in
    // NegativeOrEndlessInputKeepsTheUserOnTheStep. "inf" in the quantity box counts as not a
    // number rather than too large.
    for (const Case& c : {Case{5, "Combo3", "1000000000000.01", "Price per Width", &tooLarge},
                          Case{0, "Combo1", "1e13", "Price per Metre", &tooLarge},
                          Case{1, "Text11", "2e12", "Track Width (Cms)", &tooLarge},
                          Case{1, "Text10", "1e308", "Metres", &tooLarge},
                          Case{2, "TxtTieBacksUnitPrice", "1e308", "Tie Backs Unit Price", &tooLarge},
                          Case{2, "TxtNoOfTieBacks", "inf", "Tie Backs Quantity", &notANumber},
                          Case{5, "Text31", "1e300", "Tie Backs Labour", &tooLarge},
                          Case{4, "Combo7", "-1", "Trim Price per Metre", &belowZero}}) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        auto w = wizard();
        walkTo(*w, c.step);
        // The tie-back boxes start disabled, so step 2's cases turn them on first.
        if (c.step == 2)
            w->tapeStep().Option2->click(); // the tie-back boxes open
        auto* found = w->findChild<QWidget*>(QString::fromLatin1(c.box));
        ASSERT_NE(found, nullptr);
        // List boxes are set through their edit text, which is the text the step checks.
        if (auto* list = qobject_cast<QComboBox*>(found))
            list->setEditText(QString::fromLatin1(c.text));
        else
            static_cast<QLineEdit*>(found)->setText(QString::fromLatin1(c.text));
        const QString help = w->HelpLabel->text();
        prompts().answerMsg(vb::vbOK);
        w->NextStep_Click();
        // An unchanged help text shows the step was not left.
        EXPECT_EQ(w->HelpLabel->text(), help);
        EXPECT_EQ(prompts().messages().last(),
                  c.refusal->arg(QString::fromLatin1(c.named), QString::fromLatin1(c.text)));
    }
}

TEST_F(MainWizardBoxesTest, BuiltInListsAndTheStoredTextWins) {
    auto w = wizard();
    // The built-in lists must have these counts and entries at these positions, so adding or
    // reordering entries changes these expectations.
    EXPECT_EQ(w->roomStep().CboCurtainStyle->count(), 12);
    EXPECT_EQ(w->roomStep().CboCurtainStyle->itemText(0), "Box Pleat");
    EXPECT_EQ(w->tapeStep().Combo9->count(), 7);
    EXPECT_EQ(w->tapeStep().Combo9->itemText(6), "Tie backs with fringed edge");
    EXPECT_EQ(w->tapeStep().CboTieBacks->count(), 5);
    EXPECT_EQ(w->tapeStep().CboTieBacks->itemText(4), "4 + Widths 81.2cm (32in)");
    EXPECT_EQ(w->trimStep().CboTrims->count(), 23);
    EXPECT_EQ(w->trimStep().CboTrims->itemText(22), "Fringe to Shaped edge");
    // A record of 62 empty fields except the curtain style (field 1) and the trim (field 41). Both
    // texts are absent from the built-in lists, yet they must appear as the current text.
    QStringList fields(62);
    fields[1] = "Our own style";
    fields[41] = "Piping to Shaped";
    auto again = wizard(ItemWizardOpening::Of(nullptr, OpenMode::Edit, 0, curtainrecord::Write(fields)));
    EXPECT_EQ(again->roomStep().CboCurtainStyle->currentText(), "Our own style");
    EXPECT_EQ(again->trimStep().CboTrims->currentText(), "Piping to Shaped");
}

TEST_F(MainWizardBoxesTest, TheCopiedSummaryUsesCrLfThroughout) {
    auto w = wizard();
    // The summary is built on the last step before copying, so the clipboard has text to check.
    walkTo(*w, 6);
    w->summaryStep().BuildCostingSummary();
    // Answered in advance because copying shows a message box.
    prompts().answerMsg(vb::vbOK);
    w->summaryStep().CopyTo->click();
    const QString copied = QApplication::clipboard()->text();
    ASSERT_FALSE(copied.isEmpty());
    // Equal counts mean every "\n" in the copied text is part of a "\r\n".
    EXPECT_EQ(copied.count("\n"), copied.count("\r\n"));
    // The labour lines come from a fresh wizard, whose figures are all 0.00, and each must end in
    // CR LF.
    EXPECT_TRUE(
        copied.contains(QStringLiteral("19 - Labour:  Extra Labour Costing ( N/A ) =  -  \u00A30.00\r\n")));
    EXPECT_TRUE(
        copied.contains(QStringLiteral("18 - Labour:  Tie Backs Labour Costing =  -  \u00A30.00\r\n")));
}

} // namespace

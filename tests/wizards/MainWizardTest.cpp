// The curtain wizard as a window: its defaults, steps and modes, the record read back into
// its boxes, and a curtain priced, saved into a job and reopened.
#include "wizards/MainWizard.h"
#include "core/FrmPreferences.h"
#include "core/model/EditorMessages.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobTotalsView.h"
#include "platform/files/ListFile.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/wizards/CurtainWizardTest.h"
#include "wizards/WizardsForms.h"
#include "wizards/model/CurtainRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Adds two helpers to the curtain-wizard fixture: one writes the program folder's Options.dat from
// given lines, and the other builds an opening that ties a new item to a job's item sink.
class MainWizardTest : public test::CurtainWizardTest {
protected:
    // ASSERT_TRUE here returns only from this helper, so a failed save is reported with the
    // error's description while the calling test goes on with whatever file is left.
    static void writeOptions(const QStringList& lines) {
        rt::ErrorInfo error;
        ASSERT_TRUE(SaveListFile(QStringLiteral("Options.dat"), lines, &error))
            << error.description.toStdString();
    }
    // A new item's opening on `job`.
    static ItemWizardOpening newItem(IJobItemSink& job) {
        // Only the sink is set and Open is never called; the view-mode test reads the result back
        // as a fresh entry with the wizard's own title and a newly taken number.
        ItemWizardOpening opening;
        opening.sink = &job;
        return opening;
    }
};

TEST_F(MainWizardTest, OptionsFileSetsThePricesFullnessAndHem) {
    // Holds the expected text of each box in the order the checks read them; hemMetric is the hem
    // box in centimetres, and every field is compared as shown.
    struct Case {
        QStringList lines;
        const char *labour, *lining, *interlining, *tape, *style, *vat, *hemMetric;
    };
    // The VAT rate of line 8 is the preferences dialog's to push; the load gives the ex-VAT
    // conversion the business's rate (none here), with or without the file.
    const QStringList eight = {"1.5", "12", "4.5", "6", "0.75", "2.5", "9", "17.50"};
    for (const Case& c :
         {Case{eight, "12", "4.5", "6", "0.75", "Enter Curtain / Valance Style ", "", "22.86"},
          Case{eight.mid(0, 3), "12", "4.5", "", "", "Enter Curtain / Valance Style ", "", "0"},
          Case{eight + QStringList{"extra"}, "12", "4.5", "6", "0.75", "Enter Curtain / Valance Style ", "",
               "22.86"},
          // A line that is no figure is not taken up: the wizard starts from 0 there.
          Case{{"1.5", "abc", "4.5", "1e400", "0.75", "2.5", "9", "17.50"},
               "0",
               "4.5",
               "0",
               "0.75",
               "Enter Curtain / Valance Style ",
               "",
               "22.86"},
          Case{{}, "0.00", "0.00", "0.00", "0.50", "Enter Curtain / Valance Style", "", "20.32"}}) {
        // An empty list stands for no Options.dat: the file is removed from the program folder, so
        // the wizard has nothing to read and falls back to its own figures.
        if (c.lines.isEmpty())
            QFile::remove(QDir(rt::AppPath()).filePath(QStringLiteral("Options.dat")));
        else
            writeOptions(c.lines);
        // The wizard is built after the file is written, so each wizard reads this case's lines.
        MainWizard w;
        // The trace is the line count, which the full case and the non-figure case share at eight.
        SCOPED_TRACE(c.lines.size());
        EXPECT_EQ(w.labourStep().Combo3->currentText(), c.labour);
        EXPECT_EQ(w.liningStep().Combo4->currentText(), c.lining);
        EXPECT_EQ(w.liningStep().Combo12->currentText(), c.interlining);
        EXPECT_EQ(w.tapeStep().Combo2->currentText(), c.tape);
        EXPECT_EQ(w.roomStep().CboCurtainStyle->currentText(), c.style);
        EXPECT_EQ(w.measureStep().cboVAT->currentText(), c.vat);
        // Text19 is the metric hem box; the inch hem itself is not checked here.
        EXPECT_EQ(w.measureStep().Text19->text(), c.hemMetric);
    }
}

// A new install prices curtains from the first opening: the shipped Options.dat gives the worked
// curtain, 254 cm of track by 228.6 cm of drop, its 4 widths, 10.0 metres and 5.5 metres of tape.
TEST_F(MainWizardTest, AFreshProgramFolderPricesTheWorkedCurtain) {
    // Seeding the resources puts the shipped files in the program folder before the wizard is
    // built, and the checks read fullness 2, hem 9, its 22.86 cm and tape 0.50 from them.
    seedResources();
    auto w = wizard();
    EXPECT_EQ(QStringList({w->measureStep().Text3->text(), w->measureStep().Text9->text(),
                           w->measureStep().Text19->text(), w->tapeStep().Combo2->currentText()}),
              QStringList({"2", "9", "22.86", "0.50"}));
    // Both metric boxes are typed into with real keys and closed with Return. 254 cm is 100 inches
    // and 228.6 cm is 90 inches, the figures Text1 and Text4 show after the walk.
    for (QLineEdit* box : {w->measureStep().Text11, w->measureStep().Text13}) {
        box->setFocus();
        QTest::keyClicks(box, box == w->measureStep().Text11 ? "254" : "228.6");
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Walking to step 2 is what works out the widths, fabric metres and tape from the converted
    // measurements.
    walkTo(*w, 2);
    EXPECT_EQ(QStringList({w->measureStep().Text1->text(), w->measureStep().Text4->text(),
                           w->measureStep().Text7->text(), w->measureStep().Text10->text(),
                           w->tapeStep().TxtTape->text(), w->tapeStep().Text21->text()}),
              QStringList({"100.00", "90.0", "4", "10.0", "5.5", "2.75"}));
}

// The opening leaves the fabric price as it stands, for a new item and for one reopened for
// editing or viewing: it loses VAT only when the user ticks that it holds it.
TEST_F(MainWizardTest, TheOpeningLeavesTheFabricPriceAsItStands) {
    // New gets no Open call, so only Edit and ViewOnly carry the record holding 11.75; all three
    // must end with the price untouched.
    for (const OpenMode mode : {OpenMode::New, OpenMode::Edit, OpenMode::ViewOnly}) {
        SCOPED_TRACE(int(mode));
        auto w = std::make_unique<MainWizard>();
        // The date is fixed so the opening does not depend on the day the test runs.
        w->m_today = [] { return QDate(2024, 3, 15); };
        // Sixty-two empty fields; index 30 is field 31 in the one-based numbering the
        // record-reader test uses.
        QStringList fields(62);
        fields[30] = QStringLiteral("11.75"); // the record's fabric price
        ItemWizardOpening opening;
        if (mode != OpenMode::New)
            opening.Open(mode, 1, curtainrecord::Write(fields));
        w->OpenForJob(opening);
        // The rate and price are typed after the opening and before PrepareWizardMode, so the
        // check is that preparing the mode does not take 17.5% off: 11.75 without VAT would be
        // 10.00.
        w->measureStep().cboVAT->setEditText(QStringLiteral("17.5"));
        w->roomStep().Combo1->setEditText(QStringLiteral("11.75"));
        w->PrepareWizardMode();
        EXPECT_EQ(w->roomStep().Combo1->currentText(), "11.75");
        // Nothing in the opening ticks Check4, so the price is left as typed.
        EXPECT_FALSE(w->measureStep().Check4->isChecked());
    }
}

// The preferences dialog's OK reaches an open wizard at once, the hem in centimetres too.
TEST_F(MainWizardTest, NewPreferencesReachTheOpenWizard) {
    // Registering the wizard as an open form is how the preferences dialog's OK finds it.
    MainWizard w;
    ui::RegisterForm(&w);
    w.roomStep().Combo1->setEditText("12.00");
    FrmPreferences preferences;
    // These are the eight preference lines in Options.dat order. The first is not checked. Hem 8
    // shows as 8.0 inches and 20.32 cm, and fullness 3 shows as 3.0 in both Text3 and Text20.
    const QStringList typed = {"1.5", "14", "5.5", "7", "0.85", "3", "8", "20"};
    for (int i = 0; i < typed.size(); ++i)
        preferences.Text1[size_t(i)]->setText(typed[i]);
    // Queues the OK for the message box that the save raises.
    prompts().answerMsg(vb::vbOK);
    preferences.Command22->click();
    EXPECT_EQ(QStringList({w.labourStep().Combo3->currentText(), w.liningStep().Combo4->currentText(),
                           w.liningStep().Combo12->currentText(), w.tapeStep().Combo2->currentText(),
                           w.measureStep().Text3->text(), w.measureStep().Text20->text(),
                           w.measureStep().Text9->text(), w.measureStep().Text19->text(),
                           w.measureStep().cboVAT->currentText()}),
              QStringList({"14.00", "5.50", "7.00", "0.85", "3.0", "3.0", "8.0", "20.32", "20.00"}))
        << "what was saved, in each line's pattern";
    // The new rate waits for the next fabric pick: the price already in the box stays.
    EXPECT_EQ(w.roomStep().Combo1->currentText(), "12.00");
}

// A text the wizard puts into a narrow list box shows from its start (the style box's opening
// text is wider than the box), while what the user types stays where it is typed.
TEST_F(MainWizardTest, AListBoxShowsTheStartOfAPutTextAndKeepsTypedText) {
    auto w = wizard();
    QLineEdit* style = w->roomStep().CboCurtainStyle->lineEdit();
    EXPECT_EQ(style->cursorPosition(), 0) << "opening text";
    // SetCurtainStyle is the entry the pleat calculator uses to put its line into the style box.
    w->SetCurtainStyle("Double pinch pleat with a hand-sewn heading");
    EXPECT_EQ(style->cursorPosition(), 0) << "text put by the pleat calculator";
    style->setFocus();
    // end(false) moves the cursor to the end without selecting, so the typed text is appended
    // rather than replacing the style.
    style->end(false);
    QTest::keyClicks(style, " lined");
    EXPECT_EQ(style->text(), "Double pinch pleat with a hand-sewn heading lined");
    // Typed text leaves the cursor after it; only text put in by the wizard is scrolled back to
    // its start.
    EXPECT_EQ(style->cursorPosition(), style->text().size());
}

TEST_F(MainWizardTest, StepsWorkOutTapeAndTheLabourStepEmptiesTheSummary) {
    auto w = wizard();
    EXPECT_EQ(w->windowTitle(), "Veltora Curtain Wizard");
    // The new item's number is C, the fixture's date and a sequence taken from the database. The
    // save test later takes -57 for its first curtain and -58 for its copy.
    EXPECT_EQ(w->roomStep().HPtxtFields[1]->text(), "C20240315-57");
    EXPECT_FALSE(w->PreviousStep->isEnabled());
    // Track and drop go straight into the inch boxes. 100 by 90 gives the same 4 widths and 5.5 of
    // tape as the metric entry in the fresh-folder test.
    w->measureStep().Text1->setText("100");
    w->measureStep().Text4->setText("90");
    walkTo(*w, 2);
    EXPECT_EQ(w->measureStep().Text7->text(), "4");
    EXPECT_EQ(w->tapeStep().TxtTape->text(), "5.5");
    walkTo(*w, 4);
    // At the step walkTo reaches here, Next is switched off.
    EXPECT_FALSE(w->NextStep->isEnabled());
    // Building the summary turns the get-info button off and printing on, and fills the grid.
    w->summaryStep().BuildCostingSummary();
    EXPECT_FALSE(w->summaryStep().CmdGetInfo->isEnabled());
    EXPECT_TRUE(w->summaryStep().CmdPrint->isEnabled());
    const QString first = w->summaryStep().Text24->toPlainText();
    EXPECT_EQ(w->summaryStep().MSFlexGrid2->TextMatrix(2, 0), "2");
    // Going back a step empties everything the summary built: text, grand total and the grid down
    // to its two rows. It also turns print and finish off and get-info on again.
    w->PreviousStep_Click();
    EXPECT_EQ(w->summaryStep().Text24->toPlainText(), "");
    EXPECT_EQ(w->summaryStep().GrandTotal->text(), "0.00");
    EXPECT_EQ(w->summaryStep().MSFlexGrid2->Rows(), 2);
    EXPECT_FALSE(w->summaryStep().CmdPrint->isEnabled());
    EXPECT_FALSE(w->CmdFinishTwo->isEnabled());
    EXPECT_TRUE(w->summaryStep().CmdGetInfo->isEnabled());
    // Built again after going forward, the summary text matches the first build exactly, so
    // nothing of the earlier build is left over or doubled.
    w->NextStep_Click();
    w->summaryStep().BuildCostingSummary();
    EXPECT_EQ(w->summaryStep().Text24->toPlainText(), first);
    EXPECT_EQ(w->summaryStep().Text36->toPlainText().count(" / Item:"), 14);
}

TEST_F(MainWizardTest, ViewModeAndANewOpeningAfterAnEdit) {
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    // One existing row is added straight to the sink, carrying the record text 1~Pleat~ and a
    // stored number that both reopenings must keep.
    job.ItemSink().AddItemLine({"10.00", "d", "1~Pleat~", "CurtainWizard", "C20240101-3", ""});
    auto view = wizard(ItemWizardOpening::Of(&job.ItemSink(), OpenMode::ViewOnly, 1, "1~Pleat~"));
    EXPECT_EQ(view->windowTitle(), "View and Printing Only");
    // In view mode frames 0 to 5 are disabled and only frame 6 stays enabled, with both save
    // buttons hidden.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(view->Frame[size_t(i)]->isEnabled()) << i;
    EXPECT_TRUE(view->Frame[6]->isEnabled());
    EXPECT_TRUE(view->CmdFinishTwo->isHidden());
    EXPECT_TRUE(view->CmdUpdateAndClose->isHidden());
    EXPECT_EQ(view->roomStep().HPtxtFields[1]->text(), "C20240101-3");

    // Edit mode on the same row shows the update button and renames the finish button to save a
    // copy as a new order.
    auto edit = wizard(ItemWizardOpening::Of(&job.ItemSink(), OpenMode::Edit, 1, "1~Pleat~"));
    EXPECT_EQ(edit->windowTitle(), "Edit Entry");
    EXPECT_EQ(edit->CmdFinishTwo->text(), "&Save As New Order and Close");
    EXPECT_FALSE(edit->CmdUpdateAndClose->isHidden());
    // A fresh opening after the view and the edit gets a newly taken number rather than the row's
    // stored one, and it shows only the finish button.
    auto fresh = wizard(newItem(job.ItemSink()));
    EXPECT_EQ(fresh->windowTitle(), "Veltora Curtain Wizard");
    EXPECT_TRUE(fresh->CmdUpdateAndClose->isHidden());
    EXPECT_FALSE(fresh->CmdFinishTwo->isHidden());
    EXPECT_EQ(fresh->roomStep().HPtxtFields[1]->text(), "C20240315-57");
}

TEST_F(MainWizardTest, TheRecordReaderSetsTheBoxesInItsOrder) {
    // An empty record: "Room No", ticks off, options cleared, "Cms"; Check13 stays ticked.
    auto w = wizard();
    w->measureStep().Check13->setChecked(true);
    w->liningStep().Check11->setChecked(true);
    w->measureStep().Option11[1]->setChecked(true);
    // An edit opening with no sink, row 0 and an empty record text.
    const ItemWizardOpening empty = ItemWizardOpening::Of(nullptr, OpenMode::Edit, 0, QString());
    auto e = std::make_unique<MainWizard>();
    // Check13 is ticked beforehand to show that the reader leaves it alone when the record gives
    // nothing for it.
    e->measureStep().Check13->setChecked(true);
    e->OpenForJob(empty);
    e->PrepareWizardMode();
    EXPECT_EQ(e->roomStep().TxtRoom->text(), "Room No");
    EXPECT_FALSE(e->liningStep().Check11->isChecked());
    EXPECT_FALSE(e->tapeStep().Option1->isChecked());
    EXPECT_TRUE(e->measureStep().Option11[0]->isChecked());
    EXPECT_TRUE(e->measureStep().Check13->isChecked());
    EXPECT_EQ(e->summaryStep().TxtVatRate->text(), "");

    // field and field2 are one-based record fields, and a field2 of 0 means only one field is set.
    // check tells whether the wizard's boxes came out right.
    struct Case {
        int field;
        const char* value;
        int field2;
        const char* value2;
        std::function<bool(MainWizard&)> check;
    };
    // The comparisons are case-sensitive: only "Trimming" in field 36 shows Frame10, and "true" in
    // field 37 does not tick Option1. For the unit, field 58 "True" picks Option11[1] whatever 57
    // holds. An empty 57 with 58 "False" picks Option11[0], while both "False" leave the preset
    // Option11[1] alone. Field 59 "0" keeps Check13 ticked.
    const Case cases[] = {
        {36, "Trimming", 0, "",
         [](MainWizard& m) { return !m.trimStep().Frame10->isHidden() && m.trimStep().Frame8->isHidden(); }},
        {36, "trimming", 0, "",
         [](MainWizard& m) { return m.trimStep().Frame10->isHidden() && !m.trimStep().Frame8->isHidden(); }},
        {57, "False", 58, "True",
         [](MainWizard& m) {
             return m.measureStep().Option11[1]->isChecked() && m.measureStep().Label60->text() == "mm";
         }},
        {57, "True", 58, "True", [](MainWizard& m) { return m.measureStep().Option11[1]->isChecked(); }},
        {57, "", 58, "False", [](MainWizard& m) { return m.measureStep().Option11[0]->isChecked(); }},
        {57, "False", 58, "False", [](MainWizard& m) { return m.measureStep().Option11[1]->isChecked(); }},
        {59, "0", 0, "", [](MainWizard& m) { return m.measureStep().Check13->isChecked(); }},
        {38, "True", 37, "true",
         [](MainWizard& m) {
             return m.tapeStep().Option2->isChecked() && !m.tapeStep().Option1->isChecked();
         }},
    };
    // Each case starts from a new wizard with Check13 and Option11[1] ticked, so a check passes
    // only where the reader sets a box or leaves it as preset.
    for (const Case& c : cases) {
        QStringList fields(62);
        // Subtracting one turns the one-based field into the list index.
        fields[c.field - 1] = QString::fromLatin1(c.value);
        if (c.field2)
            fields[c.field2 - 1] = QString::fromLatin1(c.value2);
        auto m = std::make_unique<MainWizard>();
        m->measureStep().Check13->setChecked(true);
        m->measureStep().Option11[1]->setChecked(true); // what "neither unit" leaves alone
        ItemWizardOpening opening;
        opening.Open(OpenMode::Edit, 1, curtainrecord::Write(fields));
        m->OpenForJob(opening);
        m->PrepareWizardMode();
        EXPECT_TRUE(c.check(*m)) << c.field << "=" << c.value << " " << c.field2 << "=" << c.value2;
    }
}

TEST_F(MainWizardTest, ACurtainPricedSavedIntoTheJobAndReopened) {
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    // The job starts with one blind row, so the grid holds its header and row 1, and the curtain
    // lands on row 2.
    setItems(job, "50.00|Blind|b~|BlindsWizard|SB1||\n");
    auto w = wizard(newItem(job.ItemSink()));
    w->roomStep().TxtRoom->setText("1");
    w->roomStep().TxtDescription->setText("Lounge");
    w->roomStep().Text16->setText("Velvet");
    w->roomStep().Combo1->setEditText("10");
    w->measureStep().Text1->setText("100");
    w->measureStep().Text2->setText("54");
    w->measureStep().Text3->setText("2");
    w->measureStep().Text4->setText("90");
    w->measureStep().Text9->setText("9");
    w->labourStep().Combo3->setEditText("20");
    walkTo(*w, 2);
    EXPECT_EQ(w->measureStep().Text7->text(), "4");
    EXPECT_EQ(w->measureStep().Text10->text(), "10.0");
    EXPECT_EQ(w->measureStep().Text18->text(), "100.00");
    walkTo(*w, 4);
    w->summaryStep().BuildCostingSummary();
    // Price and record are read before saving, so the job row can be compared with exactly what
    // the wizard built.
    const QString price = w->summaryStep().GrandTotal->text();
    const QString record = w->Record();
    // Saving adds row 2 with the price in column 1, the record in 3, the wizard's name in 4 and
    // the number in 5. It also moves the job total off the blind's 50.00 and disables the job's
    // cancel.
    w->SaveWizardItem();
    ASSERT_EQ(job.Items->MSFlexGrid2->Rows(), 3);
    EXPECT_EQ(job.Items->MSFlexGrid2->TextMatrix(2, 1), price);
    EXPECT_EQ(job.Items->MSFlexGrid2->TextMatrix(2, 4), "CurtainWizard");
    EXPECT_EQ(job.Items->MSFlexGrid2->TextMatrix(2, 5), "C20240315-57");
    EXPECT_NE(job.Totals->TxtTotal2->text(), "50.00");
    EXPECT_FALSE(job.cmdCancel->isEnabled());

    ASSERT_EQ(job.Items->MSFlexGrid2->TextMatrix(2, 3), record);
    // Reopening row 2 from the record in the grid gives back the same record text and keeps the
    // item's number.
    auto again = wizard(
        ItemWizardOpening::Of(&job.ItemSink(), OpenMode::Edit, 2, job.Items->MSFlexGrid2->TextMatrix(2, 3)));
    EXPECT_EQ(again->Record(), record);
    EXPECT_EQ(again->roomStep().HPtxtFields[1]->text(), "C20240315-57");
    walkTo(*again, 6);
    again->summaryStep().BuildCostingSummary();
    // Changing the fabric price after the summary and then updating rewrites row 2 in place: no
    // row is added and the blind row is untouched.
    again->roomStep().Combo1->setEditText("12");
    again->UpdateWizardItem();
    EXPECT_EQ(job.Items->MSFlexGrid2->Rows(), 3);
    EXPECT_EQ(job.Items->MSFlexGrid2->TextMatrix(1, 2), "Blind");
    EXPECT_EQ(job.Items->MSFlexGrid2->TextMatrix(2, 5), "C20240315-57");

    // "Save As New" keeps the reopened row and adds a copy with its own number.
    auto copy = wizard(
        ItemWizardOpening::Of(&job.ItemSink(), OpenMode::Edit, 2, job.Items->MSFlexGrid2->TextMatrix(2, 3)));
    walkTo(*copy, 6);
    copy->summaryStep().BuildCostingSummary();
    // Saving from an edit opening takes a new number, so the copy becomes row 3 with -58.
    copy->SaveWizardItem();
    ASSERT_EQ(job.Items->MSFlexGrid2->Rows(), 4);
    EXPECT_EQ(job.Items->MSFlexGrid2->TextMatrix(2, 5), "C20240315-57");
    EXPECT_EQ(job.Items->MSFlexGrid2->TextMatrix(3, 5), "C20240315-58");
}

TEST_F(MainWizardTest, TheJobsCurtainWizardButtonOpensItForANewItemOfThatJob) {
    // Registering the wizard forms lets the job's button create the wizard.
    RegisterWizardsForms();
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    // The handler runs in place of the modal loop: it clicks Next six times, builds the summary,
    // saves into the job and reports the dialog accepted.
    ui::PushModalHandler([](QDialog& d) {
        auto& w = dynamic_cast<MainWizard&>(d);
        EXPECT_FALSE(w.CmdFinishTwo->isHidden());
        w.PrepareWizardMode();
        for (int i = 0; i < 6; ++i)
            w.NextStep_Click();
        w.summaryStep().BuildCostingSummary();
        w.SaveWizardItem();
        return int(QDialog::Accepted);
    });
    // CmdAddItem[0] is the job's curtain wizard button.
    job.Items->CmdAddItem[0]->click();
    // Zero pending handlers shows that the button really ran the wizard as a modal dialog.
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    // The job had no rows, so the saved curtain is row 1 below the header.
    ASSERT_EQ(job.Items->MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(job.Items->MSFlexGrid2->TextMatrix(1, 4), "CurtainWizard");
}

} // namespace

// Another copy of the program holding the write lock: the curtain gets no "-0" number, the
// user is told once a try, and nothing reaches the job until a number can be taken.
TEST_F(MainWizardTest, NoCurtainIsNumberedOrSavedWhileTheDatabaseIsBusy) {
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    std::unique_ptr<MainWizard> w;
    {
        // The lock is held only inside this block, so every try in it meets a busy database.
        const test::HeldWriteLock lock(DbPath);
        // One OK is queued for each busy message. Opening, Generate and Save each show one, which
        // gives the three messages checked at the end.
        prompts().answerMsg(vb::vbOK);
        w = wizard(newItem(job.ItemSink()));
        // When the database is busy at opening, the number box stays empty rather than taking a
        // made-up number.
        EXPECT_EQ(w->roomStep().HPtxtFields[1]->text(), "");
        prompts().answerMsg(vb::vbOK);
        w->roomStep().cmdGenerate->click();
        EXPECT_EQ(w->roomStep().HPtxtFields[1]->text(), "");
        walkTo(*w, 6);
        w->summaryStep().BuildCostingSummary();
        prompts().answerMsg(vb::vbOK);
        // The refused save adds no row and does not accept the dialog, so the wizard stays open
        // for another try.
        w->SaveWizardItem();
        EXPECT_EQ(job.Items->MSFlexGrid2->Rows(), 1);
        EXPECT_NE(w->result(), QDialog::Accepted);
        EXPECT_EQ(prompts().messages(), QStringList(3, msg::kDatabaseBusy));
    }
    prompts().clear();
    // Once the lock is gone, the same wizard saves with no message. Its row takes -57, the first
    // number, since none was taken while busy.
    w->SaveWizardItem();
    ASSERT_EQ(job.Items->MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(job.Items->MSFlexGrid2->TextMatrix(1, 5), "C20240315-57");
}

// What the curtain wizard reaches outside itself for: the pricing-group, fabric and trim
// pickers, the costing sheet handed to the print window, the pick-list page and curtain
// files.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/FrmPrintDB.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobItemsView.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/NSDataCombo.h"
#include "tests/support/WindowKeys.h"
#include "tests/wizards/CurtainWizardTest.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardsForms.h"
#include "wizards/model/CurtainFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class MainWizardExtrasTest : public test::CurtainWizardTest {
protected:
    void TearDown() override {
        ui::SetFormFactory(QStringLiteral("FrmPrintDB"), {});
        JobTest::TearDown();
    }
    static void addProduct(int pk, const QString& name, const QString& code, const QString& price,
                           const QString& width, const QString& repeat, const QString& info) {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, SellingPrice, Width, "
                           "PRepeat, RepeatInfo) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {pk, name, code, price, width, repeat, info});
    }
    // Types `text` into the picker and chooses the first row listed.
    static void choose(ui::NSDataCombo& picker, const QString& text) {
        picker.SetText(text);
        ASSERT_GE(picker.DropDown(), 1) << text.toStdString();
        picker.ChooseRow(0);
    }
    // The print window, which takes the sheet as it is opened.
    static void registerPrintWindow() {
        ui::SetFormFactory(QStringLiteral("FrmPrintDB"), [] { return new FrmPrintDB; });
    }
    static QStringList fileLines(const QString& name) {
        QStringList lines;
        rt::ReadTextLines(rt::ResolvePath(name), lines);
        return lines;
    }
};

TEST_F(MainWizardExtrasTest, APricingGroupFillsTheMakeUpBoxes) {
    struct Case {
        const char* ext7;
        bool before, after;
    };
    for (const Case& c : {Case{"", true, true}, Case{"", false, false}, Case{"ON", false, true},
                          Case{"OFF", true, false}, Case{"on", true, true}}) {
        CN.Execute(QStringLiteral("DELETE FROM tbl_AP_Database1"));
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AP_Database1 (PK, Reference, Description, Ext1, Ext2, Ext3, "
                           "Ext4, Ext5, Ext6, Ext7) VALUES (1, 'Eye Lets', 'Lined', '1,250.00', '4.50', "
                           "'6.00', '0.75', '2.5', '8', ?)"),
            {QString::fromLatin1(c.ext7)});
        auto w = wizard();
        w->measureStep().Check13->setChecked(c.before);
        choose(*w->roomStep().nsdCustomer, QStringLiteral("Eye"));
        SCOPED_TRACE(c.ext7);
        EXPECT_EQ(w->roomStep().CboCurtainStyle->currentText(), "Eye Lets");
        EXPECT_EQ(QStringList({w->labourStep().Combo3->currentText(), w->liningStep().Combo4->currentText(),
                               w->liningStep().Combo12->currentText(), w->tapeStep().Combo2->currentText(),
                               w->measureStep().Text3->text(), w->measureStep().Text20->text(),
                               w->measureStep().Text9->text(), w->measureStep().Text19->text()}),
                  QStringList({"1,250.00", "4.50", "6.00", "0.75", "2.5", "2.5", "8", "20.32"}));
        EXPECT_EQ(w->measureStep().Check13->isChecked(), c.after);
    }
}

// A pricing group's figure the check refuses, in a box the user cannot reach (the interlining
// is not ticked), never holds a step; ticked, the box is reachable and its figure is refused by
// the box's label, quoting it.
TEST_F(MainWizardExtrasTest, AGroupFigureTheUserCannotReachNeverBlocksAStep) {
    CN.Execute(QStringLiteral(
        "INSERT INTO tbl_AP_Database1 (PK, Reference, Description, Ext1, Ext2, Ext3, Ext4, Ext5, "
        "Ext6, Ext7) VALUES (1, 'Eye Lets', 'Lined', '15.00', '5.50', '1,0,0', '0.50', '2', '9', "
        "'OFF')"));
    auto w = wizard();
    test::ShowActive(*w);
    choose(*w->roomStep().nsdCustomer, QStringLiteral("Eye"));
    EXPECT_EQ(w->liningStep().Combo12->currentText(), "1,0,0");
    EXPECT_FALSE(w->liningStep().Combo12->isEnabled());
    while (w->NextStep->isEnabled())
        QTest::mouseClick(w->NextStep, Qt::LeftButton);
    QTest::mouseClick(w->summaryStep().CmdGetInfo, Qt::LeftButton);
    EXPECT_EQ(prompts().messages(), QStringList());
    EXPECT_TRUE(w->HelpLabel->text().startsWith("Step 7"));
    EXPECT_TRUE(w->summaryStep().Text24->toPlainText().contains("No Interlining Needed"));

    for (int back = 0; back < 3; ++back)
        QTest::mouseClick(w->PreviousStep, Qt::LeftButton);
    EXPECT_TRUE(w->HelpLabel->text().startsWith("Step 4"));
    w->liningStep().Check12->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->liningStep().Check12, Qt::Key_Space);
    prompts().answerMsg(vb::vbOK);
    QTest::mouseClick(w->NextStep, Qt::LeftButton);
    EXPECT_EQ(prompts().messages(),
              QStringList(R"(The amount in "Interlining Price" must be a number: "1,0,0" cannot be used.)"));
    EXPECT_TRUE(w->HelpLabel->text().startsWith("Step 4"));
    w->hide();
}

// A catalogue price is stored before VAT: picked, it stands as stored, whatever the rate.
TEST_F(MainWizardExtrasTest, AFabricPickFillsTheFabricBoxesAndKeepsItsPrice) {
    addProduct(1, "Velvet", "", "12.00", "137", "", "Plain");
    addProduct(2, "Linen", "LN-4", "20.00", "", "64", "");
    auto w = wizard();
    w->measureStep().cboVAT->setEditText("20");
    w->measureStep().Text1->setText("100");
    w->measureStep().Text4->setText("90");
    choose(*w->roomStep().nsdProduct, QStringLiteral("Vel"));
    EXPECT_EQ(QStringList({w->roomStep().Text16->text(), w->measureStep().Text12->text(),
                           w->measureStep().Text2->text(), w->measureStep().Text14->text(),
                           w->measureStep().Text5->text(), w->measureStep().Label11->text()}),
              QStringList({"Velvet", "137", "53.9", "0", "0.0", "Plain"}));
    EXPECT_EQ(w->measureStep().Label30->text(),
              "Fabric width of 137cm (53.9ins) has been entered in automatically.");
    EXPECT_EQ(w->measureStep().Label31->text(),
              "P-Repeat of 0cm (0.0ins) has been entered in automatically.");
    EXPECT_EQ(w->roomStep().Combo1->currentText(), "12.00");
    EXPECT_FALSE(w->measureStep().Check4->isChecked());
    EXPECT_EQ(w->measureStep().Text7->text(), "4"); // worked out again on the new width

    // A choice the picker holds back changes no box and leaves the price alone.
    w->roomStep().nsdProduct->SetHold(true);
    w->roomStep().nsdProduct_Click();
    EXPECT_EQ(w->measureStep().Label30->text(), "");
    EXPECT_EQ(w->roomStep().Combo1->currentText(), "12.00");
    EXPECT_EQ(w->roomStep().Text16->text(), "Velvet");
    w->roomStep().ResetFabric_Click();
    EXPECT_FALSE(w->roomStep().nsdProduct->Hold());
    EXPECT_EQ(w->roomStep().nsdProduct->Text(), "");
    EXPECT_EQ(w->roomStep().Text16->text(), "Velvet");

    choose(*w->roomStep().nsdProduct, QStringLiteral("Lin"));
    EXPECT_EQ(QStringList({w->roomStep().Text16->text(), w->measureStep().Text12->text(),
                           w->measureStep().Text2->text(), w->measureStep().Text14->text(),
                           w->measureStep().Text5->text()}),
              QStringList({"Linen - LN-4", "0", "0.0", "64", "25.2"}));
    EXPECT_EQ(w->roomStep().Combo1->currentText(), "20.00");

    // The trim picker fills the trim price and name.
    choose(*w->trimStep().NSDataCombo1, QStringLiteral("Vel"));
    EXPECT_EQ(w->trimStep().Combo7->currentText(), "12.00");
    EXPECT_EQ(w->trimStep().FText46->text(), "Velvet");
    choose(*w->trimStep().NSDataCombo1, QStringLiteral("Lin"));
    EXPECT_EQ(w->trimStep().FText46->text(), "Linen - LN-4");
}

TEST_F(MainWizardExtrasTest, CostingSheetsGoToThePrintWindow) {
    registerPrintWindow();
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    ItemWizardOpening opening;
    opening.sink = &job.ItemSink();
    opening.job = {"Ann Smith", "AC-7", "1 High St", "E-12"};
    auto w = wizard(opening);
    EXPECT_FALSE(w->summaryStep().CmdPrint->isEnabled());
    for (int i = 0; i < 6; ++i)
        w->NextStep_Click();
    w->summaryStep().BuildCostingSummary();
    ASSERT_TRUE(w->summaryStep().CmdPrint->isEnabled());
    const QString date = QLocale::system().toString(QDate(2024, 3, 15), QLocale::ShortFormat);
    for (bool withPrices : {true, false}) {
        closeModal(QStringLiteral("FrmPrintDB"), [&](QDialog& print) {
            EXPECT_EQ(print.findChild<QLineEdit*>("TxtTab")->text(), "curtainwizard");
            const QString sheet = print.findChild<QTextEdit*>("RichTextBox1")->toPlainText();
            EXPECT_TRUE(sheet.startsWith("Customers Name: Ann Smith\n\nCustomers Ref Number: AC-7\n\n"
                                         "Customers Address: 1 High St\n\nDate: " +
                                         date + "\nEstimate Ref Number: E-12\nItem Number: C20240315-"))
                << sheet.toStdString();
            EXPECT_EQ(sheet.contains("Total Price ........... " + w->summaryStep().TxtTotal->text()),
                      withPrices);
            const QString summary =
                (withPrices ? w->summaryStep().Text24 : w->summaryStep().Text25)->toPlainText();
            EXPECT_TRUE(sheet.contains(summary));
            if (!withPrices) {
                EXPECT_TRUE(sheet.endsWith(summary + "\n\nOffice Use"));
            }
        });
        (withPrices ? w->summaryStep().CmdPrint : w->summaryStep().Cmdprintwithoutprices)->click();
    }

    // Opened without a job: lines to fill in by hand, no estimate or item number.
    w->OpenWithoutJob();
    const QString sheet = w->summaryStep().CostingSheet(true);
    EXPECT_TRUE(sheet.startsWith("Customers Name: ______"));
    EXPECT_FALSE(sheet.contains("Estimate Ref Number"));
    EXPECT_FALSE(sheet.contains("Item Number"));
}

// The print window each costing sheet opens names the sheet after the item it costs, so
// the PDF file offered is not the program's name.
TEST_F(MainWizardExtrasTest, EachCostingSheetIsNamedAfterItsItem) {
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    job.Details->txtEntry[1]->setText("Ann Smith");
    ItemWizardOpening opening;
    opening.sink = &job.ItemSink();
    auto w = wizard(opening);
    for (int i = 0; i < 6; ++i)
        w->NextStep_Click();
    w->summaryStep().BuildCostingSummary();
    const QString item = w->roomStep().HPtxtFields[1]->text();
    ASSERT_TRUE(item.startsWith("C20240315-")) << item.toStdString();
    for (const bool withPrices : {true, false}) {
        closeModal(QStringLiteral("FrmPrintDB"), [&](QDialog& print) {
            auto* window = dynamic_cast<FrmPrintDB*>(&print);
            ASSERT_NE(window, nullptr) << "the program's own print window";
            EXPECT_EQ(window->DocumentName, "Costing Sheet " + item + (withPrices ? "" : " Without Prices"));
        });
        (withPrices ? w->summaryStep().CmdPrint : w->summaryStep().Cmdprintwithoutprices)->click();
    }
}

// The curtain wizard opened by the job editor's own button names the job's customer on
// its costing sheet: the job hands its header over when it opens the wizard.
TEST_F(MainWizardExtrasTest, TheCostingSheetOfAWizardOpenedFromAJobNamesItsCustomer) {
    RegisterWizardsForms();
    registerPrintWindow();
    setNextJobNumber(12);
    FrmCurtainsAE job;
    ASSERT_TRUE(job.Form_Load());
    job.Form_Activate();
    job.Details->txtEntry[1]->setText("Heather Brown");
    job.Details->CusID->setText("C00042");
    job.txtCusAdd->setText("3, Mill Lane, Wold, XY9 1AB");
    ASSERT_EQ(job.Details->txtEntry[0]->text(), "OR-00012");
    QString sheet;
    ui::PushModalHandler([this, &sheet](QDialog& d) {
        auto& w = dynamic_cast<MainWizard&>(d);
        w.PrepareWizardMode();
        walkTo(w, 6);
        w.summaryStep().CmdGetInfo->click();
        closeModal(QStringLiteral("FrmPrintDB"), [&sheet](QDialog& print) {
            sheet = print.findChild<QTextEdit*>("RichTextBox1")->toPlainText();
        });
        w.summaryStep().CmdPrint->click();
        return int(QDialog::Rejected);
    });
    job.Items->CmdAddItem[0]->click();
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    EXPECT_TRUE(sheet.startsWith("Customers Name: Heather Brown\n\nCustomers Ref Number: C00042\n\n"
                                 "Customers Address: 3, Mill Lane, Wold, XY9 1AB\n\nDate: "))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("\nEstimate Ref Number: OR-00012\n")) << sheet.toStdString();
}

TEST_F(MainWizardExtrasTest, PickListsLoadEditAndSave) {
    rt::ErrorInfo error;
    // The file's own letter case is found.
    ASSERT_TRUE(
        rt::WriteTextLines(QDir(rt::AppPath()).filePath("curtainlist.dat"), {"Cafe", "Tab Top"}, &error));
    auto w = wizard();
    w->CmdOptions_Click();
    EXPECT_TRUE(w->wizard1->isHidden());
    w->Option10->click();
    EXPECT_EQ(w->lstData->count(), 2);
    EXPECT_EQ(w->txtLog->text(), QDir(rt::AppPath()).filePath("curtainlist.dat"));
    EXPECT_TRUE(w->CMDSAVE->isEnabled());

    prompts().answerInput("Box\nPleat"); // pasted with a line break: still one entry
    w->CMDADD_Click();
    prompts().answerInput("", true); // Cancel adds nothing
    w->CMDADD_Click();
    EXPECT_EQ(w->lstData->count(), 3);
    EXPECT_TRUE(w->ListChanged());

    // Another list while this one is changed: a warning, and the list and path stay.
    prompts().answerMsg(vb::vbOK);
    w->Option9->click();
    EXPECT_EQ(prompts().messages().last(),
              "This list box has change please save before loading the next list.");
    EXPECT_EQ(w->lstData->count(), 3);
    EXPECT_TRUE(w->txtLog->text().endsWith("curtainlist.dat"));

    // A failed write keeps the change marked.
    const QString path = w->txtLog->text();
    w->txtLog->setText(path + "/Curtainlist.Dat"); // below a file: no folder can be made
    prompts().answerMsg(vb::vbOK);
    w->CMDSAVE_Click();
    EXPECT_TRUE(prompts().messages().last().startsWith("An error has occured "));
    EXPECT_TRUE(w->ListChanged());
    w->txtLog->setText(path);
    prompts().answerMsg(vb::vbOK);
    w->CMDSAVE_Click();
    EXPECT_EQ(prompts().messages().last(), "List has been saved");
    EXPECT_FALSE(w->ListChanged());
    EXPECT_EQ(fileLines("Curtainlist.Dat"), QStringList({"Cafe", "Tab Top", "Box Pleat"}));

    w->lstData->setCurrentRow(0);
    w->CMDDELETE_Click();
    EXPECT_EQ(w->lstData->count(), 2);
    EXPECT_TRUE(w->ListChanged());
    w->lstData->clearSelection();
    w->CMDDELETE_Click(); // nothing selected: nothing removed
    EXPECT_EQ(w->lstData->count(), 2);
}

// The list page saves what was changed on it on top of the file as it is now: a line another
// copy of the program saved since the list was loaded is kept, and the list shows it.
TEST_F(MainWizardExtrasTest, APickListSaveKeepsTheLineAnotherCopySaved) {
    rt::ErrorInfo error;
    const QString file = rt::ResolvePath(QStringLiteral("Curtainlist.Dat"));
    ASSERT_TRUE(rt::WriteTextLines(file, {"Cafe", "Tab Top"}, &error));
    auto w = wizard();
    w->CmdOptions_Click();
    w->Option10->click();
    prompts().answerInput("MyStyle");
    w->CMDADD->click();
    w->lstData->setCurrentRow(0); // Cafe
    w->CMDDELETE->click();
    ASSERT_TRUE(rt::WriteTextLines(file, {"Cafe", "Tab Top", "TheirStyle"}, &error));
    prompts().answerMsg(vb::vbOK);
    w->CMDSAVE->click();
    EXPECT_EQ(prompts().messages().last(), "List has been saved");
    const QStringList both{"Tab Top", "TheirStyle", "MyStyle"};
    EXPECT_EQ(fileLines("Curtainlist.Dat"), both);
    QStringList shown;
    for (int i = 0; i < w->lstData->count(); ++i)
        shown << w->lstData->item(i)->text();
    EXPECT_EQ(shown, both);
    EXPECT_FALSE(w->ListChanged());

    // What the list shows now is what was read: removing their line removes it.
    w->lstData->setCurrentRow(1);
    w->CMDDELETE->click();
    prompts().answerMsg(vb::vbOK);
    w->CMDSAVE->click();
    EXPECT_EQ(fileLines("Curtainlist.Dat"), (QStringList{"Tab Top", "MyStyle"}));
}

TEST_F(MainWizardExtrasTest, CurtainFilesSaveAndOpen) {
    auto w = wizard();
    w->measureStep().Text1->setText("");
    w->roomStep().Text16->setText(" Velvet ");
    w->tapeStep().Option2->setChecked(true);
    w->liningStep().Check11->setChecked(true);
    w->trimStep().Check7->setChecked(true);
    w->labourStep().Combo3->setEditText("20.00");
    const QString file = QDir(rt::AppPath()).filePath("lounge.vex");
    prompts().answerFile(QDir(rt::AppPath()).filePath("lounge"));
    w->SaveCurtainFile();
    EXPECT_EQ(w->measureStep().Text1->text(), "0");
    EXPECT_EQ(w->CurtainFilePath(), file);
    QStringList lines = fileLines(file);
    ASSERT_EQ(lines.size(), 40);
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[16], " Velvet ");
    EXPECT_EQ(lines.mid(19, 2), QStringList({"False", "True"}));
    EXPECT_EQ(lines[25], "1");
    EXPECT_EQ(lines[33], "1");
    EXPECT_EQ(lines.mid(38), QStringList({"20.00", "20.00"}));
    const QStringList saved = w->CurtainFileValues();
    // The stored path is written again without asking.
    w->measureStep().Text4->setText("90");
    w->SaveCurtainFile();
    EXPECT_EQ(fileLines(file)[3], "90");

    // Opened into a fresh wizard: the same values, trimmed; line 40 sets the labour price.
    lines = fileLines(file);
    lines[38] = "10.00";
    lines[39] = "12.00";
    lines << "extra"
          << "lines";
    rt::ErrorInfo error;
    ASSERT_TRUE(rt::WriteTextLines(file, lines, &error));
    auto o = wizard();
    prompts().answerFile(file);
    o->OpenCurtainFile();
    EXPECT_EQ(o->roomStep().Text16->text(), "Velvet");
    EXPECT_EQ(o->labourStep().Combo3->currentText(), "12.00");
    EXPECT_TRUE(o->tapeStep().Option2->isChecked());
    EXPECT_FALSE(o->tapeStep().Option1->isChecked());
    EXPECT_TRUE(o->liningStep().Check11->isChecked());
    EXPECT_TRUE(o->trimStep().Check7->isChecked());
    QStringList expected;
    for (const QString& value : saved)
        expected << value.trimmed();
    expected[3] = "90";
    expected[38] = expected[39] = "12.00";
    // Line 15 selects "Cancel" (the design choice), whose click works the fabric out again.
    const QStringList worked = {"Plain Fabric Used", "0", "0", "9", "0.0", "99", "251.46"};
    for (int i = 0; i < worked.size(); ++i)
        expected[5 + i] = worked[i];
    EXPECT_EQ(o->CurtainFileValues(), expected);

    // A bad line 20 leaves every box as it was, line 17 included; so do a short file and a
    // figure that is no figure, which is named by the box it would have gone into.
    struct Bad {
        int line;
        const char* text;
        const char* message;
    };
    for (const Bad& b :
         {Bad{20, "yes", "Error:  Line 20 of the curtain file should read True or False, not \"yes\"."},
          Bad{26, "", "Error:  Line 26 of the curtain file should read 0 or 1, not \"\"."},
          Bad{0, "", "Error:  The curtain file ends at line 39; it needs 40 lines."},
          Bad{18, "1e400",
              "Error:  Line 18 of the curtain file: The amount in \"Price per Metre\" must be a number from "
              "0 "
              "to 1,000,000,000,000.00: \"1e400\" cannot be used."},
          Bad{24, "abc",
              "Error:  Line 24 of the curtain file: The amount in \"Tie Backs Unit Price\" must be a number: "
              "\"abc\" cannot be used."},
          Bad{1, "12abc",
              "Error:  Line 1 of the curtain file: The amount in \"Track Width (Inches)\" must be a number: "
              "\"12abc\" cannot be used."},
          Bad{40, "inf",
              "Error:  Line 40 of the curtain file: The amount in \"Price per Width\" must be a number: "
              "\"inf\" cannot be used."}}) {
        QStringList bad = lines.mid(0, 40);
        bad[16] = "Silk";
        if (b.line)
            bad[b.line - 1] = QString::fromLatin1(b.text);
        else
            bad.removeLast();
        ASSERT_TRUE(rt::WriteTextLines(file, bad, &error));
        const QStringList before = o->CurtainFileValues();
        prompts().answerFile(file);
        prompts().answerMsg(vb::vbOK);
        o->OpenCurtainFile();
        EXPECT_EQ(prompts().messages().last(), QString::fromLatin1(b.message));
        EXPECT_EQ(o->CurtainFileValues(), before);
    }
    prompts().answerFile(QDir(rt::AppPath()).filePath("gone.vex"));
    prompts().answerMsg(vb::vbOK);
    o->OpenCurtainFile();
    EXPECT_TRUE(prompts().messages().last().startsWith("Error:  "));
    prompts().answerFile(""); // cancelled: nothing happens
    o->OpenCurtainFile();

    // Line 14 selects the check-list option, which loads its list.
    lines[13] = "True";
    ASSERT_TRUE(rt::WriteTextLines(file, lines, &error));
    prompts().answerFile(file);
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK); // the missing list file
    o->OpenCurtainFile();
    EXPECT_TRUE(o->Option5->isChecked());
    EXPECT_TRUE(o->txtLog->text().endsWith("Checklist.Dat"));
    EXPECT_TRUE(
        prompts().messages().contains("The Check List system only reads the first 12 items in the list"));

    // "Save As" below a file reports the failure.
    prompts().answerFile(file + "/such.vex");
    prompts().answerMsg(vb::vbOK);
    o->SaveCurtainFileAs();
    EXPECT_TRUE(prompts().messages().last().startsWith("Error:  "));
    EXPECT_EQ(o->CurtainFilePath(), file);
}

} // namespace

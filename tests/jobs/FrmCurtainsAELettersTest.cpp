// The job editor's letters: the tabs that fill them from their templates, and printing.
#include "jobs/FrmAdjustDeposit.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobInvoiceView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobTotalsView.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RichTextBox.h"
#include "tests/jobs/LettersFixture.h"
#include "tests/support/ErrorLogFile.h"
#include "tests/support/JobEditorOpening.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FrmCurtainsAELettersTest : public test::LettersFixture {
protected:
    void SetUp() override {
        LettersFixture::SetUp();
        setNextJobNumber(12);
        setCompanyRate("20");
        writeFile(QStringLiteral("DefaultEstimateLetter.RTF"),
                  "{\\rtf1\\ansi Dear #FirstName#, #Total# and #Total#, deposit #Deposit#, ref #EstRef#, "
                  "to [#Address#] from #StaffName#}");
        writeFile(QStringLiteral("DefaultTAC.RTF"),
                  "{\\rtf1\\ansi Terms for #FullName# of {\\b #MyCompanyName#}}");
    }
    std::unique_ptr<FrmCurtainsAE> editor(int state = 0, int pk = 0) {
        return test::OpenJobEditor(state, pk);
    }
    // The letter pages' print buttons, once the editor's Command13(0) and Command13(1).
    static QPushButton* printButton(const FrmCurtainsAE& e, int index) {
        return index == 0 ? e.EstimateLetter->Command13 : e.TermsLetter->Command13;
    }
};

// Each opening of the estimate tab reads the default deposit and the template again.
TEST_F(FrmCurtainsAELettersTest, EstimateTabReadsTheDepositAndTheTemplateEachTime) {
    writeFile(QStringLiteral("deposit.ini"), "[deposit]\r\ncbDisc=30\r\n");
    auto e = editor();
    e->Details->txtEntry[1]->setText(QStringLiteral("Ann Smith"));
    priceJob(*e, QStringLiteral("1,000.00"));
    e->SSTab1->setCurrentIndex(5);
    EXPECT_EQ(e->EstimateLetter->cbDisc->currentText(), QStringLiteral("30"));
    EXPECT_EQ(e->EstimateLetter->TxtDeposit->text(), QStringLiteral("300.00"));
    const QString letter = QStringLiteral(
        "Dear Ann Smith, 1,000.00 and 1,000.00, deposit 300.00, ref OR-00012, to [ ] from Tester");
    EXPECT_EQ(e->EstimateLetter->RichTextBox1->Text(), letter);

    e->EstimateLetter->RichTextBox1->SetText(QStringLiteral("edited"));
    writeFile(QStringLiteral("deposit.ini"), "[deposit]\r\ncbDisc=50\r\n");
    e->SSTab1->setCurrentIndex(0);
    e->SSTab1->setCurrentIndex(5);
    EXPECT_EQ(e->EstimateLetter->TxtDeposit->text(), QStringLiteral("500.00"));
    EXPECT_TRUE(e->EstimateLetter->RichTextBox1->Text().contains(QStringLiteral("deposit 500.00")));
}

// The letter quotes the deposit as it is now, however the percentage changed.
TEST_F(FrmCurtainsAELettersTest, EveryDepositChangeFillsTheLetterAgain) {
    auto e = editor();
    e->Details->txtEntry[1]->setText(QStringLiteral("Ann Smith"));
    priceJob(*e, QStringLiteral("1,000.00"));
    e->SSTab1->setCurrentIndex(5);
    const auto letterQuotes = [&e](const char* deposit) {
        return e->EstimateLetter->RichTextBox1->Text().contains(QStringLiteral("deposit ") +
                                                                QString::fromLatin1(deposit));
    };
    ASSERT_TRUE(letterQuotes("500.00"));

    e->EstimateLetter->cbDisc->setEditText(QStringLiteral("40")); // typed
    EXPECT_TRUE(letterQuotes("400.00"));
    e->EstimateLetter->cbDisc->setCurrentIndex(e->EstimateLetter->cbDisc->findText(QStringLiteral("20")));
    e->EstimateLetter->cbDisc_Click(); // chosen from the list
    EXPECT_TRUE(letterQuotes("200.00"));

    ui::PushModalHandler([this](QDialog& d) {
        auto& deposit = dynamic_cast<FrmAdjustDeposit&>(d);
        deposit.cbDisc->setEditText(QStringLiteral("35"));
        prompts().answerMsg(vb::vbOK);
        deposit.Command2->click();
        return deposit.result();
    });
    e->EstimateLetter->Command14->click();
    EXPECT_EQ(e->EstimateLetter->TxtDeposit->text(), QStringLiteral("350.00"));
    EXPECT_TRUE(letterQuotes("350.00")) << e->EstimateLetter->RichTextBox1->Text().toStdString();
}

// The deposit percentage typed with real keys is a rate from 0 to 100 ("50%" is 50), or the
// letters show no deposit, their print buttons refuse it by the box's label, and "Change Default
// % Amount" refuses to write it to deposit.ini; a default in deposit.ini that is no rate is
// not taken up either.
TEST_F(FrmCurtainsAELettersTest, ADepositPercentageThatIsNoRateIsRefusedAndNeverSaved) {
    writeFile(QStringLiteral("deposit.ini"), "[deposit]\r\ncbDisc=1e308\r\n");
    const QByteArray ini = readFile(path(QStringLiteral("deposit.ini")));
    auto e = editor();
    e->Details->txtEntry[1]->setText(QStringLiteral("Ann Smith"));
    priceJob(*e, QStringLiteral("1,920.00"));
    e->show();
    QApplication::setActiveWindow(e.get());
    e->SSTab1->setCurrentIndex(5);
    JobEstimateLetterView& letter = *e->EstimateLetter;
    EXPECT_EQ(letter.cbDisc->currentText(), QStringLiteral("50")) << "the stored default is no rate";
    EXPECT_TRUE(test::ErrorLogText().contains("[deposit] cbDisc")) << test::ErrorLogText().toStdString();
    EXPECT_EQ(letter.TxtDeposit->text(), QStringLiteral("960.00"));

    const QString outOfRange =
        QStringLiteral("The rate in \"%1\" must be a number from 0 to 100: \"%2\" cannot be used.");
    const QString noNumber = QStringLiteral("The rate in \"%1\" must be a number: \"%2\" cannot be used.");
    const struct {
        QString typed;
        QString message; // "%1" the box, "%2" what was typed
        QString deposit;
    } cases[] = {{"1e12", outOfRange, "0.00"}, {"-50", outOfRange, "0.00"}, {"1e308", outOfRange, "0.00"},
                 {"1,0,0", noNumber, "0.00"},  {"12abc", noNumber, "0.00"}, {"inf", noNumber, "0.00"},
                 {"abc", noNumber, "0.00"},    {"50%", {}, "960.00"},       {"12.5", {}, "240.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QLineEdit* box = letter.cbDisc->lineEdit();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(letter.TxtDeposit->text(), c.deposit);
        EXPECT_TRUE(letter.RichTextBox1->Text().contains(QStringLiteral("deposit ") + c.deposit));
        if (c.message.isEmpty())
            continue;
        for (QPushButton* print : {letter.Command13, e->TermsLetter->Command13}) {
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            print->click(); // no preview opens: the strict modal runner would fail the test
            EXPECT_EQ(prompts().messages(),
                      QStringList{c.message.arg(QStringLiteral("Deposit  % Setting"), c.typed)});
        }
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        ui::PushModalHandler([&c](QDialog& d) {
            auto& deposit = dynamic_cast<FrmAdjustDeposit&>(d);
            QLineEdit* typed = deposit.cbDisc->lineEdit();
            typed->selectAll();
            QTest::keyClicks(typed, c.typed);
            QTest::mouseClick(deposit.Command2, Qt::LeftButton);
            EXPECT_NE(deposit.result(), int(QDialog::Accepted)) << "refused, not saved";
            return int(QDialog::Rejected);
        });
        letter.Command14->click();
        EXPECT_EQ(prompts().messages(),
                  QStringList{c.message.arg(QStringLiteral("deposit % amount"), c.typed)});
    }
    EXPECT_EQ(readFile(path(QStringLiteral("deposit.ini"))), ini);
}

// The totals column only shows the job: the letter quotes the job's own total.
TEST_F(FrmCurtainsAELettersTest, TheLetterQuotesTheJobsTotalNotTheTotalsBox) {
    auto e = editor();
    priceJob(*e, QStringLiteral("1,000.00"));
    e->Totals->TxtGrandTotal->setText(QStringLiteral("9.99"));
    e->SSTab1->setCurrentIndex(5);
    EXPECT_TRUE(e->EstimateLetter->RichTextBox1->Text().contains(
        QStringLiteral("1,000.00 and 1,000.00, deposit 500.00")))
        << e->EstimateLetter->RichTextBox1->Text().toStdString();
}

// The estimate tab's print button and the deposit button both show, side by side.
TEST_F(FrmCurtainsAELettersTest, EstimateTabShowsItsPrintAndDepositButtonsApart) {
    auto e = editor();
    e->resize(1100, 800);
    e->show();
    e->SSTab1->setCurrentIndex(5);
    QApplication::processEvents();
    ASSERT_TRUE(e->EstimateLetter->Command13->isVisible());
    ASSERT_TRUE(e->EstimateLetter->Command14->isVisible());
    EXPECT_FALSE(
        e->EstimateLetter->Command13->geometry().intersects(e->EstimateLetter->Command14->geometry()));
}

TEST_F(FrmCurtainsAELettersTest, TermsAndSummaryTabs) {
    auto e = editor();
    e->Details->txtEntry[1]->setText(QStringLiteral("Smith {Jr} \\ Co"));
    e->SSTab1->setCurrentIndex(6);
    EXPECT_EQ(e->TermsLetter->RichTextBox2->Text(),
              QStringLiteral("Terms for Smith {Jr} \\ Co of Drapes Ltd"));

    // A template that is gone leaves the box as it was; the fill runs on what it holds.
    QFile::remove(path(QStringLiteral("DefaultTAC.RTF")));
    e->TermsLetter->RichTextBox2->SetText(QStringLiteral("Kept for #FullName#"));
    e->SSTab1->setCurrentIndex(0);
    e->SSTab1->setCurrentIndex(6);
    EXPECT_EQ(e->TermsLetter->RichTextBox2->Text(), QStringLiteral("Kept for Smith {Jr} \\ Co"));

    priceJob(*e, QStringLiteral("1,234.50"));
    e->SSTab1->setCurrentIndex(4);
    EXPECT_EQ(e->Invoice->Text14->text(), QStringLiteral("1,234.50"));
}

// The terms letter quotes the deposit at the percentage chosen on the estimate tab.
TEST_F(FrmCurtainsAELettersTest, TheTermsLetterQuotesTheDepositChosenForTheEstimate) {
    writeFile(QStringLiteral("DefaultTAC.RTF"),
              "{\\rtf1\\ansi Terms for #FullName#, deposit #Deposit# of #Total#, ref #EstRef#}");
    auto e = editor();
    e->Details->txtEntry[1]->setText(QStringLiteral("Ann Smith"));
    priceJob(*e, QStringLiteral("1,000.00"));
    e->SSTab1->setCurrentIndex(5);
    e->EstimateLetter->cbDisc->setEditText(QStringLiteral("30"));
    e->SSTab1->setCurrentIndex(6);
    EXPECT_EQ(e->TermsLetter->RichTextBox2->Text(),
              QStringLiteral("Terms for Ann Smith, deposit 300.00 of 1,000.00, ref OR-00012"));
}

TEST_F(FrmCurtainsAELettersTest, PrintButtonsPreviewTheirLetter) {
    auto e = editor();
    e->EstimateLetter->RichTextBox1->SetText(QStringLiteral("Estimate letter"));
    e->TermsLetter->RichTextBox2->SetText(QStringLiteral("Terms letter"));
    for (const auto& [index, caption] : {std::pair{0, "Print Est"}, {1, "Print Terms"}}) {
        expectPreview([caption](frmPreview& p) {
            EXPECT_EQ(p.btnPreview[0]->text(), QString::fromLatin1(caption));
            EXPECT_NEAR(InkOrigin(p.PageImage(0)).x(), 1400, 25);
        });
        printButton(*e, index)->click();
    }
    EXPECT_EQ(e->EstimateLetter->Command13->text(), QStringLiteral("Pri&nt Estimate Letter"));
    EXPECT_EQ(e->TermsLetter->Command13->text(), QStringLiteral("Print Ter&ms Letter"));
}

// Each letter's PDF is offered under the letter's name, as its button says, and the job's
// number; never under its template's file name.
TEST_F(FrmCurtainsAELettersTest, ALettersPdfIsNamedAsTheLetterAndTheJob) {
    addJob(12, QStringLiteral("Mrs Ann Smith"));
    auto e = editor(1, 12);
    for (const int index : {0, 1}) {
        expectPreview([&](frmPreview& p) { printFrom(p, tmp(QStringLiteral("letter.pdf"))); });
        printButton(*e, index)->click();
    }
    EXPECT_EQ(prompts().savedFileNames(),
              QStringList({"Estimate Letter OR-00012.pdf", "Terms Letter OR-00012.pdf"}));
}

// A saved job opened again, its estimate letter from the shipped template, on paper.
TEST_F(FrmCurtainsAELettersTest, AJobsEstimateLetterPrintsWithTheCustomerAndTheTotal) {
    QFile::remove(path(QStringLiteral("DefaultEstimateLetter.RTF")));
    seedResources();
    writeFile(QStringLiteral("deposit.ini"), "[deposit]\r\ncbDisc=50\r\n");
    addJob(12, QStringLiteral("Mrs Ann Smith"));
    auto e = editor(1, 12);
    e->ItemSink().AddItemLine({QStringLiteral("1,600.00"), QStringLiteral("Curtains|lined"),
                               QStringLiteral("Lounge~Pencil~"), QStringLiteral("CurtainWizard"),
                               QStringLiteral("C1"), QString()});
    ASSERT_EQ(e->Totals->TxtGrandTotal->text(), QStringLiteral("1,920.00"));
    e->SSTab1->setCurrentIndex(5);
    const QString pdf = tmp(QStringLiteral("estimate.pdf"));
    expectPreview([&](frmPreview& p) { printFrom(p, pdf); });
    e->EstimateLetter->Command13->click();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Dear Mrs Ann Smith"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1,920.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("960.00"))) << "the deposit at 50 %";
    EXPECT_FALSE(text.contains(QLatin1Char('#'))) << "every tag of the shipped letter is filled";

    // Printing opens no window: the template editor is neither made nor listed in "Opened Forms".
    EXPECT_EQ(ui::FindForm(QStringLiteral("Form1")), nullptr);
    EXPECT_TRUE(
        main->lvWin->findItems(QStringLiteral("Printing Editing Module"), Qt::MatchExactly).isEmpty());
}

// The customer is picked with the keys and the letter tabs opened with the mouse: a customer
// entered with a home address and no delivery address gets both letters, printed from the
// templates the program ships, at home; one with a delivery address gets them there.
TEST_F(FrmCurtainsAELettersTest, TheLettersGoToTheDeliveryAddressElseTheHomeAddress) {
    for (const char* shipped : {"DefaultEstimateLetter.RTF", "DefaultTAC.RTF"})
        QFile::remove(path(QString::fromLatin1(shipped)));
    seedResources();
    for (const QString& values :
         {QStringLiteral(
              "1, 'C00001', 'Ann Home', '12', 'High St', 'Oakby', 'Shire', 'AB1 2CD', '', '', '', '', ''"),
          QStringLiteral(
              "2, 'C00002', 'Bob Away', '12', 'High St', 'Oakby', 'Shire', 'AB1 2CD', '4', 'Elm Road', "
              "'Leafton', 'Dale', 'OK9 8ZY'")})
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name, HouseNo, Address1, Address2, "
                           "Address3, PostCode, DelHouseNo, DelAddress1, DelAddress2, DelAddress3, "
                           "DelPostCode) VALUES (%1)")
                .arg(values));
    const struct {
        const char* name;
        const char* address; // the letter's four address lines, comma-separated
    } cases[] = {{"Ann Home", "12 High St, Oakby, Shire, AB1 2CD"},
                 {"Bob Away", "4 Elm Road, Leafton, Dale, OK9 8ZY"}};
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const QStringList address = QString::fromLatin1(c.address).split(QStringLiteral(", "));
        auto e = editor();
        ASSERT_EQ(test::EnterInPicker(*e, QStringLiteral("nsdCustomer"), name.left(3)),
                  QStringLiteral("chosen: %1, open").arg(name));
        QTabBar* tabs = e->SSTab1->tabBar();
        for (const int tab : {5, 6}) {
            SCOPED_TRACE(QStringLiteral("%1, tab %2").arg(name).arg(tab).toStdString());
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            ASSERT_EQ(e->SSTab1->currentIndex(), tab);
            const QString pdf = tmp(QStringLiteral("letter.pdf"));
            expectPreview([&](frmPreview& p) { printFrom(p, pdf); });
            QTest::mouseClick(printButton(*e, tab - 5), Qt::LeftButton);
            // The lines under the one that names the customer.
            const QStringList lines = PdfText(pdf).split(QLatin1Char('\n'));
            const qsizetype named = std::find_if(lines.cbegin(), lines.cend(),
                                                 [&](const QString& l) { return l.contains(name); }) -
                                    lines.cbegin();
            ASSERT_LT(named, lines.size()) << lines.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(lines.mid(named + 1, 4), address) << lines.join(QLatin1Char('\n')).toStdString();
            EXPECT_FALSE(lines.join(QString()).contains(QLatin1Char('#'))) << "every tag shipped is filled";
        }
    }
}

// A rate its check refuses counts no VAT, so nothing worked from it is shown: the VAT, grand
// total and balance, the deposit, the invoicing tab's total and the letter's total and deposit
// are cleared until the rate is put right, and leaving the box by Tab names the refusal. Typed
// with real keys while the letter is on show.
TEST_F(FrmCurtainsAELettersTest, ARefusedRateShowsNothingWorkedFromItUntilPutRight) {
    writeFile(QStringLiteral("deposit.ini"), "[deposit]\r\ncbDisc=50\r\n");
    auto e = editor();
    e->show();
    QApplication::setActiveWindow(e.get());
    e->Details->txtEntry[1]->setText(QStringLiteral("Ann Smith"));
    priceJob(*e, QStringLiteral("100.00"));
    e->SSTab1->setCurrentIndex(5);
    QApplication::processEvents();
    QLineEdit* rate = e->Totals->TxtFixedVatRate;
    const auto type = [rate](const char* text) {
        rate->setFocus();
        rate->selectAll();
        QTest::keyClicks(rate, QString::fromLatin1(text));
    };
    const JobTotalsView& t = *e->Totals;
    const auto worked = [&] {
        e->SSTab1->setCurrentIndex(4);
        const QString invoiceTotal = e->Invoice->Text14->text();
        e->SSTab1->setCurrentIndex(5);
        return QStringList{t.TxtTotal2->text(),
                           t.TxtVatAmount->text(),
                           t.TxtGrandTotal->text(),
                           t.TxtBalanceOS->text(),
                           e->EstimateLetter->TxtDeposit->text(),
                           invoiceTotal,
                           e->EstimateLetter->RichTextBox1->Text()};
    };
    const QString refusal = QStringLiteral("The rate in \"VAT\" must be a number: \"abc\" cannot be used.");

    type("abc");
    EXPECT_EQ(worked(), (QStringList{"100.00", "", "", "", "", "",
                                     "Dear Ann Smith,  and , deposit , ref OR-00012, to [ ] from Tester"}));
    EXPECT_EQ(t.TxtGrandTotal->toolTip(), refusal);
    prompts().answerMsg(vb::vbOK);
    rate->setFocus();
    QTest::keyClick(rate, Qt::Key_Tab);
    EXPECT_EQ(prompts().messages(), QStringList{refusal});

    prompts().clear();
    type("20");
    EXPECT_EQ(worked(), (QStringList{"100.00", "20.00", "120.00", "120.00", "60.00", "120.00",
                                     "Dear Ann Smith, 120.00 and 120.00, deposit 60.00, ref OR-00012, to [ ] "
                                     "from Tester"}));
    EXPECT_EQ(t.TxtGrandTotal->toolTip(), QString());
    rate->setFocus();
    QTest::keyClick(rate, Qt::Key_Tab);
    EXPECT_EQ(prompts().messages(), QStringList());
}

} // namespace

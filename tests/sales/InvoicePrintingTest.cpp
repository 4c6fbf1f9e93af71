// Printing from the sales document editor: the options and how they hang together, the
// printed flag, the VAT summary, and a posted invoice printed to PDF.
#include "core/model/BusinessInfo.h"
#include "jobs/frmCustomerAE.h"
#include "platform/print/Fonts.h"
#include "platform/print/Printer.h"
#include "platform/ui/FlexGrid.h"
#include "sales/frmInvoiceDB.h"
#include "tests/sales/InvoiceTest.h"
#include "tests/support/ReportTest.h"
#include "tests/support/WindowKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

class InvoicePrintingTest : public test::InvoiceTest {
protected:
    // The base fixture's SetUp runs first so that the database, the prompts and the editors it
    // provides exist before the printing layer and the business details are set on top of them.
    void SetUp() override {
        InvoiceTest::SetUp();
        print::InstallFontSubstitutions();
        // An empty list of installed printers keeps the tests from depending on the printers of
        // the machine they run on.
        print::SetInstalledPrintersSource([] { return QStringList(); });
        print::ResetCurrentPrinter();
        reports.Install();
        BusinessInfo.CompanyName = QStringLiteral("Drapes Ltd");
        BusinessInfo.Address = QStringLiteral("2 Loom Street");
        BusinessInfo.ContactInfo = QStringLiteral("0113 496 0000");
        BusinessInfo.VatTaxNo = QStringLiteral("GB 123 4567 89");
        // The rate of 20 is what the VAT summary and the printed totals show as "VAT @ 20%" and
        // what the VAT amounts are worked from.
        BusinessInfo.SetVatRate(QStringLiteral("20"));
        BusinessInfo.AllCurrency = QStringLiteral("Prices in pounds");
        BusinessInfo.Ext1 = QStringLiteral("VAT");
    }
    // The steps of SetUp are undone in reverse order, and the base TearDown runs last, after the
    // recorder and the printer source that depend on it are gone.
    void TearDown() override {
        reports.Remove();
        print::ResetCurrentPrinter();
        print::SetInstalledPrintersSource(nullptr);
        InvoiceTest::TearDown();
    }
    // Jones's posted invoice: two lines, 2.5 % off.
    std::unique_ptr<frmInvoiceDB> postedInvoice() {
        // Each memo line is description|quantity|price|total| and lines are separated by CRLF, so
        // 420.00 + 50.00 makes the stored total of 470.
        addInvoice(3, "INVOICE", "Y", "470", "Lounge curtains|1|420.00|420.00|\r\nPole|2|25.00|50.00|\r\n");
        // A discount of 2.5 % of 470 is 11.75, which leaves the 458.25 that the VAT summary and
        // the printed totals are checked against.
        CN.Execute("UPDATE tbl_AR_Invoice SET Discount = '2.5', Address = '1 Mill Lane' WHERE PK = 3");
        // The answer is queued before the editor opens because opening a posted document shows a
        // notice, and clearing afterwards leaves each test counting only its own prompts.
        prompts().answerMsg(vb::vbOK); // the posted document's notice
        auto e = editor(1, 3);
        prompts().clear();
        return e;
    }
    // Runs a command-line tool, waits up to 30 seconds, and returns either its standard output or
    // a text naming the program and its error output, so a failed run appears inside the assertion
    // that searches the result.
    static QString run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return program + QStringLiteral(" failed: ") +
                   QString::fromLocal8Bit(process.readAllStandardError());
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // Installed in SetUp and removed in TearDown, it records the documents drawn and counts and
    // answers the page set-up and the preview.
    test::ReportRecorder reports;
};

TEST_F(InvoicePrintingTest, TheOptionsHangTogether) {
    auto e = editor();
    // When the editor opens, line-up is unavailable until pre-printed paper is ticked, and the
    // foot note holds its default prefix and cannot be edited.
    EXPECT_FALSE(e->chkLineUp->isEnabled());
    EXPECT_EQ(e->TxtFootNote->text(), "NOTE:  ");
    EXPECT_FALSE(e->TxtFootNote->isEnabled());

    // setChecked does not run the handler, so each tick is followed by a direct call to its Click
    // method, and the answer for the notice shown by this one is queued first.
    e->chkPrePrinted->setChecked(true);
    prompts().answerMsg(vb::vbOK);
    e->chkPrePrinted_Click();
    EXPECT_EQ(
        prompts().messages(),
        QStringList{
            "Note: if you are using your own letter headed paper please untick business details below"});
    EXPECT_TRUE(e->chkLineUp->isEnabled());
    e->chkLineUp->setChecked(true);
    // Unticking pre-printed paper both clears and disables line-up, so a line-up setting is never
    // left in force without pre-printed paper.
    e->chkPrePrinted->setChecked(false);
    e->chkPrePrinted_Click();
    EXPECT_FALSE(e->chkLineUp->isChecked());
    EXPECT_FALSE(e->chkLineUp->isEnabled());

    // Telephone and mobile are never both on.
    e->chkMobile->setChecked(true);
    e->chkMobile_Click();
    EXPECT_FALSE(e->chkTelephone->isChecked());
    e->chkTelephone->setChecked(true);
    e->chkTelephone_Click();
    EXPECT_FALSE(e->chkMobile->isChecked());

    // With both numbers chosen, the single telephone and mobile choices are hidden, and unticking
    // it brings them back.
    e->chkBothNumbers->setChecked(true);
    e->chkBothNumbers_Click();
    EXPECT_TRUE(e->chkTelephone->isHidden());
    EXPECT_TRUE(e->chkMobile->isHidden());
    e->chkBothNumbers->setChecked(false);
    e->chkBothNumbers_Click();
    EXPECT_FALSE(e->chkTelephone->isHidden());

    // Turning the numbers off hides all three number choices, and turning the business header off
    // then hides the numbers option itself and changes the header box's label.
    e->chkNumbers->setChecked(false);
    e->chkNumbers_Click();
    for (QCheckBox* box : {e->chkTelephone, e->chkMobile, e->chkBothNumbers})
        EXPECT_TRUE(box->isHidden()) << box->objectName().toStdString();
    e->chkBusinessHeader->setChecked(false);
    e->chkBusinessHeader_Click();
    EXPECT_TRUE(e->chkNumbers->isHidden());
    EXPECT_EQ(e->chkBusinessHeader->text(), "No Business Information details to be printed.");
    e->chkBusinessHeader->setChecked(true);
    e->chkBusinessHeader_Click();
    EXPECT_FALSE(e->chkNumbers->isHidden());
    EXPECT_EQ(e->chkBusinessHeader->text(), "Print Business name and address header details.");

    e->chkFootNote->setChecked(true);
    e->chkFootNote_Click();
    EXPECT_TRUE(e->TxtFootNote->isEnabled());

    // The business-details footer option stands ticked on the tab and keeps what the user sets.
    EXPECT_EQ(e->chkBusinessFooter->text(), "Print Business details to the bottom of the printout");
    // isVisibleTo is measured against the options tab, so the check holds even while another tab
    // is the current one.
    EXPECT_TRUE(e->chkBusinessFooter->isVisibleTo(e->SSTab1->widget(2)));
    EXPECT_TRUE(e->chkBusinessFooter->isChecked());
    e->chkBusinessFooter->click();
    EXPECT_FALSE(e->chkBusinessFooter->isChecked());
    // Exactly one prompt has been shown during the whole test, so none of the later handlers, the
    // footer click included, raised a message.
    EXPECT_TRUE(prompts().shown().size() == 1u); // only the pre-printed paper's note
}

// The set-up dialog is cancelled on every print, yet each first print still sets the printed flag;
// whether Cancel stays enabled afterwards depends on the kind and the price, as the cases give.
TEST_F(InvoicePrintingTest, TheFirstPrintMarksTheDocumentEvenWhenTheSetUpIsCancelled) {
    reports.setup().cancel = true;
    const struct {
        const char* kind;
        const char* price;
        bool cancelAfter;
    } cases[] = {{"QUOTE", "10", false}, {"OPEN", "10", true}, {"QUOTE", "0", true}};
    for (const auto& c : cases) {
        auto e = editor();
        e->InvoiceTo->setText("Walk-in");
        addLine(*e, "Track", "1", c.price);
        e->cboType->setCurrentText(c.kind);
        e->cboType_Click();
        e->PrintInvoice();
        EXPECT_EQ(e->Text1->text(), "Y") << c.kind << c.price;
        EXPECT_EQ(e->cmdCancel->isEnabled(), c.cancelAfter) << c.kind << c.price;
    }
    // Nothing is drawn, the set-up dialog was shown once for each of the three cases, and it does
    // not offer a choice of orientation.
    EXPECT_TRUE(reports.docs().empty());
    EXPECT_EQ(reports.setup().shown, 3);
    EXPECT_FALSE(reports.setup().request.showOrientation);

    // The mark is stored with the document, and a document opened printed is not printed
    // for the first time again: its Cancel stays.
    addInvoice(4, "QUOTE", "N", "10", "Track|1|10.00|10.00|\r\n");
    // The stored flag of document 4 is N, so the first print sets it, and the save that follows
    // (whose message is answered OK) stores Y.
    auto e = editor(1, 4);
    EXPECT_EQ(e->Text1->text(), "N");
    e->PrintInvoice();
    prompts().answerMsg(vb::vbOK);
    e->cmdSave->click();
    EXPECT_EQ(invoice(4, "Printed"), "Y");
    // Reopened, the document shows Y, so printing it again is not a first print and Cancel stays
    // enabled.
    auto reopened = editor(1, 4);
    EXPECT_EQ(reopened->Text1->text(), "Y");
    reopened->PrintInvoice();
    EXPECT_TRUE(reopened->cmdCancel->isEnabled());
}

// "Print Document" refuses as "Save" does: a rate that is no rate, or a stored line cell that is
// total that is no figure (the sums would count it 0), is refused by name, nothing is drawn or set up, and
// the document is not marked printed.
TEST_F(InvoicePrintingTest, NothingIsPrintedFromSumsTheSaveRefuses) {
    const QString pole = QStringLiteral("Pole|1|1000.00|1000.00|\r\n");
    const struct {
        const char* name;
        QString lines;
        const char* rate;
        QString refusal;
    } cases[] = {
        {"a rate that is no rate", pole, "abc",
         QStringLiteral("The rate in \"Disc.%\" must be a number: \"abc\" cannot be used.")},
        {"a stored total that is no figure", pole + QStringLiteral("Hooks|2|10.00|abc|\r\n"), "0",
         QStringLiteral("\"Total\" of line 2 holds \"abc\", which is not a figure that can be counted. "
                        "Put it right before a total worked from it is saved or printed.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the table first leaves document 40 as the only one for each case.
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Invoice"));
        addInvoice(40, QStringLiteral("QUOTE"), QStringLiteral("N"), QStringLiteral("1000"), c.lines);
        // The rate is bound as a parameter, so a value such as abc is stored as the text it is.
        CN.Execute(QStringLiteral("UPDATE tbl_AR_Invoice SET Discount = ? WHERE PK = 40"),
                   {QString::fromLatin1(c.rate)});
        auto e = editor(1, 40);
        // The editor is shown and made active so that the simulated mouse clicks reach its
        // buttons.
        test::ShowActive(*e);
        // Both buttons are tried on the same document and must give the same refusal word for
        // word.
        for (QPushButton* button : {e->cmdPrint, e->cmdSave}) {
            SCOPED_TRACE(button->text().toStdString());
            // The tab holding the print button is brought forward and events are processed so that
            // the button is on screen before it is clicked.
            e->SSTab1->setCurrentWidget(e->cmdPrint->parentWidget());
            QApplication::processEvents();
            // The prompts are cleared before each click so that messages() holds only the refusal
            // from this button.
            prompts().clear();
            prompts().answerMsg(vb::vbOK);
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(prompts().messages(), QStringList{c.refusal});
        }
        EXPECT_TRUE(reports.docs().empty());
        EXPECT_EQ(reports.setup().shown, 0);
        EXPECT_EQ(e->Text1->text(), "N");
        // Joining the memo and the flag with '#' checks in a single query that the stored lines
        // are untouched and the flag is still N.
        EXPECT_EQ(invoice(40, "Memo1 || '#' || Printed"), c.lines + "#N");
    }
}

// A customer as the customer editor stores it, with a house number and three address
// lines, picked or made from the document: the document takes the house number with the
// first line and every further line, and prints them under the name.
TEST_F(InvoicePrintingTest, TheCustomersHouseNumberAndEveryAddressLinePrint) {
    // These are the five left-hand texts that are expected in order: the name, the house number
    // joined with the first address line, the two further lines and the post code.
    const QStringList block = {"Heather Brown", "7 Heather Lane", "Northtown", "West Shire", "NT1 1AA"};
    for (const bool picked : {true, false}) {
        SCOPED_TRACE(picked ? "picked" : "made here");
        auto e = editor();
        if (picked) {
            addCustomer(5, "Heather Brown");
            // The address is stored in separate fields, the way the customer editor saves it, so
            // the document has to join the house number to the first line itself.
            CN.Execute("UPDATE tbl_AR_Customer SET HouseNo = '7', Address1 = 'Heather Lane', Address2 = "
                       "'Northtown', Address3 = 'West Shire', PostCode = 'NT1 1AA' WHERE PK = 5");
            // The customer is picked by typing the first letters of the name into the search box.
            choose(*e->nsdCustomer, "Hea");
        } else {
            setNextCustomerNumber(31);
            // The callback fills the customer editor that cmdNewCustomer_Click opens as a modal
            // dialog and then saves it; indexes 2 and 4 to 7 of txtEntry take the name, the three
            // address lines and the post code.
            withModal<frmCustomerAE>([](frmCustomerAE& c) {
                c.txtEntry[2]->setText("Heather Brown");
                c.TxtHouseNo->setText("7");
                c.txtEntry[4]->setText("Heather Lane");
                c.txtEntry[5]->setText("Northtown");
                c.txtEntry[6]->setText("West Shire");
                c.txtEntry[7]->setText("NT1 1AA");
                c.cmdSave_Click();
            });
            e->cmdNewCustomer_Click();
        }
        EXPECT_EQ(QStringList({e->InvoiceTo->text(), e->Address->text(), e->Address1->text(),
                               e->Address2->text(), e->PostCode->text()}),
                  block);
        addLine(*e, "Track", "1", "10");
        // The preview's one question is answered no; the drawn document is still recorded and is
        // read back below.
        reports.preview().answers = {false};
        e->PrintInvoice();
        ASSERT_FALSE(reports.docs().empty());
        QStringList left;
        // Texts drawn at x 0.5 make up the left column, in the order they were drawn.
        for (const print::TextOp& op : reports.docs().back().record->pages.front().all<print::TextOp>())
            if (op.x == 0.5)
                left << op.text;
        // The five texts from the name onwards must appear as one run, so no address line may be
        // dropped or moved.
        EXPECT_EQ(left.mid(left.indexOf("Heather Brown"), block.size()), block);
    }
}

TEST_F(InvoicePrintingTest, TheVatSummaryAndThePrintoutCheckUseTheBusinessDetails) {
    // 470 less 2.5 % (11.75) gives 458.25, and the 20 % VAT contained in it is 458.25 × 20 / 120 =
    // 76.375, shown as 76.37.
    auto e = postedInvoice();
    prompts().answerMsg(vb::vbOK);
    e->cmdVatSummary_Click();
    prompts().answerMsg(vb::vbOK);
    e->cmdCheckPrintout_Click();
    ASSERT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(prompts().shown()[0].title, "VAT Summary");
    EXPECT_EQ(prompts().shown()[0].prompt,
              "Prices in pounds\r\n\r\nVAT Summary on: 458.25\r\n\r\nVAT @ 20% is 76.37");
    // Only the opening of the printout check's message is compared.
    EXPECT_TRUE(prompts().shown()[1].prompt.startsWith("Length of string = 50 you are aloud 115"));
}

TEST_F(InvoicePrintingTest, APostedInvoicePrintsToPdfWithItsHeadingCustomerLinesAndTotals) {
    auto e = postedInvoice();
    // With real sinks the document is written out as a PDF file, and two documents are recorded:
    // the preview and the copy sent to the printer.
    reports.useRealSinks();
    reports.preview().answers = {true};
    // The file goes in the directory named by the TMP environment variable, which the save-file
    // prompt is answered with.
    const QString file = QDir(qEnvironmentVariable("TMP")).filePath(QStringLiteral("invoice.pdf"));
    prompts().answerFile(file);
    e->PrintInvoice();
    ASSERT_EQ(reports.docs().size(), 2u);
    EXPECT_TRUE(reports.docs()[1].toPrinter);
    // The file name suggested in the save prompt is built from the document's kind and its number.
    EXPECT_EQ(prompts().savedFileNames(), QStringList{"INVOICE INV20260305-3.pdf"}) << "its kind and number";
    EXPECT_EQ(e->Text1->text(), "Y");

    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // at only moves forward, so every expected text must come after the one before it, which
    // checks the order of the page as well as its content.
    qsizetype at = 0;
    for (const char* expected :
         {"Drapes Ltd", "2 Loom Street", "Document Type: INVOICE", "Jones", "DOCUMENT NO:", "INV20260305-3",
          "1 Mill Lane", "05-Mar-2026", "Lounge curtains", "420.00", "Pole", "50.00", "Total inc VAT:470.00",
          "Discount %: 2.5 = 11.75", "VAT @ 20% is 76.37", "Total Inc Vat Less Discount: 458.25", "Pg. 1"}) {
        // pdftotext gives runs of blanks back as it lays them out.
        QString pattern = QRegularExpression::escape(QString::fromLatin1(expected));
        // escape turns each space into a backslash and a space, which is then replaced so that any
        // run of whitespace matches.
        pattern.replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
        const qsizetype found = text.indexOf(QRegularExpression(pattern), at);
        EXPECT_GE(found, 0) << expected << " after position " << at << "\n" << text.toStdString();
        if (found >= 0)
            at = found;
    }
}

// A customer's long name and address and an order number as long as its box takes, typed
// into the document, print whole on paper: wrapped inside the customer block, with the
// order number clear of its label.
TEST_F(InvoicePrintingTest, LongCustomerDetailsPrintWholeToPdf) {
    const QString name = QStringLiteral("Mrs Elizabeth Smith-Jones-Worthington of Harrowbury Hall");
    const QString address =
        QStringLiteral("The Old Rectory, Church Lane, near Little Harrowbury St Margaret");
    const QString order = QStringLiteral("PO-2026-000123-BAY-WINDOW-EXTRA");
    auto e = editor();
    // The editor is shown and the values are typed key by key, as a user would enter them, with
    // the box limits in force.
    e->show();
    for (const auto& [box, text] :
         {std::pair{e->InvoiceTo, name}, std::pair{e->Address1, address}, std::pair{e->OrderNumber, order}}) {
        box->clear();
        QTest::keyClicks(box, text);
    }
    // The order box keeps only 25 characters, and that shortened number is what has to print
    // whole.
    ASSERT_EQ(e->OrderNumber->text(), order.left(25)) << "the box's limit";
    addLine(*e, "Track", "1", "10");
    reports.useRealSinks();
    reports.preview().answers = {true};
    const QString file = QDir(qEnvironmentVariable("TMP")).filePath(QStringLiteral("long.pdf"));
    prompts().answerFile(file);
    QTest::mouseClick(e->cmdPrint, Qt::LeftButton);
    ASSERT_EQ(reports.docs().size(), 2u);
    // Only the printer copy, the second recorded document, is checked for texts drawn over one
    // another.
    test::ExpectNoOverlaps(reports.docs()[1].record->pages);
    // The order number breaks after a hyphen, never inside a word ("...-BAY-WIND" / "OW").
    const QString typedOrder = order.left(25);
    QStringList orderLines;
    // Texts longer than one character that form part of the order number are its printed pieces,
    // in drawing order.
    for (const print::TextOp& op : reports.docs()[1].record->pages.front().all<print::TextOp>())
        if (op.text.size() > 1 && typedOrder.contains(op.text))
            orderLines << op.text;
    // Joined, the pieces give back the whole typed number, so nothing was lost or repeated where
    // it wrapped.
    EXPECT_EQ(orderLines.join(QString()), typedOrder);
    for (const QString& part : orderLines.mid(0, orderLines.size() - 1))
        EXPECT_TRUE(part.endsWith(QLatin1Char('-'))) << part.toStdString();

    // Read as the page shows it: the block's left column, then its right.
    const QString text = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).simplified();
    for (const QString& whole : {name, address})
        EXPECT_TRUE(text.contains(whole)) << whole.toStdString() << " in\n" << text.toStdString();
    // pdftotext joins a line that ends in a hyphen to the next without it.
    EXPECT_TRUE(QString(text)
                    .remove(QLatin1Char(' '))
                    .remove(QLatin1Char('-'))
                    .contains(QString(typedOrder).remove(QLatin1Char('-'))))
        << text.toStdString();
}

// A description longer than its column prints up to the last whole word that fits, or up to a
// hyphen, and 65 characters at most; a word is cut only when it alone is wider than the column.
// Read back from the PDF as its lines are laid out.
TEST_F(InvoicePrintingTest, ALongDescriptionIsCutAfterAWholeWord) {
    const struct {
        const char* typed;
        const char* printed;
    } cases[] = {
        {"PENCIL PLEAT CURTAINS IN HEAVY SILK DAMASK FULLY LINED INTERLINED",
         "PENCIL PLEAT CURTAINS IN HEAVY SILK DAMASK FULLY LINED"},
        {"PINCH PLEAT CURTAINS IN HEAVY SILK DAMASK VELVET-BLACKOUT LINED",
         "PINCH PLEAT CURTAINS IN HEAVY SILK DAMASK VELVET-"},
        {"EYELET CURTAINS WITH BLACKOUT LINING IN CRUSHED VELVET-BLACK TRIM",
         "EYELET CURTAINS WITH BLACKOUT LINING IN CRUSHED"},
        {"Made to measure roman blind, lined and interlined, with chain end",
         "Made to measure roman blind, lined and interlined, with chain end"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLM",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTU"},
        {"Short pole", "Short pole"},
    };
    auto e = editor();
    e->show();
    e->InvoiceTo->setText("Walk-in");
    for (const auto& c : cases) {
        // Each line is typed into the description box and added with quantity 1 and price 10, so
        // its figures print as 1, 10.00 and 10.00.
        e->TxtProDes->clear();
        QTest::keyClicks(e->TxtProDes, QString::fromLatin1(c.typed));
        ASSERT_EQ(e->TxtProDes->text(), QString::fromLatin1(c.typed));
        e->TxtTQty->setText("1");
        e->TxtSP->setText("10");
        e->cmdAdd_Click();
    }
    // The grid's heading row plus one row for each added line.
    ASSERT_EQ(e->MSFlexGrid1->Rows(), int(std::size(cases)) + 1);
    reports.useRealSinks();
    reports.preview().answers = {true};
    const QString file = QDir(qEnvironmentVariable("TMP")).filePath(QStringLiteral("words.pdf"));
    prompts().answerFile(file);
    QTest::mouseClick(e->cmdPrint, Qt::LeftButton);
    ASSERT_EQ(reports.docs().size(), 2u);
    test::ExpectNoOverlaps(reports.docs()[1].record->pages);

    const QStringList lines =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}).split('\n');
    for (const auto& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        SCOPED_TRACE(c.typed);
        // The item's line: its first word at the left, then the quantity, price and total.
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
            return l.trimmed().startsWith(typed.left(12)) && l.contains("10.00");
        });
        ASSERT_NE(at, lines.end());
        // The regex strips the trailing quantity, price and total, which must be separated from
        // the description by at least two blanks.
        static const QRegularExpression figures(QStringLiteral(R"(\s{2,}1\s+10\.00\s+10\.00\s*$)"));
        const QString printed = QString(*at).remove(figures).trimmed();
        EXPECT_EQ(printed, QString::fromLatin1(c.printed));
        ASSERT_TRUE(typed.startsWith(printed)) << printed.toStdString();
        EXPECT_LE(printed.size(), 65);
        // Whenever text containing a space was cut, the next typed character must be a space or
        // the printed part must end in a hyphen; the single-word case is left out of this check.
        if (printed.size() < typed.size() && typed.contains(QLatin1Char(' '))) {
            EXPECT_TRUE(typed.at(printed.size()) == QLatin1Char(' ') || printed.endsWith(QLatin1Char('-')))
                << "cut inside a word after \"" << printed.toStdString() << "\"";
        }
    }
}

// Figures up to the largest amount, each printed whole in its own column: the lines the
// review found run together (1 x 99,999,999.99 and 123,456 x 1,000.00) and lines at the
// limit, read back from the PDF as the words pdftotext finds, with their boxes.
TEST_F(InvoicePrintingTest, FiguresUpToTheLimitPrintWholeInTheirOwnColumns) {
    struct Line {
        const char* description;
        const char* qty;
        const char* price;
    };
    const struct {
        const char* name;
        std::vector<Line> lines;
    } cases[] = {
        {"the review's lines",
         {{"Blackout roller", "1", "99999999.99"}, {"Tape", "123456", "1000"}, {"Hooks", "2", "3.50"}}},
        {"a price at the limit", {{"Whole house", "1", "1000000000000"}}},
        {"a quantity at the limit", {{"Hooks", "1000000000000", "1"}}},
        {"both large", {{"Lining", "99999.99", "9999999.99"}}},
    };
    // Numbers the PDF files and counts the prints, each of which adds two recorded documents.
    int printed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = editor();
        e->InvoiceTo->setText("Walk-in");
        QStringList figures;
        for (const Line& l : c.lines) {
            addLine(*e, l.description, l.qty, l.price);
            const int row = e->MSFlexGrid1->Rows() - 1;
            // Columns 2 to 4 of the new grid row hold the quantity, price and total exactly as the
            // editor shows them, and these strings must appear on paper.
            for (int col = 2; col <= 4; ++col)
                figures << e->MSFlexGrid1->TextMatrix(row, col);
        }
        ASSERT_EQ(e->MSFlexGrid1->Rows(), int(c.lines.size()) + 1) << "every line taken";
        // The sub total and total boxes are checked as well, since they are the largest figures on
        // the page.
        figures << e->TxtSubTotal->text() << e->TxtTotal->text();
        reports.useRealSinks();
        reports.preview().answers = {true};
        const QString file =
            QDir(qEnvironmentVariable("TMP")).filePath(QStringLiteral("figures%1.pdf").arg(++printed));
        prompts().answerFile(file);
        e->PrintInvoice();
        ASSERT_EQ(reports.docs().size(), size_t(2 * printed));
        test::ExpectNoOverlaps(reports.docs().back().record->pages);

        // The words of the page with their boxes, in points.
        struct Word {
            double x1, y1, x2, y2;
            QString text;
        };
        std::vector<Word> words;
        // With -bbox, pdftotext lists each word in a word element carrying its box in points, and
        // the regex captures the four edges and the text.
        const QString html =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
        static const QRegularExpression word(QString::fromLatin1(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                             m.captured(4).toDouble(), m.captured(5)});
        }
        ASSERT_FALSE(words.empty()) << html.toStdString();
        for (const QString& figure : figures) {
            const bool whole = std::any_of(words.begin(), words.end(), [&](const Word& w) {
                // A figure counts as printed whole if it is a word of its own or sits at the end
                // of a word after a colon, as in a total printed directly after its label.
                return w.text == figure || w.text.endsWith(QLatin1Char(':') + figure);
            });
            EXPECT_TRUE(whole) << figure.toStdString() << " is not printed as one word";
        }
        for (size_t i = 0; i < words.size(); ++i)
            for (size_t k = i + 1; k < words.size(); ++k) {
                const Word& a = words[i];
                const Word& b = words[k];
                // The vertical ranges are narrowed by one point so that words on neighbouring
                // lines whose boxes just touch are not taken to share a line.
                const bool sameLine = a.y1 < b.y2 - 1 && b.y1 < a.y2 - 1;
                EXPECT_FALSE(sameLine && a.x1 < b.x2 && b.x1 < a.x2)
                    << a.text.toStdString() << " and " << b.text.toStdString() << " overprint";
            }
        // The figures of a line stand in the order of their headings, each clear of the next.
        for (const Line& l : c.lines) {
            // A line is found by the first word of its description, and every word whose top lies
            // within one point of that word's top belongs to the same line.
            const auto at = std::find_if(words.begin(), words.end(), [&](const Word& w) {
                return w.text == QString::fromLatin1(l.description).section(QLatin1Char(' '), 0, 0);
            });
            ASSERT_NE(at, words.end()) << l.description;
            std::vector<Word> line;
            for (const Word& w : words)
                if (std::abs(w.y1 - at->y1) < 1)
                    line.push_back(w);
            // At least the description's word plus the three figures are needed, and the last
            // three words are the quantity, the price and the total.
            ASSERT_GE(line.size(), 4u) << l.description;
            const size_t n = line.size();
            // Each figure has to end more than five points before the next begins.
            EXPECT_LT(line[n - 3].x2 + 5, line[n - 2].x1) << l.description << ": quantity and price";
            EXPECT_LT(line[n - 2].x2 + 5, line[n - 1].x1) << l.description << ": price and total";
        }
    }
}

} // namespace

// The supplier editor: codes, saving (with "add another"), its failures, the account
// summary and the shell buttons.
#include "suppliers/frmSupplierAE.h"
#include "core/data/ListWindow.h"
#include "core/data/modFunction.h"
#include "core/model/EditorMessages.h"
#include "jobs/FrmPrintDB.h"
#include "jobs/JobsForms.h"
#include "jobs/model/CustomerStore.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "suppliers/frmStockOnOrderAE.h"
#include "suppliers/frmSuppliersBookAE.h"
#include "suppliers/frmSuppliersPayments.h"
#include "suppliers/frmSuppliersViewer.h"
#include "suppliers/model/SupplierLedgerStore.h"
#include "tests/suppliers/SuppliersFixture.h"
#include "tests/support/ErrorLogFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/KeepBothRefused.h"
#include "tests/support/Keyboard.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/OtherCopyProcess.h"
#include "tests/support/TextFits.h"
#include "tests/support/UnsavedWork.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using test::SuppliersFixture;

class SupplierEditorTest : public SuppliersFixture {
protected:
    void SetUp() override {
        SuppliersFixture::SetUp();
        CurrentUser.PK = 3;
        setNextNumber("tbl_AP_Supplier", 12);
    }
    // An editor loaded for State and PK.
    static std::unique_ptr<frmSupplierAE> editor(int state, int pk = 0) {
        auto e = std::make_unique<frmSupplierAE>();
        e->State = state;
        e->PK = pk;
        EXPECT_TRUE(e->Form_Load());
        return e;
    }
};

// Each box of the details page and the hidden pages, with the column it keeps.
TEST_F(SupplierEditorTest, ANewSupplierKeepsEveryBoxInItsColumn) {
    auto e = editor(0);
    EXPECT_EQ(e->windowTitle(), "Create New Entry");
    EXPECT_EQ(e->txtEntry[0]->text(), "SUP-00012");
    const std::pair<int, const char*> boxes[] = {
        {1, "Name"},          {2, "Address"},     {3, "Address1"},     {4, "Address2"},    {5, "PostCode"},
        {6, "ContactPerson"}, {7, "ContactNo"},   {9, "FaxNumber"},    {10, "AccountRef"}, {11, "RepName"},
        {12, "RepNo"},        {13, "WebAddress"}, {14, "EmailAddress"}};
    for (const auto& [index, column] : boxes)
        e->txtEntry[size_t(index)]->setText(QStringLiteral("%1 O'N").arg(index));
    e->txtEntry8->setPlainText("line one\nline two");
    e->TxtDatabasePath->setText("/data/silks.mdb");
    e->TxtSuppliersDiscountRate->setText("40");
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo);
    e->cmdSave_Click();
    EXPECT_EQ(messages(), QStringList({msg::kNewSaved, msg::kAddAnother}));
    for (const auto& [index, column] : boxes)
        EXPECT_EQ(supplier(12, column), QStringLiteral("%1 O'N").arg(index)) << column;
    EXPECT_EQ(supplier(12, "SupplierID"), "SUP-00012");
    EXPECT_EQ(supplier(12, "Memo"), "line one\r\nline two");
    EXPECT_EQ(supplier(12, "SuppliersDatabasePath"), "/data/silks.mdb");
    EXPECT_EQ(supplier(12, "SuppliersDiscountRate"), "40");
    // The defaults of a new supplier: the first online discount "0", the others and the
    // quantities empty, the summary 0.
    EXPECT_EQ(supplier(12, "IntDiscount1"), "0");
    EXPECT_EQ(supplier(12, "IntDiscount2"), "");
    EXPECT_EQ(supplier(12, "IntAmount1"), "");
    EXPECT_EQ(supplier(12, "Balance"), "0");
    EXPECT_EQ(supplier(12, "AddedByFK"), "3");
    EXPECT_NE(supplier(12, "DateAdded"), "<null>");
    EXPECT_EQ(e->result(), QDialog::Accepted);
}

TEST_F(SupplierEditorTest, AddingAnotherSavesASecondSupplierUnderTheNextKey) {
    auto e = editor(0);
    e->txtEntry[1]->setText("Abbey Silks");
    e->Text1->setText("9.99"); // as the account history would have left it
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbYes);
    e->cmdSave_Click();
    // Every box empties, the summary and the online discounts too, and a new code is taken.
    EXPECT_EQ(e->txtEntry[1]->text(), "");
    EXPECT_EQ(e->Text1->text(), "");
    EXPECT_EQ(e->TxtIntDiscount[0]->text(), "");
    EXPECT_EQ(e->txtEntry[0]->text(), "SUP-00013");
    EXPECT_NE(e->result(), QDialog::Accepted);
    e->txtEntry[1]->setText("Brook Linings");
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo);
    e->cmdSave_Click();
    EXPECT_EQ(column("SELECT SupplierID || ' ' || Name FROM tbl_AP_Supplier ORDER BY PK"),
              QStringList({"SUP-00012 Abbey Silks", "SUP-00013 Brook Linings"}));
    EXPECT_EQ(supplier(12, "TotalDebt"), "9.99");
    EXPECT_EQ(supplier(13, "TotalDebt"), "<null>");
}

TEST_F(SupplierEditorTest, ASupplierWithoutANameIsNotSaved) {
    auto e = editor(0);
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(messages(), QStringList({"The field 'Name' is required.Please check it!"}));
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AP_Supplier"), QStringList({"0"}));
}

TEST_F(SupplierEditorTest, LoadingShowsTheSummaryAsMoneyAndNullsAsZero) {
    addSupplier(5, "Silks Ltd", 1234.5);
    auto e = editor(1, 5);
    EXPECT_EQ(e->windowTitle(), "Edit Entry");
    EXPECT_EQ(e->txtEntry[0]->text(), "SUP-00005");
    EXPECT_EQ(e->txtEntry[1]->text(), "Silks Ltd");
    EXPECT_EQ(e->TxtBalance->text(), "1,234.50");
    EXPECT_EQ(e->Text1->text(), "0.00");
    EXPECT_EQ(e->Text2->text(), "0.00");
    e->txtEntry[1]->setText("Silks & Co");
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(messages(), QStringList({msg::kChangesSaved}));
    EXPECT_EQ(supplier(5, "Name"), "Silks & Co");
    EXPECT_EQ(supplier(5, "Balance"), "1234.5");
    EXPECT_EQ(supplier(5, "LastUserFK"), "3");
    EXPECT_EQ(e->result(), QDialog::Accepted);
}

// Figures stored as no figure are shown as stored. A save from the details page keeps them as
// stored, as the user cannot reach them there; with the online discount shown, the stored text
// in its box is refused by its caption and kept until a rate is typed over it.
TEST_F(SupplierEditorTest, StoredFiguresThatAreNoFiguresAreShownRefusedAndKept) {
    const QString noNumber = QStringLiteral("The rate in \"Internet Online Discount 1\" must be a number: "
                                            "\"%1\" cannot be used.");
    const struct {
        const char* stored;
        QString message;
    } cases[] = {
        {"abc", noNumber.arg("abc")},
        {"inf", noNumber.arg("inf")},
        {"1e400", "The rate in \"Internet Online Discount 1\" must be a number from 0 to 100: \"1e400\" "
                  "cannot be used."},
        {"-1", "The rate in \"Internet Online Discount 1\" must be a number from 0 to 100: \"-1\" "
               "cannot be used."},
    };
    int pk = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CN.Execute("DELETE FROM tbl_AP_Supplier"); // a name is one supplier's
        CN.Execute("INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name, AccountRef, SuppliersDiscountRate, "
                   "IntDiscount1, IntAmount2, Balance) VALUES (?, 'SUP-1', 'Silks Ltd', 'AC-1', '1,0,0', ?, "
                   "'12abc', 'abc')",
                   {++pk, QString::fromLatin1(c.stored)});
        auto e = editor(1, pk);
        e->show();
        EXPECT_EQ(e->TxtIntDiscount[0]->text(), c.stored);
        EXPECT_EQ(e->TxtBalance->text(), "abc");
        e->txtEntry[1]->setFocus();
        e->txtEntry[1]->selectAll();
        QTest::keyClicks(e->txtEntry[1], "Silks & Co");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        EXPECT_EQ(messages(), QStringList({msg::kChangesSaved}));
        EXPECT_EQ(supplier(pk, "Name || '|' || IntDiscount1 || '|' || IntAmount2 || '|' || Balance || '|' || "
                               "SuppliersDiscountRate"),
                  QStringLiteral("Silks & Co|%1|12abc|abc|1,0,0").arg(c.stored));

        e = editor(1, pk);
        e->show();
        e->TabStrip1_Click(3);
        QLineEdit* discount = e->TxtIntDiscount[0];
        ASSERT_TRUE(discount->isVisible());
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        EXPECT_EQ(messages(), QStringList({c.message}));
        EXPECT_EQ(supplier(pk, "IntDiscount1"), c.stored);
        discount->setFocus();
        discount->selectAll();
        QTest::keyClicks(discount, "5");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        EXPECT_EQ(messages(), QStringList({msg::kChangesSaved}));
        EXPECT_EQ(supplier(pk, "IntDiscount1 || '|' || IntAmount2 || '|' || Balance"), "5|12abc|abc");
    }
}

TEST_F(SupplierEditorTest, TheAccountSummaryShowsItsAmountsWholeAtTheOpeningSize) {
    addSupplier(5, "Silks Ltd", 1500);
    auto e = editor(1, 5);
    e->Text1->setText("1,500.00");
    e->Text2->setText("1,500.00");
    e->show();
    e->layout()->activate();
    for (const QLineEdit* box : {e->TxtBalance, e->Text1, e->Text2}) {
        EXPECT_EQ(box->text(), "1,500.00");
        EXPECT_TRUE(test::ShowsWholeText(*box)) << box->objectName().toStdString() << " " << box->width();
    }
}

// A refused write is reported and logged; the editor keeps what was typed.
TEST_F(SupplierEditorTest, AFailedSaveKeepsTheEditorOpen) {
    CN.Execute("CREATE TRIGGER refuse BEFORE INSERT ON tbl_AP_Supplier BEGIN SELECT RAISE(ABORT, 'disk says "
               "no'); END");
    auto e = editor(0);
    e->show();
    e->txtEntry[1]->setText("Abbey Silks");
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, "Error From: frmSupplierAE\r\nOccur In: cmdSave_Click\r\n"
                                           "Error Number: -2147467259\r\nDescription: disk says no");
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->txtEntry[1]->text(), "Abbey Silks");
    CN.Execute("DROP TRIGGER refuse");
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbNo);
    e->cmdSave_Click();
    EXPECT_EQ(supplier(12, "Name"), "Abbey Silks");
}

// Copy A renames the supplier; meanwhile copy B changes its contact person. A's save keeps the
// editor open with what was typed and names B's change: keeping both stores A's name beside B's
// contact, re-loading shows the supplier as B left it (and then saves cleanly), going back keeps
// the typing and stores nothing.
TEST_F(SupplierEditorTest, ASupplierChangedByAnotherCopyKeepsWhatWasTypedAndOffersBothOrAReload) {
    for (const test::ConflictAnswer& c : test::kConflictAnswers) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AP_Supplier");
        addSupplier(5, "Silks Ltd");
        CN.Execute("UPDATE tbl_AP_Supplier SET ContactPerson = 'Bob' WHERE PK = 5");
        prompts().clear();
        auto e = editor(1, 5);
        e->show();
        e->txtEntry[1]->setFocus();
        e->txtEntry[1]->selectAll();
        QTest::keyClicks(e->txtEntry[1], "Abbey Silks");
        test::OtherCopySaves("UPDATE tbl_AP_Supplier SET ContactPerson = 'Carol' WHERE PK = 5");

        prompts().answerMsg(c.answer);
        if (c.saved)
            prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        test::ExpectRecordChangedQuestion(prompts(), "Contact Person", "Bob", "Carol");
        EXPECT_EQ(supplier(5, "Name || ' ' || ContactPerson"),
                  QString(c.saved ? "Abbey Silks" : "Silks Ltd") + " Carol");
        EXPECT_EQ(e->isVisible(), !c.saved);
        if (c.saved) {
            EXPECT_EQ(prompts().messages().value(1), msg::kChangesSaved);
            continue;
        }
        EXPECT_EQ(e->txtEntry[1]->text(), c.answer == vb::vbNo ? "Silks Ltd" : "Abbey Silks");
        EXPECT_EQ(e->txtEntry[6]->text(), c.answer == vb::vbNo ? "Carol" : "Bob");
        if (c.answer == vb::vbNo)
            test::ExpectSavedAtOnce(prompts(), *e, e->cmdSave, {msg::kChangesSaved});
    }
}

// Copy B stores a fax number; copy A renames the supplier and keeps both, but that save is refused.
// What A saves next keeps B's fax; a fax B changes again after that is asked about again.
TEST_F(SupplierEditorTest, AKeepBothThatIsRefusedLeavesTheOtherCopysChangeToTheNextSave) {
    struct Case {
        test::RefusalCase refused;
        const char* faxAgain; // stored by B before A's next save; none when empty
    };
    const Case cases[] = {{test::kRefusals[0], ""},
                          {test::kRefusals[1], ""},
                          {test::kRefusals[2], ""},
                          {test::kRefusals[0], "FAX-3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.refused.name << " " << c.faxAgain);
        CN.Execute("DELETE FROM tbl_AP_Supplier");
        addSupplier(5, "Mile");
        addSupplier(6, "Beta");
        prompts().clear();
        auto e = editor(1, 5);
        e->show();
        const auto rename = [&](const char* name) {
            e->txtEntry[1]->setFocus();
            e->txtEntry[1]->selectAll();
            QTest::keyClicks(e->txtEntry[1], QString::fromLatin1(name));
        };
        rename(c.refused.refusal == test::Refusal::NameTaken ? "Beta" : "Mile Co");
        test::OtherCopySaves("UPDATE tbl_AP_Supplier SET FaxNumber = 'FAX-2' WHERE PK = 5");
        {
            test::RefusedWhileAsked refused(c.refused.refusal, QStringLiteral("tbl_AP_Supplier"));
            prompts().answerMsg(vb::vbYes);
            prompts().answerMsg(vb::vbOK); // the refusal
            QTest::mouseClick(e->cmdSave, Qt::LeftButton);
            test::ExpectRecordChangedQuestion(prompts(), "Fax No", "", "FAX-2");
            EXPECT_EQ(prompts().shown().size(), 2u);
            EXPECT_TRUE(e->isVisible());
            refused.Release();
        }
        rename("Mile Co");
        prompts().clear();
        if (*c.faxAgain) {
            test::OtherCopySaves("UPDATE tbl_AP_Supplier SET FaxNumber = ? WHERE PK = 5",
                                 {QString::fromLatin1(c.faxAgain)});
            prompts().answerMsg(vb::vbYes);
        }
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
        if (*c.faxAgain)
            test::ExpectRecordChangedQuestion(prompts(), "Fax No", "FAX-2", c.faxAgain);
        EXPECT_EQ(prompts().messages().last(), msg::kChangesSaved);
        EXPECT_EQ(supplier(5, "Name || ' ' || FaxNumber"),
                  QStringLiteral("Mile Co ") + (*c.faxAgain ? c.faxAgain : "FAX-2"));
    }
}

// A rename the disk has no room for says so in the user's words, keeps what was typed and
// writes nothing; the error log keeps the detail.
TEST_F(SupplierEditorTest, ARenameOnAFullDiskSaysTheDiskIsFullAndKeepsWhatWasTyped) {
    addSupplier(5, "Silks Ltd");
    auto e = editor(1, 5);
    e->show();
    e->txtEntry[1]->setFocus();
    e->txtEntry[1]->selectAll();
    QTest::keyClicks(e->txtEntry[1], "Abbey Silks");
    {
        const test::FullDisk full("tbl_AP_Supplier");
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(e->cmdSave, Qt::LeftButton);
    }
    EXPECT_EQ(messages(),
              QStringList{"The disk is full, so the supplier was not saved; free some space and try again"});
    EXPECT_EQ(prompts().shown()[0].style, vb::vbExclamation);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->txtEntry[1]->text(), "Abbey Silks");
    EXPECT_EQ(supplier(5, "Name"), "Silks Ltd");
    EXPECT_TRUE(
        test::ErrorLogText().endsWith("~~~~~-2147467259~~~~~database or disk is full~~~~~frmSupplierAE~~~~~"
                                      "cmdSave_Click\r\n"))
        << test::ErrorLogText().toStdString();
}

// The account history hands its totals to the summary boxes and disables Cancel; the
// table changes only with the next save.
TEST_F(SupplierEditorTest, TheAccountHistoryWritesTheSummaryThatTheNextSaveStores) {
    struct Case {
        QList<std::pair<QString, QString>> entries; // credit, debt
        QStringList summary;                        // TxtBalance, Text1, Text2
    };
    const Case cases[] = {
        {{}, {"0.00", "0.00", "0.00"}},
        {{{"", "1,200.00"}, {"", "300.00"}, {"500.00", ""}}, {"1,000.00", "1,500.00", "500.00"}},
    };
    for (const Case& c : cases) {
        CN.Execute("DELETE FROM tbl_AP_Supplier");
        CN.Execute("DELETE FROM SuppliersPaymentAccounts");
        addSupplier(5, "Silks Ltd", 77.0);
        int pk = 0;
        for (const auto& [credit, debt] : c.entries)
            addEntry(++pk, "SUP-00005", credit, debt);
        addEntry(++pk, "SUP-00006", "1.00", "2.00"); // another supplier's
        auto e = editor(1, 5);
        ui::PushModalHandler([](QDialog& d) {
            auto& viewer = dynamic_cast<frmSuppliersViewer&>(d);
            EXPECT_EQ(viewer.windowTitle(), "Suppliers Payments/History ");
            EXPECT_EQ(viewer.List->lblTitle->text(), "Account History");
            viewer.Command1_Click();
            return viewer.result();
        });
        e->cmdPH_Click();
        EXPECT_EQ(e->TxtInfo->text(), "1");
        EXPECT_EQ(QStringList({e->TxtBalance->text(), e->Text1->text(), e->Text2->text()}), c.summary);
        EXPECT_FALSE(e->cmdCancel->isEnabled());
        EXPECT_EQ(supplier(5, "Balance"), "77");
        prompts().answerMsg(vb::vbOK);
        e->cmdSave_Click();
        EXPECT_TRUE(e->cmdCancel->isEnabled());
        EXPECT_DOUBLE_EQ(supplier(5, "Balance").toDouble(), MoneyVal(c.summary[0]));
        EXPECT_DOUBLE_EQ(supplier(5, "TotalDebt").toDouble(), MoneyVal(c.summary[1]));
        EXPECT_DOUBLE_EQ(supplier(5, "PrevPaid").toDouble(), MoneyVal(c.summary[2]));
        prompts().clear();
    }
}

// Closing the history by its close box writes nothing back.
TEST_F(SupplierEditorTest, TheAccountHistoryClosedByItsCloseBoxWritesNothing) {
    addSupplier(5, "Silks Ltd", 77.0);
    addEntry(1, "SUP-00005", "", "10.00");
    auto e = editor(1, 5);
    ui::PushModalHandler([](QDialog&) { return int(QDialog::Rejected); });
    e->cmdPH_Click();
    EXPECT_EQ(e->TxtBalance->text(), "77.00");
    EXPECT_TRUE(e->cmdCancel->isEnabled());
}

// From the editor: an invoice from the supplier and a payment to it, entered in the
// account history, become the supplier's stored balance.
TEST_F(SupplierEditorTest, AnInvoiceAndAPaymentChangeTheSuppliersBalance) {
    addSupplier(5, "Silks Ltd");
    auto e = editor(1, 5);
    auto enter = [](const char* amount) {
        ui::PushModalHandler([amount](QDialog& d) {
            auto& entry = dynamic_cast<frmSuppliersPayments&>(d);
            entry.TxtProDes->setText("INV-1");
            entry.TxtOther->setText("CASH");
            (entry.Mode() == LedgerMode::Payment ? entry.TxtCredit : entry.TxtDebt)->setText(amount);
            entry.cmdSave_Click();
            return entry.result();
        });
    };
    ui::PushModalHandler([&](QDialog& d) {
        auto& viewer = dynamic_cast<frmSuppliersViewer&>(d);
        enter("1,500");
        prompts().answerMsg(vb::vbOK);
        viewer.Command6_Click();
        enter("400");
        prompts().answerMsg(vb::vbOK);
        viewer.Command4_Click();
        viewer.Command1_Click();
        return viewer.result();
    });
    e->cmdPH_Click();
    EXPECT_EQ(e->TxtBalance->text(), "1,100.00");
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(supplier(5, "Balance"), "1100");
    EXPECT_EQ(supplier(5, "TotalDebt"), "1500");
    EXPECT_EQ(supplier(5, "PrevPaid"), "400");
}

TEST_F(SupplierEditorTest, TheShellButtonsNeedTheirBoxAndEncodeWhatTheyOpen) {
    struct Case {
        int box;
        const char* text;
        std::function<void(frmSupplierAE&)> click;
        QStringList messages;
        QStringList urls;
    };
    const Case cases[] = {
        {13, "", [](frmSupplierAE& e) { e.Command1_Click(); }, {"I Need the Web Site Address"}, {}},
        {13,
         "www.silks.example/shop",
         [](frmSupplierAE& e) { e.Command1_Click(); },
         {},
         {"http://www.silks.example/shop"}},
        {14, "", [](frmSupplierAE& e) { e.Command2_Click(); }, {"I Need an Email Address"}, {}},
        {14,
         "sales@silks.example",
         [](frmSupplierAE& e) { e.Command2_Click(); },
         {},
         {"mailto:sales@silks.example"}},
        {1, "", [](frmSupplierAE& e) { e.Command12_Click(); }, {"I Need a company name?"}, {}},
        {1,
         "A&B Ltd",
         [](frmSupplierAE& e) { e.Command12_Click(); },
         {},
         {"https://duckduckgo.com/?ie=UTF-8&oe=UTF-8&btnG=DuckDuckGo%20Search&q=A%26B%20Ltd"
          "&search.x=20&search.y=34"}},
        {1,
         "C++ 100%",
         [](frmSupplierAE& e) { e.Command12_Click(); },
         {},
         {"https://duckduckgo.com/?ie=UTF-8&oe=UTF-8&btnG=DuckDuckGo%20Search&q=C%2B%2B%20100%25"
          "&search.x=20&search.y=34"}},
        {5, "", [](frmSupplierAE& e) { e.Command3_Click(); }, {"I Need a Post Code"}, {}},
        {5,
         "AB1 2CD",
         [](frmSupplierAE& e) { e.Command3_Click(); },
         {"Post Code has been copied to the clipboard. AB1 2CD"},
         {"https://www.openstreetmap.org/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto e = editor(0);
        e->txtEntry[size_t(c.box)]->setText(QString::fromUtf8(c.text));
        for (int i = 0; i < c.messages.size(); ++i)
            prompts().answerMsg(vb::vbOK);
        shellFake->urls.clear();
        c.click(*e);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(shellFake->urls, c.urls);
        prompts().clear();
    }
    EXPECT_EQ(QApplication::clipboard()->text(), "AB1 2CD");
}

TEST_F(SupplierEditorTest, AMailProgramThatCannotStartIsReported) {
    auto e = editor(0);
    e->txtEntry[14]->setText("sales@silks.example");
    shellFake->opens = false;
    prompts().answerMsg(vb::vbOK);
    e->Command2_Click();
    EXPECT_EQ(messages(), QStringList({"Error in sending Email.."}));
}

// F5, New, "Gamma", "Account History/Payments", "Add Payment to Supplier" 150 for INV-9, Close:
// closing the new supplier unsaved names the payment. No removes it with the supplier (no ledger
// row is left for a supplier that never was); Yes saves the supplier and keeps it.
TEST_F(SupplierEditorTest, ClosingANewSupplierHoldingALedgerPaymentNamesItAndDoesWhatTheAnswerSays) {
    struct Case {
        const char* name;
        bool esc; // else the close box
        int answer;
        const char* stored; // suppliers|ledger rows under the code
    };
    const Case cases[] = {{"Esc, No", true, vb::vbNo, "0|0"}, {"close box, Yes", false, vb::vbYes, "1|1"}};
    start();
    press(QKeySequence(Qt::Key_F5));
    setNextNumber("tbl_IC_Vaninv", 9);
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const QString code = SupplierStore::SupplierID(12 + i);
        const QString question =
            QStringLiteral("This new supplier holds 1 payment of 150.00 (%1). Save the supplier, discard it "
                           "with its payment, or go back?")
                .arg(SupplierLedgerStore::TransactionNo(QDate::currentDate(), 9 + i));
        const auto stored = [&code] {
            return countsHolding(
                code, {{"tbl_AP_Supplier", "SupplierID"}, {"SuppliersPaymentAccounts", "SuppliersID"}});
        };
        ui::PushModalHandler([&](QDialog& d) {
            auto& e = dynamic_cast<frmSupplierAE&>(d);
            test::WhenModal([&](QWidget&) {
                QTest::keyClicks(e.txtEntry[1], QStringLiteral("Gamma"));
                ui::PushModalHandler([&e](QDialog& h) {
                    auto& history = dynamic_cast<frmSuppliersViewer&>(h);
                    test::WhenModal(
                        [&history](QWidget&) {
                            ui::PushModalHandler([&history](QDialog& p) {
                                auto& entry = dynamic_cast<frmSuppliersPayments&>(p);
                                test::WhenModal(
                                    [&entry](QWidget&) {
                                        QTest::keyClicks(entry.TxtProDes, QStringLiteral("INV-9"));
                                        QTest::keyClicks(entry.TxtOther, QStringLiteral("CASH"));
                                        QTest::keyClicks(entry.TxtCredit, QStringLiteral("150"));
                                        QTest::keyClick(entry.TxtCredit, Qt::Key_Return);
                                    },
                                    &history);
                                return p.exec();
                            });
                            QTest::mouseClick(history.Command4, Qt::LeftButton);
                            QTest::mouseClick(history.Command1, Qt::LeftButton);
                        },
                        &e);
                    return h.exec();
                });
                prompts().answerMsg(vb::vbOK); // the entry's "Record has been successfully saved."
                QTest::mouseClick(e.cmdPH, Qt::LeftButton);
                EXPECT_EQ(e.TxtBalance->text(), "-150.00");
                prompts().clear();
                prompts().answerMsg(c.answer);
                if (c.answer == vb::vbYes) {
                    prompts().answerMsg(vb::vbOK); // "New record has been successfully saved."
                    prompts().answerMsg(vb::vbNo); // no other
                }
                if (c.esc)
                    QTest::keyClick(&e, Qt::Key_Escape);
                else
                    e.close();
                EXPECT_EQ(prompts().messages().value(0), question);
                EXPECT_FALSE(e.isVisible());
            });
            return d.exec();
        });
        main->tbMenu_ButtonClick(QStringLiteral("New"));
        EXPECT_EQ(stored(), c.stored);
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("inuse/%1.lock").arg(code))));
        prompts().clear();
    }
}

// A copy killed (SIGKILL) with a new supplier and a new customer open leaves their ledger and
// account payments: the next start removes them with the claims. A copy still running with a new
// supplier open keeps its payment and its claim, and a saved supplier keeps its own.
TEST_F(SupplierEditorTest, WhatTheNewRecordsOfAKilledCopyLeftGoesAtTheNextStart) {
    registerForms(RegisterJobsForms, {"FrmPrintDB"}); // the new customers' start-up task
    start();
    addSupplier(5, "Silks Ltd");
    addEntry(1, "SUP-00005", "10.00", "");
    addEntry(2, "SUP-00020", "150.00", "");
    addEntry(3, "SUP-00020", "", "90.00");
    addEntry(4, "SUP-00021", "75.00", "");
    CN.Execute("INSERT INTO tbl_AR_PaymentAccounts (PK, TransactionNo, CustomersID, AmtPaid) VALUES "
               "(1, 'TRA20261216-1', 'C00020', '80.00')");
    // Each copy's editors keep their new records' claims while it runs.
    test::OtherCopy killed([] {
        new NewRecordClaim(SupplierStore::NewSuppliers(), "SUP-00020");
        new NewRecordClaim(CustomerStore::NewCustomers(), "C00020");
        return true;
    });
    test::OtherCopy running([] {
        new NewRecordClaim(SupplierStore::NewSuppliers(), "SUP-00021");
        return true;
    });
    killed.Kill();
    main.reset();
    settle();
    start();
    EXPECT_EQ(column("SELECT SuppliersID FROM SuppliersPaymentAccounts ORDER BY PK"),
              (QStringList{"SUP-00005", "SUP-00021"}));
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AR_PaymentAccounts"), QStringList{"0"});
    EXPECT_EQ(QDir(path("inuse")).entryList(QDir::Files), QStringList{"SUP-00021.lock"});
}

// Esc and the close box of the supplier editors: what was typed is not lost without a question.
TEST_F(SupplierEditorTest, EditorsAskBeforeEscOrTheCloseBoxLoseWhatWasTyped) {
    const test::TypedWorkWindow windows[] = {
        {"supplier", test::Loaded<frmSupplierAE>(),
         [](QDialog& d) { return static_cast<frmSupplierAE&>(d).txtEntry[1]; }},
        {"book", test::Loaded<frmSuppliersBookAE>(),
         [](QDialog& d) { return static_cast<frmSuppliersBookAE&>(d).txtDescription; }},
        {"purchase order", test::Loaded<frmStockOnOrderAE>(),
         [](QDialog& d) { return static_cast<frmStockOnOrderAE&>(d).txtNotes; }},
        {"payment",
         [] {
             auto e = std::make_unique<frmSuppliersPayments>();
             e->SetMode(LedgerMode::Payment);
             EXPECT_TRUE(e->Form_Load());
             return std::unique_ptr<QDialog>(std::move(e));
         },
         [](QDialog& d) { return static_cast<frmSuppliersPayments&>(d).TxtOther; }},
    };
    for (const test::TypedWorkWindow& w : windows)
        test::ExpectAsksBeforeLosingTypedWork(w, prompts());
}

// Each supplier letter's print window names the printed document, and the PDF offered,
// after the letter and the supplier, never the program's title.
TEST_F(SupplierEditorTest, EachLetterIsNamedAfterItselfAndTheSupplier) {
    registerForms(RegisterJobsForms, {"FrmPrintDB"});
    build();
    addSupplier(5, "Acme Fabrics");
    auto e = editor(1, 5);
    const QString id = e->txtEntry[0]->text();
    ASSERT_FALSE(id.isEmpty());
    const QStringList names = {"Supplier Letter " + id, "Supplier Letter 2 " + id, "Supplier Letter 3 " + id,
                               "Supplier Letter 4 " + id};
    for (const QString& name : names)
        closeModal("FrmPrintDB", [&name](QDialog& print) {
            EXPECT_EQ(dynamic_cast<FrmPrintDB&>(print).DocumentName, name);
        });
    for (QPushButton* letter : e->Command10)
        letter->click();
}

// A letter is refused as the save is: with a figure the save refuses in a box the user can reach,
// each letter button names it, as "Save" does, and no print window opens.
TEST_F(SupplierEditorTest, NoLetterIsPrintedWhileTheSaveRefusesAFigure) {
    registerForms(RegisterJobsForms, {"FrmPrintDB"});
    build();
    CN.Execute(
        "INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name, AccountRef) VALUES (5, 'SUP-5', 'Acme Fabrics', "
        "'AC-5')");
    const QString stored = supplier(5, "IFNULL(IntDiscount1, '') || '|' || Name");
    auto e = editor(1, 5);
    e->show();
    e->TabStrip1_Click(3);
    QApplication::processEvents();
    QLineEdit* discount = e->TxtIntDiscount[0];
    discount->setFocus();
    discount->selectAll();
    QTest::keyClicks(discount, "abc");
    const QString refusal = QStringLiteral(
        "The rate in \"Internet Online Discount 1\" must be a number: \"abc\" cannot be used.");
    QList<QPushButton*> commands(e->Command10.begin(), e->Command10.end());
    commands << e->cmdSave;
    for (QPushButton* button : commands) {
        SCOPED_TRACE(button->text().toStdString());
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        button->click(); // the letter buttons are hidden; a click all the same
        EXPECT_EQ(messages(), QStringList{refusal});
        EXPECT_EQ(ui::TakeUnexpectedModals(), QStringList());
    }
    EXPECT_EQ(supplier(5, "IFNULL(IntDiscount1, '') || '|' || Name"), stored);
}

} // namespace

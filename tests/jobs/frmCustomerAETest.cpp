/*
 * Exercises the customer editor frmCustomerAE against a real customer table. Each test sets the
 * editor up through State and PK or through OpenFor, calls Form_Load, then drives it with clicks,
 * key events or its handlers, and reads the result back from the database through stored and
 * column. Message boxes come from the prompts fake: every answer is queued with answerMsg before
 * the action that shows the box, and the text shown is checked afterwards. The cases cover
 * numbering, a full save and reload round trip, money formatting, handing a new customer back to a
 * calling window, closing unsaved, edits by another copy of the program, refused or failed saves,
 * a busy database, and the editor's side buttons.
 */
#include "jobs/frmCustomerAE.h"
#include "core/model/EditorMessages.h"
#include "jobs/CustomerLists.h"
#include "jobs/FrmPrintDB.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/RichTextBox.h"
#include "tests/support/CustomerTest.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/KeepBothRefused.h"
#include "tests/support/Keyboard.h"
#include "tests/support/OtherCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using test::CustomerTest;

// Each plain box of the editor, the column it keeps and a value that tells it apart.
struct Box {
    const char* column;
    // A function rather than a pointer, because the boxes exist only once an editor has been
    // built.
    std::function<QLineEdit*(frmCustomerAE&)> box;
    const char* value;
};
// Every box gets a different value, so a value written to the wrong column or read into the wrong
// box shows up. The quote in "Ann O'Neil" also checks that the name reaches the database intact.
const std::vector<Box> kBoxes = {
    {"Name", [](frmCustomerAE& e) { return e.txtEntry[2]; }, "Ann O'Neil"},
    {"HouseNo", [](frmCustomerAE& e) { return e.TxtHouseNo; }, "12a"},
    {"Address1", [](frmCustomerAE& e) { return e.txtEntry[4]; }, "High Street"},
    {"Address2", [](frmCustomerAE& e) { return e.txtEntry[5]; }, "Lower Town"},
    {"Address3", [](frmCustomerAE& e) { return e.txtEntry[6]; }, "Shire"},
    {"PostCode", [](frmCustomerAE& e) { return e.txtEntry[7]; }, "AB1 2CD"},
    {"ContactPerson", [](frmCustomerAE& e) { return e.txtEntry[8]; }, "Bob"},
    {"ContactNo", [](frmCustomerAE& e) { return e.txtEntry[9]; }, "01234 567890"},
    {"Email", [](frmCustomerAE& e) { return e.txtEntry[10]; }, "ann@example.com"},
    {"FaxNumber", [](frmCustomerAE& e) { return e.txtEntry[11]; }, "01234 000000"},
    {"MobileNumber", [](frmCustomerAE& e) { return e.txtEntry[12]; }, "07700 900000"},
    {"DelHouseNo", [](frmCustomerAE& e) { return e.DelHouseNo; }, "7"},
    {"DelAddress1", [](frmCustomerAE& e) { return e.DelAddress1; }, "Mill Lane"},
    {"DelAddress2", [](frmCustomerAE& e) { return e.DelAddress2; }, "Upper Town"},
    {"DelAddress3", [](frmCustomerAE& e) { return e.DelAddress3; }, "Wold"},
    {"DelPostCode", [](frmCustomerAE& e) { return e.DelPostCode; }, "XY9 8ZW"},
};

// CurrentUser.PK 3 is what a new record stores as AddedByFK. The next customer number 7 makes the
// first new customer PK 7 with code "C00007".
class CustomerEditorTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        CurrentUser.PK = 3;
        setNextCustomerNumber(7);
    }
    // Opens customer 5 ("Jones") in `e` and types "Jonas" over its name.
    static void renameCustomer5(frmCustomerAE& e) {
        // State 1 means an edit of an existing row. Selecting all the text before typing makes
        // "Jonas" replace "Jones" instead of being appended to it.
        e.State = 1;
        e.PK = 5;
        e.Form_Load();
        e.show();
        e.txtEntry[2]->setFocus();
        e.txtEntry[2]->selectAll();
        QTest::keyClicks(e.txtEntry[2], "Jonas");
    }
    static void fillEveryBox(frmCustomerAE& e) {
        // The money boxes are given thousands separators and a single decimal ("2,000.5"), so the
        // save has to parse them before it stores numbers.
        for (const Box& b : kBoxes)
            b.box(e)->setText(b.value);
        e.Combo1->setCurrentIndex(5); // "Dr"
        e.txtEntry13->setPlainText("first line\r\nsecond line");
        e.cmbStat->setCurrentText("On Hold");
        e.cmdDisc->setEditText("12.5");
        e.TxtBalance->setText("1,250.00");
        e.Text1->setText("2,000.5");
        e.Text2->setText("750");
    }
};

// Each number is opened twice and cancelled both times. The second opening gets the next number,
// so a cancelled number is never given out again. With next 12 the two openings get 12 ("C00012")
// and 13 ("C00013"). The code pads to five digits but does not cut longer numbers: 123456 gives
// "C123456".
TEST_F(CustomerEditorTest, ANewCustomerIsNumberedCAndFiveDigitsAndACancelledNumberIsNotReused) {
    struct Case {
        int next;
        const char* id;
    };
    for (const Case c : {Case{7, "C00007"}, Case{12, "C00012"}, Case{123456, "C123456"}}) {
        setNextCustomerNumber(c.next);
        for (int opening = 0; opening < 2; ++opening) {
            frmCustomerAE editor;
            editor.State = 0;
            editor.Form_Load();
            // Predicted PK for this opening: the starting number plus the openings already
            // cancelled.
            const int pk = c.next + opening;
            EXPECT_EQ(editor.PK, pk);
            EXPECT_EQ(editor.txtEntry[0]->text(),
                      opening == 0 ? QString(c.id) : QStringLiteral("C%1").arg(pk, 5, 10, QLatin1Char('0')));
            EXPECT_EQ(editor.Text4->text(), QString::number(pk));
            EXPECT_EQ(editor.windowTitle(), "Create New Entry");
            EXPECT_EQ(editor.cmbStat->currentText(), "New");
            // A record that has not been saved yet has no history, so that button starts disabled.
            EXPECT_FALSE(editor.cmdUsrHistory->isEnabled());
            editor.cmdCancel_Click();
        }
    }
    // Cancel writes nothing.
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AR_Customer"), QStringList{"0"});
}

// Saving straight after loading stores the default values. Each number column must hold a real
// zero, not text.
TEST_F(CustomerEditorTest, ANewCustomerWithEveryBoxEmptyStoresItsKeyIdAuditStatusAndZeros) {
    frmCustomerAE editor;
    editor.Form_Load();
    editor.show();
    prompts().answerMsg(vb::vbOK);
    editor.cmdSave_Click();
    EXPECT_EQ(prompts().messages(), QStringList{"New record has been successfully saved."});
    EXPECT_EQ(prompts().shown()[0].style, vb::vbInformation);
    EXPECT_FALSE(editor.isVisible());

    EXPECT_EQ(stored(7, "CustomerID"), "C00007");
    EXPECT_EQ(stored(7, "Status"), "New");
    EXPECT_EQ(stored(7, "Name"), "");
    EXPECT_EQ(stored(7, "AddedByFK"), "3");
    EXPECT_NE(stored(7, "DateAdded"), "<null>");
    EXPECT_EQ(stored(7, "DateModified"), "<null>");
    // The expression is put in the column slot, so stored returns "1" when it holds for row 7.
    for (const char* number : {"Discount", "Balance", "TotalDebt", "PrevPaid"})
        EXPECT_EQ(stored(7, QString("typeof(%1) <> 'text' AND %1 = 0").arg(number)), "1") << number;
}

// Saves a customer with every box filled and takes a snapshot of every column. It then reopens the
// customer as a different user and saves it unchanged. Every column must come back the same,
// hidden Status and Discount included, while DateModified and LastUserFK are set.
TEST_F(CustomerEditorTest, AnEditKeepsEveryColumnIncludingTheHiddenStatusAndDiscount) {
    {
        frmCustomerAE editor;
        editor.Form_Load();
        fillEveryBox(editor);
        prompts().answerMsg(vb::vbOK);
        editor.cmdSave_Click();
    }
    QStringList before;
    const QString everyColumn =
        "CustomerID, Title, Name, HouseNo, Address1, Address2, Address3, PostCode, "
        "ContactPerson, ContactNo, Email, FaxNumber, MobileNumber, Memo, Status, "
        "Discount, Balance, TotalDebt, PrevPaid, DelHouseNo, DelAddress1, DelAddress2, "
        "DelAddress3, DelPostCode, DateAdded, AddedByFK, Address, DisplayAddr, VanFK";
    for (const QString& c : everyColumn.split(", "))
        before << stored(7, c);
    for (const Box& b : kBoxes)
        EXPECT_EQ(stored(7, b.column), b.value) << b.column;
    EXPECT_EQ(stored(7, "Title"), "Dr");
    EXPECT_EQ(stored(7, "Memo"), "first line\r\nsecond line");
    EXPECT_EQ(stored(7, "Status"), "On Hold");
    EXPECT_EQ(stored(7, "Discount"), "12.5");
    // Money is stored as a number, so the lists' Balance>0 compares numerically.
    EXPECT_EQ(stored(7, "typeof(Balance) <> 'text' AND Balance = 1250"), "1");
    EXPECT_EQ(stored(7, "TotalDebt"), "2000.5");
    EXPECT_EQ(column("SELECT PK FROM tbl_AR_Customer WHERE Balance>0"), QStringList{"7"});

    // User 4 differs from the creator, user 3, so LastUserFK shows who did the edit.
    CurrentUser.PK = 4;
    frmCustomerAE editor;
    editor.State = 1;
    editor.PK = 7;
    editor.Form_Load();
    EXPECT_EQ(editor.windowTitle(), "Edit Entry");
    EXPECT_TRUE(editor.cmdUsrHistory->isEnabled());
    EXPECT_TRUE(editor.cmdAccountHistory->isEnabled());
    for (const Box& b : kBoxes)
        EXPECT_EQ(b.box(editor)->text(), b.value) << b.column;
    EXPECT_EQ(editor.txtEntry[0]->text(), "C00007");
    EXPECT_EQ(editor.Combo1->currentText(), "Dr");
    EXPECT_EQ(editor.cmbStat->currentText(), "On Hold");
    EXPECT_EQ(editor.cmdDisc->currentText(), "12.5");
    // On reload the stored numbers are formatted with two decimals and thousands separators: 1250
    // shows as "1,250.00", 2000.5 as "2,000.50" and 750 as "750.00".
    EXPECT_EQ(editor.TxtBalance->text(), "1,250.00");
    EXPECT_EQ(editor.Text1->text(), "2,000.50");
    EXPECT_EQ(editor.Text2->text(), "750.00");

    prompts().answerMsg(vb::vbOK);
    editor.cmdSave_Click();
    // The expected message is matched character for character, double space included.
    EXPECT_EQ(prompts().messages().last(), "Changes in  record has been successfully saved.");
    QStringList after;
    for (const QString& c : everyColumn.split(", "))
        after << stored(7, c);
    EXPECT_EQ(after, before);
    EXPECT_NE(stored(7, "DateModified"), "<null>");
    EXPECT_EQ(stored(7, "LastUserFK"), "4");
}

TEST_F(CustomerEditorTest, MoneyBoxesShowTwoDecimalsAndAnEmptyStoredAmountShowsZero) {
    // The customer's amount is stored as a null Variant. The four money boxes must still show
    // "0.00".
    addCustomer(5, "Jones", db::Variant());
    frmCustomerAE editor;
    editor.State = 1;
    editor.PK = 5;
    editor.Form_Load();
    for (QLineEdit* box : {editor.TxtBalance, editor.Text1, editor.Text2, editor.Text3})
        EXPECT_EQ(box->text(), "0.00");
    // TxtBalance formats as soon as its text is set. Text3 formats only when it loses focus, which
    // is why a FocusOut event is sent before it is checked.
    editor.TxtBalance->setText("1250");
    EXPECT_EQ(editor.TxtBalance->text(), "1,250.00");
    editor.Text3->setText("12");
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(editor.Text3, &out);
    EXPECT_EQ(editor.Text3->text(), "12.00");
}

// A customer whose money or discount is stored as no figure opens with it as stored. The boxes
// are out of the user's reach, so the save neither refuses what they cannot put right nor
// writes over it: the rest of the customer is saved and the stored text kept.
TEST_F(CustomerEditorTest, AFigureStoredAsNoneOutOfReachIsShownAndKept) {
    // Each case gives a column, the value written into it directly, the text the editor should
    // show, and a captureless lambda, which converts to the function pointer, that reads the
    // matching box.
    const struct {
        const char* column;
        db::Variant stored;
        const char* shown;
        QString (*box)(const frmCustomerAE&);
    } cases[] = {
        {"Balance", "abc", "abc", [](const frmCustomerAE& e) { return e.TxtBalance->text(); }},
        {"PrevPaid", 1e13, "10000000000000", // a number, shown as the column gives it
         [](const frmCustomerAE& e) { return e.Text2->text(); }},
        {"Discount", 150, "150", [](const frmCustomerAE& e) { return e.cmdDisc->currentText(); }},
    };
    // Starts at 20 and is incremented before use, so the cases get fresh customers 21, 22 and 23.
    int pk = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        addCustomer(++pk, "Jones", 10);
        // The column name is quoted, and the value is bound as a parameter so it is stored with
        // its own type.
        CN.Execute(QStringLiteral("UPDATE tbl_AR_Customer SET \"%1\" = ? WHERE PK = ?").arg(c.column),
                   {c.stored, pk});
        const QString column = QStringLiteral("\"%1\"").arg(QLatin1String(c.column));
        // Snapshot of the name and the figure, taken before the edit, so the stored figure can be
        // compared exactly afterwards.
        const QString row = stored(pk, "Name || '|' || " + column);
        frmCustomerAE editor;
        editor.State = 1;
        editor.PK = pk;
        editor.Form_Load();
        editor.show();
        // Lets any work queued by show() finish before the box is read.
        QApplication::processEvents();
        EXPECT_EQ(c.box(editor), QLatin1String(c.shown));
        editor.txtEntry[2]->setFocus();
        // End and then typing appends, turning "Jones" into "Jones-Smith".
        QTest::keyClick(editor.txtEntry[2], Qt::Key_End);
        QTest::keyClicks(editor.txtEntry[2], "-Smith");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(),
                  QStringList{QStringLiteral("Changes in  record has been successfully saved.")});
        // The name typed is saved, the figure kept as stored.
        EXPECT_EQ(stored(pk, "Name || '|' || " + column), QString(row).replace("Jones|", "Jones-Smith|"));
    }
}

// A window asking the editor for a new customer: what it is handed back.
class FakeCaller final : public INewCustomerTarget {
public:
    QString key;          // "" until handed
    QStringList defaults; // display address, contact person, discount; empty until handed
    // The key is kept as text so that "" can mean it was never handed back.
    void TakeNewCustomerKey(int pk) override { key = QString::number(pk); }
    void TakeNewCustomerDefaults(const QString& displayAddr, const QString& contactPerson,
                                 const QString& discount) override {
        defaults = {displayAddr, contactPerson, discount};
    }
};

// State 2: a new customer for the calling window, handed back when the editor closes.
TEST_F(CustomerEditorTest, ANewCustomerForACallerIsHandedBackWithoutAMessage) {
    struct Case {
        CustomerEditorMode mode;
        const char* discountTyped;
        bool toJob;
        QStringList defaults; // handed back after the key
    };
    // DisplayAddr is never written, so the caller keeps its address.
    const Case cases[] = {
        {CustomerEditorMode::ForJob, "7.5", true, {}}, // the job editor: the key only, boxes by the save
        {CustomerEditorMode::Plain, "", false, {"", "Bob", "0"}},
        {CustomerEditorMode::Plain, "7.5", false, {"", "Bob", "7.5"}},
        {static_cast<CustomerEditorMode>(5), "", false, {"", "Bob", "0"}}, // any other mode as Plain
    };
    // Every successful save uses up a number, so each case expects the next one.
    int next = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        setNextCustomerNumber(next);
        FakeCaller caller;
        test::FakeJobBoxes job;
        {
            frmCustomerAE editor;
            // Opens in state 2 with no key, for this caller and these job boxes.
            editor.OpenFor({2, 0, c.mode, &caller, &job});
            editor.Form_Load();
            fillEveryBox(editor);
            editor.cmdDisc->setEditText(c.discountTyped);
            editor.cmdSave_Click(); // no message: the fixture fails on any
        }
        // Checked once the editor's block has ended, after the editor has been destroyed.
        const QString pk = QString::number(next);
        EXPECT_EQ(caller.key, pk);
        EXPECT_EQ(caller.defaults, c.defaults);
        // Only ForJob sends a record to the job boxes, and it sends exactly one.
        ASSERT_EQ(job.received.size(), c.toJob ? 1u : 0u);
        if (c.toJob) {
            const CustomerRecord& d = job.received[0];
            EXPECT_EQ(QString::number(d.pk), pk);
            EXPECT_EQ(d.customerID, "C00007");
            const QStringList got = {d.title,       d.name,         d.houseNo,    d.address1,
                                     d.address2,    d.address3,     d.postCode,   d.email,
                                     d.contactNo,   d.mobileNumber, d.delHouseNo, d.delAddress1,
                                     d.delAddress2, d.delAddress3,  d.delPostCode};
            EXPECT_EQ(got, (QStringList{"Dr", "Ann O'Neil", "12a", "High Street", "Lower Town", "Shire",
                                        "AB1 2CD", "ann@example.com", "01234 567890", "07700 900000", "7",
                                        "Mill Lane", "Upper Town", "Wold", "XY9 8ZW"}));
        }
        // The customer is stored the same way in every mode.
        EXPECT_EQ(stored(next, "Name"), "Ann O'Neil");
        ++next;
    }
}

// The same caller and job boxes are shared by both modes, so anything handed back in either mode
// would show.
TEST_F(CustomerEditorTest, ClosingWithoutASaveWritesAndHandsBackNothing) {
    FakeCaller caller;
    test::FakeJobBoxes job;
    for (CustomerEditorMode mode : {CustomerEditorMode::Plain, CustomerEditorMode::ForJob}) {
        frmCustomerAE editor;
        editor.OpenFor({2, 0, mode, &caller, &job});
        editor.Form_Load();
        editor.txtEntry[8]->setText("Bob");
        editor.show();
        editor.close(); // the close box does what Cancel does
    }
    EXPECT_EQ(caller.key, "");
    EXPECT_TRUE(caller.defaults.isEmpty());
    EXPECT_TRUE(job.received.empty());
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AR_Customer"), QStringList{"0"});
}

// F4, New, "Alice": a payment written under the new customer's code while the editor is open
// (as its account history writes one) is named when the customer is closed unsaved. Cancel then
// No removes it with the customer; Esc then Yes saves the customer and keeps it.
TEST_F(CustomerEditorTest, ClosingANewCustomerHoldingAPaymentNamesItAndDoesWhatTheAnswerSays) {
    struct Case {
        const char* name;
        bool esc; // else the Cancel button
        int answer;
        const char* stored; // customers|payments under the code
    };
    // Each case's stored value reads "customers|payments" still holding the code after the window
    // closes.
    const Case cases[] = {{"Cancel, No", false, vb::vbNo, "0|0"}, {"Esc, Yes", true, vb::vbYes, "1|1"}};
    // Opens the main window so that F4 and its toolbar's New open the editor the way a user would.
    start();
    press(QKeySequence(Qt::Key_F4));
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // The first case discards customer 7 and its number is not reused, so the second case's
        // customer gets number 8.
        const QString code = CustomerStore::CustomerID(7 + i);
        const auto stored = [&code] {
            return countsHolding(
                code, {{"tbl_AR_Customer", "CustomerID"}, {"tbl_AR_PaymentAccounts", "CustomersID"}});
        };
        // Runs when the editor goes modal. WhenModal holds the typing and closing until the
        // dialog's own loop is running, and returning d.exec() is what starts that loop.
        ui::PushModalHandler([&](QDialog& d) {
            auto& e = dynamic_cast<frmCustomerAE&>(d);
            test::WhenModal([&](QWidget&) {
                QTest::keyClicks(e.txtEntry[2], QStringLiteral("Alice"));
                CN.Insert(QStringLiteral("tbl_AR_PaymentAccounts"),
                          {{QStringLiteral("PK"), 5 + i},
                           {QStringLiteral("TransactionNo"), QStringLiteral("TRA20261216-%1").arg(5 + i)},
                           {QStringLiteral("CustomersID"), code},
                           {QStringLiteral("AmtPaid"), QStringLiteral("80.00")}});
                // Both answers are queued before the close: the reply to the question, and after
                // Yes an OK for the save message.
                prompts().answerMsg(c.answer);
                if (c.answer == vb::vbYes)
                    prompts().answerMsg(vb::vbOK); // "New record has been successfully saved."
                if (c.esc)
                    QTest::keyClick(&e, Qt::Key_Escape);
                else
                    QTest::mouseClick(e.cmdCancel, Qt::LeftButton);
                // The question gives the number of payments, their total and each transaction
                // number.
                EXPECT_EQ(prompts().messages().value(0),
                          QStringLiteral("This new customer holds 1 payment of 80.00 (TRA20261216-%1). Save "
                                         "the customer, discard it with its payment, or go back?")
                              .arg(5 + i));
                EXPECT_FALSE(e.isVisible());
            });
            return d.exec();
        });
        main->tbMenu_ButtonClick(QStringLiteral("New"));
        // "Cancel, No" removes both the customer and its payment. "Esc, Yes" keeps one of each.
        EXPECT_EQ(stored(), c.stored);
        prompts().clear();
    }
}

// Copy A edits the customer's name; meanwhile copy B changes its e-mail address. A's save keeps
// the editor open with what was typed and names B's change: keeping both stores A's name beside
// B's address, re-loading shows the customer as B left it (and then saves cleanly), going back
// keeps the typing and stores nothing.
TEST_F(CustomerEditorTest, ACustomerChangedByAnotherCopyKeepsWhatWasTypedAndOffersBothOrAReload) {
    // Each answer starts from an empty table and a fresh "Jones" with a known e-mail address.
    for (const test::ConflictAnswer& c : test::kConflictAnswers) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Customer");
        addCustomer(5, "Jones");
        CN.Execute("UPDATE tbl_AR_Customer SET Email = 'old@example.com' WHERE PK = 5");
        prompts().clear();
        frmCustomerAE editor;
        renameCustomer5(editor);
        // The other copy changes the row after A loaded it and before A saves.
        test::OtherCopySaves("UPDATE tbl_AR_Customer SET Email = 'new@example.com' WHERE PK = 5");

        // The answer to the conflict question is queued, plus an OK for the save message when that
        // answer saves.
        prompts().answerMsg(c.answer);
        if (c.saved)
            prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
        test::ExpectRecordChangedQuestion(prompts(), "Email", "old@example.com", "new@example.com");
        // B's address survives every answer. Only a saving answer stores A's name.
        EXPECT_EQ(stored(5, "Name || ' ' || Email"),
                  QString(c.saved ? "Jonas" : "Jones") + " new@example.com"); // B's address stays
        EXPECT_EQ(editor.isVisible(), !c.saved);
        if (c.saved) {
            EXPECT_EQ(prompts().messages().value(1), msg::kChangesSaved);
            continue;
        }
        // The reload answer (vbNo) shows the row as B left it. The other non-saving answer keeps
        // what A typed. After a reload, the next save must go through without asking anything.
        EXPECT_EQ(editor.txtEntry[2]->text(), c.answer == vb::vbNo ? "Jones" : "Jonas");
        EXPECT_EQ(editor.txtEntry[10]->text(), c.answer == vb::vbNo ? "new@example.com" : "old@example.com");
        if (c.answer == vb::vbNo)
            test::ExpectSavedAtOnce(prompts(), editor, editor.cmdSave, {msg::kChangesSaved});
    }
}

// Copy B stores a mobile number; copy A renames the customer, types an e-mail address and keeps
// both, but a busy database or a full disk (found by the write or only by its commit) refuses that
// save. A's next save asks nothing more, of B's change or of A's own typing, and keeps B's number.
TEST_F(CustomerEditorTest, AKeepBothThatIsRefusedLeavesTheOtherCopysChangeToTheNextSave) {
    // Only refusal cases 1 to 3 are used here.
    for (const test::RefusalCase& c : {test::kRefusals[1], test::kRefusals[2], test::kRefusals[3]}) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Customer");
        addCustomer(5, "Jones");
        prompts().clear();
        frmCustomerAE editor;
        renameCustomer5(editor);
        editor.txtEntry[10]->setText("s@x.org");
        test::OtherCopySaves("UPDATE tbl_AR_Customer SET MobileNumber = '07999' WHERE PK = 5");
        {
            // The refusal is active only while the question is on screen, and is released before
            // the block ends.
            test::RefusedWhileAsked refused(c.refusal, QStringLiteral("tbl_AR_Customer"));
            // Yes keeps both changes. The OK acknowledges the refusal message that follows.
            prompts().answerMsg(vb::vbYes);
            prompts().answerMsg(vb::vbOK); // the refusal
            QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
            test::ExpectRecordChangedQuestion(prompts(), "Mobile Number", "", "07999");
            EXPECT_TRUE(editor.isVisible());
            refused.Release();
        }
        // Nothing of A's was stored: the name is still Jones and the e-mail is empty (hence the
        // two spaces), while B's mobile number stays.
        EXPECT_EQ(stored(5, "Name || ' ' || IFNULL(Email, '') || ' ' || MobileNumber"), "Jones  07999");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        // The second save must ask no conflict question at all. It stores A's name and e-mail
        // beside B's number.
        QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList{msg::kChangesSaved});
        EXPECT_EQ(stored(5, "Name || ' ' || IFNULL(Email, '') || ' ' || MobileNumber"),
                  "Jonas s@x.org 07999");
    }
}

// Any failure other than a conflict is reported and logged; the editor stays open with
// what was typed, and the same save goes through once the cause is gone.
TEST_F(CustomerEditorTest, AFailedSaveThatIsNoConflictIsLoggedAndKeepsTheEditorOpen) {
    struct Case {
        int state;
        const char* trigger;
        int pk;
    };
    // A trigger aborts the write. With state 0 the insert of new customer 7 fails; with state 1
    // the update of customer 5 fails.
    for (const Case& c : {Case{0, "BEFORE INSERT", 7}, Case{1, "BEFORE UPDATE", 5}}) {
        SCOPED_TRACE(c.trigger);
        CN.Execute("DELETE FROM tbl_AR_Customer");
        addCustomer(5, "Jones");
        QFile::remove(path("Error.log"));
        prompts().clear();
        CN.Execute(QString("CREATE TRIGGER refuse %1 ON tbl_AR_Customer "
                           "BEGIN SELECT RAISE(ABORT, 'disk says no'); END")
                       .arg(c.trigger));
        frmCustomerAE editor;
        editor.State = c.state;
        editor.PK = c.state == 1 ? 5 : 0;
        editor.Form_Load();
        editor.show();
        editor.txtEntry[2]->setText("Jonas");
        prompts().answerMsg(vb::vbOK);
        editor.cmdSave_Click();
        // Exactly one message, the error report, with no success message after it.
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_EQ(prompts().shown()[0].title, "Application Error");
        // The report gives the form, the method, the error number and the database's description,
        // each on its own CRLF-separated line.
        EXPECT_EQ(prompts().shown()[0].prompt, "Error From: frmCustomerAE\r\nOccur In: cmdSave_Click\r\n"
                                               "Error Number: -2147467259\r\nDescription: disk says no");
        QFile errorLog(path("Error.log"));
        ASSERT_TRUE(errorLog.open(QIODevice::ReadOnly));
        // The same facts are appended to Error.log, separated by "~~~~~".
        EXPECT_TRUE(errorLog.readAll().endsWith(
            "~~~~~-2147467259~~~~~disk says no~~~~~frmCustomerAE~~~~~cmdSave_Click\r\n"));
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.txtEntry[2]->text(), "Jonas");
        // A failed insert leaves no row at all. A failed update leaves the old name in place.
        EXPECT_EQ(stored(c.pk, "Name"), c.state == 1 ? "Jones" : "<no row>");

        // Once the trigger is gone, the same editor with the same typing saves and closes.
        CN.Execute("DROP TRIGGER refuse");
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        editor.cmdSave_Click();
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(stored(c.pk, "Name"), "Jonas");
    }
}

// A lock held by another copy of the program past the busy timeout: no customer is
// numbered 0, and the editor opens on the next number once the lock is gone.
TEST_F(CustomerEditorTest, ANewCustomerIsNotOpenedWhileTheDatabaseIsBusy) {
    // The lock is a local of the loop body, so it is held for each mode in turn and released at
    // the end of each pass.
    for (CustomerEditorMode mode : {CustomerEditorMode::Plain, CustomerEditorMode::BalanceList}) {
        const test::HeldWriteLock lock(DbPath);
        prompts().answerMsg(vb::vbOK);
        OpenCustomerEditor(0, 0, mode); // the strict modal runner fails the test if it opens
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_EQ(prompts().shown()[0].prompt, msg::kDatabaseBusy);
        EXPECT_EQ(prompts().shown()[0].style, vb::vbExclamation);
        prompts().clear();
    }
    // NextNo is still 7, so the refused openings used up no number.
    EXPECT_EQ(column("SELECT NextNo FROM TBL_GENERATOR WHERE TableName = 'tbl_AR_Customer'"),
              QStringList{"7"});
    ui::PushModalHandler([](QDialog& d) {
        EXPECT_EQ(dynamic_cast<frmCustomerAE&>(d).txtEntry[0]->text(), "C00007");
        return int(QDialog::Rejected);
    });
    // With the lock released, the editor opens normally and shows the first number.
    OpenCustomerEditor(0, 0);
}

// A fresh, unsaved editor shows every history field empty.
TEST_F(CustomerEditorTest, ModificationHistoryShowsWhenAndByWhomWithUnknownsLeftEmpty) {
    frmCustomerAE fresh;
    fresh.Form_Load();
    prompts().answerMsg(vb::vbOK);
    fresh.cmdUsrHistory_Click();
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt,
              "Date Added: \r\nAdded By: \r\n\r\nLast Modified: \r\nModified By: ");
    EXPECT_EQ(prompts().shown()[0].title, "Modification History");
    EXPECT_EQ(prompts().shown()[0].style, vb::vbInformation);
    prompts().clear();

    addUser(3, "Ann Smith");
    // User 4 exists but has no name. User 99 does not exist.
    CN.Execute("INSERT INTO tbl_SM_Users (PK, UserID) VALUES (4, 'nameless')");
    struct Case {
        db::Variant modifiedBy;
        const char* name;
    };
    // A user without a name, and a user who is gone, leave the name empty.
    for (const Case& c : {Case{4, ""}, Case{99, ""}, Case{3, "Ann Smith"}}) {
        CN.Execute("DELETE FROM tbl_AR_Customer");
        CN.Execute("INSERT INTO tbl_AR_Customer (PK, DateAdded, AddedByFK, DateModified, LastUserFK) "
                   "VALUES (5, '2009-03-05 14:07:00', 3, '2009-12-25 00:05:00', ?)",
                   {c.modifiedBy});
        frmCustomerAE editor;
        editor.State = 1;
        editor.PK = 5;
        editor.Form_Load();
        prompts().answerMsg(vb::vbOK);
        editor.cmdUsrHistory_Click();
        // Stored times come out as day-month-year and twelve-hour time: 14:07 becomes "02:07 PM"
        // and 00:05 becomes "12:05 AM".
        EXPECT_EQ(prompts().messages().last(),
                  QString("Date Added: 05-Mar-2009 02:07 PM\r\nAdded By: Ann Smith\r\n"
                          "\r\nLast Modified: 25-Dec-2009 12:05 AM\r\nModified By: ") +
                      c.name);
    }
}

TEST_F(CustomerEditorTest, TheEmailButtonNeedsAnAddressAndReportsAFailedMailProgram) {
    struct Case {
        const char* address;
        bool opens;
        QStringList messages;
        QStringList urls;
    };
    // With no address the editor shows a message and never opens a URL, even though opening would
    // succeed. A failed opening reports an error after the mailto URL has been tried.
    const Case cases[] = {
        {"", true, {"I Need an Email Address"}, {}},
        {"ann@example.com", true, {}, {"mailto:ann@example.com"}},
        {"ann@example.com", false, {"Error in sending Email.."}, {"mailto:ann@example.com"}},
    };
    for (const Case& c : cases) {
        shellFake->urls.clear();
        shellFake->opens = c.opens;
        frmCustomerAE editor;
        editor.Form_Load();
        editor.txtEntry[10]->setText(c.address);
        // One OK is queued for each message the case expects.
        for (int i = 0; i < c.messages.size(); ++i)
            prompts().answerMsg(vb::vbOK);
        editor.cmdEmail_Click();
        EXPECT_EQ(prompts().messages(), c.messages) << c.address;
        EXPECT_EQ(shellFake->urls, c.urls);
        prompts().clear();
    }
}

TEST_F(CustomerEditorTest, DelSameAsHomeCopiesTheHomeAddressIntoTheDeliveryBoxes) {
    frmCustomerAE editor;
    editor.Form_Load();
    fillEveryBox(editor);
    editor.cmdDelSame_Click();
    EXPECT_EQ((QStringList{editor.DelHouseNo->text(), editor.DelAddress1->text(), editor.DelAddress2->text(),
                           editor.DelAddress3->text(), editor.DelPostCode->text()}),
              (QStringList{"12a", "High Street", "Lower Town", "Shire", "AB1 2CD"}));
}

// Enter saves the record from any box except the contact person box.
TEST_F(CustomerEditorTest, EnterSavesExceptInTheContactPersonBox) {
    frmCustomerAE editor;
    editor.Form_Load();
    editor.show();
    // Focus and key events are sent straight to the boxes, so the results do not depend on the
    // window being active.
    auto focus = [](QWidget* box, QEvent::Type type) {
        QFocusEvent e(type, Qt::TabFocusReason);
        QApplication::sendEvent(box, &e);
    };
    auto enter = [](QWidget* box) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    };
    QLineEdit* contact = editor.txtEntry[8];
    contact->setText("Bob");
    focus(contact, QEvent::FocusIn);
    EXPECT_EQ(contact->selectedText(), "Bob"); // focusing a box selects its text
    enter(contact);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_AR_Customer"), QStringList{"0"});

    // Focus leaves the contact box before Enter in the name box saves. The contact person typed is
    // saved with the record.
    focus(contact, QEvent::FocusOut);
    focus(editor.txtEntry[2], QEvent::FocusIn);
    prompts().answerMsg(vb::vbOK);
    enter(editor.txtEntry[2]);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(stored(7, "ContactPerson"), "Bob");
}

// The account history lives above the jobs windows: a stand-in keeps what it is opened with.
class AccountHistoryStandIn : public QDialog, public ICustomerAccountWindow {
public:
    // Records the customer key and the calling editor as dynamic properties so the test can check
    // them.
    void OpenForCustomer(int customerKey, ICustomerAccount* editor) override {
        setProperty("CUS_PK", customerKey);
        setProperty("srcEditor", QVariant::fromValue(dynamic_cast<QObject*>(editor)));
    }
};

// The viewer's factory is swapped for this class, and the scope guard removes it even if an
// assertion fails. In AccountCheck mode, Form_Activate opens the payments history only the first
// time it runs.
TEST_F(CustomerEditorTest, TheHiddenButtonsOpenTheirWindowsAndTheMap) {
    ui::SetFormFactory("frmInvoiceViewer", [] { return new AccountHistoryStandIn; });
    const auto unregister = qScopeGuard([] { ui::SetFormFactory("frmInvoiceViewer", {}); });
    build();
    addCustomer(5, "Jones");
    frmCustomerAE editor;
    editor.OpenFor({1, 5, CustomerEditorMode::AccountCheck, nullptr, nullptr}); // a sales document's check
    editor.Form_Load();
    closeModal("frmInvoiceViewer", [&](QDialog& viewer) {
        EXPECT_EQ(viewer.windowTitle(), "Payments History ");
        EXPECT_EQ(viewer.property("CUS_PK").toInt(), 5);
        EXPECT_EQ(viewer.property("srcEditor").value<QObject*>(), &editor);
    });
    editor.Form_Activate();
    editor.Form_Activate(); // once only
    EXPECT_EQ(log.count(QStringLiteral("frmInvoiceViewer")), 1);

    prompts().answerMsg(vb::vbOK);
    // With no post code the map button shows a message. With one, it copies the code to the
    // clipboard and opens a search with the space encoded as %20.
    editor.cmdMap_Click();
    EXPECT_EQ(prompts().messages(), QStringList{"I Need a Post Code"});
    editor.txtEntry[7]->setText("AB1 2CD");
    prompts().answerMsg(vb::vbOK);
    editor.cmdMap_Click();
    EXPECT_EQ(prompts().messages().last(), "Post Code has been copied to the clipboard. AB1 2CD");
    EXPECT_EQ(QApplication::clipboard()->text(), "AB1 2CD");
    EXPECT_EQ(shellFake->urls, QStringList{"https://www.openstreetmap.org/search?query=AB1%202CD"});

    // The post-code picker closed without a pick leaves the editor's boxes.
    closeModal("frmSelectZipCode");
    // The post-code picker closes without a pick, so both the address box and the post code stay
    // as they were.
    editor.txtEntry[4]->setText("Town");
    editor.cmdBrowse_Click();
    EXPECT_EQ(editor.txtEntry[4]->text(), "Town");
    EXPECT_EQ(editor.txtEntry[7]->text(), "AB1 2CD");
    // One print window is queued for each letter button, in button order. Each must get mode "1"
    // to "4" in TxtTab and start with empty text.
    for (int i = 0; i < 4; ++i)
        closeModal("FrmPrintDB", [i](QDialog& print) {
            const auto* mode = print.findChild<QLineEdit*>(QStringLiteral("TxtTab"));
            ASSERT_NE(mode, nullptr);
            EXPECT_EQ(mode->text(), QString::number(i + 1));
            EXPECT_TRUE(print.findChild<ui::RichTextBox*>(QStringLiteral("RichTextBox1"))->Text().isEmpty());
        });
    for (QPushButton* letter : editor.cmdLetter)
        letter->click();
    // Command4 is clicked only to show it opens nothing; an unexpected window would fail the test.
    editor.Command4->click(); // "Add to Mailing DB" does nothing
}

// Each letter button's print window names the printed document, and the PDF offered, after
// the letter and the customer.
TEST_F(CustomerEditorTest, EachLetterIsNamedAfterItsKindAndTheCustomer) {
    // Each letter button's print window gets the document name "<kind> <customer code>", in button
    // order.
    build();
    addCustomer(5, "Jones");
    frmCustomerAE editor;
    editor.State = 1;
    editor.PK = 5;
    editor.Form_Load();
    const QString id = editor.txtEntry[0]->text();
    ASSERT_FALSE(id.isEmpty());
    const char* kinds[] = {"Write Letter", "Estimate Letter", "Statement Letter", "Print Receipt"};
    for (const char* kind : kinds)
        closeModal("FrmPrintDB", [kind, &id](QDialog& print) {
            EXPECT_EQ(dynamic_cast<FrmPrintDB&>(print).DocumentName, QString::fromLatin1(kind) + " " + id);
        });
    for (QPushButton* letter : editor.cmdLetter)
        letter->click();
}

} // namespace

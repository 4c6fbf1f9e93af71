// The job editor: its record, status, view-only mode, marker file, customer and dates.
#include "jobs/FrmCurtainsAE.h"
#include "core/FrmDate.h"
#include "core/model/DatabaseFiles.h"
#include "core/model/EditorMessages.h"
#include "jobs/FrmCurtains.h"
#include "jobs/JobDetailsView.h"
#include "jobs/JobInvoiceView.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobNotesView.h"
#include "jobs/JobPaymentsView.h"
#include "jobs/JobProductsView.h"
#include "jobs/JobTotalsView.h"
#include "jobs/frmCustomerAE.h"
#include "platform/files/Ini.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ListView.h"
#include "platform/ui/NSDataCombo.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/JobTest.h"
#include "tests/support/KeepBothRefused.h"
#include "tests/support/Keyboard.h"
#include "tests/support/OtherCopy.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Compared whole against the message shown on opening a posted job, so its wording, line breaks
// included, must match exactly.
const QString kPosted = QStringLiteral(
    "This estimate has been posted to the customers invoice\r\n"
    "and this is dialog box is used for viewing the record only.\r\n\r\n"
    "You can only perform these actions in this form. \r\n1. Change the Status.\r\n2. Add remarks.\r\n"
    "3. Print out Estimating Pages.\r\n\r\nNote: If you have made a mistake in this record and \r\n"
    "the invoice it is in as not been posted to the customers account, \r\n"
    "just delete it from the invioce to gain full access.");

// Dates such as Created and the invoice date are shown and stored in this dd-MMM-yyyy form.
QString today() {
    return rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy"));
}

class FrmCurtainsAETest : public test::JobTest {
protected:
    // User 3 is the one the editor records as AddedByFK and LastUserFK. Next job number 12 gives
    // the reference OR-00012.
    void SetUp() override {
        JobTest::SetUp();
        start();
        CurrentUser.PK = 3;
        setNextJobNumber(12);
        setCompanyRate("20");
    }
    // An editor loaded and activated as the list opens it, not yet shown.
    std::unique_ptr<FrmCurtainsAE> editor(int state, int pk = 0, FrmCurtains* list = nullptr) {
        auto e = std::make_unique<FrmCurtainsAE>();
        e->State = state;
        e->PK = pk;
        e->srcList = list;
        EXPECT_TRUE(e->Form_Load());
        e->Form_Activate();
        return e;
    }
    // Opens the Orders list through its menu item and returns it as the main window's active
    // child.
    FrmCurtains& list() {
        main->MenuItem("mnuOrders")->trigger();
        auto* l = qobject_cast<FrmCurtains*>(main->ActiveChild());
        EXPECT_NE(l, nullptr);
        return *l;
    }
    // List items are numbered from 1; sub-item 1 holds the job's name.
    static QStringList listNames(const FrmCurtains& l) {
        QStringList out;
        for (int i = 1; i <= l.lvList->ListItems().Count(); ++i)
            out << l.lvList->ListItems().Item(i)->SubItems(1);
        return out;
    }
    // The seven frames in a fixed order. A closed status is expected to disable all seven, and a
    // live one to enable all seven.
    static std::vector<bool> frames(const FrmCurtainsAE& e) {
        std::vector<bool> out;
        for (QWidget* f : std::initializer_list<QWidget*>{e.Details, e.Items, e.Products, e.Payments,
                                                          e.Invoice, e.EstimateLetter, e.TermsLetter})
            out.push_back(f->isEnabled());
        return out;
    }
};

TEST_F(FrmCurtainsAETest, ANewJobSavedAtOnceWritesItsWholeRowAndTheListShowsIt) {
    FrmCurtains& l = list();
    ui::PushModalHandler([](QDialog& d) {
        auto& e = dynamic_cast<FrmCurtainsAE&>(d);
        EXPECT_EQ(e.windowTitle(), "Create New Entry");
        EXPECT_EQ(e.Details->txtEntry[0]->text(), "OR-00012");
        EXPECT_FALSE(e.cmdUsrHistory->isEnabled());
        e.cmdSave_Click();
        return e.result();
    });
    // The handler saves at once, so every column a new job writes has its default value in the row
    // checked below.
    l.CommandPass("New");
    // A new row holds JOB LIVE with all three status flags 0, Posted N and a zero Lock. Ext7 holds
    // twelve zeros, one per check-list box. Memo8 is "20.0" and Ext20 "20", both from the company
    // rate.
    EXPECT_EQ(
        job(12, "OrderID || '|' || Status || '|' || Ext17 || Ext18 || Ext19 || '|' || Posted || '|' || Lock "
                "|| '|' || FootNote || '|' || Ext7 || '|' || Memo8 || '|' || Ext20 || '|' || TotalPrice"),
        "OR-00012|JOB LIVE|000|N|0.00|NOTE:  |000000000000|20.0|20|0.00");
    EXPECT_EQ(job(12, "Created"), today());
    EXPECT_EQ(job(12, "AddedByFK || '|' || date(DateAdded)"),
              "3|" + QDate::currentDate().toString(Qt::ISODate));
    // A job only just created has no modified date and no last user yet; those are written by
    // later saves.
    EXPECT_EQ(job(12, "DateModified"), "<null>");
    EXPECT_EQ(job(12, "LastUserFK"), "<null>");
    EXPECT_EQ(l.Text4->text(), "OR-00012");
    EXPECT_EQ(l.lvList->ListItems().Count(), 1);
    // After a save the marker for the job's reference reads "0".
    EXPECT_EQ(marker("OR-00012"), "0");

    // The close box writes nothing and leaves the list as it was; the number stays used.
    addJob(50, "Zed");
    ui::PushModalHandler([](QDialog& d) {
        EXPECT_EQ(dynamic_cast<FrmCurtainsAE&>(d).Details->txtEntry[0]->text(), "OR-00013");
        d.close();
        return d.result();
    });
    l.CommandPass("New");
    EXPECT_EQ(job(13, "PK"), "<no row>");
    EXPECT_EQ(l.lvList->ListItems().Count(), 1);
    // The closed editor's marker stays "1", and its number 13 is not given out again: the next New
    // shows OR-00014.
    EXPECT_EQ(marker("OR-00013"), "1");
    ui::PushModalHandler([](QDialog& d) {
        EXPECT_EQ(dynamic_cast<FrmCurtainsAE&>(d).Details->txtEntry[0]->text(), "OR-00014");
        return int(QDialog::Rejected);
    });
    l.CommandPass("New");
}

// The store reads and writes the columns of kJobColumns and kJobFigures; each needs a box of its own, or
// the editor would save an empty text over it.
TEST_F(FrmCurtainsAETest, EveryColumnTheStoreKeepsHasABoxOfItsOwn) {
    auto e = editor(0);
    QSet<QWidget*> boxes;
    for (const JobColumn& c : kJobColumns) {
        // BoxFor must give a box for every stored column and figure. No box may serve two of them,
        // or one value would be saved over the other.
        QWidget* box = e->BoxFor(c.member);
        EXPECT_NE(box, nullptr) << c.name;
        EXPECT_FALSE(boxes.contains(box)) << c.name;
        boxes.insert(box);
    }
    for (const JobFigure& f : kJobFigures) {
        QWidget* box = e->BoxFor(f.member);
        EXPECT_NE(box, nullptr) << f.name;
        EXPECT_FALSE(boxes.contains(box)) << f.name;
        boxes.insert(box);
    }
}

TEST_F(FrmCurtainsAETest, AJobThatCannotBeNumberedDoesNotOpen) {
    FrmCurtains& l = list();
    {
        // Another connection holds the write lock, so the editor cannot take a job number. The
        // busy message is shown and no row is written.
        test::HeldWriteLock lock(DbPath);
        prompts().answerMsg(vb::vbOK);
        l.CommandPass("New"); // the strict modal runner fails on any editor
    }
    EXPECT_EQ(lastPrompt(), msg::kDatabaseBusy);
    EXPECT_EQ(column("SELECT PK FROM tbl_AR_Curtains"), QStringList());
}

TEST_F(FrmCurtainsAETest, AnEditShowsEveryColumnAndKeepsWhatItMustNotWrite) {
    // A row with every column filled, so the round trip through the editor can be compared column
    // by column.
    CN.Execute(
        "INSERT INTO tbl_AR_Curtains (PK, OrderID, Created, DateAdded, AddedByFK, Name, Title, CusID, Ext3, "
        "FullAddress, HouseNo, PostCode, DelAddress1, Ext4, Ext5, Ext6, Ext8, Description, Status, Ext17, "
        "Marketing, Ext15, Ext16, Lock, Ext20, Memo8, Room, TrackSize, \"Drop\", Memo, Memo7, FootNote, "
        "Ext7, "
        "Memo1, Memo2, Memo3, Posted, Ext9, Ext12, DesQuick4, DateQuick5, AmountQuick4) VALUES (5, "
        "'OR-00005', '01-Jan-2020', '2020-01-01 10:00:00', 2, 'Ann', 'Mrs', 'C00009', '9', '1, Lane, AB1', "
        "'1', 'AB1', 'Mill Lane', 'Bob', '0123', '0777', 'ann@example.com', 'Voiles', 'JOB LIVE', -1, "
        "'Web', '01-Mar-2026', '02-Mar-2026', '1,250.00', '17.5', '17.5', 'Lounge', '120', '90', "
        "'line 1\r\nline 2', 'm7', 'NOTE: thanks', '100000000001', 'p|', "
        "'1.00|A|Lounge~~~120~90~|CurtainWizard|C1||', 'e|', 'N', '01-Feb-2026', "
        "'25.00', 'cash', '05-May-2026', '10.00')");
    // State 1 with PK 5 opens the row for editing.
    auto e = editor(1, 5);
    EXPECT_EQ(e->windowTitle(), "Edit Entry");
    EXPECT_EQ(e->Mode(), OpenMode::Edit);
    EXPECT_EQ(e->Details->txtEntry[1]->text(), "Ann");
    EXPECT_EQ(e->Items->txtEntry[5]->text(), "120"); // the job's item shows its room and sizes
    // The CR LF stored in Memo shows as "\n" in the notes box.
    EXPECT_EQ(e->Notes->txtEntry7->toPlainText(), "line 1\nline 2");
    EXPECT_EQ(e->Totals->TxtFixedVatRate->text(), "17.5"); // the job's own rate, not the company's 20
    // Ext17 set to -1 selects Option1[2]. The check list "100000000001" ticks the first and
    // twelfth boxes only.
    EXPECT_TRUE(e->Details->Option1[2]->isChecked());
    EXPECT_TRUE(e->Details->CheckList1[0]->isChecked());
    EXPECT_TRUE(e->Details->CheckList1[11]->isChecked());
    EXPECT_FALSE(e->Details->CheckList1[1]->isChecked());
    // When editing a job, the customer picker, its label and the new-customer button are all
    // hidden.
    EXPECT_TRUE(e->Details->nsdCustomer->isHidden());
    EXPECT_TRUE(e->Details->cmdNew->isHidden());
    EXPECT_TRUE(e->Details->Labels6->isHidden());
    // Taken before the save, so the columns the editor must only read back are compared against
    // what was stored.
    const QString before =
        job(5, "Title || Ext3 || FullAddress || HouseNo || PostCode || DelAddress1 || Ext4 || "
               "Ext5 || Ext6 || Ext8 || Description || Marketing || Ext15 || Ext16 || Lock || "
               "Memo8 || Room || Memo || Memo7 || FootNote || Ext7 || Memo1 || Memo2 || Memo3 || "
               "Ext9 || Ext12 || DesQuick4 || DateQuick5 || AmountQuick4");
    e->Details->txtEntry[1]->setText("Anne");
    e->cmdSave_Click();
    EXPECT_EQ(e->result(), QDialog::Accepted);
    // The save keeps OrderID, Created, DateAdded, AddedByFK, TrackSize and Drop. It writes the new
    // name, LastUserFK 3 from the fixture's user, and today's date as DateModified.
    EXPECT_EQ(
        job(5, "Name || '|' || OrderID || '|' || Created || '|' || DateAdded || '|' || AddedByFK || '|' || "
               "TrackSize || '|' || \"Drop\" || '|' || LastUserFK || '|' || date(DateModified)"),
        "Anne|OR-00005|01-Jan-2020|2020-01-01 10:00:00|2|120|90|3|" +
            QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(
        job(5, "Title || Ext3 || FullAddress || HouseNo || PostCode || DelAddress1 || Ext4 || Ext5 || Ext6 "
               "|| Ext8 || Description || Marketing || Ext15 || Ext16 || Lock || Memo8 || Room || Memo || "
               "Memo7 || FootNote || Ext7 || Memo1 || Memo2 || Memo3 || Ext9 || Ext12 || DesQuick4 || "
               "DateQuick5 || AmountQuick4"),
        before);
}

TEST_F(FrmCurtainsAETest, APostedJobOpensForViewingAndKeepsItsPostedMark) {
    struct Case {
        db::Variant posted;
        bool viewOnly;
        const char* stored;
    };
    // Only "Y" opens view-only. A NULL Posted opens for editing and is stored as "N", as "N" is.
    for (const Case& c : {Case{QStringLiteral("Y"), true, "Y"}, Case{db::Variant(), false, "N"},
                          Case{QStringLiteral("N"), false, "N"}}) {
        SCOPED_TRACE(c.stored);
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        addJob(8, "Smith", "0.00", c.posted);
        prompts().clear();
        // The OK is queued only for the posted case, because only that case shows the posted
        // message.
        if (c.viewOnly)
            prompts().answerMsg(vb::vbOK);
        auto e = editor(1, 8);
        EXPECT_EQ(prompts().messages(), c.viewOnly ? QStringList{kPosted} : QStringList());
        if (c.viewOnly) {
            EXPECT_EQ(prompts().shown().back().style & vb::vbExclamation, vb::vbExclamation);
        }
        EXPECT_EQ(e->windowTitle(), c.viewOnly ? "Viewing Only" : "Edit Entry");
        EXPECT_EQ(e->Mode(), c.viewOnly ? OpenMode::ViewOnly : OpenMode::Edit);
        EXPECT_EQ(e->Items->Command8->text(), c.viewOnly ? "View Only" : "E&dit Item");
        // In view-only mode these controls are hidden. Combo1 and CmdGo are hidden in every case.
        for (QWidget* w : std::initializer_list<QWidget*>{e->Items->Frame12, e->Items->Command6,
                                                          e->Products->CmdRooms[1], e->Products->CmdRooms[2],
                                                          e->Products->picPurchase, e->Combo1, e->CmdGo})
            EXPECT_EQ(w->isHidden(), c.viewOnly || w == e->Combo1 || w == e->CmdGo)
                << w->objectName().toStdString();
        EXPECT_EQ(e->Details->TxtDes->isEnabled(), !c.viewOnly);
        // Save stays enabled even in view-only mode, so remarks can be stored. Saving keeps the
        // posted mark and writes the remark in each case.
        EXPECT_TRUE(e->Totals->cmdSave->isEnabled());
        e->Notes->txtEntry7->setPlainText("a remark");
        e->cmdSave_Click();
        EXPECT_EQ(job(8, "Posted || '|' || Memo"), QString::fromLatin1(c.stored) + "|a remark");
    }
}

// A check list that is short or holds other characters no longer stops the reading
// before the posted test and the company rate.
TEST_F(FrmCurtainsAETest, AnOddCheckListStillLeavesAPostedJobViewOnlyWithItsOwnRate) {
    addJob(8, "Smith", "0.00", QStringLiteral("Y"));
    // A two-character check list "01" ticks only the second box. It is written back padded to
    // twelve characters, and the job's rate 17.5 and its posted mark are kept.
    setJob(8, "Ext7", "01");
    setJob(8, "Memo8", "17.5");
    prompts().answerMsg(vb::vbOK);
    auto e = editor(1, 8);
    EXPECT_EQ(e->Mode(), OpenMode::ViewOnly);
    EXPECT_FALSE(e->Details->CheckList1[0]->isChecked());
    EXPECT_TRUE(e->Details->CheckList1[1]->isChecked());
    EXPECT_FALSE(e->Details->CheckList1[2]->isChecked());
    e->cmdSave_Click();
    EXPECT_EQ(job(8, "Memo8 || '|' || Posted || '|' || Ext7"), "17.5|Y|010000000000");
}

TEST_F(FrmCurtainsAETest, AClosedStatusLocksTheFramesAndTheRate) {
    const char* texts[] = {"JOB COMPLETED", "JOB LOST", "JOB LIVE", "JOB COMPLETED AND PAID"};
    auto e = editor(0);
    // A new job starts with no status option chosen.
    EXPECT_FALSE(e->Details->Option1[0]->isChecked() || e->Details->Option1[1]->isChecked() ||
                 e->Details->Option1[2]->isChecked() || e->Details->Option1[3]->isChecked());
    // The live option 2 comes last, so the loop ends with the frames enabled again after three
    // closed statuses.
    for (int i : {0, 1, 3, 2}) {
        SCOPED_TRACE(i);
        e->Details->Option1[size_t(i)]->click();
        const bool closed = i != 2;
        EXPECT_EQ(e->Details->TextStatus->text(), texts[i]);
        EXPECT_EQ(frames(*e), std::vector<bool>(7, !closed));
        EXPECT_EQ(e->Totals->TxtFixedVatRate->isEnabled(), !closed);
        // Label28 shows only while the status is closed. Notes and Save stay enabled under every
        // status.
        EXPECT_EQ(e->Details->Label28->isHidden(), !closed);
        EXPECT_TRUE(e->Notes->isEnabled());
        EXPECT_TRUE(e->Totals->cmdSave->isEnabled());
    }
}

// The check list is part of what a closed status locks: its ticks take no click and
// "Update CheckList" opens nothing until the job is live again.
TEST_F(FrmCurtainsAETest, AClosedStatusLocksTheCheckListToo) {
    const struct {
        int option;
        bool closed;
    } cases[] = {{0, true}, {1, true}, {3, true}, {2, false}};
    auto e = editor(0);
    e->show();
    QApplication::processEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        QRadioButton* option = e->Details->Option1[size_t(c.option)];
        // On its round mark: the row is wider than its caption, which alone takes a click.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(option->height() / 2, option->height() / 2));
        ASSERT_TRUE(option->isChecked());
        for (QCheckBox* box : e->Details->CheckList1) {
            const bool ticked = box->isChecked();
            // On a closed job each tick must stay as it was after a click; on a live job it must
            // flip.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
            EXPECT_EQ(box->isChecked(), c.closed ? ticked : !ticked) << box->property("Index").toInt();
        }
        // A closed job's button must open nothing: any window would come unexpected.
        bool opened = false;
        // The handler is pushed only for the live case. On a closed job any window that opened
        // would be caught as unexpected by TakeUnexpectedModals.
        if (!c.closed)
            ui::PushModalHandler([&opened](QDialog& d) {
                opened = d.objectName() == "FrmUpdateCheckList";
                return int(QDialog::Rejected);
            });
        QTest::mouseClick(e->Details->CmdUpdateCheckList, Qt::LeftButton);
        EXPECT_EQ(opened, !c.closed);
        EXPECT_EQ(ui::TakeUnexpectedModals(), QStringList());
    }
}

TEST_F(FrmCurtainsAETest, AStoredStatusReopensWithItsOptionAndText) {
    struct Case {
        const char* flag; // the column set true, or none
        const char* status;
        int option;
    };
    // Ext19 set to -1 selects option 0 and keeps its own free status text. Ext18 selects option 1.
    // With no flag set and the text "JOB COMPLETED AND PAID", option 3 is chosen. All three are
    // closed statuses, so every frame is disabled.
    for (const Case& c : {Case{"Ext19", "Done by Tuesday", 0}, Case{"Ext18", "JOB LOST", 1},
                          Case{nullptr, "JOB COMPLETED AND PAID", 3}}) {
        SCOPED_TRACE(c.status);
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        addJob(9, "Smith");
        // All three flags are cleared first, so only the case's own flag is set.
        for (const char* f : {"Ext17", "Ext18", "Ext19"})
            setJob(9, f, 0);
        if (c.flag)
            setJob(9, c.flag, -1);
        setJob(9, "Status", QString::fromLatin1(c.status));
        auto e = editor(1, 9);
        EXPECT_TRUE(e->Details->Option1[size_t(c.option)]->isChecked());
        EXPECT_EQ(e->Details->TextStatus->text(), c.status);
        EXPECT_EQ(frames(*e), std::vector<bool>(7, false));
        EXPECT_FALSE(e->Details->Label28->isHidden());
    }
}

TEST_F(FrmCurtainsAETest, TheMarkerIsWrittenOnActivationAndRemovedWhenAJobIsSavedCompleted) {
    // -1 stands for saving without clicking any option.
    for (int option : {-1, 0, 1, 2, 3}) {
        SCOPED_TRACE(option);
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        addJob(12, "Smith");
        auto e = editor(1, 12);
        // Opening the job writes the marker "1". A save writes "0", but saving with option 0
        // removes the marker.
        EXPECT_EQ(marker("OR-00012"), "1");
        if (option >= 0)
            e->Details->Option1[size_t(option)]->click();
        e->cmdSave_Click();
        EXPECT_EQ(marker("OR-00012"), option == 0 ? "<none>" : "0");
    }
}

// Copy A renames the job's customer; meanwhile copy B notes the fitting in the job. A's save
// keeps the editor open with what was typed and names B's change: keeping both stores A's name
// beside B's note, re-loading shows the job as B left it (and then saves cleanly), going back
// keeps the typing and stores nothing.
TEST_F(FrmCurtainsAETest, AJobChangedByAnotherCopyKeepsWhatWasTypedAndOffersBothOrAReload) {
    // Each answer comes with whether the save must store A's typing. The other copy's note is in
    // the row in every case.
    for (const test::ConflictAnswer& c : test::kConflictAnswers) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        addJob(7, "Smith");
        setJob(7, "Memo", QStringLiteral("Measured"));
        prompts().clear();
        FrmCurtains& l = list();
        auto e = editor(1, 7, &l);
        e->show();
        QLineEdit* name = e->Details->txtEntry[1];
        name->setFocus();
        name->selectAll();
        // Typed with real keys after selectAll, so the box's text is replaced the way a user would
        // replace it.
        QTest::keyClicks(name, "Smyth");
        test::OtherCopySaves("UPDATE tbl_AR_Curtains SET Memo = 'Fit on Monday' WHERE PK = 7");

        prompts().answerMsg(c.answer);
        QTest::mouseClick(e->Totals->cmdSave, Qt::LeftButton);
        test::ExpectRecordChangedQuestion(prompts(), "Notes About this Order", "Measured", "Fit on Monday");
        // The note from the other copy is stored in every case. The typed name is stored only when
        // the answer saves.
        EXPECT_EQ(job(7, "Name || ' ' || Memo"), QString(c.saved ? "Smyth" : "Smith") + " Fit on Monday");
        EXPECT_EQ(e->result() == QDialog::Accepted, c.saved);
        // Only the one question comes: neither keep-both nor re-load asks anything further.
        EXPECT_EQ(prompts().shown().size(), 1u);
        if (c.saved)
            continue;
        EXPECT_TRUE(e->isVisible());
        // "No" re-loads the row as the other copy left it; "Cancel" keeps what was typed. After a
        // re-load, the next save must store at once without a question.
        EXPECT_EQ(name->text(), c.answer == vb::vbNo ? "Smith" : "Smyth");
        EXPECT_EQ(e->Notes->txtEntry7->toPlainText(), c.answer == vb::vbNo ? "Fit on Monday" : "Measured");
        if (c.answer == vb::vbNo)
            test::ExpectSavedAtOnce(prompts(), *e, e->Totals->cmdSave, {});
    }
}

// Copy B changes the job's title; copy A changes the VAT rate and keeps both, but a busy
// database or a full disk (found by the write or only by its commit) refuses that save. A's next
// save asks nothing more, of B's title or of A's own rate, and stores both.
TEST_F(FrmCurtainsAETest, AKeepBothThatIsRefusedAsksNothingMoreAtTheNextSave) {
    // Refusal cases 1 to 3 only.
    for (const test::RefusalCase& c : {test::kRefusals[1], test::kRefusals[2], test::kRefusals[3]}) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        addJob(7, "Smith");
        setJob(7, "Title", QStringLiteral("Mrs"));
        setJob(7, "Ext20", QStringLiteral("20"));
        prompts().clear();
        auto e = editor(1, 7);
        e->show();
        e->Totals->TxtFixedVatRate->setText("17.5");
        test::OtherCopySaves("UPDATE tbl_AR_Curtains SET Title = 'Ms' WHERE PK = 7");
        {
            // While this object lives, writes to tbl_AR_Curtains are refused in the case's way;
            // Release ends that before the second save.
            test::RefusedWhileAsked refused(c.refusal, QStringLiteral("tbl_AR_Curtains"));
            // Yes answers keep-both; the OK answers the message about the refused save.
            prompts().answerMsg(vb::vbYes);
            prompts().answerMsg(vb::vbOK); // the refusal
            e->cmdSave_Click();
            test::ExpectRecordChangedQuestion(prompts(), "Title", "Mrs", "Ms");
            EXPECT_EQ(prompts().shown().size(), 2u);
            EXPECT_TRUE(e->isVisible());
            refused.Release();
        }
        // The refused save stored nothing: the row has the other copy's title and the old rate 20.
        EXPECT_EQ(job(7, "Title || ' ' || Ext20"), "Ms 20");
        prompts().clear();
        e->cmdSave_Click();
        // The second save asks nothing, because the other copy's title has already been seen, and
        // it stores the rate 17.5 beside it.
        EXPECT_EQ(prompts().messages(), QStringList());
        EXPECT_EQ(e->result(), QDialog::Accepted);
        EXPECT_EQ(job(7, "Title || ' ' || Ext20"), "Ms 17.5");
    }
}

// Another copy stores the job's check list otherwise than it was read ("0"), but as its boxes show
// it alike (none ticked), beside a real change: the question names the real change alone.
TEST_F(FrmCurtainsAETest, AValueStoredOtherwiseButShownAlikeIsNoChange) {
    addJob(7, "Smith");
    // The check list is read as "0". The other copy stores NULL, which shows the same unticked
    // boxes.
    setJob(7, "Ext7", QStringLiteral("0"));
    auto e = editor(1, 7);
    e->Details->txtEntry[1]->setText("Smyth");
    prompts().clear();
    test::OtherCopySaves("UPDATE tbl_AR_Curtains SET Ext7 = NULL, Memo = 'Fit on Monday' WHERE PK = 7");
    prompts().answerMsg(vb::vbCancel);
    e->cmdSave_Click();
    ASSERT_EQ(prompts().shown().size(), 1u);
    const QString asked = prompts().shown().front().prompt;
    // The question must name the notes change, and " now " must occur exactly once: the check
    // list's NULL is not a change.
    EXPECT_TRUE(asked.contains("\r\nNotes About this Order: \"\", now \"Fit on Monday\"\r\n"))
        << asked.toStdString();
    EXPECT_EQ(asked.count(" now "), 1) << asked.toStdString();
}

// A job made elsewhere (its flags, budget and check list Null) is saved by another copy, which
// fills those in as every save does and changes the e-mail and the product lines. This editor's
// question names the boxes and shows their values as they are shown, and nothing else: no column
// without a box, no value both copies store alike.
TEST_F(FrmCurtainsAETest, TheRecordChangedQuestionSpeaksOfTheBoxesAndTheirShownValues) {
    addJob(7, "Smith");
    auto e = editor(1, 7);
    e->Details->txtEntry[1]->setText("Smyth");
    prompts().clear();
    // The other copy fills the flags, budget, rate and check list as a save does, and these match
    // what this editor shows. It also changes Ext8 and the product lines, which are the only two
    // changes the question may name.
    test::OtherCopySaves(
        "UPDATE tbl_AR_Curtains SET Ext8 = '0777', Memo1 = 'Velvet Blue|2|24.00|48.00||' || "
        "char(13, 10), Ext7 = '000000000000', Ext17 = 0, Ext18 = 0, Ext19 = 0, Lock = '0.00', "
        "Memo8 = '20.0', AmountQuick4 = '0.00' WHERE PK = 7");
    prompts().answerMsg(vb::vbCancel);
    e->cmdSave_Click();
    ASSERT_EQ(prompts().shown().size(), 1u) << prompts().messages().join("\n").toStdString();
    // Ext8 is named by its box, "Email". Product lines are shown as their fields separated by two
    // spaces, with "(none)" for an empty list.
    EXPECT_EQ(prompts().shown().front().prompt,
              "This record has been changed and saved by another user since it was read:\r\n\r\n"
              "Email: \"\", now \"0777\"\r\n"
              "S/Product Items was:\r\n    (none)\r\n  now:\r\n    Velvet Blue  2  24.00  48.00\r\n\r\n"
              "Yes: keep both: save your changes and keep the other changes of the fields you did not "
              "change.\r\nNo: re-load the record as it is now; what you typed is lost.\r\nCancel: go back "
              "to what you typed; nothing is saved.");
}

TEST_F(FrmCurtainsAETest, TheLoadFillsTheFixedListsAndActivationTheRate) {
    // The marketing list's keys CheckList1 and CheckList3 fill the source combo in key order. The
    // check list's key CheckList2 names the second box, CheckList1[1].
    WriteINI("CheckList", "CheckList1", "Newspaper", "marketinglist.ini");
    WriteINI("CheckList", "CheckList3", "Web", "marketinglist.ini");
    WriteINI("CheckList", "CheckList2", "Measured", "checklist.ini");
    CN.Execute("INSERT INTO tbl_IC_Category (PK, CategoryName) VALUES (900, 'Voiles')");
    auto e = editor(0);
    QStringList sources;
    for (int i = 0; i < e->Details->Combo5->count(); ++i)
        sources << e->Details->Combo5->itemText(i);
    EXPECT_EQ(sources, (QStringList{"Newspaper", "Web"}));
    // The source combo shows the prompt "Select Source" until a source is picked.
    EXPECT_EQ(e->Details->Combo5->currentText(), "Select Source");
    // Six invoice choices, and fifteen discount steps with 50 chosen when the editor opens.
    EXPECT_EQ(e->Invoice->Combo2->count(), 6);
    EXPECT_EQ(e->Invoice->Combo2->currentText(), "SELECT");
    EXPECT_EQ(e->EstimateLetter->cbDisc->count(), 15);
    EXPECT_EQ(e->EstimateLetter->cbDisc->currentText(), "50");
    EXPECT_EQ(e->Invoice->txtDate->text(), today());
    EXPECT_EQ(e->Details->CheckList1[1]->text(), "Measured");
    // Activation puts the company rate 20 in the rate box and "20.0" in Memo8's box.
    EXPECT_EQ(e->Totals->TxtFixedVatRate->text(), "20");
    EXPECT_EQ(e->TxtMoreInfoMemo8->text(), "20.0");
    EXPECT_FALSE(e->Details->nsdCustomer->isHidden());
    // The new-job customer picker is shown with seventeen columns.
    EXPECT_EQ(e->Details->nsdCustomer->ColumnCount(), 17);
    EXPECT_EQ(e->Details->nsdCustomer->Title(), "Customer Records");
    EXPECT_EQ(e->Invoice->MSFlexGrid3->TextMatrix(0, 2), "Item/Line No");

    // Picking a source or a category copies the picked text into its box.
    e->Details->Combo5->setCurrentIndex(1);
    e->Details->Combo5_Click();
    EXPECT_EQ(e->Details->TxtSource->text(), "Web");
    e->Details->DataCombo2->SetText("Voiles");
    e->Details->DataCombo2_Click();
    EXPECT_EQ(e->Details->TxtDes->text(), "Voiles");

    // An empty business table leaves the company details as they were.
    CN.Execute("DELETE FROM TBL_BUSINESS_INFO");
    BusinessInfo.CompanyName = "Kept";
    e->Form_Activate();
    EXPECT_EQ(BusinessInfo.CompanyName, "Kept");
}

TEST_F(FrmCurtainsAETest, APickedCustomerFillsTheJobsCustomerBoxes) {
    CN.Execute(
        "INSERT INTO tbl_AR_Customer (PK, CustomerID, Title, Name, HouseNo, Address1, Address2, Address3, "
        "PostCode, ContactPerson, ContactNo, DelHouseNo, DelAddress1, DelAddress2, DelAddress3, DelPostCode, "
        "MobileNumber, Email) VALUES (9, 'C00009', 'Mrs', 'Smith', '12', 'High St', '', 'Town', 'AB1 2CD', "
        "'Bob', '0123', '7', 'Mill Lane', 'Low', 'Wold', 'XY9', '0777', 'smith@example.com')");
    auto e = editor(0);
    // The e-mail box is typed before the customer is picked, to show that a pick does not
    // overwrite it.
    e->Details->Text15->setText("typed@example.com");
    // The job is priced at 1,000.00 so the picked customer's deposit can be checked: 500.00, half
    // of it.
    priceJob(*e, "1,000.00");
    e->Details->nsdCustomer->SetText("Smi");
    ASSERT_EQ(e->Details->nsdCustomer->DropDown(), 1);
    e->Details->nsdCustomer->ChooseRow(0);
    const std::pair<QLineEdit*, const char*> expected[] = {{e->Details->txtEntry[1], "Smith"},
                                                           {e->Details->CusID, "C00009"},
                                                           {e->Details->TxtTitle, "Mrs"},
                                                           {e->Details->HouseNo, "12"},
                                                           {e->Details->Address1, "High St"},
                                                           {e->Details->Address2, ""},
                                                           {e->Details->Address3, "Town"},
                                                           {e->Details->PostCode, "AB1 2CD"},
                                                           {e->txtCusCP, "Bob"},
                                                           {e->Details->TxtCusTN, "0123"},
                                                           {e->Details->DelHouseNo, "7"},
                                                           {e->Details->DelAddress1, "Mill Lane"},
                                                           {e->Details->DelAddress2, "Low"},
                                                           {e->Details->DelAddress3, "Wold"},
                                                           {e->Details->DelPostCode, "XY9"},
                                                           {e->Details->Text9, "0777"},
                                                           {e->txtNCus, "9"},
                                                           {e->Details->Text15, "typed@example.com"},
                                                           {e->txtCusAdd, "12, High St, Town, AB1 2CD"},
                                                           {e->EstimateLetter->TxtDeposit, "500.00"}};
    for (const auto& [box, value] : expected)
        EXPECT_EQ(box->text(), value) << box->objectName().toStdString();
    // Once a customer is picked, the picker, its label and the new-customer button are hidden.
    EXPECT_TRUE(e->Details->nsdCustomer->isHidden());
    EXPECT_TRUE(e->Details->Labels6->isHidden());
    EXPECT_TRUE(e->Details->cmdNew->isHidden());
}

// Copy A picks customer C00003 for a new job; copy B deletes the customer; copy A's save is
// refused by name, nothing is stored and the editor keeps what was typed.
TEST_F(FrmCurtainsAETest, ANewJobForACustomerAnotherCopyDeletedIsNotSaved) {
    CN.Execute("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (3, 'C00003', 'Smith')");
    auto e = editor(0);
    e->Details->nsdCustomer->SetText("Smi");
    ASSERT_EQ(e->Details->nsdCustomer->DropDown(), 1);
    e->Details->nsdCustomer->ChooseRow(0);
    e->Details->Text15->setText("smith@example.com");
    // A second connection deletes the customer after the pick, as another copy would.
    db::Connection other;
    other.Open(CN.DataSource());
    other.SetSchema(MainDatabaseSchema());
    other.Delete("tbl_AR_Customer", "WHERE PK = 3");
    prompts().answerMsg(vb::vbOK);
    e->cmdSave_Click();
    EXPECT_EQ(prompts().messages(),
              QStringList{"The customer C00003 has been deleted by another user, so this job cannot be saved "
                          "for it."});
    // The job is refused, no row 12 is written, and the picked customer and typed e-mail stay in
    // the boxes.
    EXPECT_EQ(job(12, "PK"), "<no row>");
    EXPECT_NE(e->result(), QDialog::Accepted);
    EXPECT_EQ(e->Details->CusID->text(), "C00003");
    EXPECT_EQ(e->Details->Text15->text(), "smith@example.com");
}

TEST_F(FrmCurtainsAETest, ANewCustomerMadeFromTheJobLandsInTheJobWithItsKey) {
    // The new customer takes number 31, so its ID reads C00031.
    setNextCustomerNumber(31);
    auto e = editor(0);
    // Prepares what the customer editor hands back when it opens from the job.
    expectNewCustomerForJob();
    e->Details->cmdNew_Click();
    EXPECT_EQ(e->txtNCus->text(), "31");
    EXPECT_EQ(ui::Tag(e->txtNCus), "31"); // its tag too, as the customer editor hands it back
    EXPECT_EQ(e->Details->CusID->text(), "C00031");
    EXPECT_EQ(e->Details->txtEntry[1]->text(), "Zoe Brown");
    EXPECT_EQ(e->Details->Text15->text(), "zoe@example.com");
    EXPECT_EQ(e->Details->TxtCusTN->text(), "0456");
    EXPECT_EQ(e->txtCusAdd->text(), "4, Elm Road, ZZ1 1ZZ");
    EXPECT_TRUE(e->Details->nsdCustomer->isHidden());
    EXPECT_TRUE(e->Details->cmdNew->isHidden());
    e->cmdSave_Click();
    // The customer's key 31, its ID and the joined address are stored with the job.
    EXPECT_EQ(job(12, "Ext3 || '|' || CusID || '|' || FullAddress"), "31|C00031|4, Elm Road, ZZ1 1ZZ");
}

TEST_F(FrmCurtainsAETest, DeliveryAddressEmailAndBudget) {
    auto e = editor(0);
    const char* address[] = {"12", "High St", "Town", "", "AB1 2CD"};
    QLineEdit* home[] = {e->Details->HouseNo, e->Details->Address1, e->Details->Address2,
                         e->Details->Address3, e->Details->PostCode};
    QLineEdit* delivery[] = {e->Details->DelHouseNo, e->Details->DelAddress1, e->Details->DelAddress2,
                             e->Details->DelAddress3, e->Details->DelPostCode};
    for (int i = 0; i < 5; ++i)
        home[i]->setText(address[i]);
    // Command27 copies the five home-address boxes into the delivery boxes and switches to the
    // delivery tab.
    e->Details->Command27->click();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(delivery[i]->text(), address[i]);
    EXPECT_EQ(e->Details->SSTab3->tabText(e->Details->SSTab3->currentIndex()), "Delivery Address");

    prompts().answerMsg(vb::vbOK);
    // With no e-mail address, only a message appears and nothing is opened.
    e->Details->Command16->click();
    EXPECT_EQ(lastPrompt(), "I Need an Email Address");
    EXPECT_TRUE(shellFake->urls.isEmpty());
    e->Details->Text15->setText("a.b@example.com");
    e->Details->Command16->click();
    EXPECT_EQ(shellFake->urls, QStringList{"mailto:a.b@example.com"});
    // Once the shell refuses to open the link, the error message comes instead.
    shellFake->opens = false;
    prompts().answerMsg(vb::vbOK);
    e->Details->Command16->click();
    EXPECT_EQ(lastPrompt(), "Error in sending Email..");

    e->txtBudget->setText("1250");
    // Leaving the budget box formats 1250 as 1,250.00.
    e->txtBudget_LostFocus();
    EXPECT_EQ(e->txtBudget->text(), "1,250.00");
    // Ticking Check3 enables the footnote box.
    e->Invoice->Check3->click();
    EXPECT_TRUE(e->Invoice->TxtFootNote->isEnabled());
}

TEST_F(FrmCurtainsAETest, TheDateButtonsOpenTheDatePickerInTheirModeAndActivateAgain) {
    auto e = editor(0);
    struct Case {
        QPushButton* button;
        DateFor which;
        QLineEdit* target;
    };
    for (const Case& c : {Case{e->Details->Command20, DateFor::Completion, e->Details->TxtCompletionDate},
                          Case{e->Details->CmdFittingDate, DateFor::Fitting, e->Details->TxtFittingDate},
                          Case{e->Invoice->Command31, DateFor::Document, e->Invoice->txtDate}}) {
        SCOPED_TRACE(int(c.which));
        // The marker is reset to "0" before each button, so the "1" afterwards shows that the date
        // change itself marked the job.
        JobStore::WriteMarker("OR-00012", "0");
        // The editor writes the picked day into its box for that date.
        ui::PushModalHandler([&c](QDialog& picker) {
            auto& date = dynamic_cast<FrmDate&>(picker);
            EXPECT_EQ(date.Mode(), c.which);
            date.MonthView1_DateClick(QDate(2026, 3, 3));
            return date.result();
        });
        // The Yes is queued only when the box already holds a date, because only then does the
        // editor ask before replacing it.
        if (!c.target->text().isEmpty())
            prompts().answerMsg(vb::vbYes); // a date already there is changed only when asked
        c.button->click();
        EXPECT_EQ(c.target->text(), "03-Mar-2026");
        // A changed date disables Cancel.
        EXPECT_FALSE(e->cmdCancel->isEnabled());
        EXPECT_EQ(marker("OR-00012"), "1");
    }
    e->cmdSave_Click();
    // The completion and fitting dates are stored in Ext15 and Ext16. The document date is not
    // stored in either.
    EXPECT_EQ(job(12, "Ext15 || '|' || Ext16"), "03-Mar-2026|03-Mar-2026");
}

TEST_F(FrmCurtainsAETest, EnterInTheItemNumberBoxDoesNotSaveButEnterElsewhereDoes) {
    FrmCurtains& l = list();
    ui::PushModalHandler([](QDialog& d) {
        auto& e = dynamic_cast<FrmCurtainsAE&>(d);
        // WhenModal runs its steps once the editor's modal loop is running, so the key events go
        // through the shown dialog.
        test::WhenModal([&e](QWidget&) {
            e.SSTab1->setCurrentWidget(e.Items);
            e.Items->txtEntry[8]->setFocus();
            // Enter in item box 8 neither closes the editor nor writes row 12.
            QTest::keyClick(e.Items->txtEntry[8], Qt::Key_Return);
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(job(12, "PK"), "<no row>");
            e.SSTab1->setCurrentWidget(e.Details);
            e.Details->txtEntry[1]->setFocus();
            QTest::keyClicks(e.Details->txtEntry[1], "Ann");
            // Enter in the name box saves and closes, and the list then shows the new name.
            QTest::keyClick(e.Details->txtEntry[1], Qt::Key_Return);
        });
        return d.exec();
    });
    l.CommandPass("New");
    EXPECT_EQ(job(12, "Name"), "Ann");
    EXPECT_EQ(listNames(l), QStringList{"Ann"});
}

// A rate typed in the totals column counts at once: the boxes, the deposit, the stored row
// and the Orders list all take it, whether the user leaves the box with Tab and clicks
// "Save and Close" or saves with Enter in the box itself.
TEST_F(FrmCurtainsAETest, ATypedVatRateCountsAtOnceInWhatIsShownStoredAndListed) {
    struct Case {
        const char* name;
        bool enterInTheBox;
    };
    for (const Case c : {Case{"Tab, then Save and Close", false}, Case{"Enter in the rate box", true}}) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        // Items of 100.00 and products of 30.00 make 130.00 net. At the stored rate 20 that gives
        // the 156.00 total and balance.
        addJob(12, "Smith", "156.00");
        setJob(12, "Memo2", "100.00|Curtains|||||\r\n");
        setJob(12, "Memo1", "Rail|1|30.00|30.00||\r\n");
        setJob(12, "Ext20", "20");
        setJob(12, "Balance", "156.00");
        FrmCurtains& l = list();
        // The list is refreshed after the job was written directly, and its one row is selected so
        // that "Edit" opens job 12.
        l.RefreshRecords();
        l.lvList->SetSelectedItem(l.lvList->ListItems().Item(1));
        ui::PushModalHandler([&c](QDialog& d) {
            auto& e = dynamic_cast<FrmCurtainsAE&>(d);
            test::WhenModal([&e, &c](QWidget&) {
                EXPECT_EQ(e.Totals->TxtGrandTotal->text(), "156.00");
                e.Totals->TxtFixedVatRate->setFocus();
                e.Totals->TxtFixedVatRate->selectAll();
                QTest::keyClicks(e.Totals->TxtFixedVatRate, "5");
                if (c.enterInTheBox) {
                    QTest::keyClick(e.Totals->TxtFixedVatRate, Qt::Key_Return);
                    // In the Enter case, the Enter saves and closes the editor by itself, so the
                    // Tab and the figures checked below are skipped.
                    return;
                }
                QTest::keyClick(e.Totals->TxtFixedVatRate, Qt::Key_Tab);
                // At 5%: VAT 6.50 on 130.00, total 136.50, balance 136.50 with nothing paid, and a
                // deposit of 68.25, half the total.
                EXPECT_EQ(e.Totals->TxtVatAmount->text(), "6.50");
                EXPECT_EQ(e.Totals->TxtGrandTotal->text(), "136.50");
                EXPECT_EQ(e.Totals->TxtBalanceOS->text(), "136.50");
                EXPECT_EQ(e.EstimateLetter->TxtDeposit->text(), "68.25");
                QTest::mouseClick(e.Totals->cmdSave, Qt::LeftButton);
            });
            return d.exec();
        });
        l.CommandPass("Edit");
        // The stored rate, total and balance all take the new rate. The list's sub-item 5 shows
        // the new total, and a reopened editor shows it too.
        EXPECT_EQ(job(12, "Ext20 || '|' || TotalPrice || '|' || Balance"), "5|136.50|136.50");
        ASSERT_EQ(l.lvList->ListItems().Count(), 1);
        EXPECT_EQ(l.lvList->ListItems().Item(1)->SubItems(5), "136.50");
        EXPECT_EQ(editor(1, 12)->Totals->TxtGrandTotal->text(), "136.50");
    }
}

// The close box and Esc on the shown editor: a changed job asks once whether to save it (an
// item a wizard added too, which disables Cancel: Esc once did nothing then), an unchanged one
// closes at once.
TEST_F(FrmCurtainsAETest, ClosingAChangedJobAsksToSaveItFirst) {
    const QString question = QStringLiteral("Information has changed. Do you want to save this estimate?");
    using Change = std::function<void(FrmCurtainsAE&)>;
    const Change none = [](FrmCurtainsAE&) {};
    const Change room = [](FrmCurtainsAE& e) { e.Items->txtEntry[2]->setText("Lounge"); };
    const Change tick = [](FrmCurtainsAE& e) { e.Details->CheckList1[1]->setChecked(true); };
    const Change item = [](FrmCurtainsAE& e) {
        // Adds an item line as a wizard would, through the editor's item sink.
        e.ItemSink().AddItemLine({"120.00", "Curtains", "Lounge~Pencil~", "CurtainWizard", "C1", ""});
    };
    const Change pages = [](FrmCurtainsAE& e) { e.TxtListEstPages->setPlainText("NP|1|Track|"); };
    struct Case {
        const char* name;
        Change change;
        const char* keys; // "c" the close box, "e" Esc, in turn
        int answer;       // to the one question; 0 when none may come
        bool open;        // after the last key
        const char* room; // as stored
    };
    const Case cases[] = {
        {"unchanged, close box", none, "c", 0, false, "<null>"},
        {"unchanged, Esc", none, "e", 0, false, "<null>"},
        {"box, close box, No", room, "c", vb::vbNo, false, "<null>"},
        {"box, Esc, No", room, "e", vb::vbNo, false, "<null>"},
        {"box, close box, Cancel", room, "c", vb::vbCancel, true, "<null>"},
        {"tick, Esc, Cancel", tick, "e", vb::vbCancel, true, "<null>"},
        {"item line, Esc, No", item, "e", vb::vbNo, false, "<null>"},
        {"item line, close box, Cancel", item, "c", vb::vbCancel, true, "<null>"},
        {"estimating pages, Esc, No", pages, "e", vb::vbNo, false, "<null>"},
        {"box, close box, Yes", room, "c", vb::vbYes, false, "Lounge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CN.Execute("DELETE FROM tbl_AR_Curtains");
        addJob(12, "Ann Smith");
        auto e = editor(1, 12);
        e->show();
        QApplication::processEvents();
        prompts().clear();
        c.change(*e);
        // Case answer 0 queues nothing, because no question may come then.
        if (c.answer)
            prompts().answerMsg(c.answer);
        // Each character of keys is one close: "e" sends Esc to the editor, and any other
        // character closes it.
        for (const char* k = c.keys; *k; ++k) {
            if (*k == 'e')
                QTest::keyClick(e.get(), Qt::Key_Escape);
            else
                e->close();
        }
        EXPECT_EQ(e->isVisible(), c.open);
        EXPECT_EQ(prompts().messages(), c.answer ? QStringList{question} : QStringList());
        if (c.answer) {
            EXPECT_EQ(prompts().shown()[0].title, "Save Information...");
            EXPECT_EQ(prompts().shown()[0].style,
                      vb::vbYesNoCancel | vb::vbDefaultButton2 | vb::vbExclamation);
        }
        // Only the Yes case stores the room; No, Cancel and an unchanged close leave Room NULL.
        EXPECT_EQ(job(12, "Room"), c.room);
        // The item line a wizard added is never written to Memo2, whatever the answer.
        EXPECT_FALSE(job(12, "Memo2").contains("Curtains")) << "the item line is not written";
    }
}

} // namespace

// At its least size every page of the editor still shows each control whole: no two
// visible controls overlap (a control inside another, as a combo box's own box, aside) and
// no button is narrower than its caption. The least size is 800 x 500.
TEST_F(FrmCurtainsAETest, AtItsLeastSizeNoControlOfAPageCoversAnotherOrCutsItsCaption) {
    auto e = editor(0);
    e->show();
    // Resizing to the minimum size lets the editor shrink as far as it allows; the size it reaches
    // must fit within 800 × 500.
    e->resize(e->minimumSize());
    QApplication::processEvents();
    EXPECT_LE(e->width(), 800);
    EXPECT_LE(e->height(), 500);
    // These are the widget kinds that count as controls for the overlap and caption checks.
    const auto isControl = [](const QWidget* w) {
        return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
               qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractItemView*>(w);
    };
    for (QTabWidget* tabs : {e->SSTab1, e->Details->SSTab3}) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            SCOPED_TRACE(tabs->tabText(page).toStdString());
            QList<QWidget*> shown;
            // Only controls visible on the current page and with a real size count. The scroll
            // arrows of a tab strip are left out.
            for (QWidget* w : e->findChildren<QWidget*>())
                if (isControl(w) && w->isVisibleTo(e.get()) && !w->size().isEmpty() &&
                    !qobject_cast<QTabBar*>(w->parentWidget())) // a tab strip's own arrows
                    shown << w;
            // Each control's rectangle is mapped into the editor's coordinates, so controls in
            // different parents can be compared.
            const auto within = [&e](QWidget* w) {
                return QRect(w->mapTo(e.get(), QPoint(0, 0)), w->size());
            };
            for (QWidget* w : shown)
                if (const auto* button = qobject_cast<const QPushButton*>(w)) {
                    // The "&" of a mnemonic is not drawn, so it is removed before the caption's
                    // width is measured.
                    const QString caption = button->text().remove(QLatin1Char('&'));
                    EXPECT_GE(button->contentsRect().width(),
                              button->fontMetrics().horizontalAdvance(caption))
                        << test::ControlName(w, e.get()).toStdString() << " cuts \"" << caption.toStdString()
                        << '"';
                }
            for (qsizetype i = 0; i < shown.size(); ++i)
                for (qsizetype j = i + 1; j < shown.size(); ++j) {
                    QWidget* a = shown[i];
                    QWidget* b = shown[j];
                    // A control inside another, such as a combo box's own edit box, overlaps its
                    // parent by design, so such pairs are skipped.
                    if (a->isAncestorOf(b) || b->isAncestorOf(a))
                        continue;
                    EXPECT_FALSE(within(a).intersects(within(b)))
                        << test::ControlName(a, e.get()).toStdString() << " covers "
                        << test::ControlName(b, e.get()).toStdString();
                }
        }
    }
}

namespace {

// The editor, placed past the bottom corner of the screen's free area, opens inside that
// area: as large as it fits, never below its own minimum size, its top-left corner first.
TEST_F(FrmCurtainsAETest, TheEditorOpensInsideTheScreensAvailableArea) {
    auto e = editor(0);
    const QRect area = e->screen()->availableGeometry();
    // Places the editor 100 pixels inside the bottom-right corner of the free area, so that
    // without adjustment most of it would fall outside.
    e->move(area.right() - 100, area.bottom() - 100);
    e->show();
    const QRect frame = e->frameGeometry();
    EXPECT_TRUE(area.contains(frame.topLeft()));
    EXPECT_LE(frame.bottom(), area.bottom());
    // The right edge must lie inside the area, unless the editor is already at its minimum width
    // and cannot shrink further.
    EXPECT_TRUE(frame.right() <= area.right() || e->width() == e->minimumWidth());
    e->hide();
}

} // namespace

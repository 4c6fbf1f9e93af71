// The job-status list and its editor on the main database, opened from the main window.
#include "tests/support/JobsFixture.h"

#include "core/AdminRights.h"
#include "core/data/frmSearch.h"
#include "core/model/DatabaseFiles.h"
#include "core/model/EditorMessages.h"
#include "core/model/modADO.h"
#include "jobs/JobsForms.h"
#include "jobs/frmStatus.h"
#include "jobs/frmStatusAE.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Twips.h"
#include "tests/support/HeldWriteLock.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Fixture for the status list: each test opens the list through the main window's menu and drives
// its verbs. Modal editors and prompts are answered by handlers and answers queued in advance.
// Rows are inserted straight into the database with CN, which bypasses the editor.
class StatusTest : public test::JobsFixture {
protected:
    // The base set-up runs first and start() second, so every test begins with main already
    // available.
    void SetUp() override {
        JobsFixture::SetUp();
        start();
    }

    // The active child after the menu click is taken as the list. A child of another type makes
    // the cast yield null, which fails the expectation.
    frmStatus& open() {
        main->mnuStatusList_Click();
        auto* list = qobject_cast<frmStatus*>(main->ActiveChild());
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // List items are one-based, so i runs from 1 to Count. Each row becomes "name|description",
    // e.g. "Fitted|all done", or "Hung|" when the description is empty.
    static QStringList rows(const frmStatus& list) {
        QStringList out;
        for (int i = 1; i <= list.lvList->ListItems().Count(); ++i) {
            const ui::ListItem* item = list.lvList->ListItems().Item(i);
            out << item->Text() + QLatin1Char('|') + item->SubItems(1);
        }
        return out;
    }
    // Reads the generator's next number for the status table. An empty result makes value(0) an
    // empty string, and toInt turns that into 0.
    static int nextNumber() {
        return column(QStringLiteral("SELECT NextNo FROM TBL_GENERATOR WHERE TableName = 'tbl_IC_Status'"))
            .value(0)
            .toInt();
    }
    // The editor the next verb opens, acted on by `act`.
    static void withEditor(std::function<void(frmStatusAE&)> act) {
        // Handles only the next modal dialog. The reference dynamic_cast throws std::bad_cast if
        // that dialog is not a frmStatusAE. Whatever result the dialog holds after act runs
        // becomes its outcome.
        ui::PushModalHandler([act](QDialog& d) {
            act(dynamic_cast<frmStatusAE&>(d));
            return d.result();
        });
    }
    // Parameters are bound rather than spliced into the SQL, and the generator is not touched. The
    // list shows the new row only after a Refresh or when it is opened afterwards.
    void addStatus(int pk, const QString& name, const QString& description = QString()) {
        CN.Execute(QStringLiteral("INSERT INTO tbl_IC_Status (PK, StatusName, Description) VALUES (?,?,?)"),
                   {pk, name, description});
    }
};

} // namespace

TEST_F(StatusTest, OpensAsAChildWithTheVerbsOfItsMask) {
    ASSERT_FALSE(main->MenuItem(QStringLiteral("mnuInventory"))->isVisible());
    frmStatus& list = open();
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Status List"));
    EXPECT_EQ(list.lblTitle->text(), QStringLiteral("Status List"));
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(list.parentWidget())->isMaximized());
    EXPECT_EQ(list.lvList->ColumnHeaders().Item(1)->Text(), QStringLiteral("StatusName"));
    EXPECT_EQ(list.lvList->ColumnHeaders().Item(1)->Width(), 6288);
    EXPECT_EQ(list.lvList->ColumnHeaders().Item(2)->Width(), 10708);
    EXPECT_EQ(list.lblPageInfo->text(), QStringLiteral("Record 0 - 0 of 0")); // the table starts empty
    QString shown;
    // Builds one letter per toolbar button from 3 to 9. "tttttft" means buttons 3 to 7 and 9 are
    // visible and button 8 is hidden.
    for (int b = 3; b <= 9; ++b)
        shown += main->tbMenu->Button(b)->isVisible() ? QLatin1Char('t') : QLatin1Char('f');
    EXPECT_EQ(shown, QStringLiteral("tttttft"));
    ASSERT_EQ(main->lvWin->topLevelItemCount(), 2); // the shortcut window and this list
    EXPECT_EQ(main->lvWin->topLevelItem(1)->text(0), QStringLiteral("Status List"));

    main->mnuRAC_Click(); // "Close" from the Action menu
    // The window list and active child are checked only after settle(), so the close has finished
    // before they are read.
    settle();
    EXPECT_EQ(main->ActiveChild() ? main->ActiveChild()->objectName() : QString(),
              QStringLiteral("frmShortcuts"));
    EXPECT_EQ(main->lvWin->topLevelItemCount(), 1);
}

// Answers are consumed in order. The first OK dismisses the required-field message. Each of the
// two saves then takes an OK for "saved" and a Yes for "add another".
TEST_F(StatusTest, NewSavesOneAfterAnotherUntilNo) {
    frmStatus& list = open();
    const int first = nextNumber();
    withEditor([&](frmStatusAE& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Create New Entry"));
        EXPECT_FALSE(e.cmdUsrHistory->isEnabled());
        // An empty name is refused with a prompt, and focus returns to the name field.
        e.cmdSave_Click(); // nothing typed
        EXPECT_EQ(lastPrompt(), QStringLiteral("The field 'Status Name' is required.Please check it!"));
        EXPECT_EQ(e.focusWidget(), e.txtEntry[0]);
        // After each Yes the editor clears both fields for the next entry and stays open.
        for (const char* name : {"Measured", "Ordered"}) {
            e.txtEntry[0]->setText(QString::fromLatin1(name));
            e.txtEntry1->setPlainText(QStringLiteral("first line\nsecond line"));
            e.cmdSave_Click();
            EXPECT_TRUE(e.txtEntry[0]->text().isEmpty() && e.txtEntry1->toPlainText().isEmpty());
        }
        EXPECT_TRUE(rows(list).isEmpty()); // refreshed once the editor has closed
        e.cmdCancel_Click();
    });
    // Every answer is queued before CommandPass, because the editor and its prompts run modally
    // inside that call.
    prompts().answerMsg(vb::vbOK);
    for (int i = 0; i < 2; ++i) {
        prompts().answerMsg(vb::vbOK);
        prompts().answerMsg(vb::vbYes);
    }
    list.CommandPass(QStringLiteral("New"));
    EXPECT_EQ(column(QStringLiteral("SELECT PK FROM tbl_IC_Status ORDER BY PK")),
              (QStringList{QString::number(first), QString::number(first + 1)}));
    EXPECT_EQ(nextNumber(), first + 3); // the third number is used up without a row
    // mid(1, 2) skips the required-field message and keeps the first save's two prompts.
    EXPECT_EQ(prompts().messages().mid(1, 2), (QStringList{"New record has been successfully saved.",
                                                           "Do you want to add another new record?"}));
    // The newline typed in the editor is stored as CR LF. The list shows it as a space.
    EXPECT_EQ(column(QStringLiteral("SELECT Description FROM tbl_IC_Status WHERE StatusName = 'Measured'")),
              QStringList{"first line\r\nsecond line"});
    EXPECT_EQ(rows(list), (QStringList{"Measured|first line second line", "Ordered|first line second line"}));
}

TEST_F(StatusTest, EditSavesTheChangeWithItsAuditColumns) {
    frmStatus& list = open();
    list.CommandPass(QStringLiteral("Edit")); // nothing to edit: no editor opens
    addStatus(5, QStringLiteral("Fitted"), QStringLiteral("all done"));
    list.CommandPass(QStringLiteral("Refresh"));
    // The save writes this user key into LastUserFK, hence the 7 in "7/1".
    CurrentUser.PK = 7;
    withEditor([](frmStatusAE& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Edit Entry"));
        EXPECT_EQ(e.txtEntry[0]->text(), QStringLiteral("Fitted"));
        e.txtEntry1->setPlainText(QStringLiteral("all\ndone"));
        e.cmdSave_Click();
    });
    prompts().answerMsg(vb::vbOK);
    // A double-click opens the editor on the listed row, just as Edit does.
    list.lvList_DblClick();
    EXPECT_EQ(lastPrompt(), QStringLiteral("Changes in  record has been successfully saved."));
    EXPECT_EQ(prompts().shown().back().style, vb::vbInformation);
    // Concatenates the user key with 1 or 0 for whether DateModified was written, so "7/1" means
    // user 7 and a date set.
    EXPECT_EQ(
        column(QStringLiteral("SELECT LastUserFK || '/' || (DateModified IS NOT NULL) FROM tbl_IC_Status")),
        QStringList{"7/1"});
    EXPECT_EQ(rows(list), QStringList{"Fitted|all done"});
}

TEST_F(StatusTest, ASaveThatMeetsAnotherUsersChangeIsRefused) {
    addStatus(5, QStringLiteral("Fitted"));
    frmStatus& list = open();
    withEditor([](frmStatusAE& e) {
        // This runs after the editor has read the row, so the save finds it changed underneath.
        // The list then shows the other value, not "Mine".
        CN.Execute(QStringLiteral("UPDATE tbl_IC_Status SET StatusName = 'Hung' WHERE PK = 5"));
        e.txtEntry[0]->setText(QStringLiteral("Mine"));
        e.cmdSave_Click();
    });
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Edit"));
    EXPECT_EQ(lastPrompt(),
              QStringLiteral("This record cannot be saved, some values may have been changed and "
                             "saved\nby another user since it was last read. Please re-load to read "
                             "the new information.\nMake a note of the records ID"));
    EXPECT_EQ(rows(list), QStringList{"Hung|"});
}

// Unlike a conflict, any other failure keeps the editor open with what was typed.
TEST_F(StatusTest, AFailedSaveThatIsNoConflictIsLoggedAndKeepsTheEditorOpen) {
    addStatus(5, QStringLiteral("Fitted"));
    frmStatus& list = open();
    // The trigger aborts every update, so the first save fails with an ordinary error rather than
    // a conflict.
    CN.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tbl_IC_Status "
                              "BEGIN SELECT RAISE(ABORT, 'disk says no'); END"));
    withEditor([](frmStatusAE& e) {
        int closed = 0;
        // Counts finished signals to tell whether the editor closed. The connection is dropped at
        // the end because it captures the local counter by reference.
        const auto counting = QObject::connect(&e, &QDialog::finished, &e, [&closed] { ++closed; });
        e.txtEntry[0]->setText(QStringLiteral("Mine"));
        e.cmdSave_Click();
        EXPECT_EQ(closed, 0);
        EXPECT_EQ(e.txtEntry[0]->text(), QStringLiteral("Mine"));
        // With the trigger gone, the second save succeeds and closes the editor exactly once.
        CN.Execute(QStringLiteral("DROP TRIGGER refuse"));
        e.cmdSave_Click();
        EXPECT_EQ(closed, 1);
        QObject::disconnect(counting);
    });
    // The first OK dismisses the error report and the second dismisses the success message.
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Edit"));
    const QStringList messages = prompts().messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(
        messages[0].startsWith(QStringLiteral("Error From: frmStatusAE\r\nOccur In: cmdSave_Click\r\n")));
    // end()[-2] is the second-to-last prompt shown, which is the error report.
    EXPECT_EQ(prompts().shown().end()[-2].title, QStringLiteral("Application Error"));
    EXPECT_EQ(messages[1], QStringLiteral("Changes in  record has been successfully saved."));
    EXPECT_EQ(rows(list), QStringList{"Mine|"});
}

TEST_F(StatusTest, NewOpensNoEditorWhileTheDatabaseIsBusy) {
    frmStatus& list = open();
    const int next = nextNumber();
    {
        // The lock is held only inside this block. New must report the database as busy instead of
        // opening the editor.
        const test::HeldWriteLock lock(DbPath);
        prompts().answerMsg(vb::vbOK);
        list.CommandPass(QStringLiteral("New")); // the strict modal runner fails the test if it opens
        EXPECT_EQ(prompts().messages(), QStringList{msg::kDatabaseBusy});
    }
    // Once the lock is released the generator is unchanged, so the refused New consumed no number.
    EXPECT_EQ(nextNumber(), next);
}

TEST_F(StatusTest, DeleteNeedsNoAdministrator) {
    frmStatus& list = open();
    // Deleting from an empty list only says there is nothing to delete.
    prompts().answerMsg(vb::vbOK);
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(lastPrompt(), QStringLiteral("No record to delete."));

    addStatus(1, QStringLiteral("alpha"));
    addStatus(2, QStringLiteral("Beta"));
    addStatus(3, QStringLiteral("ALPHA"));
    list.CommandPass(QStringLiteral("Refresh"));
    EXPECT_EQ(rows(list), (QStringList{"alpha|", "ALPHA|", "Beta|"})); // by name, whatever the case
    // Even at the operator level, the delete below goes ahead.
    SetUserLevel(QStringLiteral("Operator"));
    // In the sorted list, item 3 is "Beta".
    list.lvList->SetSelectedItem(list.lvList->ListItems().Item(3));
    // Yes confirms the delete and OK dismisses the success message.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    // The main window's message line counts the customers: one added before each delete shows
    // there only once the line is written again.
    const auto messageLineShows = [](int customers) {
        QString page;
        // Reads the advisory temp file the message line is written to. It reports whether that
        // file contains the given customer total.
        rt::ReadTextFile(QDir(rt::PrivateTempPath()).filePath(QStringLiteral("TolviAdvisory.tmp")), page);
        return page.contains(QStringLiteral("Total customers = %1").arg(customers));
    };
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (1, 'C00001', 'Ann')"));
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(lastPrompt(), QStringLiteral("Record has been successfully deleted."));
    EXPECT_EQ(rows(list), (QStringList{"alpha|", "ALPHA|"}));
    EXPECT_FALSE(messageLineShows(1)); // a status is not counted there

    // Removed by another user meanwhile: said so, the list is read again and, as on
    // every list, the main window's message line.
    CN.Execute(QStringLiteral("DELETE FROM tbl_IC_Status WHERE PK = 1"));
    // Item 1 is still "alpha", which the list shows even though its row was just deleted directly.
    list.lvList->SetSelectedItem(list.lvList->ListItems().Item(1));
    prompts().answerMsg(vb::vbOK);
    // The second customer makes the total 2, which appears only because this path writes the
    // message line again.
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (2, 'C00002', 'Bo')"));
    list.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(lastPrompt(), QStringLiteral("This record has been removed by other user.Click 'OK' button to "
                                           "refresh the records."));
    EXPECT_EQ(rows(list), QStringList{"ALPHA|"});
    EXPECT_TRUE(messageLineShows(2));
}

TEST_F(StatusTest, SearchRefreshAndPrint) {
    addStatus(1, QStringLiteral("O'Brien's"));
    addStatus(2, QStringLiteral("Measured"));
    frmStatus& list = open();
    ui::PushModalHandler([](QDialog& d) {
        auto& search = dynamic_cast<frmSearch&>(d);
        // The filter starts with an apostrophe. Only "O'Brien's" matching shows the quote is
        // matched as ordinary text.
        search.txtFilter[0]->setText(QStringLiteral("'Brien"));
        search.cmdOk_Click();
        return search.result();
    });
    main->mnuRAS_Click(); // "Search" from the Action menu
    EXPECT_EQ(rows(list), QStringList{"O'Brien's|"});
    main->mnuRAP_Click(); // "Print": nothing
    // Refresh reloads every row and drops the search filter, so both statuses return.
    main->mnuRARR_Click();
    EXPECT_EQ(rows(list).size(), 2);
}

TEST_F(StatusTest, EditorRulesAndModificationHistory) {
    CN.Execute(
        QStringLiteral("INSERT INTO tbl_SM_Users (PK, UserID, CompleteName) VALUES (7, 'ann', 'Ann Smith')"));
    CN.Execute(QStringLiteral("INSERT INTO tbl_IC_Status (PK, StatusName, DateAdded, AddedByFK) VALUES "
                              "(5, 'Fitted', #03/01/2009 14:05#, 7)"));
    // The editor is built and loaded directly, without a modal handler. State 1 with PK 5 makes
    // Form_Load read the inserted row.
    frmStatusAE editor;
    editor.State = 1;
    editor.PK = 5;
    editor.Form_Load();
    prompts().answerMsg(vb::vbOK);
    // AddedByFK 7 resolves to the user's complete name. The modified fields stay blank because no
    // modification was recorded.
    editor.cmdUsrHistory_Click();
    EXPECT_EQ(lastPrompt(), QStringLiteral("Date Added: 01-Mar-2009 02:05 PM\r\nAdded By: Ann Smith\r\n\r\n"
                                           "Last Modified: \r\nModified By: "));
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Modification History"));

    // Focus on the description takes the default from Save, so Enter adds a line there. Losing
    // focus gives the default back.
    editor.txtEntry_GotFocus(1);
    EXPECT_FALSE(editor.cmdSave->isDefault()); // Enter makes a new line in the description
    editor.txtEntry_LostFocus(1);
    EXPECT_TRUE(editor.cmdSave->isDefault());
    EXPECT_EQ(editor.txtEntry[0]->maxLength(), 100);
    // 200 + 1 + 100 = 301 characters are offered. The text stops at 254, whose single newline
    // becomes CR LF when stored, giving 255.
    editor.txtEntry1->setPlainText(QString(200, QLatin1Char('a')) + QStringLiteral("\n") + QString(100, 'b'));
    EXPECT_EQ(editor.txtEntry1->toPlainText().size(), 254); // 255 as stored, with CR LF
}

// The post-code book and the bank list: picking into a caller's boxes, adding, editing
// and deleting (by the row's own key, whatever the list's sort), and their messages.
#include "tests/sales/SalesFixture.h"

#include "jobs/frmCustomerAE.h"
#include "sales/frmSelectBank.h"
#include "sales/frmSelectBankAdd.h"
#include "sales/frmSelectZipCode.h"
#include "sales/frmSelectZipCodeAdd.h"
#include "sales/model/ReferenceLists.h"

#include "tests/support/Keyboard.h"
#include "tests/support/WhileAsked.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A window with boxes for the pickers to fill.
class ReferenceListsTest : public test::SalesFixture {
protected:
    // Adds through the post-code book's own Add rather than raw SQL; town, area and code come back
    // from codes() as Address1, Address2 and PostCode.
    static void addCode(const QString& town, const QString& area, const QString& code) {
        PostCodeBook::Add({town, area, code});
    }
    // Inserts with an explicit key so a test can make key order differ from name order (Zeta key
    // 1, Alpha key 2 below).
    static void addBank(int pk, const QString& name, const QString& address) {
        CN.Execute("INSERT INTO tbl_SM_BankList (PK, BankName, Address) VALUES (?,?,?)", {pk, name, address});
    }
    // Ordered by PostCode so the result depends on neither insert order nor the list's sort; an
    // empty Address2 reads as "a||c".
    static QStringList codes() {
        return column(
            "SELECT Address1 || '|' || Address2 || '|' || PostCode FROM tbl_SM_ZipCodeList ORDER BY "
            "PostCode");
    }
};

} // namespace

TEST(BankAddressTest, JoinsTheFilledPartsWithCommasOnly) {
    // Each row holds the four address parts, then the expected line; the last row pins that an
    // empty first part still leads, giving ",County".
    const std::array<const char*, 5> cases[] = {
        {"1 High St", "Town", "", "PC1", "1 High St,Town,PC1"},
        {"1 High St", "Town", "County", "PC1", "1 High St,Town,County,PC1"},
        {"1 High St", "", "", "", "1 High St"},
        {"", "", "County", "", ",County"},
    };
    // Streaming the expected text names the failing case in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(BankAddress(c[0], c[1], c[2], c[3]), QString::fromLatin1(c[4])) << c[4];
}

TEST_F(ReferenceListsTest, ThePickerHandsBackTheEntrySelectedAndNothingOnCancel) {
    addCode("Leeds", "Yorks", "LS1 1AA");
    addCode("York", "", "YO1 7HH");
    // Filled only when the picker is accepted; read counts how often the reader ran.
    std::optional<PostCodeEntry> picked;
    int read = 0;
    // Passed to ShowModalForm, which hands it the picker before it runs, so the reader is attached
    // through IPostCodePicker alone.
    const auto prepare = [&](QWidget& picker) {
        // As an editor in another library opens it by name and reads what it picked.
        ReadWhenAccepted<IPostCodePicker>(picker, [&](const IPostCodePicker& p) {
            picked = p.PickedPostCode();
            ++read;
        });
    };
    // The handler queued here is taken by the next modal: row 2 is selected and then Cancel is
    // clicked, so the dialog ends Rejected and the reader never runs.
    withModal<frmSelectZipCode>([](frmSelectZipCode& picker) {
        picker.Form_Load();
        EXPECT_TRUE(picker.cmdSelect->isVisibleTo(&picker));
        EXPECT_EQ(rowTexts(*picker.lvList), (QStringList{"1|Leeds|Yorks|LS1 1AA", "2|York||YO1 7HH"}));
        select(*picker.lvList, 2);
        picker.cmdCancel_Click();
    });
    EXPECT_EQ(main->ShowModalForm("frmSelectZipCode", prepare), QDialog::Rejected);
    EXPECT_EQ(read, 0);

    // A double-click on row 2 accepts, and York's entry comes back with its empty area, "York||YO1
    // 7HH".
    withModal<frmSelectZipCode>([](frmSelectZipCode& picker) {
        picker.Form_Load();
        select(*picker.lvList, 2);
        picker.lvList_DblClick();
    });
    EXPECT_EQ(main->ShowModalForm("frmSelectZipCode", prepare), QDialog::Accepted);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->address1 + "|" + picked->address2 + "|" + picked->postCode, "York||YO1 7HH");
}

TEST_F(ReferenceListsTest, TheCustomerEditorsBrowseFillsItsAddressBoxes) {
    addCode("Leeds", "Yorks", "LS1 1AA");
    frmCustomerAE editor;
    editor.Form_Load();
    // Select is clicked without choosing a row; with one entry in the book, Leeds is what the
    // editor's boxes receive.
    withModal<frmSelectZipCode>([](frmSelectZipCode& picker) {
        picker.Form_Load();
        picker.cmdSelect_Click();
    });
    // Browse opens the picker modally, which consumes the handler pushed above; boxes 4, 5 and 7
    // take town, area and code.
    editor.cmdBrowse_Click();
    EXPECT_EQ(editor.txtEntry[4]->text() + "|" + editor.txtEntry[5]->text() + "|" +
                  editor.txtEntry[7]->text(),
              "Leeds|Yorks|LS1 1AA");
}

TEST_F(ReferenceListsTest, AManagedListHidesSelectAndIgnoresADoubleClickAndSaysWhenItIsEmpty) {
    for (const char* name : {"frmSelectZipCode", "frmSelectBank"}) {
        // The same handler shape runs for both lists; each is opened through OpenToManage, so
        // Select and Cancel are hidden.
        withModal<ReferenceListDialog>([&](ReferenceListDialog& list) {
            list.Form_Load();
            EXPECT_FALSE(list.cmdSelect->isVisibleTo(&list));
            EXPECT_FALSE(list.cmdCancel->isVisibleTo(&list));
            EXPECT_EQ(list.lblTitle->text(), list.windowTitle());
            list.lvList_DblClick();
            // A double-click in a managed list does not accept the dialog, so its result stays 0.
            EXPECT_EQ(list.result(), 0);
            for (auto verb : {&ReferenceListDialog::cmdFind_Click, &ReferenceListDialog::cmdEdit_Click,
                              &ReferenceListDialog::cmdDelete_Click}) {
                // One OK is queued per verb because each verb on the empty list shows a message:
                // three per list, six in all.
                prompts().answerMsg(vb::vbOK);
                (list.*verb)();
            }
        });
        main->ShowModalForm(QString::fromLatin1(name),
                            [](QWidget& f) { dynamic_cast<IManagedList&>(f).OpenToManage(); });
    }
    const QStringList each = {"No record to search.", "There is no record to edit.", "No record to delete."};
    // Both lists give the same three messages in Find, Edit, Delete order.
    EXPECT_EQ(prompts().messages(), each + each);

    // Opened plainly rather than to manage, the bank list keeps its picker title and reports an
    // empty Select.
    frmSelectBank picker;
    picker.Form_Load();
    EXPECT_EQ(picker.lblTitle->text(), "Select a Bank");
    prompts().answerMsg(vb::vbOK);
    picker.cmdSelect_Click();
    EXPECT_EQ(lastPrompt(), "No record to select.");
}

TEST_F(ReferenceListsTest, APostCodeIsOneEntryWhateverItsCase) {
    frmSelectZipCode list;
    list.OPEN_COMMAND = 1;
    list.Form_Load();
    // The first Save with nothing typed is refused; the entry then saves with only town and code.
    withModal<frmSelectZipCodeAdd>([this](frmSelectZipCodeAdd& add) {
        EXPECT_EQ(add.windowTitle(), "Add New");
        add.cmdSave_Click();
        EXPECT_EQ(lastPrompt(), "The field is required.Please check it!");
        add.txtEntry[0]->setText("Aberdeen");
        add.txtEntry[2]->setText("ab1 2cd");
        add.cmdSave_Click();
    });
    prompts().answerMsg(vb::vbOK);
    list.cmdNew_Click();
    EXPECT_EQ(codes(), QStringList{"Aberdeen||ab1 2cd"});
    EXPECT_EQ(rowTexts(*list.lvList), QStringList{"1|Aberdeen||ab1 2cd"});

    // "AB1 2CD" differs from the stored "ab1 2cd" only in case and is refused as a duplicate, with
    // the focus back on the code box; Cancel writes nothing.
    withModal<frmSelectZipCodeAdd>([this](frmSelectZipCodeAdd& add) {
        add.txtEntry[0]->setText("Elsewhere");
        add.txtEntry[2]->setText("AB1 2CD");
        add.cmdSave_Click();
        EXPECT_EQ(lastPrompt(), "Zip Code is already exist in the record. Please change it!");
        EXPECT_EQ(add.focusWidget(), add.txtEntry[2]);
        add.cmdCancel_Click();
    });
    prompts().answerMsg(vb::vbOK);
    list.cmdNew_Click();

    // Editing the entry may change its own code's case; the code does not count as a clash with
    // itself.
    withModal<frmSelectZipCodeAdd>([this](frmSelectZipCodeAdd& add) {
        EXPECT_EQ(add.windowTitle(), "Edit Existing");
        EXPECT_EQ(add.txtEntry[2]->text(), "ab1 2cd");
        add.txtEntry[1]->setText("Scotland");
        add.txtEntry[2]->setText("AB1 2CD");
        add.cmdSave_Click();
    });
    // With one entry, Edit opens it and the saved row shows both the new area and the new case.
    list.cmdEdit_Click();
    EXPECT_EQ(codes(), QStringList{"Aberdeen|Scotland|AB1 2CD"});
}

TEST_F(ReferenceListsTest, AnEntryGoneMeanwhileIsReportedAndTheListReloaded) {
    addCode("Leeds", "", "LS1 1AA");
    frmSelectZipCode list;
    list.Form_Load();
    // The row leaves the table behind the list, which still shows it.
    CN.Execute("DELETE FROM tbl_SM_ZipCodeList");
    prompts().answerMsg(vb::vbOK);
    // Edit finds the row gone, shows the titled message and reloads the list to zero rows.
    list.cmdEdit_Click(); // the dialog does not open
    EXPECT_EQ(prompts().shown().back().title, "Unable To Edit");
    EXPECT_EQ(lastPrompt(),
              "This zip code is no longer exist in the record. Click ok to reload the records!");
    EXPECT_EQ(list.lvList->ListItems().Count(), 0);

    addBank(3, "First", "1 Main St");
    frmSelectBank banks;
    banks.Form_Load();
    // The bank row is deleted while its edit dialog is open, so the Save inside finds nothing to
    // update.
    withModal<frmSelectBankAdd>([](frmSelectBankAdd& add) {
        CN.Execute("DELETE FROM tbl_SM_BankList");
        add.cmdSave_Click();
    });
    prompts().answerMsg(vb::vbOK);
    banks.cmdEdit_Click();
    EXPECT_EQ(lastPrompt(), "This bank is no longer exist in the record. Click ok to reload the records!");
    EXPECT_EQ(banks.lvList->ListItems().Count(), 0);
}

TEST_F(ReferenceListsTest, DeleteAfterAHeaderSortRemovesTheSelectedEntry) {
    addCode("Alpha", "", "A1");
    addCode("Bravo", "", "B1");
    addCode("Charlie", "", "C1");
    frmSelectZipCode list;
    list.Form_Load();
    // Two toggles on column 1 leave Address1 descending, Charlie, Bravo, Alpha, so the row order
    // no longer matches the book's.
    list.lvList->ToggleSort(1); // by Address1: Alpha, Bravo, Charlie
    list.lvList->ToggleSort(1); // and backwards
    ASSERT_EQ(list.lvList->ListItems().Item(1)->SubItems(1), "Charlie");
    select(*list.lvList, 3); // "Alpha": third in the list, first in the book
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    // Yes answers the confirm and OK the message after it; Alpha alone goes, because the delete
    // goes by the row's own key, not by its place.
    list.cmdDelete_Click();
    EXPECT_EQ(codes(), (QStringList{"Bravo||B1", "Charlie||C1"}));

    addBank(1, "Zeta", "1 Z St");
    addBank(2, "Alpha", "1 A St");
    frmSelectBank banks;
    banks.Form_Load(); // Alpha, Zeta
    banks.lvList->ToggleSort(1);
    // Descending by name puts Alpha, key 2, in row 2.
    banks.lvList->ToggleSort(1); // Zeta, Alpha
    select(*banks.lvList, 2);
    // No at the confirm leaves both banks.
    prompts().answerMsg(vb::vbNo);
    banks.cmdDelete_Click();
    EXPECT_EQ(column("SELECT COUNT(*) FROM tbl_SM_BankList"), QStringList{"2"});
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    banks.cmdDelete_Click();
    EXPECT_EQ(column("SELECT BankName FROM tbl_SM_BankList"), QStringList{"Zeta"});
    EXPECT_EQ(prompts().shown().back().title, "Confirm");
}

TEST_F(ReferenceListsTest, ABankIsAddedEditedAndPickedWithItsAddressOnOneLine) {
    // The generator's next number is read first, so the key the new bank gets can be checked.
    const int first =
        column("SELECT NextNo FROM TBL_GENERATOR WHERE TableName = 'tbl_SM_BankList'")[0].toInt();
    addCode("Leeds", "Yorks", "LS1 1AA");
    frmSelectBank list;
    list.Form_Load();
    // Save with only a name is refused and the focus moves to the address box; Browse then picks
    // the one post code into town, area and code.
    withModal<frmSelectBankAdd>([this](frmSelectBankAdd& add) {
        add.txtEntry[0]->setText("North Bank");
        add.cmdSave_Click();
        EXPECT_EQ(lastPrompt(), "The field is required.Please check it!");
        EXPECT_EQ(add.focusWidget(), add.txtEntry[1]);
        add.txtEntry[1]->setText("1 High St");
        withModal<frmSelectZipCode>([](frmSelectZipCode& picker) { picker.cmdSelect_Click(); });
        add.cmdBrowse_Click();
        add.cmdSave_Click();
    });
    prompts().answerMsg(vb::vbOK);
    list.cmdNew_Click();
    EXPECT_EQ(
        column(
            "SELECT PK || '|' || BankName || '|' || Address || '|' || Address1 || '|' || Address2 || '|' || "
            "PostCode FROM tbl_SM_BankList"),
        QStringList{QString::number(first) + "|North Bank|1 High St|Leeds|Yorks|LS1 1AA"});

    // Box 3 holds the area; clearing it checks that Picked's one-line address skips the empty
    // part.
    withModal<frmSelectBankAdd>([](frmSelectBankAdd& add) {
        EXPECT_EQ(add.txtEntry[3]->text(), "Yorks");
        add.txtEntry[3]->clear();
        add.cmdSave_Click();
    });
    // With one bank listed, Edit opens it.
    list.cmdEdit_Click();

    // Nothing is picked until Select is clicked.
    EXPECT_FALSE(list.Picked());
    list.cmdSelect_Click();
    ASSERT_TRUE(list.Picked());
    EXPECT_EQ(list.Picked()->name + "|" + list.Picked()->address, "North Bank|1 High St,Leeds,LS1 1AA");
}

namespace {

// A change another copy of the program makes to the list's file meanwhile.
void inOtherCopy(const QStringList& statements) {
    // A second connection on the same file, so the change comes from outside the list's own
    // connection.
    db::Connection other;
    other.Open(DbPath);
    for (const QString& sql : statements)
        other.Execute(sql);
}

// The next modal window, acted on from its own loop with keys (`outer`: the window already up).
void keysIn(std::function<void(QWidget&)> keys, QWidget* outer = nullptr) {
    // Unlike withModal, which only returns the result, this runs d.exec(), so the dialog has its
    // own loop and the keys arrive as at a shown window.
    ui::PushModalHandler([keys, outer](QDialog& d) {
        test::WhenModal(keys, outer);
        return d.exec();
    });
}

void pressKey(QAbstractButton* button) {
    // The focus is set first so Space presses this button, as a keyboard user would.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
}

// The two lists as the main window opens them to manage, each with an entry and what
// another copy does to it while the user has it open.
struct Managed {
    const char* menuItem;
    const char* rows; // the table as "a|b|c" lines
    QStringList seed;
    QStringList otherCopy;
    QStringList kept; // the rows after the other copy's change, which nothing here touches
    // The message expected when the change is found.
    QString gone;
};

const QString kPostCodeGone =
    QStringLiteral("This zip code is no longer exist in the record. Click ok to reload the records!");
const QString kBankGone =
    QStringLiteral("This bank is no longer exist in the record. Click ok to reload the records!");

// For post codes the entry moves to LS9 9ZZ and Harrogate takes LS1 1AA, so a write matched by
// code alone would land on Harrogate; for banks, key 1's post code changes under the open edit.
QList<Managed> managedLists() {
    return {
        {"mnuPostCodes",
         "SELECT Address1 || '|' || Address2 || '|' || PostCode FROM tbl_SM_ZipCodeList ORDER BY PostCode",
         {"INSERT INTO tbl_SM_ZipCodeList (Address1, Address2, PostCode) VALUES ('Leeds', 'West Yorks', "
          "'LS1 1AA')"},
         // The entry moves to another post code, and a new entry takes the old one.
         {"UPDATE tbl_SM_ZipCodeList SET PostCode = 'LS9 9ZZ' WHERE PostCode = 'LS1 1AA'",
          "INSERT INTO tbl_SM_ZipCodeList (Address1, Address2, PostCode) VALUES ('Harrogate', 'North Yorks', "
          "'LS1 1AA')"},
         {"Harrogate|North Yorks|LS1 1AA", "Leeds|West Yorks|LS9 9ZZ"},
         kPostCodeGone},
        {"mnuBankRecords",
         "SELECT BankName || '|' || Address || '|' || IFNULL(PostCode, '') FROM tbl_SM_BankList ORDER BY PK",
         {"INSERT INTO tbl_SM_BankList (PK, BankName, Address, PostCode) VALUES (1, 'Leeds', '1 Park Row', "
          "'LS1 1AA')"},
         {"UPDATE tbl_SM_BankList SET PostCode = 'LS9 9ZZ' WHERE PK = 1"},
         {"Leeds|1 Park Row|LS9 9ZZ"},
         kBankGone},
    };
}

} // namespace

// Another copy changes the entry while its edit dialog is open; Save by Enter writes nothing,
// neither over their change nor into an entry that took the old post code, says the entry is
// no longer there and shows the list again.
TEST_F(ReferenceListsTest, AnEditReachesOnlyItsOwnRowAndOnlyAsItWasRead) {
    for (const Managed& m : managedLists()) {
        SCOPED_TRACE(m.menuItem);
        for (const QString& sql : m.seed)
            CN.Execute(sql);
        // Stays -1 if the list's handler never runs.
        int listed = -1;
        keysIn([&](QWidget& w) {
            auto& list = dynamic_cast<ReferenceListDialog&>(w);
            // The edit dialog's keys are queued with the list as the window already up, then Edit
            // is pressed to open it.
            keysIn(
                [&](QWidget& d) {
                    auto& edit = dynamic_cast<ReferenceEntryDialog&>(d);
                    EXPECT_EQ(edit.txtEntry[0]->text(), "Leeds");
                    // The other copy acts after the dialog has read "Leeds" and before Enter
                    // saves.
                    inOtherCopy(m.otherCopy);
                    edit.txtEntry[0]->setFocus();
                    QTest::keyClick(edit.txtEntry[0], Qt::Key_End);
                    QTest::keyClicks(edit.txtEntry[0], " City");
                    QTest::keyClick(edit.txtEntry[0], Qt::Key_Return);
                },
                &list);
            pressKey(list.cmdEdit);
            // Counted after the edit dialog has closed, so this is the list as reloaded.
            listed = list.lvList->ListItems().Count();
            // Escape closes the list, letting the menu's trigger return.
            QTest::keyClick(&list, Qt::Key_Escape);
        });
        // OK answers the message that the entry is gone.
        prompts().answerMsg(vb::vbOK);
        main->MenuItem(QString::fromLatin1(m.menuItem))->trigger();
        // Only the other copy's change is in the table; " City" reached no row.
        EXPECT_EQ(column(QString::fromLatin1(m.rows)), m.kept);
        EXPECT_EQ(listed, m.kept.size()); // read again
        EXPECT_EQ(prompts().messages(), QStringList{m.gone});
        EXPECT_EQ(prompts().shown().back().title, "Unable To Edit");
        prompts().clear();
    }
}

// The delete asked while another copy changes the entry removes nothing: the entry is said
// to be gone and the list is read again.
TEST_F(ReferenceListsTest, ADeleteRemovesTheRowOnlyAsItWasRead) {
    for (const Managed& m : managedLists()) {
        SCOPED_TRACE(m.menuItem);
        for (const QString& sql : m.seed)
            CN.Execute(sql);
        // The other copy acts while the delete's confirm question is up, between the list's read
        // and the delete.
        test::WhileAsked otherCopy("Are you sure you want to delete", [&] { inOtherCopy(m.otherCopy); });
        keysIn([&](QWidget& w) {
            auto& list = dynamic_cast<ReferenceListDialog&>(w);
            pressKey(list.cmdDelete);
            QTest::keyClick(&list, Qt::Key_Escape);
        });
        // Yes answers the confirm and OK the gone message.
        prompts().answerMsg(vb::vbYes);
        prompts().answerMsg(vb::vbOK);
        main->MenuItem(QString::fromLatin1(m.menuItem))->trigger();
        // The other copy acted exactly once.
        EXPECT_EQ(otherCopy.acted(), 1);
        EXPECT_EQ(column(QString::fromLatin1(m.rows)), m.kept);
        EXPECT_EQ(prompts().messages().last(), m.gone);
        prompts().clear();
    }
}

// The settings every job shares: deposit, check-list captions, marketing sources and the
// curtain wizard's pick lists, each kept in its file of the program folder.
#include "jobs/FrmAdjustDeposit.h"
#include "jobs/FrmCurtainsAE.h"
#include "jobs/FrmMarketingList.h"
#include "jobs/FrmUpdateCheckList.h"
#include "jobs/FrmVeltoraLists.h"
#include "jobs/IJobSettings.h"
#include "jobs/JobDetailsView.h"
#include "platform/files/Ini.h"
#include "platform/runtime/TextFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/JobTest.h"
#include "tests/support/WindowKeys.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The job editor as the dialogs see it.
class EditorDouble : public IJobSettings {
public:
    QString DepositPercent() const override { return percent; }
    void SetDepositPercent(const QString& p) override { percent = p; }
    void SetCheckListCaptions(const QStringList& c) override { captions = c; }
    QString percent = QStringLiteral("50");
    QStringList captions; // empty until handed
};

class JobSettingsTest : public test::JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        start();
        prompts().clear();
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The marketing sources a job opened now offers.
    QStringList sourcesOfANewJob() {
        setNextJobNumber(12);
        FrmCurtainsAE e;
        EXPECT_TRUE(e.Form_Load());
        QStringList offered;
        for (int i = 0; i < e.Details->Combo5->count(); ++i)
            offered << e.Details->Combo5->itemText(i);
        return offered;
    }
};

TEST_F(JobSettingsTest, TheListDialogsLoadTheirFileAndSaveAllTwelveEntries) {
    struct Case {
        const char* file;
        std::function<SettingsListDialog*()> make;
    };
    for (const Case& c : {Case{"checklist.ini", [] { return new FrmUpdateCheckList; }},
                          Case{"marketinglist.ini", [] { return new FrmMarketingList; }}}) {
        SCOPED_TRACE(c.file);
        const QString file = QString::fromLatin1(c.file);
        // The section's spelling does not matter.
        write(file, "[Checklist]\r\nCheckList1=One\r\nCheckList5=Five\r\n");
        std::unique_ptr<SettingsListDialog> d(c.make());
        EXPECT_EQ(d->Text1[0]->text(), "One");
        EXPECT_EQ(d->Text1[4]->text(), "Five");
        EXPECT_EQ(d->Text1[1]->text(), "");

        d->Command1->click();
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_EQ(read(file), "[Checklist]\r\nCheckList1=One\r\nCheckList5=Five\r\n");

        // A cleared box writes an empty entry; the file then holds all twelve keys.
        d->Text1[4]->clear();
        d->Text1[6]->setText("Seven\r\nlines");
        prompts().answerMsg(vb::vbOK);
        d->Command2->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        EXPECT_EQ(prompts().shown().back().prompt, "Update Completed.");
        EXPECT_EQ(prompts().shown().back().style, vb::vbInformation);
        for (int i = 1; i <= 12; ++i)
            EXPECT_EQ(ReadINI("CheckList", QStringLiteral("CheckList%1").arg(i), file), i == 1 ? "One"
                                                                                        : i == 7
                                                                                            ? "Seven  lines"
                                                                                            : "")
                << i;
        QStringList lines;
        ASSERT_TRUE(rt::ReadTextLines(path(file), lines));
        EXPECT_EQ(lines.size(), 13);
        // Saved again unchanged, the file stays the same.
        const QByteArray once = read(file);
        prompts().answerMsg(vb::vbOK);
        d->Command2->click();
        EXPECT_EQ(read(file), once);

        // A missing file is made by the first save, with all twelve keys in order.
        QFile::remove(path(file));
        d.reset(c.make());
        d->Text1[0]->setText("One");
        prompts().answerMsg(vb::vbOK);
        d->Command2->click();
        QStringList expected{"[CheckList]"};
        for (int i = 1; i <= 12; ++i)
            expected << QStringLiteral("CheckList%1=%2").arg(i).arg(i == 1 ? "One" : "");
        ASSERT_TRUE(rt::ReadTextLines(path(file), lines));
        EXPECT_EQ(lines, expected);
        prompts().clear();
    }
}

// A file that cannot be written is named, the dialog stays open and the job keeps what
// it had.
TEST_F(JobSettingsTest, AFailedWriteIsReportedAndChangesNothing) {
    struct Case {
        const char* file;
        std::function<QDialog*(EditorDouble&)> make;
        std::function<void(QDialog&)> save;
    };
    const Case cases[] = {
        {"deposit.ini",
         [](EditorDouble& e) {
             auto* d = new FrmAdjustDeposit;
             d->srcEditor = &e;
             d->Form_Load();
             d->cbDisc->setEditText("35");
             return d;
         },
         [](QDialog& d) { static_cast<FrmAdjustDeposit&>(d).Command2->click(); }},
        {"checklist.ini",
         [](EditorDouble& e) {
             auto* d = new FrmUpdateCheckList;
             d->srcEditor = &e;
             return d;
         },
         [](QDialog& d) { static_cast<SettingsListDialog&>(d).Command2->click(); }},
        {"marketinglist.ini", [](EditorDouble&) { return new FrmMarketingList; },
         [](QDialog& d) { static_cast<SettingsListDialog&>(d).Command2->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A folder where the file should be.
        ASSERT_TRUE(QDir(home()).mkpath(QString::fromLatin1(c.file)));
        EditorDouble editor;
        std::unique_ptr<QDialog> d(c.make(editor));
        prompts().answerMsg(vb::vbOK);
        c.save(*d);
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_TRUE(prompts().shown().back().prompt.contains(path(QString::fromLatin1(c.file))))
            << prompts().shown().back().prompt.toStdString();
        EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_EQ(editor.percent, "50");
        EXPECT_TRUE(editor.captions.isEmpty());
        prompts().clear();
    }
}

// A disk that would hold the first entries of a list but not all of them keeps the old list
// whole: never the new first half beside the old second half.
TEST_F(JobSettingsTest, AListTheDiskCannotHoldWholeKeepsTheOldList) {
    QByteArray old = "[CheckList]\r\n";
    for (int i = 1; i <= 12; ++i)
        old += QStringLiteral("CheckList%1=Old %1\r\n").arg(i).toLatin1();
    write(QStringLiteral("checklist.ini"), old);
    EditorDouble editor;
    FrmUpdateCheckList d;
    d.srcEditor = &editor;
    test::ShowActive(d);
    for (int i = 0; i < 12; ++i) {
        d.Text1[size_t(i)]->setFocus();
        d.Text1[size_t(i)]->selectAll();
        QTest::keyClicks(d.Text1[size_t(i)], QStringLiteral("A longer new entry %1").arg(i + 1));
    }
    prompts().answerMsg(vb::vbOK);
    {
        // Room for one longer entry, not for twelve.
        test::FileSizeLimit full(rlim_t(old.size()) + 20);
        ASSERT_TRUE(full.active());
        QTest::mouseClick(d.Command2, Qt::LeftButton);
    }
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_TRUE(prompts().shown().back().prompt.contains(path(QStringLiteral("checklist.ini"))));
    EXPECT_EQ(prompts().shown().back().style, vb::vbExclamation);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(editor.captions.isEmpty());
    EXPECT_EQ(read(QStringLiteral("checklist.ini")), old);
}

// The default deposit is written as the rate it is, not as it was typed, so every job reads
// the same figure back.
TEST_F(JobSettingsTest, TheDefaultDepositIsWrittenAsTheRateItIs) {
    const struct {
        QString typed;
        QString stored;
    } cases[] = {{"17.5%", "17.5"}, {"  20  ", "20"}, {"12.50", "12.5"}, {"1e1", "10"}, {"35", "35"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EditorDouble editor;
        FrmAdjustDeposit d;
        d.srcEditor = &editor;
        test::ShowActive(d);
        QLineEdit* box = d.cbDisc->lineEdit();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(d.Command2, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList{"Update Completed."});
        EXPECT_EQ(ReadINI("deposit", "cbDisc", "deposit.ini"), c.stored);
        EXPECT_EQ(editor.percent, c.stored);
    }
}

TEST_F(JobSettingsTest, ANewJobOffersTheMarketingSourcesSavedFromTheMenu) {
    ui::PushModalHandler([this](QDialog& d) {
        auto& list = dynamic_cast<FrmMarketingList&>(d);
        list.Text1[0]->setText("Newspaper");
        list.Text1[2]->setText("Web");
        prompts().answerMsg(vb::vbOK);
        list.Command2->click();
        return list.result();
    });
    main->MenuItem("mnuMarketingList")->trigger();
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    EXPECT_EQ(sourcesOfANewJob(), (QStringList{"Newspaper", "Web"}));
}

// Manage Lists' marketing list open in two copies: the other copy saves "Radio" as entry 1
// while this copy's list is open, then this copy saves "Newspaper" as entry 2. The file keeps
// both, and a new job offers both.
TEST_F(JobSettingsTest, TheMarketingListKeepsTheEntryAnotherCopySavedMeanwhile) {
    ui::PushModalHandler([this](QDialog& d) {
        auto& mine = dynamic_cast<FrmMarketingList&>(d);
        {
            FrmMarketingList theirs;
            theirs.Text1[0]->setText("Radio");
            prompts().answerMsg(vb::vbOK);
            theirs.Command2->click();
        }
        mine.Text1[1]->setText("Newspaper");
        prompts().answerMsg(vb::vbOK);
        mine.Command2->click();
        return mine.result();
    });
    main->MenuItem("mnuMarketingList")->trigger();
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
    EXPECT_EQ(ReadINI("CheckList", "CheckList1", "marketinglist.ini"), "Radio");
    EXPECT_EQ(ReadINI("CheckList", "CheckList2", "marketinglist.ini"), "Newspaper");
    EXPECT_EQ(sourcesOfANewJob(), (QStringList{"Radio", "Newspaper"}));
}

class PickListsTest : public JobSettingsTest {
protected:
    static QStringList entries(const FrmVeltoraLists& d) {
        QStringList out;
        for (int i = 0; i < d.lstData->count(); ++i)
            out << d.lstData->item(i)->text();
        return out;
    }
};

TEST_F(PickListsTest, ChoosingAListLoadsItAndEnablesEditing) {
    write("TieBackslist.Dat", "Small\r\nLarge\r\n");
    FrmVeltoraLists d;
    EXPECT_FALSE(d.CMDADD->isEnabled() || d.CMDDELETE->isEnabled() || d.CMDSAVE->isEnabled());
    EXPECT_TRUE(d.Option[0]->isHidden() && d.Option[1]->isHidden()); // suppliers and tags
    d.Option[4]->click();                                            // Option9
    EXPECT_EQ(QDir::fromNativeSeparators(d.txtLog->text()), path("TieBackslist.Dat"));
    EXPECT_EQ(entries(d), (QStringList{"Small", "Large"}));
    EXPECT_TRUE(d.CMDADD->isEnabled() && d.CMDDELETE->isEnabled() && d.CMDSAVE->isEnabled());
    // A list with no file yet is empty, and its first save makes the file.
    d.Option[2]->click(); // Option7
    EXPECT_EQ(entries(d), QStringList());
    EXPECT_TRUE(prompts().shown().empty());
}

// A save writes the changes made here on top of the file as it is now, so a line another copy
// of the program saved since the list was loaded stays, beside the one added here.
TEST_F(PickListsTest, ASaveKeepsTheLineAnotherCopySaved) {
    write("TieBackslist.Dat", "Small\r\n");
    FrmVeltoraLists d;
    d.Option[4]->click();
    prompts().answerInput("Large");
    d.CMDADD->click();
    write("TieBackslist.Dat", "Small\r\nTheirSize\r\n");
    prompts().answerMsg(vb::vbOK); // "List has been saved"
    d.CMDSAVE->click();
    EXPECT_EQ(read("TieBackslist.Dat"), "Small\r\nTheirSize\r\nLarge\r\n");
    EXPECT_EQ(entries(d), (QStringList{"Small", "TheirSize", "Large"}));
    EXPECT_FALSE(d.Changed());
}

TEST_F(PickListsTest, AChangedListMustBeSavedBeforeAnotherLoads) {
    write("TieBackslist.Dat", "Small\r\n");
    FrmVeltoraLists d;
    d.Option[4]->click();
    prompts().answerInput("Extra\nlarge");
    d.CMDADD->click();
    EXPECT_EQ(prompts().shown().back().prompt, "List Entry:");
    EXPECT_EQ(prompts().shown().back().title, "User Input");
    prompts().answerMsg(vb::vbOK);
    d.Option[2]->click();
    EXPECT_EQ(prompts().shown().back().prompt,
              "This list box has change please save before loading the next list.");
    EXPECT_EQ(prompts().shown().back().title, "Veltora Listed");
    EXPECT_EQ(entries(d), (QStringList{"Small", "Extra large"}));

    prompts().answerMsg(vb::vbOK); // "List has been saved"
    d.CMDSAVE->click();
    EXPECT_FALSE(d.Changed());
    EXPECT_EQ(read("TieBackslist.Dat"), "Small\r\nExtra large\r\n");
    d.Option[4]->click();
    EXPECT_EQ(entries(d), (QStringList{"Small", "Extra large"}));

    // An empty answer adds nothing; Delete needs a selection.
    prompts().answerInput("", true);
    d.CMDADD->click();
    d.lstData->clearSelection();
    d.lstData->setCurrentRow(-1);
    d.CMDDELETE->click();
    EXPECT_EQ(entries(d), (QStringList{"Small", "Extra large"}));
    EXPECT_FALSE(d.Changed());
    d.lstData->setCurrentRow(0);
    d.CMDDELETE->click();
    EXPECT_EQ(entries(d), QStringList{"Extra large"});
    // Close discards without asking.
    d.Command1->click();
    EXPECT_EQ(read("TieBackslist.Dat"), "Small\r\nExtra large\r\n");
}

TEST_F(PickListsTest, ThePriceButtonOpensTheCurtainPreferences) {
    QString opened;
    ui::PushModalHandler([&opened](QDialog& d) {
        opened = d.objectName();
        return int(QDialog::Rejected);
    });
    FrmVeltoraLists d;
    d.Command2->click();
    EXPECT_EQ(opened, "FrmPreferences");
}

} // namespace

// The company set-up windows in the running main window, on a real program folder: the
// first start, the business details shown on the advisory page, the backup from the menu
// and the preferences' converter.
#include "core/FrmPreferences.h"
#include "core/FrmSReg.h"
#include "core/frmBackupDba.h"
#include "core/frmBusinessInfo.h"
#include "core/model/modADO.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/MainFixture.h"
#include "tests/support/ProgramDatabases.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Fixture that starts the real main window on a copied program folder and checks the company
// windows it opens along the way.
class CompanySetupTest : public test::MainFixture {
protected:
    // Destroys the main window first, then closes the shared connection CN, then runs the base
    // fixture's teardown.
    void TearDown() override {
        main.reset();
        CloseMainConnection();
        MainFixture::TearDown();
    }

    // Starts the program as it starts for real: the shipped files, every database, the real
    // company chooser left with "Continue".
    void startForReal(bool firstRun) {
        // Shipped files and every database are put in place before Main is built. Leaving out the
        // marker makes the start a first run, which raises one more message box (answered OK
        // below) and leaves the business details window open.
        seedResources();
        ASSERT_NO_FATAL_FAILURE(test::CopyProgramDatabases());
        if (!firstRun)
            writeMarker();
        // The splash is closed and the chooser handled in the order they appear during Form_Load.
        // The handler queue is filled before Form_Load runs, because Form_Load is what opens them.
        main = std::make_unique<Main>(DefaultMainData());
        closeModal(QStringLiteral("frmSplash"));
        // While the chooser is open, CN must already be open on the chooser's own Dat\Freg.mdb.
        // Pressing Continue and returning the dialog's result lets Form_Load carry on as if a user
        // had done it.
        ui::PushModalHandler([](QDialog& d) {
            auto* chooser = dynamic_cast<FrmSReg*>(&d);
            EXPECT_NE(chooser, nullptr);
            EXPECT_EQ(CN.State(), db::adStateOpen);
            EXPECT_TRUE(DbPath.endsWith(QStringLiteral("\\Dat\\Freg.mdb")));
            if (chooser)
                chooser->CmdContinue->click();
            return d.result();
        });
        // Answers the single input prompt that the start raises.
        prompts().answerInput(QStringLiteral("Jo Bloggs"));
        if (firstRun)
            prompts().answerMsg(vb::vbOK);
        // Form_Load uses the queued handlers and answers. Afterwards CN must have moved on to the
        // company database under JobsData\MainData below the program folder.
        main->Form_Load();
        ASSERT_EQ(CN.State(), db::adStateOpen);
        ASSERT_EQ(DbPath, rt::AppPath() + QStringLiteral("\\JobsData\\MainData\\Db.mdb"));
    }

    // Reads the advisory page that the program writes to the private temp folder, so a test can
    // check what it shows.
    static QString advisoryPage() {
        QString page;
        rt::ReadTextFile(QDir(rt::PrivateTempPath()).filePath(QStringLiteral("TolviAdvisory.tmp")), page);
        return page;
    }
};

} // namespace

// On a first start the business details window stays open, with Command2 off until details have
// been saved.
TEST_F(CompanySetupTest, TheFirstStartAsksForTheDetailsAndTheAdvisoryPageShowsThem) {
    ASSERT_NO_FATAL_FAILURE(startForReal(true));
    auto* details = qobject_cast<frmBusinessInfo*>(ui::FindForm(QStringLiteral("frmBusinessInfo")));
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    EXPECT_FALSE(details->Command2->isEnabled());

    // Gives each of these boxes some text so that pressing OK checks only the company name and
    // Text11.
    for (QLineEdit* box :
         {details->Text2, details->Text3, details->Text4, details->Text5, details->Text6, details->Text12})
        box->setText(QStringLiteral("x"));
    details->Text1->setText(QStringLiteral("Tarn & Drapes"));
    details->Text11->setText(QStringLiteral("20.0"));
    // One OK is queued for the message that Command1 shows when it saves.
    prompts().answerMsg(vb::vbOK);
    details->Command1->click();
    settle();

    EXPECT_EQ(ui::FindForm(QStringLiteral("frmBusinessInfo")), nullptr);
    EXPECT_EQ(BusinessInfo.CompanyName, QStringLiteral("Tarn & Drapes"));
    EXPECT_EQ(main->TxtCompany->text(), QStringLiteral("Tarn & Drapes"));
    // The page is HTML, so the ampersand in the name appears as &amp;.
    EXPECT_TRUE(advisoryPage().contains(QStringLiteral("Tarn &amp; Drapes")));

    // Shown again from the menu, with what was saved.
    closeModal(QStringLiteral("frmBusinessInfo"), [](QDialog& d) {
        // When opened again from the menu, the window reads back the saved name, and Command2 is
        // now enabled.
        auto& again = dynamic_cast<frmBusinessInfo&>(d);
        EXPECT_EQ(again.Text1->text(), QStringLiteral("Tarn & Drapes"));
        EXPECT_TRUE(again.Command2->isEnabled());
    });
    main->MenuItem(QStringLiteral("mnuBusinessInfo"))->trigger();
}

// Changing the row directly and then starting again shows that TxtCompany is read from the
// database at each start.
TEST_F(CompanySetupTest, TheNextStartLoadsTheDetailsForTheAdvisoryPage) {
    ASSERT_NO_FATAL_FAILURE(startForReal(false));
    CN.Execute(QStringLiteral("UPDATE TBL_BUSINESS_INFO SET CompanyName = 'Tarn Drapes'"));
    main.reset();
    ASSERT_NO_FATAL_FAILURE(startForReal(false));
    EXPECT_EQ(main->TxtCompany->text(), QStringLiteral("Tarn Drapes"));
}

// While the backup window is modal, work in the main window must be disabled. Closing the backup
// window must enable it again.
TEST_F(CompanySetupTest, BackupFromTheMenuKeepsTheMainWindowDisabledWhileOpen) {
    ASSERT_NO_FATAL_FAILURE(startForReal(false));
    EXPECT_TRUE(main->IsWorkEnabled());
    // Inside the modal: checks the disabled state, answers the completion message with OK, runs
    // the backup with Command1, then closes as Rejected.
    ui::PushModalHandler([this](QDialog& d) {
        EXPECT_FALSE(main->IsWorkEnabled());
        // The backup window itself stays usable.
        EXPECT_TRUE(d.isEnabled());
        prompts().answerMsg(vb::vbOK);
        dynamic_cast<frmBackupDba&>(d).Command1->click();
        return int(QDialog::Rejected);
    });
    main->MenuItem(QStringLiteral("mnuBackupData"))->trigger();
    EXPECT_TRUE(main->IsWorkEnabled());
    EXPECT_EQ(prompts().messages().last(), QStringLiteral("BACKUP COMPLETED!"));

    // The copy goes to a folder named after today's date in year.month.day form, below Backup in
    // the program folder.
    const QString copy = QDir(home()).filePath(QStringLiteral("Backup/Veltora-Backup - ") +
                                               QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")) +
                                               QStringLiteral("/Db.mdb"));
    // The copy must open as a database and hold exactly one business details row.
    db::Connection opened;
    ASSERT_NO_THROW(opened.Open(copy));
    db::Recordset rs;
    ASSERT_NO_THROW(rs.Open(QStringLiteral("SELECT COUNT(*) FROM TBL_BUSINESS_INFO"), opened));
    EXPECT_EQ(rs.Fields(0).Value().ToLong(), 1);
}

// Command2 in the preferences opens the converter. That converter is closed by the second queued
// modal.
TEST_F(CompanySetupTest, ThePreferencesOpenTheConverter) {
    ASSERT_NO_FATAL_FAILURE(startForReal(false));
    // The shipped file holds the curtain wizard's design defaults: labour 0.00, tape 0.50,
    // fullness 2 and a hem of 9 inches.
    ui::PushModalHandler([](QDialog& d) {
        auto& preferences = dynamic_cast<FrmPreferences&>(d);
        EXPECT_EQ(QStringList({preferences.Text1[1]->text(), preferences.Text1[4]->text(),
                               preferences.Text1[5]->text(), preferences.Text1[6]->text()}),
                  QStringList({"0.00", "0.50", "2", "9"}));
        preferences.Command2->click();
        return int(QDialog::Rejected);
    });
    closeModal(QStringLiteral("FrmConvert"));
    main->ShowModalForm(QStringLiteral("FrmPreferences"));
    // No handler left over shows that both the preferences and the converter were opened.
    EXPECT_EQ(ui::PendingModalHandlers(), 0);
}

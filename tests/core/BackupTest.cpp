// The database backup: the dated copy of the open main database and the backup window.
#include "core/BackupRestoreFunc.h"
#include "core/VeltoraBackUp.h"
#include "core/frmBackupDba.h"
#include "tests/support/MainDatabaseTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// Fixture on the main-database test base; its helpers put a company name into the open database
// and read it back out of a copied file, so a test can tell which run produced a given copy.
class BackupTest : public test::MainDatabaseTest {
protected:
    // Opens its own connection on the given file rather than using CN, so what is read is the
    // copy's contents and not the live database.
    static QString companyIn(const QString& file) {
        db::Connection c;
        c.Open(file);
        return column(QStringLiteral("SELECT CompanyName FROM TBL_BUSINESS_INFO"), c).value(0);
    }
    // Has no WHERE clause, so every row of TBL_BUSINESS_INFO in the open database gets the name.
    static void setCompany(const QString& name) {
        CN.Execute(QStringLiteral("UPDATE TBL_BUSINESS_INFO SET CompanyName = ?"), {name});
    }
    // Path a backup made today lands at under home()/Backup: the day folder from BackupFolderName
    // for the current date, then Db.mdb.
    QString todaysCopy() const {
        return QDir(home()).filePath(QStringLiteral("Backup/") + BackupFolderName(QDate::currentDate()) +
                                     QStringLiteral("/Db.mdb"));
    }
};

// Message the backup window shows only after a successful copy.
const QString kCompleted = QStringLiteral("BACKUP COMPLETED!");

} // namespace

// Copies go into one folder per day, named from the day as year.month.day, so the folder name, not
// the clock time, decides whether a copy is replaced.
TEST_F(BackupTest, ACopyGoesIntoTheDayFolderAndReplacesAnEarlierOneOfTheSameDay) {
    const QDate day(2026, 3, 14);
    const QString destination = QDir(home()).filePath(QStringLiteral("Backup"));
    const QString expected = destination + QStringLiteral("/Veltora-Backup - 2026.03.14/Db.mdb");
    // Each copy carries a different company name, which shows whether the second copy really
    // replaced the first.
    setCompany(QStringLiteral("First"));
    // The Backup folder is not there yet: it is made.
    BackupResult result = BackupCopy(mainFile(), destination, day);
    ASSERT_TRUE(result.ok) << result.error.description.toStdString();
    EXPECT_EQ(result.file, expected);
    EXPECT_EQ(companyIn(expected), QStringLiteral("First"));

    // Second copy on the same day: the file now holds "Second", and the Backup folder still has
    // exactly one day folder.
    setCompany(QStringLiteral("Second"));
    result = BackupCopy(mainFile(), destination, day);
    ASSERT_TRUE(result.ok) << result.error.description.toStdString();
    EXPECT_EQ(companyIn(expected), QStringLiteral("Second"));
    EXPECT_EQ(QDir(destination).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"Veltora-Backup - 2026.03.14"});

    // After midnight, the next day's folder.
    result = BackupCopy(mainFile(), destination, day.addDays(1));
    // Only the returned path is checked here; the day after gives a new folder beside the first.
    EXPECT_EQ(result.file, destination + QStringLiteral("/Veltora-Backup - 2026.03.15/Db.mdb"));
}

TEST_F(BackupTest, MakeBackupReportsCompletionOnlyAfterACopyThatWorked) {
    setCompany(QStringLiteral("Tarn Drapes"));
    frmBackupDba w;
    // Before any click the window names home()/Backup as the default target, and the status label
    // is empty.
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Default Location: ") + home() + QStringLiteral("/Backup"));
    EXPECT_EQ(w.lblStatus->text(), QString());
    // Queued answer for the message box the click will raise; prompts() records each message with
    // its text, title and style.
    prompts().answerMsg(vb::vbOK);
    w.Command1->click();
    EXPECT_EQ(prompts().messages(), QStringList{kCompleted});
    EXPECT_EQ(prompts().shown()[0].style, vb::vbOKOnly);
    EXPECT_EQ(w.lblStatus->text(), QStringLiteral("Backup Complete"));
    EXPECT_EQ(companyIn(todaysCopy()), QStringLiteral("Tarn Drapes"));

    // A file where the Backup folder should be: the copy cannot be made, and says so.
    frmBackupDba again;
    // The earlier Backup folder is moved aside and a plain file takes its name, so creating the
    // Backup folder has to fail.
    ASSERT_TRUE(QDir(home()).rename(QStringLiteral("Backup"), QStringLiteral("Old")));
    QFile blocker(QDir(home()).filePath(QStringLiteral("Backup")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Clears the earlier run's records so index 0 is the failure message.
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    again.Command1->click();
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages()[0].startsWith(QStringLiteral("The backup could not be made:\n")));
    EXPECT_EQ(prompts().shown()[0].style, vb::vbCritical);
    // On failure the status label must not claim completion.
    EXPECT_NE(again.lblStatus->text(), QStringLiteral("Backup Complete"));
}

// At first the default mode's buttons show, and "Browse backup Destination Folder" stands
// where "Browse Backup Main Folder" does; choosing a mode then shows only its own.
TEST_F(BackupTest, TheDestinationBrowserShowsAtFirstInTheMainBrowsersPlace) {
    frmBackupDba w;
    // isVisible needs the window shown; later tests check isVisibleTo on unshown windows instead.
    w.show();
    for (QWidget* shown : std::initializer_list<QWidget*>{w.Command1, w.Command3, w.Command4})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    EXPECT_FALSE(w.cmdBackup->isVisible());
    // The destination browser sits exactly where the main-folder browser sits, sharing its
    // geometry.
    EXPECT_EQ(w.Command4->geometry(), w.Command3->geometry());
    w.Option1_Click();
    EXPECT_FALSE(w.Command4->isVisible());
    EXPECT_TRUE(w.Command3->isVisible());
}

TEST_F(BackupTest, ManualModeNeedsADestinationAndThePickerFillsIt) {
    frmBackupDba w;
    w.Option2_Click();
    // isVisibleTo(&w) checks the visibility the window would give once shown, without showing it.
    EXPECT_TRUE(w.cmdBackup->isVisibleTo(&w));
    EXPECT_FALSE(w.Command1->isVisibleTo(&w));

    prompts().answerMsg(vb::vbOK);
    // With an empty destination the copy is refused with a critical message, and the status stays
    // empty.
    w.cmdBackup->click();
    EXPECT_EQ(
        prompts().messages(),
        QStringList{QStringLiteral("YOU MUST SELECT A LOCATION WHERE THE DATABASE BACKUP WILL BE CREATED!")});
    EXPECT_EQ(prompts().shown()[0].style, vb::vbCritical);
    EXPECT_EQ(w.lblStatus->text(), QString());

    // A cancelled picker leaves the box as it was; a chosen folder goes into it.
    w.txtDestination->setText(QStringLiteral("kept"));
    // An empty file answer stands for a cancelled picker.
    prompts().answerFile(QString());
    w.cmdDestination->click();
    EXPECT_EQ(w.txtDestination->text(), QStringLiteral("kept"));
    const QString chosen = QDir(home()).filePath(QStringLiteral("usb"));
    prompts().answerFile(chosen);
    w.cmdDestination->click();
    EXPECT_EQ(w.txtDestination->text(), chosen);
    // The last recorded prompt is the picker, which has its own title.
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Select backup path"));

    prompts().answerMsg(vb::vbOK);
    w.cmdBackup->click();
    EXPECT_EQ(prompts().messages().last(), kCompleted);
    // The test never makes the usb folder, so the copy itself creates the chosen folder and the
    // day folder inside it.
    EXPECT_TRUE(QFileInfo(chosen + QStringLiteral("/") + BackupFolderName(QDate::currentDate()) +
                          QStringLiteral("/Db.mdb"))
                    .isFile());

    // Going back to the default mode swaps the buttons back.
    w.Option1_Click();
    EXPECT_TRUE(w.Command1->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdBackup->isVisibleTo(&w));
}

TEST_F(BackupTest, TheQuickBackupAsksBeforeReplacingAndRecoveryEndsTheProgram) {
    const QString data = QDir(home()).filePath(QStringLiteral("Admin1.dat"));
    const QString copy = QDir(home()).filePath(QStringLiteral("Backupdata/Admin1.dat"));
    // ASSERT_TRUE inside the lambda only returns from the lambda on failure; the test goes on.
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // An unreadable or missing file reads as an empty array, so a missing copy fails the
    // comparisons rather than throwing.
    const auto read = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    write(data, "v1");
    VeltoraBackUp w;
    // No copy yet: made without a question, and the message says the missing copy was mended.
    prompts().answerMsg(vb::vbOK);
    w.cmdBackup->click();
    EXPECT_EQ(read(copy), QByteArray("v1"));
    EXPECT_EQ(prompts().messages(), QStringList{QStringLiteral("There was an error but has been fixed!")});
    EXPECT_EQ(prompts().shown().back().title, QStringLiteral("Veltora Backup"));
    // Masking with 0xF0 keeps only the icon part of the style, so the buttons chosen don't matter.
    EXPECT_EQ(prompts().shown().back().style & 0xF0, int(vb::vbInformation));

    // A later copy asks first and says it is done.
    write(data, "v1b");
    prompts().clear();
    // Two answers in order: Yes to the replace question, then OK on the completion message.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    w.cmdBackup->click();
    EXPECT_EQ(read(copy), QByteArray("v1b"));
    EXPECT_EQ(prompts().messages().last(), QStringLiteral("Data Backup Completed!"));
    // Both files are reset to v1 so the next step can show that a declined replace leaves the copy
    // alone.
    write(data, "v1");
    write(copy, "v1");

    write(data, "v2");
    prompts().clear();
    prompts().answerMsg(vb::vbNo);
    w.cmdBackup->click();
    // The question names the existing copy's full path right after the fixed text.
    EXPECT_TRUE(
        prompts().messages()[0].startsWith(QStringLiteral("Confirm, Replace the existing File \r\n") + copy));
    EXPECT_EQ(read(copy), QByteArray("v1"));

    // Recovery: asked, copied back, and the program ends.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    // The handler itself, as ProgramEnded must not unwind through Qt's signal emission.
    EXPECT_THROW(w.Command3_Click(), test::ProgramEnded);
    // The data file held v2; after recovery it holds the copy's v1.
    EXPECT_EQ(read(data), QByteArray("v1"));
}

// A copy that fails says so with the error's number and description; the device copy in
// its own title.
TEST_F(BackupTest, AFailedCopyOfTheBackupWindowGivesTheErrorNumber) {
    const QString data = QDir(home()).filePath(QStringLiteral("Admin1.dat"));
    const QString device = QDir(home()).filePath(QStringLiteral("usb"));
    ASSERT_TRUE(QDir().mkpath(device));
    // Each case names how the copy is started, which file it cannot read, and the title its error
    // message carries.
    const struct {
        const char* name;
        std::function<void(VeltoraBackUp&)> press;
        QString missing; // the file the copy cannot read
        const char* title;
    } cases[] = {
        {"quick recovery", [](VeltoraBackUp& w) { w.Command3_Click(); },
         QDir(home()).filePath(QStringLiteral("backupdata/admin1.dat")), "Veltora Backup"},
        {"device copy",
         [&](VeltoraBackUp& w) {
             prompts().answerMsg(vb::vbOK); // "Select Drive and Folder then click OK"
             // The first click only asks for a drive and folder; SetFolder then picks the device,
             // and the data file is removed so the second click's copy fails reading it.
             w.Command1->click();
             w.SetFolder(device);
             QFile::remove(data);
             w.Command1->click();
         },
         data, "Backup Veltora"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty Admin1.dat; in the device case it is removed again just
        // before the failing click.
        QFile f(data);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        VeltoraBackUp w;
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        c.press(w);
        ASSERT_FALSE(prompts().shown().empty());
        // The message joins the error's number and description; the quick-recovery case expects
        // the lowercase backupdata/admin1.dat path.
        EXPECT_TRUE(prompts().shown().back().prompt.startsWith(
            QStringLiteral("There was an error:\n\n53 - Cannot read '") + c.missing + QStringLiteral("'")))
            << prompts().shown().back().prompt.toStdString();
        EXPECT_EQ(prompts().shown().back().title, QString::fromLatin1(c.title));
        // Only the icon part of the style is compared, as above.
        EXPECT_EQ(prompts().shown().back().style & 0xF0, int(vb::vbCritical));
    }
}

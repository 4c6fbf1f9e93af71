/*
 * Covers the error report. ShowAndLogError shows a critical "Application Error" box naming the
 * source, procedure, number and description, then appends one CR LF ended line to Error.log in the
 * program folder. That line holds date, time, number, description, source and procedure, separated
 * by "~~~~~". The log must be readable by its owner only and must keep a line break in a
 * description from splitting the line. A log that cannot be written still leaves the box shown.
 * Once the program installs the report, a failing NSDataCombo goes through the same path.
 */
#include "core/data/ShowAndLogError.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/NSDataCombo.h"
#include "tests/support/DbTestFile.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

class ShowAndLogErrorTest : public test::ProgramFolderTest {
protected:
    // Reads the whole log. If it cannot be opened, the result is "<missing>", so a failed
    // assertion prints that instead of an empty text.
    QByteArray log() {
        QFile f(path(QStringLiteral("Error.log")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

} // namespace

TEST_F(ShowAndLogErrorTest, ShowsTheBoxAndAppendsOneLine) {
    // A line already in the log checks that reports are appended, not written over it.
    QFile old(path(QStringLiteral("Error.log")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier report\r\n");
    old.close();
    // One answer queued for each of the two boxes the calls below will show.
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    const QDate before = QDate::currentDate();

    ShowAndLogError({-2147217904, QStringLiteral("No value given"), QStringLiteral("Provider")},
                    QStringLiteral("frmJobList"), QStringLiteral("ReloadRecords"));
    // An empty description and source still make a full six-field line, with the description field
    // left empty.
    ShowAndLogError({5, QString(), QString()}, QStringLiteral("Main"), QStringLiteral("Command1_Click"));

    ASSERT_EQ(prompts().shown().size(), 2u);
    const test::ShownPrompt& box = prompts().shown()[0];
    EXPECT_EQ(box.prompt.toStdString(), "Error From: frmJobList\r\n"
                                        "Occur In: ReloadRecords\r\n"
                                        "Error Number: -2147217904\r\n"
                                        "Description: No value given");
    EXPECT_EQ(box.title, QStringLiteral("Application Error"));
    EXPECT_EQ(box.style, vb::vbCritical | vb::vbOKOnly);

    // Splitting on CR LF leaves an empty last element because the final line ends with CR LF.
    const QStringList lines = QString::fromLatin1(log()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4) << log().toStdString(); // the old line, two reports, "" after the last CR LF
    EXPECT_EQ(lines[0], QStringLiteral("earlier report"));
    EXPECT_EQ(lines[3], QString());
    const QStringList first = lines[1].split(QStringLiteral("~~~~~"));
    const QStringList second = lines[2].split(QStringLiteral("~~~~~"));
    ASSERT_EQ(first.size(), 6) << lines[1].toStdString();
    ASSERT_EQ(second.size(), 6) << lines[2].toStdString();
    EXPECT_EQ(first.mid(2), QStringList({"-2147217904", "No value given", "frmJobList", "ReloadRecords"}));
    EXPECT_EQ(second.mid(2), QStringList({"5", "", "Main", "Command1_Click"}));

    // The report may be written just after midnight, so today or tomorrow are both accepted.
    const QDate logged = rt::ParseDate(first[0]).date();
    EXPECT_TRUE(logged == before || logged == before.addDays(1)) << first[0].toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^\d{2}-[A-Z][a-z]{2}-\d{4}$)")).match(first[0]).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{2}:\d{2}:\d{2}$)")).match(first[1]).hasMatch())
        << first[1].toStdString();
}

// The log may hold what was being worked on: whether it is new or was left readable by all,
// only its owner can read it once a report is written.
TEST_F(ShowAndLogErrorTest, TheLogIsReadableByItsOwnerAlone) {
    // The mask at the check below drops the User bits, which Qt reports for the current user, so
    // only owner, group and other are compared against this.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "an older log readable by all" : "a new log");
        const QString file = path(QStringLiteral("Error.log"));
        QFile::remove(file);
        if (existing) {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.close();
            // Makes the old log readable by group and others, so the check shows that writing a
            // report narrows it back to the owner.
            ASSERT_TRUE(
                QFile::setPermissions(file, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        // The description carries customer details, the kind of content that makes the log
        // private.
        LogError({5, QStringLiteral("Mrs Smith, 7 Heather Lane"), QString()}, QStringLiteral("Main"),
                 QStringLiteral("Command1_Click"));
        EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), ownerOnly);
    }
}

TEST_F(ShowAndLogErrorTest, LineBreaksInTheDescriptionStayOnOneLine) {
    prompts().answerMsg(vb::vbOK);
    ShowAndLogError({-2147467259, QStringLiteral("Cannot delete:\r\nrelated records\nexist"), QString()},
                    QStringLiteral("frmCustomerWB"), QStringLiteral("CommandPass"));
    // The box shows the description as it is.
    EXPECT_TRUE(prompts().messages()[0].endsWith(QStringLiteral("Cannot delete:\r\nrelated records\nexist")));
    const QByteArray text = log();
    ASSERT_TRUE(text.endsWith("\r\n"));
    // chopped(2) removes the closing CR LF, and nothing else may break the line. Each CR and LF
    // becomes one space: "delete:\r\nrelated" becomes "delete:  related" with two spaces.
    EXPECT_FALSE(text.chopped(2).contains('\r') || text.chopped(2).contains('\n')) << text.toStdString();
    EXPECT_TRUE(
        text.contains("~~~~~Cannot delete:  related records exist~~~~~frmCustomerWB~~~~~CommandPass\r\n"))
        << text.toStdString();
}

TEST_F(ShowAndLogErrorTest, ALogThatCannotBeWrittenStillShowsTheBox) {
    // A folder in the way of the file makes the append fail, even for root.
    ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("Error.log")));
    prompts().answerMsg(vb::vbOK);
    ShowAndLogError({7, QStringLiteral("Out of memory"), QString()}, QStringLiteral("Main"),
                    QStringLiteral("Load"));
    // Exactly one box, even though the append failed and the path is still a folder.
    EXPECT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Error.log"))).isDir());
}

// The record picker lives below the data layer; once the program has installed the
// report, a list it cannot read is logged as well as shown.
class PickerErrorReportTest : public test::DbTestOn<test::ProgramFolderTest> {
protected:
    // Clears the installed report before the base teardown, so no later test routes through it.
    void TearDown() override {
        ui::SetErrorReport(nullptr);
        DbTestOn::TearDown();
    }
};

TEST_F(PickerErrorReportTest, AListThatCannotBeReadIsShownAndLogged) {
    // Must run before the picker fails, so that failure goes through the shown-and-logged report.
    InstallPlatformErrorReport();
    ui::NSDataCombo picker;
    picker.SetConnection(conn);
    picker.SetFields(QStringLiteral("Name, PK"));
    picker.SetTable(QStringLiteral("nobody"));
    picker.SetKeyField(QStringLiteral("PK"));
    prompts().answerMsg(vb::vbOK);
    // Listing from a table that does not exist yields 0 rows, and the error is reported instead of
    // thrown.
    EXPECT_EQ(picker.DropDown(), 0);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Application Error"));
    EXPECT_TRUE(
        prompts().messages()[0].startsWith(QStringLiteral("Error From: NSDataCombo\r\nOccur In: DropDown")));
    QFile log(path(QStringLiteral("Error.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log line carries db::kNoSuchTable in the number field, followed by the separator.
    EXPECT_TRUE(log.readAll().contains(QByteArray::number(db::kNoSuchTable) + "~~~~~"));
}

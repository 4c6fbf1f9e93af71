// The curtain preferences: Options.dat, the boxes' formatting and the push into an open
// curtain wizard.
#include "core/CurtainOptions.h"
#include "core/FrmPreferences.h"
#include "core/ICurtainPreferences.h"
#include "core/model/EditorMessages.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/ErrorLogFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramFolderTest.h"
#include "tests/support/WindowKeys.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// An open curtain wizard that records what it was given.
class FakeWizard : public QDialog, public ICurtainPreferences {
public:
    // Named and registered as a form so that the preferences dialog, on OK, finds it as the open
    // wizard; the OK tests read `received` to see whether anything was pushed.
    FakeWizard() {
        setObjectName(QStringLiteral("MainWizard"));
        ui::RegisterForm(this);
    }
    // Keeps a copy of the last preferences pushed, replacing any earlier one.
    void ApplyCurtainPreferences(const CurtainPreferences& p) override { received = p; }
    // Empty until a push arrives, so a test can tell a refused or wizard-less save from one that
    // reached the wizard.
    std::optional<CurtainPreferences> received;
};

// Helpers that read and write Options.dat as resolved by rt::ResolvePath, and that fill and read
// the nine boxes held in Text1.
class PreferencesTest : public test::ProgramFolderTest {
protected:
    static QString optionsFile() { return rt::ResolvePath(QStringLiteral("Options.dat")); }
    // Writes the bytes exactly as given, line endings included; a failed open returns from this
    // helper only, marking the test failed.
    static void writeOptions(const QByteArray& bytes) {
        QFile f(optionsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Returns the raw bytes, or the marker text when the file cannot be opened, so a missing file
    // never compares equal to an empty array.
    static QByteArray optionsBytes() {
        QFile f(optionsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // EXPECT_TRUE rather than ASSERT_TRUE because an ASSERT cannot be used in a function that
    // returns a value; on a failed read the test goes on with whatever list came back.
    static QStringList storedLines() {
        QStringList lines;
        EXPECT_TRUE(rt::ReadTextLines(optionsFile(), lines));
        return lines;
    }
    // Types into box `index` with real keys, as a user does after clicking into it.
    static void type(FrmPreferences& w, int index, const QString& text) {
        // The box takes focus first, as a click would, and selectAll makes the typed keys replace
        // its whole text rather than add to it.
        QLineEdit* box = w.Text1[size_t(index)];
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Texts of all boxes in index order, for comparing with a case's expected list.
    static QStringList boxes(const FrmPreferences& w) {
        QStringList out;
        for (const QLineEdit* box : w.Text1)
            out.append(box->text());
        return out;
    }
};

} // namespace

// Each case removes the file, writes it only when the case has contents, and builds a fresh
// dialog, which reads the file as it opens. A missing file shows "0" in every box, while a short
// file leaves the boxes past its end empty; the ninth box, the printing allowance, shows "0" in
// every case.
TEST_F(PreferencesTest, LoadsTheFirstEightLines) {
    struct Case {
        const char* name;
        std::optional<QByteArray> file;
        QStringList shown;
    };
    const Case cases[] = {
        {"missing", std::nullopt, {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"eight lines",
         QByteArray("10.0\r\n12.00\r\n3.50\r\n4.00\r\n0.75\r\n2.5\r\n8.0\r\n20.00\r\n"),
         {"10.0", "12.00", "3.50", "4.00", "0.75", "2.5", "8.0", "20.00", "0"}},
        // A ninth line does not zero the preferences.
        {"nine lines",
         QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n"),
         {"1", "2", "3", "4", "5", "6", "7", "8", "0"}},
        {"three lines", QByteArray("1\n2\n3"), {"1", "2", "3", "", "", "", "", "", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(optionsFile());
        if (c.file)
            writeOptions(*c.file);
        FrmPreferences w;
        EXPECT_EQ(boxes(w), c.shown);
    }
    // No case, not even the missing file, raises a message box.
    EXPECT_TRUE(prompts().shown().empty());
}

// Calls the lost-focus handler directly. Boxes 0, 5 and 6 take one decimal and boxes 1, 2 and 7
// take two, so "3.456" in box 2 rounds to "3.46" and "17.5" in box 7 becomes "17.50"; text that is
// no number, and an empty box, are left as they are.
TEST_F(PreferencesTest, LeavingABoxFormatsItsNumber) {
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {0, "15", "15.0"}, {1, "12", "12.00"},   {2, "3.456", "3.46"}, {5, "2", "2.0"},
        {6, "8", "8.0"},   {7, "17.5", "17.50"}, {1, "abc", "abc"},    {4, "", ""},
    };
    // One dialog serves every case, since each case sets a box's text before leaving it.
    FrmPreferences w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.Text1[size_t(c.box)]->setText(QString::fromLatin1(c.typed));
        w.Text1_LostFocus(c.box);
        EXPECT_EQ(w.Text1[size_t(c.box)]->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(PreferencesTest, OkSavesEightLinesAndPushesIntoTheOpenWizard) {
    // The fake wizard is created before the dialog and lives through the click, so it is open when
    // OK pushes.
    FakeWizard wizard;
    FrmPreferences w;
    // Setting the text directly never runs the lost-focus formatting; box 6's "8" is the one entry
    // whose saved form, "8.0", differs from what was typed.
    const QStringList typed = {"10.0", "12.00", "3.50", "4.00", "0.75", "2.5", "8", "20.00"};
    for (int i = 0; i < typed.size(); ++i)
        w.Text1[size_t(i)]->setText(typed[i]);
    w.Text1[8]->setText(QStringLiteral("99")); // the printing allowance is not kept
    // The "Saved Information" message is answered with OK before the click raises it.
    prompts().answerMsg(vb::vbOK);
    w.Command22->click();

    EXPECT_EQ(prompts().messages(), QStringList{QStringLiteral("Saved Information")});
    EXPECT_EQ(prompts().shown()[0].style, vb::vbInformation);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // Each line in its box's pattern, whether or not the box was left.
    const QStringList kept = {"10.0", "12.00", "3.50", "4.00", "0.75", "2.5", "8.0", "20.00"};
    QStringList lines;
    ASSERT_TRUE(rt::ReadTextLines(optionsFile(), lines));
    EXPECT_EQ(lines, kept);
    QFile raw(optionsFile());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Exactly eight CRLF pairs: one per kept line, none for the ninth box.
    EXPECT_EQ(raw.readAll().count("\r\n"), 8);
    // QFile permission flags: the mask 0x0777 keeps the user, group and other bits, and 0x0600 is
    // the user's read and write alone, so group and others get nothing.
    EXPECT_EQ(int(raw.permissions()) & 0x0777, 0x0600) << "the company's file is its owner's alone";

    ASSERT_TRUE(wizard.received);
    const CurtainPreferences& p = *wizard.received;
    EXPECT_EQ(
        QStringList({p.markUp, p.labour, p.lining, p.interlining, p.tape, p.fullness, p.hemInches, p.vat}),
        kept);
    // The hem allowance of 8 inches also reaches the wizard in centimetres: 8 × 2.54 = 20.32.
    EXPECT_EQ(p.hemCentimetres, QStringLiteral("20.32"));
}

// With no wizard registered the save still writes the file, read back through
// curtain_options::Load. The second dialog opens after the file is replaced by a folder, so its OK
// cannot write.
TEST_F(PreferencesTest, WithoutAWizardOnlyTheFileChangesAndAFailedSaveIsReported) {
    FrmPreferences w;
    w.Text1[1]->setText(QStringLiteral("12.00"));
    prompts().answerMsg(vb::vbOK);
    w.Command22->click();
    EXPECT_EQ(curtain_options::Load()->at(1), QStringLiteral("12.00"));

    // A folder where the file should be: it cannot be written.
    QFile::remove(optionsFile());
    ASSERT_TRUE(QDir(home()).mkdir(QStringLiteral("Options.dat")));
    FrmPreferences again;
    prompts().answerMsg(vb::vbOK);
    // Shown so that isVisible afterwards tells whether the failed OK left the dialog open.
    again.show();
    again.Command22->click();
    EXPECT_TRUE(
        prompts().messages().last().startsWith(QStringLiteral("Error Found! cannot save options\r\n")));
    EXPECT_EQ(prompts().shown().back().style, vb::vbCritical);
    EXPECT_TRUE(again.isVisible());
}

// A full disk: the system's reason is shown and the dialog stays open with what was typed,
// the old file whole; once there is room, OK saves what was typed.
TEST_F(PreferencesTest, AFullDiskSaysWhyAndKeepsWhatWasTyped) {
    const QByteArray before = "10.0\r\n12.00\r\n3.50\r\n4.00\r\n0.75\r\n2.5\r\n8.0\r\n20.00\r\n";
    writeOptions(before);
    FrmPreferences w;
    test::ShowActive(w);
    type(w, 1, QStringLiteral("14"));
    prompts().answerMsg(vb::vbOK);
    {
        // The size limit holds only inside this block, so the click in it fails with EFBIG and the
        // later click, outside it, has room.
        test::FileSizeLimit full(10);
        ASSERT_TRUE(full.active());
        QTest::mouseClick(w.Command22, Qt::LeftButton);
    }
    // Exactly one message: the failure, with no "Saved Information" after it.
    ASSERT_EQ(prompts().shown().size(), 1u);
    // The file, and the system's reason for a disk that takes nothing more.
    const QString shown = prompts().shown()[0].prompt;
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Error Found! cannot save options\r\n") +
                                 QDir::toNativeSeparators(optionsFile())))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG)))) << shown.toStdString();
    EXPECT_EQ(prompts().shown()[0].style, vb::vbCritical);
    EXPECT_TRUE(w.isVisible());
    // The "14" typed into box 1 is shown in its two-decimal pattern even though nothing was saved.
    EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("14.00"));
    // The old file is left whole, byte for byte.
    EXPECT_EQ(optionsBytes(), before);

    // Prompts are cleared so the second save's messages are checked on their own.
    prompts().clear();
    prompts().answerMsg(vb::vbOK);
    QTest::mouseClick(w.Command22, Qt::LeftButton);
    EXPECT_EQ(prompts().messages(), QStringList{QStringLiteral("Saved Information")});
    EXPECT_EQ(storedLines()[1], QStringLiteral("14.00"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// Only figures are kept: OK refuses a box that holds none by its label, with the text as typed,
// and writes nothing.
TEST_F(PreferencesTest, OkRefusesWhatIsNoFigureAndWritesNothing) {
    writeOptions("10.0\r\n12.00\r\n3.50\r\n4.00\r\n0.75\r\n2.5\r\n8.0\r\n20.00\r\n");
    const QByteArray before = optionsBytes();
    // 400 nines lie far above the largest amount; the refusal shows their first 21 characters and
    // "...", not the whole text.
    const QString nines(400, QLatin1Char('9'));
    const QString noNumber = QStringLiteral("The %1 in \"%2\" must be a number: \"%3\" cannot be used.");
    const QString largest = QStringLiteral("1,000,000,000,000.00");
    const QString outOfRange = QStringLiteral("The amount in \"%1\" must be a number from 0 to ") + largest +
                               QStringLiteral(": \"%2\" cannot be used.");
    const QString belowZero =
        QStringLiteral("The amount in \"%1\" must be a number of 0 or more: \"%2\" cannot be used.");
    const QString rateRange =
        QStringLiteral("The rate in \"%1\" must be a number from 0 to 100: \"%2\" cannot be used.");
    // Each case breaks a different rule: text with no number or with separators such as "1,0,0"
    // and "1 000", an amount above 1,000,000,000,000.00 (1e13 is ten times that), one below zero,
    // or a VAT rate outside 0 to 100.
    const struct {
        int box;
        QString typed;
        QString message;
    } cases[] = {
        {1, "inf", noNumber.arg("amount", "Curtain make up Labour Price", "inf")},
        {1, "abc", noNumber.arg("amount", "Curtain make up Labour Price", "abc")},
        {2, "1,0,0", noNumber.arg("amount", "Lining Price", "1,0,0")},
        {3, "1 000", noNumber.arg("amount", "Interlining Price", "1 000")},
        {4, nines, outOfRange.arg("Tape Price", nines.left(21) + "...")},
        {1, "-150.00", belowZero.arg("Curtain make up Labour Price", "-150.00")},
        {0, "12abc", noNumber.arg("amount", "Mark up % price", "12abc")},
        {5, "1e13", outOfRange.arg("Fulless in Curtains", "1e13")},
        {6, "-1", belowZero.arg("Hemming Allowance on Curtains (Inches)", "-1")},
        {7, "150", rateRange.arg("Set Vat/Tax", "150")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.left(20).toStdString());
        // A fresh wizard and dialog per case, so no earlier push or typed text carries over.
        FakeWizard wizard;
        FrmPreferences w;
        test::ShowActive(w);
        type(w, c.box, c.typed);
        // Cleared after typing so only the OK click's messages are compared.
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(w.Command22, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList{c.message});
        EXPECT_TRUE(w.isVisible()) << "the dialog stays open with what was typed";
        EXPECT_FALSE(wizard.received) << "nothing is pushed into the wizard";
        EXPECT_EQ(optionsBytes(), before);
        // The wizard registered itself in its constructor and goes out of scope at the end of each
        // pass, so it is removed from the registry first.
        ui::UnregisterForm(&wizard);
    }
}

// A line of Options.dat that is no figure (written by hand, or by an older version) is not
// taken up: its box shows "0" and Error.log names the line. Saving writes a figure there.
TEST_F(PreferencesTest, ALineThatIsNoFigureIsNotTakenUpAndIsNamedInTheErrorLog) {
    // The second line is text, the fourth's 1e400 is beyond what a double holds, and the eighth's
    // 150 is outside the 0 to 100 VAT range, so those three boxes show "0"; the other lines load
    // as written.
    writeOptions("10.0\r\nabc\r\n3.50\r\n1e400\r\n0.75\r\n2.5\r\n8.0\r\n150\r\n");
    FrmPreferences w;
    EXPECT_EQ(boxes(w), QStringList({"10.0", "0", "3.50", "0", "0.75", "2.5", "8.0", "0", "0"}));
    const QString log = QString::fromLatin1(test::ErrorLogText());
    for (const char* line :
         {"line 2 (Curtain make up Labour Price)", "line 4 (Interlining Price)", "line 8 (Set Vat/Tax)"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line << "\n" << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("line 1 "))) << log.toStdString();
    EXPECT_TRUE(prompts().shown().empty()) << "the user is not stopped";

    test::ShowActive(w);
    prompts().answerMsg(vb::vbOK);
    QTest::mouseClick(w.Command22, Qt::LeftButton);
    // The refused lines are now saved as "0.00" in the two-decimal pattern of boxes 1, 3 and 7,
    // while the other lines keep their text.
    EXPECT_EQ(storedLines(), QStringList({"10.0", "0.00", "3.50", "0.00", "0.75", "2.5", "8.0", "0.00"}));
}

// Two copies of the program: what another copy saved after this dialog read the file is kept
// in every line this dialog did not change; a line both changed is refused as an editor
// refuses a record changed since it was read, and nothing is written.
TEST_F(PreferencesTest, AnotherCopysChangeIsNeverLost) {
    // Each block starts the file at `start` and rewrites it as `theirs` after the dialog has read
    // it, so `theirs` differs from what the dialog read only in the labour line, 12.00 to 30.00.
    const QByteArray start = "10.0\r\n12.00\r\n3.50\r\n4.00\r\n0.75\r\n2.5\r\n8.0\r\n20.00\r\n";
    const QByteArray theirs = "10.0\r\n30.00\r\n3.50\r\n4.00\r\n0.75\r\n2.5\r\n8.0\r\n20.00\r\n";
    {
        writeOptions(start);
        FakeWizard wizard;
        FrmPreferences w;
        test::ShowActive(w);
        writeOptions(theirs); // the other copy saves a labour of 30.00
        // This copy changes only the mark-up, 10.0 to 25.0 once formatted, so the saved file holds
        // both changes.
        type(w, 0, QStringLiteral("25"));
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(w.Command22, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList{QStringLiteral("Saved Information")});
        EXPECT_EQ(storedLines(),
                  QStringList({"25.0", "30.00", "3.50", "4.00", "0.75", "2.5", "8.0", "20.00"}));
        ASSERT_TRUE(wizard.received);
        EXPECT_EQ(wizard.received->labour, QStringLiteral("30.00")) << "the wizard gets what was saved";
        ui::UnregisterForm(&wizard);
    }
    {
        // Both change the labour, to different values.
        writeOptions(start);
        FrmPreferences w;
        test::ShowActive(w);
        writeOptions(theirs);
        type(w, 1, QStringLiteral("14"));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(w.Command22, Qt::LeftButton);
        // Labour was 12.00 when read; this copy makes it 14.00 and the other 30.00, so the save is
        // refused with the editors' conflict message and the file stays as the other copy wrote
        // it.
        EXPECT_EQ(prompts().messages(), QStringList{msg::kSaveConflict});
        EXPECT_EQ(prompts().shown().back().style, vb::vbOKOnly);
        EXPECT_EQ(optionsBytes(), theirs);
        // After the refusal the dialog's result is Rejected.
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    {
        // Both to the same value: nothing to lose.
        writeOptions(start);
        FrmPreferences w;
        test::ShowActive(w);
        writeOptions(theirs);
        // "30" formats to "30.00", the same as the other copy's line, so there is no conflict.
        type(w, 1, QStringLiteral("30"));
        prompts().clear();
        prompts().answerMsg(vb::vbOK);
        QTest::mouseClick(w.Command22, Qt::LeftButton);
        EXPECT_EQ(prompts().messages(), QStringList{QStringLiteral("Saved Information")});
        EXPECT_EQ(storedLines()[1], QStringLiteral("30.00"));
    }
}

// Inches to centimetres at 2.54: 2.5 gives 6.35 and 1.1 gives 2.794, with as many decimals as the
// product needs; an empty or non-numeric entry such as "8abc" gives "0".
TEST(CurtainOptions, HemAllowanceInCentimetres) {
    EXPECT_EQ(curtain_options::Centimetres(QStringLiteral("8")), QStringLiteral("20.32"));
    EXPECT_EQ(curtain_options::Centimetres(QStringLiteral("2.5")), QStringLiteral("6.35"));
    EXPECT_EQ(curtain_options::Centimetres(QStringLiteral("")), QStringLiteral("0"));
    EXPECT_EQ(curtain_options::Centimetres(QStringLiteral("1.1")), QStringLiteral("2.794"));
    EXPECT_EQ(curtain_options::Centimetres(QStringLiteral("8abc")), QStringLiteral("0"));
}

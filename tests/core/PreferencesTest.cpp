// The curtain preferences: Options.dat, the boxes' formatting and the push into an open
// curtain wizard.
#include "core/CurtainOptions.h"
#include "core/FrmPreferences.h"
#include "core/ICurtainPreferences.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace {

// An open curtain wizard that records what it was given.
class FakeWizard : public QDialog, public ICurtainPreferences {
public:
    FakeWizard() {
        setObjectName(QStringLiteral("MainWizard"));
        ui::RegisterForm(this);
    }
    void ApplyCurtainPreferences(const CurtainPreferences& p) override { received = p; }
    std::optional<CurtainPreferences> received;
};

class PreferencesTest : public test::ProgramFolderTest {
protected:
    static QString optionsFile() { return rt::ResolvePath(QStringLiteral("Options.dat")); }
    static void writeOptions(const QByteArray& bytes) {
        QFile f(optionsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QStringList boxes(const FrmPreferences& w) {
        QStringList out;
        for (const QLineEdit* box : w.Text1)
            out.append(box->text());
        return out;
    }
};

} // namespace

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
    EXPECT_TRUE(prompts().shown().empty());
}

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
    FrmPreferences w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.Text1[size_t(c.box)]->setText(QString::fromLatin1(c.typed));
        w.Text1_LostFocus(c.box);
        EXPECT_EQ(w.Text1[size_t(c.box)]->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(PreferencesTest, OkSavesEightLinesAndPushesIntoTheOpenWizard) {
    FakeWizard wizard;
    FrmPreferences w;
    const QStringList typed = {"10.0", "12.00", "3.50", "4.00", "0.75", "2.5", "8", "20.00"};
    for (int i = 0; i < typed.size(); ++i)
        w.Text1[size_t(i)]->setText(typed[i]);
    w.Text1[8]->setText(QStringLiteral("99")); // the printing allowance is not kept
    prompts().answerMsg(vb::vbOK);
    w.Command22->click();

    EXPECT_EQ(prompts().messages(), QStringList{QStringLiteral("Saved Information")});
    EXPECT_EQ(prompts().shown()[0].style, vb::vbInformation);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    QStringList lines;
    ASSERT_TRUE(rt::ReadTextLines(optionsFile(), lines));
    EXPECT_EQ(lines, typed);
    QFile raw(optionsFile());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll().count("\r\n"), 8);

    ASSERT_TRUE(wizard.received);
    const CurtainPreferences& p = *wizard.received;
    EXPECT_EQ(
        QStringList({p.markUp, p.labour, p.lining, p.interlining, p.tape, p.fullness, p.hemInches, p.vat}),
        typed);
    EXPECT_EQ(p.hemCentimetres, QStringLiteral("20.32"));
}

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
    again.show();
    again.Command22->click();
    EXPECT_EQ(prompts().messages().last(), QStringLiteral("Error Found! cannot save options"));
    EXPECT_EQ(prompts().shown().back().style, vb::vbCritical);
    EXPECT_FALSE(again.isVisible());
}

TEST(CurtainOptions, HemAllowanceInCentimetres) {
    EXPECT_EQ(curtain_options::Centimetres(QStringLiteral("8")), QStringLiteral("20.32"));
    EXPECT_EQ(curtain_options::Centimetres(QStringLiteral("2.5")), QStringLiteral("6.35"));
    EXPECT_EQ(curtain_options::Centimetres(QStringLiteral("")), QStringLiteral("0"));
    EXPECT_EQ(curtain_options::Centimetres(QStringLiteral("1.1")), QStringLiteral("2.794"));
}

// Web pages, documents and named programs through the shell facade.
#include "platform/shell/Shell.h"
#include "platform/files/Ini.h"
#include "tests/support/FakeShell.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

// The fixture puts a fake desktop in place for each test. The tests read the URLs it opened and
// the programs it started from its fields.
class ShellTest : public test::ProgramFolderTest {
protected:
    // The fake is made after the base setup and its shell pointer is cached. TearDown destroys it
    // before the base teardown, which reverses that order.
    void SetUp() override {
        ProgramFolderTest::SetUp();
        m_desktop.emplace();
        desktop = &m_desktop->shell();
    }
    void TearDown() override {
        m_desktop.reset();
        ProgramFolderTest::TearDown();
    }
    // Writes one key to the program folder's ini file. The shell functions read their web host and
    // program settings from that file.
    static void setting(const char* section, const char* key, const QString& value) {
        WriteINI(QString::fromLatin1(section), QString::fromLatin1(key), value,
                 QStringLiteral("veltora.ini"));
    }
    // Creates an empty file at a path relative to the home folder, making its parent folders
    // first. Opening it for writing creates the file, and the QFile destructor closes it.
    void touch(const QString& relative) {
        QDir(home()).mkpath(QFileInfo(relative).path());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    test::FakeShell* desktop = nullptr;
    std::optional<test::FakeDesktop> m_desktop;
};

} // namespace

// With no [Web] Host set, the call fails, opens nothing and shows exactly one message naming the
// section. The OK answer is queued before the call that shows it.
TEST_F(ShellTest, VendorPagesNeedAHost) {
    prompts().answerMsg(vb::vbOK);
    EXPECT_FALSE(shell::OpenVendorPage(QStringLiteral("/support/")));
    EXPECT_TRUE(desktop->urls.isEmpty());
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages()[0].contains(QStringLiteral("[Web]")));

    const struct {
        const char* host;
        const char* path;
        const char* url;
    } cases[] = {
        {"vendor.test", "/support/", "http://vendor.test/support/"},
        {"https://vendor.test/", "/download", "https://vendor.test/download"},
        {"vendor.test", "", "http://vendor.test"},
        {"vendor.test", "/a b.htm", "http://vendor.test/a%20b.htm"},
    };
    for (const auto& c : cases) {
        setting("Web", "Host", QString::fromLatin1(c.host));
        desktop->urls.clear();
        EXPECT_TRUE(shell::OpenVendorPage(QString::fromLatin1(c.path)));
        EXPECT_EQ(desktop->urls, QStringList{QString::fromLatin1(c.url)}) << c.host << c.path;
    }
    // A mail address is opened as a mailto: URL through the same URL list.
    EXPECT_TRUE(shell::OpenMail(QStringLiteral("jo@example.com")));
    EXPECT_EQ(desktop->urls.last(), QStringLiteral("mailto:jo@example.com"));
}

// Document names are matched without regard to case, and backslashes act as separators, so
// "Store\\DBase.txt" finds store/dbase.txt and opens it as a file URL.
TEST_F(ShellTest, DocumentsAndFolders) {
    touch(QStringLiteral("store/dbase.txt"));
    rt::ErrorInfo error;
    EXPECT_TRUE(shell::OpenDocument(QStringLiteral("Store\\DBase.txt"), &error));
    EXPECT_EQ(desktop->urls,
              QStringList{QUrl::fromLocalFile(path(QStringLiteral("store/dbase.txt"))).toString()});

    // A missing document fails, and its description names the full path under the home folder.
    EXPECT_FALSE(shell::OpenDocument(QStringLiteral("DefaultTAC.RTF"), &error));
    EXPECT_EQ(error.description, QStringLiteral("The file ") + path(QStringLiteral("DefaultTAC.RTF")) +
                                     QStringLiteral(" does not exist."));
    // OpenFolder refuses a path that names a file.
    EXPECT_FALSE(shell::OpenFolder(QStringLiteral("store\\dbase.txt"), &error)); // a file is no folder
    EXPECT_TRUE(shell::OpenFolder(QStringLiteral("store"), &error));
    // Only the document and the folder were opened; the failed calls added nothing.
    EXPECT_EQ(desktop->urls.size(), 2);
}

// Each row may set a [Programs] entry, says which programs the fake reports as installed and
// whether starting succeeds, then checks the result, the command started, any file or folder
// opened and the start of any message.
TEST_F(ShellTest, NamedPrograms) {
    struct Case {
        const char* name;
        const char* setting; // [Programs] value, nullptr for none
        QSet<QString> installed;
        bool starts;
        const char* argument;
        bool ok;
        const char* started; // "" none
        const char* opened;  // "" none; "HOME" the home folder
        const char* message; // start of the message shown, "" none
    };
    // With no setting, Calculator starts an installed program from /usr/bin. TextEditor opens its
    // file as a document, and FileManager opens the home folder. A setting is started as written,
    // with any argument appended after a space.
    const Case cases[] = {
        {"Calculator", nullptr, {"galculator", "xcalc"}, true, "", true, "/usr/bin/galculator", "", ""},
        {"Calculator", nullptr, {}, true, "", false, "", "", "No program is set for Calculator."},
        {"Calculator", "qalc --terse", {}, true, "", true, "qalc --terse", "", ""},
        {"Calculator",
         "missing-calc",
         {},
         false,
         "",
         false,
         "missing-calc",
         "",
         "The program \"missing-calc\" could not be started."},
        {"TextEditor", nullptr, {}, true, "notes.txt", true, "", "notes.txt", ""},
        {"TextEditor", nullptr, {}, true, "", false, "", "", "No program is set for TextEditor."},
        {"TextEditor", "gedit", {}, true, "notes.txt", true, "gedit notes.txt", "", ""},
        {"FileManager", nullptr, {}, true, "", true, "", "HOME", ""},
        {"ImportExport", nullptr, {}, true, "", false, "", "", "No program is set for ImportExport."},
    };
    touch(QStringLiteral("notes.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " setting=" << (c.setting ? c.setting : "-"));
        // Removing the ini file before each row keeps a setting from an earlier row from carrying
        // over.
        QFile::remove(path(QStringLiteral("veltora.ini")));
        if (c.setting)
            setting("Programs", c.name, QString::fromLatin1(c.setting));
        desktop->installed = c.installed;
        desktop->starts = c.starts;
        desktop->started.clear();
        desktop->urls.clear();
        prompts().clear();
        // An answer is queued only when a message is expected, so each row starts with an empty
        // prompt queue.
        if (*c.message)
            prompts().answerMsg(vb::vbOK);

        EXPECT_EQ(shell::StartProgram(QString::fromLatin1(c.name), QString::fromLatin1(c.argument)), c.ok);
        EXPECT_EQ(desktop->started, *c.started ? QStringList{QString::fromLatin1(c.started)} : QStringList());
        QStringList opened;
        if (QString::fromLatin1(c.opened) == QLatin1String("HOME"))
            opened << QUrl::fromLocalFile(QDir::homePath()).toString();
        else if (*c.opened)
            opened << QUrl::fromLocalFile(path(QString::fromLatin1(c.opened))).toString();
        EXPECT_EQ(desktop->urls, opened);
        if (*c.message) {
            ASSERT_EQ(prompts().messages().size(), 1);
            EXPECT_TRUE(prompts().messages()[0].startsWith(QString::fromLatin1(c.message)))
                << prompts().messages()[0].toStdString();
        }
    }
}

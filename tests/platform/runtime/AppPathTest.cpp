/*
 * Tests the runtime's program-folder handling. Paths given with backslashes and any letter case
 * must resolve to the files that exist. The program folder is chosen from the command line and the
 * environment. Shipped resources are seeded into it without overwriting the user's files, with
 * owner-only modes. A private temp folder and the folder of shipped files must be found. ScopedEnv
 * and the file helpers set up and check each case through the ProgramFolderBaseTest fixture's
 * home() and path().
 */
#include "platform/runtime/AppPath.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using AppPathTest = test::ProgramFolderBaseTest;

// The folder and the file are created with mixed case, then looked up in lower case with Windows
// separators. The result must carry the spelling on disk: "dat\TieBackslist.dat" becomes
// "Dat/TieBackslist.Dat".
TEST_F(AppPathTest, ResolvesExistingNamesWithoutRegardToCase) {
    QDir(home()).mkpath(QStringLiteral("Dat"));
    QFile f(path(QStringLiteral("Dat/TieBackslist.Dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(rt::ResolvePath(QStringLiteral("dat\\TieBackslist.dat")),
              path(QStringLiteral("Dat/TieBackslist.Dat")));
    // A name that does not exist keeps its spelling, below the matched folders.
    EXPECT_EQ(rt::ResolvePath(QStringLiteral("DAT\\New\\x.txt")), path(QStringLiteral("Dat/New/x.txt")));
}

namespace {
// Sets (or with nullptr unsets) an environment variable for one scope.
class ScopedEnv {
public:
    // The old value and whether the variable was set are both saved first. qgetenv returns an
    // empty array both for an unset variable and for one set to empty, so m_had is what tells them
    // apart on restore.
    ScopedEnv(const char* name, const char* value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)) {
        m_old = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    // Puts back the exact earlier state: the old value if the variable was set, even to empty,
    // otherwise unsets it.
    ~ScopedEnv() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every caller here passes a
    // string literal.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A failing ASSERT_TRUE here returns only from this helper, not from the calling test, which goes
// on to its own checks.
void writeFile(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The "<missing>" marker makes an absent file compare unequal to every expected content, including
// an empty one.
QByteArray readFile(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

TEST_F(AppPathTest, ChoosesTheProgramFolder) {
    // HOME is fixed so that the last fallback is predictable.
    const ScopedEnv homeDir("HOME", "/home/u");
    struct Case {
        QStringList arguments;
        const char* veltoraHome; // nullptr: unset
        const char* xdgDataHome;
        const char* expected;
    };
    // The cases fix the order of choice. A "--home" value, given as a separate argument or after
    // '=', wins. Next comes a non-empty VELTORA_HOME, then XDG_DATA_HOME plus "/veltora-orvil"
    // when absolute, then HOME plus "/.local/share/veltora-orvil". In the fourth case VELTORA_HOME
    // is "" and gives "/xdg/veltora-orvil".
    const Case cases[] = {
        {{"prog", "--home", "/data/a"}, "/env", "/xdg", "/data/a"},
        {{"prog", "--home=/data/b"}, "/env", "/xdg", "/data/b"},
        {{"prog"}, "/env", "/xdg", "/env"},
        {{"prog"}, "", "/xdg", "/xdg/veltora-orvil"},
        {{"prog"}, nullptr, nullptr, "/home/u/.local/share/veltora-orvil"},
        // The XDG rules ignore a relative value.
        {{"prog"}, nullptr, "relative", "/home/u/.local/share/veltora-orvil"},
        // "--home" with nothing after it is no choice.
        {{"prog", "--home"}, "/env", nullptr, "/env"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // Declared inside the loop, so each case's environment is undone before the next case, in
        // reverse order of setting.
        const ScopedEnv veltora("VELTORA_HOME", c.veltoraHome);
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(rt::ChooseProgramFolder(c.arguments).toStdString(), c.expected);
    }
}

TEST_F(AppPathTest, SeedingCopiesMissingFilesAndNeverOverwrites) {
    // The resources folder is a sibling of the program folder, outside it.
    const QString resources = QDir::cleanPath(path(QStringLiteral("../resources")));
    writeFile(resources + QStringLiteral("/Curtainlist.Dat"), "shipped\r\n");
    writeFile(resources + QStringLiteral("/Dat/first.txt"), "shipped");
    writeFile(resources + QStringLiteral("/HELP/Intro.RTF"), "{\\rtf1}");
    // The user's own copies, one of them under another letter case.
    writeFile(path(QStringLiteral("Curtainlist.Dat")), "mine\r\n");
    // The user's copy sits under "dat/FIRST.TXT". Seeding must match it to the shipped
    // "Dat/first.txt" regardless of case, keeping the user's content and making no second "Dat"
    // folder.
    writeFile(path(QStringLiteral("dat/FIRST.TXT")), "mine");

    EXPECT_TRUE(rt::SeedProgramFolder(home(), resources));

    EXPECT_EQ(readFile(path(QStringLiteral("Curtainlist.Dat"))), "mine\r\n");
    EXPECT_EQ(readFile(path(QStringLiteral("dat/FIRST.TXT"))), "mine");
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Dat"))));
    EXPECT_EQ(readFile(path(QStringLiteral("HELP/Intro.RTF"))), "{\\rtf1}");

    // A new folder is created too.
    const QString fresh = QDir::cleanPath(path(QStringLiteral("../fresh/home")));
    // The target and its parent do not exist yet, so seeding must create the whole chain before
    // copying.
    EXPECT_TRUE(rt::SeedProgramFolder(fresh, resources));
    EXPECT_EQ(readFile(fresh + QStringLiteral("/Dat/first.txt")), "shipped");
}

// A file the folder holds in an earlier shipped form, untouched since, gives way to the form
// shipped now; one the user changed, or one that holds another file's earlier form, stays.
TEST_F(AppPathTest, SeedingReplacesOnlyAnUntouchedEarlierFormOfAShippedFile) {
    const QString resources = QDir::cleanPath(path(QStringLiteral("../resources")));
    const QByteArray old = "{\\rtf1 Customer: #FullName#}";
    // The earlier shipped form is identified by the hex SHA-256 of its exact bytes, paired with
    // the relative path it was shipped under.
    const QByteArray sha = QCryptographicHash::hash(old, QCryptographicHash::Sha256).toHex();
    const rt::EarlierShipped earlier{{QStringLiteral("Terms.RTF"), sha},
                                     {QStringLiteral("HELP/Orders.RTF"), sha}};
    // Only the two listed paths that still hold the listed form are replaced. Letter.RTF holds the
    // same bytes under an unlisted name, so the match needs path and hash together. HELP/Other.RTF
    // differs by one trailing CR LF.
    const struct {
        const char* name;
        QByteArray held;
        QByteArray after;
    } cases[] = {
        {"Terms.RTF", old, "now"},
        {"HELP/Orders.RTF", old, "now"},
        {"Letter.RTF", old, old},
        {"HELP/Other.RTF", old + "\r\n", old + "\r\n"},
    };
    for (const auto& c : cases) {
        writeFile(resources + QLatin1Char('/') + QLatin1String(c.name), "now");
        writeFile(path(QLatin1String(c.name)), c.held);
    }

    EXPECT_TRUE(rt::SeedProgramFolder(home(), resources, earlier));

    for (const auto& c : cases)
        EXPECT_EQ(readFile(path(QLatin1String(c.name))), c.after) << c.name;
    // Qt keeps user, group and other permissions in the low three hex digits, so 0x0777 masks
    // those and 0x0600 means read/write for the user alone. A replaced file must end up with this
    // mode too.
    EXPECT_EQ(int(QFile::permissions(path(QStringLiteral("Terms.RTF")))) & 0x0777, 0x0600);
}

// The program folder becomes the company's: every folder and file seeded into it is its
// owner's alone, whatever mode the shipped files were installed with.
TEST_F(AppPathTest, SeedingMakesEveryFolderAndFileOwnerOnly) {
    const QString resources = QDir::cleanPath(path(QStringLiteral("../resources")));
    const QStringList shipped = {"Options.dat", "Dat/first.txt", "Templates/Letter.rtf"};
    for (const QString& file : shipped) {
        writeFile(resources + QLatin1Char('/') + file, "shipped");
        // Each shipped file is made readable by group and others, so the copies cannot merely
        // inherit the source mode.
        ASSERT_TRUE(QFile::setPermissions(resources + QLatin1Char('/') + file,
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    const QString fresh = QDir::cleanPath(path(QStringLiteral("../fresh/home")));
    ASSERT_TRUE(rt::SeedProgramFolder(fresh, resources));
    const auto mode = [](const QString& p) { return int(QFile::permissions(p)) & 0x0777; };
    // The parent "fresh" did not exist before, so the folders created on the way must be
    // owner-only as well, not just the target itself.
    for (const QString& folder : {fresh, QDir::cleanPath(fresh + QStringLiteral("/..")),
                                  fresh + QStringLiteral("/Dat"), fresh + QStringLiteral("/Templates")})
        EXPECT_EQ(mode(folder), 0x0700) << folder.toStdString();
    for (const QString& file : shipped)
        EXPECT_EQ(mode(fresh + QLatin1Char('/') + file), 0x0600) << file.toStdString();
}

// The folder must be a real directory directly inside TempPath, with no group or other bits. A
// second call must return the same path.
TEST_F(AppPathTest, PrivateTempFolderIsTheOwnersAlone) {
    const QString folder = rt::PrivateTempPath();
    ASSERT_FALSE(folder.isEmpty());
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_FALSE(info.isSymLink());
    EXPECT_EQ(info.absolutePath(), rt::TempPath());
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(rt::PrivateTempPath(), folder) << "one folder for the whole run";

    // A folder removed behind the program's back is made again.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // After the folder is deleted, the next call creates it again rather than returning a path
    // that is gone.
    const QString again = rt::PrivateTempPath();
    EXPECT_TRUE(QFileInfo(again).isDir());
}

// The search prefers "resources" beside the program, then bin joined with the relative install
// path, then the source tree. With none present the result is an empty string. Each mkpath adds a
// more preferred folder, which must then win.
TEST_F(AppPathTest, ShippedFilesAreFoundBesideTheProgramThenInstalledThenInTheSourceTree) {
    const QString root = QDir::cleanPath(path(QStringLiteral("../inst")));
    const QString bin = root + QStringLiteral("/bin");
    const QString installed = root + QStringLiteral("/share/veltora-orvil");
    const QString source = root + QStringLiteral("/src/resources");
    const QString beside = bin + QStringLiteral("/resources");
    const QString rel = QStringLiteral("../share/veltora-orvil");
    EXPECT_EQ(rt::FindResourcesDir(bin, rel, source), QString());
    ASSERT_TRUE(QDir().mkpath(source));
    EXPECT_EQ(rt::FindResourcesDir(bin, rel, source), source);
    ASSERT_TRUE(QDir().mkpath(installed));
    EXPECT_EQ(rt::FindResourcesDir(bin, rel, source), installed);
    ASSERT_TRUE(QDir().mkpath(beside));
    EXPECT_EQ(rt::FindResourcesDir(bin, rel, source), beside);
}

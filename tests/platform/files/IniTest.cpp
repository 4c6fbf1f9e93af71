/*
 * Checks how ini settings files are read and written through Ini's free functions and IniTable.
 * Reads ignore case in section, key and file name, trim padding, drop one pair of double quotes
 * and cut values to 254 characters. A missing file, section or key reads as an empty string.
 * Writes rewrite the file but keep every other line, and take a lock file beside it, whose wait
 * SetIniLockWait sets. When a write fails, the old bytes stay and no side file is left.
 * FileFixture's write and read lay down and compare exact bytes in the program folder.
 */
#include "platform/files/Ini.h"
#include "tests/platform/files/FileFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using IniTest = test::FileFixture;

// The file mixes a comment, padding, a quoted value, a 300-character value, a padded section
// header and a last line without a line break. A final line with no line break must still be read.
TEST_F(IniTest, ReadsWithPrivateProfileSemantics) {
    write(QStringLiteral("settings.ini"), "; settings\r\n"
                                          "[General]\r\n"
                                          "Max=2\r\n"
                                          "Empty=\r\n"
                                          "Long=" +
                                              QByteArray(300, 'x') +
                                              "\r\n"
                                              "  Spaced  =  padded value  \r\n"
                                              "Quoted=\"  q  \"\r\n"
                                              "\r\n"
                                              "[ Other ]\r\n"
                                              "max=9\r\n"
                                              "Euro=\x80 5");
    struct Case {
        const char* section;
        const char* key;
        const char* file;
        QString expected;
    };
    // Example: "[ Other ]" is found as "other" because section names are trimmed and case is
    // ignored. The 300 x's come back as 254. "  Spaced  =  padded value  " loses its outer spaces,
    // while the quotes around "  q  " are removed and its inner spaces kept. The high byte in Euro
    // comes back as the euro sign.
    const Case cases[] = {
        {"General", "Max", "settings.ini", QStringLiteral("2")},
        {"gENERAL", "MAX", "SETTINGS.INI", QStringLiteral("2")},
        {"other", "Max", "settings.ini", QStringLiteral("9")},
        {"General", "Empty", "settings.ini", QString()},
        {"General", "Missing", "settings.ini", QString()},
        {"Missing", "Max", "settings.ini", QString()},
        {"General", "Max", "missing.ini", QString()},
        {"General", "Long", "settings.ini", QString(254, u'x')},
        {"General", "Spaced", "settings.ini", QStringLiteral("padded value")},
        {"General", "Quoted", "settings.ini", QStringLiteral("  q  ")},
        {"Other", "Euro", "settings.ini", QStringLiteral(u"\u20AC 5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + " in " + c.file);
        // Both sides are compared as std::string, so a null QString and an empty one count as
        // equal, and a failure prints readable text.
        EXPECT_EQ(
            ReadINI(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QString::fromLatin1(c.file))
                .toStdString(),
            c.expected.toStdString());
    }
}

// IniTable, built once from the lines, must answer every lookup exactly as IniValue does on the
// same lines. The lookups include a key before any section and names with padding.
TEST(IniTableTest, GivesWhatIniValueGives) {
    const QStringList lines = {"Loose=before any section",
                               "[Estimate]",
                               "Row1=first",
                               " row1 = second ",
                               "Quoted='q'",
                               "Empty=",
                               "no equals sign",
                               "[Details]",
                               "Row1=details",
                               "[ estimate ]",
                               "Row2=from the repeated section",
                               "Row1=later"};
    const IniTable table(lines);
    const char* lookups[][2] = {{"Estimate", "Row1"},    {"ESTIMATE", "ROW1"},  {"Estimate", "Row2"},
                                {"Estimate", "Quoted"},  {"Estimate", "Empty"}, {"Estimate", "Missing"},
                                {"Details", "Row1"},     {"Missing", "Row1"},   {"", "Loose"},
                                {" Estimate ", " Row1 "}};
    for (const auto& l : lookups) {
        const QString section = QString::fromLatin1(l[0]);
        const QString key = QString::fromLatin1(l[1]);
        EXPECT_EQ(table.Value(section, key), IniValue(lines, section, key)) << l[0] << "/" << l[1];
    }
    // The first Row1 in a section wins over the padded duplicate and over the one in the repeated
    // section.
    EXPECT_EQ(table.Value("Estimate", "Row1"), "first");
    // A repeated section header, even padded and in other case, adds its keys to the same section,
    // so Row2 is found under Estimate.
    EXPECT_EQ(table.Value("estimate", "row2"), "from the repeated section");
}

// WriteINI matches section, key and file name without regard to case, as "OTHER", "KEY" and
// "Veltora.INI" show. It replaces an existing key where it stands. A new key goes after the
// section's last line but before the blank line. A missing section is added at the end with the
// name as given. Lines keep their CRLF endings.
TEST_F(IniTest, WritesKeepingEveryOtherLine) {
    write(QStringLiteral("veltora.ini"), "; keep me\r\n"
                                         "[General]\r\n"
                                         "Max=2\r\n"
                                         "; section comment\r\n"
                                         "\r\n"
                                         "[Other]\r\n"
                                         "Key=old\r\n");
    EXPECT_TRUE(WriteINI(QStringLiteral("general"), QStringLiteral("ShortCutNum"), QStringLiteral("3"),
                         QStringLiteral("veltora.ini")));
    EXPECT_TRUE(WriteINI(QStringLiteral("OTHER"), QStringLiteral("KEY"), QStringLiteral("new"),
                         QStringLiteral("Veltora.INI")));
    // A line break in a value would start a new line of the file.
    EXPECT_TRUE(WriteINI(QStringLiteral("deposit"), QStringLiteral("cbDisc"),
                         QStringLiteral(u"a\r\nb\nc\u20AC"), QStringLiteral("veltora.ini")));
    // "\r\n" in the value becomes two spaces and "\n" one, so "a\r\nb\nc€" is written as "a  b c"
    // and then the euro's byte.
    EXPECT_EQ(read(QStringLiteral("veltora.ini")), QByteArray("; keep me\r\n"
                                                              "[General]\r\n"
                                                              "Max=2\r\n"
                                                              "; section comment\r\n"
                                                              "ShortCutNum=3\r\n"
                                                              "\r\n"
                                                              "[Other]\r\n"
                                                              "Key=new\r\n"
                                                              "[deposit]\r\n"
                                                              "cbDisc=a  b c\x80\r\n"));
    EXPECT_EQ(ReadINI(QStringLiteral("Deposit"), QStringLiteral("CBDISC"), QStringLiteral("veltora.ini")),
              QStringLiteral(u"a  b c\u20AC"));
}

// A backslash in the file name acts as a folder separator: "inuse\\123.ini" lands in
// inuse/123.ini.
TEST_F(IniTest, WriteCreatesTheFileAndSection) {
    EXPECT_TRUE(WriteINI(QStringLiteral("CheckList"), QStringLiteral("CheckList1"), QString(300, u'y'),
                         QStringLiteral("inuse\\123.ini")));
    // The write stores all 300 characters, but the read gives back only the first 254.
    EXPECT_EQ(read(QStringLiteral("inuse/123.ini")),
              "[CheckList]\r\nCheckList1=" + QByteArray(300, 'y') + "\r\n");
    EXPECT_EQ(
        ReadINI(QStringLiteral("CheckList"), QStringLiteral("CheckList1"), QStringLiteral("inuse\\123.ini")),
        QString(254, u'y'));
}

// A save lays only the keys the window changed onto the file as it is now: what another copy
// saved since the window read the file stays, unless this window changed the same key; a key the
// file lacks is added empty; a file the save changes nothing in is not written at all.
TEST_F(IniTest, ASaveOfChangedKeysKeepsWhatAnotherCopySavedSinceTheRead) {
    // Each IniChange is read here as a key, its value when the window read the file, and its new
    // value. Where the two values match, the key keeps whatever the file holds now. Example:
    // CheckList1 "" to "" keeps another copy's Radio, while CheckList2 "" to "Newspaper" is
    // written.
    struct Case {
        const char* name;
        const char* now; // the file at the save; nullptr: no file
        QList<IniChange> keys;
        QByteArray written;
        QStringList stored;
    };
    const QString longValue(300, u'x');
    // The third case shows a change is judged by how the file would read the value back. " Quoted
    // " reads as "Quoted", and the first 254 x's read as they are, so nothing changes and the
    // LF-only file is left byte for byte.
    const Case cases[] = {
        {"their key kept beside mine",
         "[CheckList]\r\nCheckList1=Radio\r\nCheckList2=\r\n",
         {{"CheckList1", "", ""}, {"CheckList2", "", "Newspaper"}},
         "[CheckList]\r\nCheckList1=Radio\r\nCheckList2=Newspaper\r\n",
         {"Radio", "Newspaper"}},
        {"a key changed in both: mine",
         "[CheckList]\r\nCheckList1=Radio\r\n",
         {{"CheckList1", "", "TV"}},
         "[CheckList]\r\nCheckList1=TV\r\n",
         {"TV"}},
        {"unchanged as the file gives it back: not written",
         "[CheckList]\nCheckList1=\"Quoted\"\nCheckList2=" + QByteArray(300, 'x') + "\n",
         {{"CheckList1", "Quoted", " Quoted "}, {"CheckList2", longValue.left(254), longValue.left(254)}},
         "[CheckList]\nCheckList1=\"Quoted\"\nCheckList2=" + QByteArray(300, 'x') + "\n",
         {"Quoted", longValue.left(254)}},
        {"a missing key added empty, other sections kept",
         "[Other]\r\nKey=1\r\n[checklist]\r\nCheckList1=Radio\r\n",
         {{"CheckList1", "", ""}, {"CheckList2", "", ""}},
         "[Other]\r\nKey=1\r\n[checklist]\r\nCheckList1=Radio\r\nCheckList2=\r\n",
         {"Radio", ""}},
        {"no file: made with every key",
         nullptr,
         {{"CheckList1", "", "One"}, {"CheckList2", "", ""}},
         "[CheckList]\r\nCheckList1=One\r\nCheckList2=\r\n",
         {"One", ""}},
        {"file removed since the read: an unchanged key as it reads now",
         nullptr,
         {{"CheckList1", "Old", "Old"}},
         "[CheckList]\r\nCheckList1=\r\n",
         {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own file, or from none.
        QFile::remove(path(QStringLiteral("checklist.ini")));
        if (c.now)
            write(QStringLiteral("checklist.ini"), c.now);
        // stored starts as "stale" so the test shows it is replaced by the values read back after
        // the save, not appended to.
        QStringList stored{"stale"};
        rt::ErrorInfo error;
        ASSERT_TRUE(WriteINIChanges(QStringLiteral("CheckList"), c.keys, QStringLiteral("checklist.ini"),
                                    &stored, &error))
            << error.description.toStdString();
        EXPECT_EQ(read(QStringLiteral("checklist.ini")), c.written);
        EXPECT_EQ(stored, c.stored);
    }
}

// The settings file holds the staff password's hash: like the database files, a new ini
// file is readable by its owner only, whatever the umask, and a rewrite keeps it so.
TEST_F(IniTest, ANewFileIsReadableByItsOwnerOnly) {
    // A umask of 022 would leave a new file readable by group and others. The checks run after the
    // first write, which makes the file, and again after the rewrite.
    const mode_t umaskWas = ::umask(022);
    const QString path = QDir(home()).filePath(QStringLiteral("veltora.ini"));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const char* value : {"first", "second"}) {
        EXPECT_TRUE(WriteINI(QStringLiteral("Security"), QStringLiteral("StaffPassword"),
                             QString::fromLatin1(value), QStringLiteral("veltora.ini")));
        EXPECT_EQ(QFile::permissions(path) & others, QFileDevice::Permissions()) << value;
        EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOwner) << value;
    }
    EXPECT_EQ(
        ReadINI(QStringLiteral("Security"), QStringLiteral("StaffPassword"), QStringLiteral("veltora.ini")),
        QStringLiteral("second"));
    ::umask(umaskWas);
}

TEST_F(IniTest, WriteThatTheDiskCannotHoldKeepsTheFile) {
    // The old file is about 6600 bytes. A size limit equal to that lets no longer file be written,
    // and adding Max=2 makes it longer.
    const QByteArray old = "[General]\r\n" + QByteArray("Key=value\r\n").repeated(600);
    write(QStringLiteral("veltora.ini"), old);
    rt::ErrorInfo error;
    {
        // The limit ends with this block, so the reads and the folder listing below run without
        // it.
        test::FileSizeLimit full(old.size());
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(WriteINI(QStringLiteral("General"), QStringLiteral("Max"), QStringLiteral("2"),
                              QStringLiteral("veltora.ini"), &error));
    }
    EXPECT_FALSE(error.description.isEmpty());
    // The write failed as a whole: the file keeps its old bytes, and no temporary or lock file is
    // left beside it.
    EXPECT_EQ(read(QStringLiteral("veltora.ini")), old);
    EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("veltora.ini")));
}

// When not even the lock file can be written (a full disk), the error gives the system's
// reason. The file-size limit makes the write fail with "File too large" where a full disk
// says "No space left on device".
TEST_F(IniTest, ADiskTooFullForTheLockGivesTheSystemsReason) {
    const QByteArray old = "[General]\r\nMax=1\r\n";
    write(QStringLiteral("veltora.ini"), old);
    rt::ErrorInfo error;
    {
        // A limit of 0 stops even the lock file from being written, so the write fails before it
        // touches the ini file.
        test::FileSizeLimit full(0);
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(WriteINI(QStringLiteral("General"), QStringLiteral("Max"), QStringLiteral("2"),
                              QStringLiteral("veltora.ini"), &error));
    }
    // The error must carry the system's text for EFBIG and the file's path in native separators,
    // so the user sees both why and where.
    EXPECT_TRUE(error.description.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << error.description.toStdString();
    EXPECT_TRUE(error.description.contains(QDir::toNativeSeparators(path(QStringLiteral("veltora.ini")))))
        << error.description.toStdString();
    EXPECT_EQ(read(QStringLiteral("veltora.ini")), old);
    EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("veltora.ini")));
}

// Two copies of the program writing into one file keep each other's keys.
TEST_F(IniTest, CopiesWritingAtOnceLoseNoKey) {
    // Two separate processes of the ini writer each write 100 keys into section Keys, one set
    // named a0 to a99 and the other b0 to b99. Each key's value is its number.
    constexpr int kKeys = 100;
    const QString file = path(QStringLiteral("veltora.ini"));
    write(QStringLiteral("veltora.ini"), "[General]\r\nMax=2\r\n");
    QProcess copies[2];
    const QString prefixes[2] = {QStringLiteral("a"), QStringLiteral("b")};
    // The arguments are the file, the section, the key prefix and the number of keys.
    for (int i = 0; i < 2; ++i)
        copies[i].start(QStringLiteral(VELTORA_INI_WRITER),
                        {file, QStringLiteral("Keys"), prefixes[i], QString::number(kKeys)});
    for (QProcess& copy : copies) {
        ASSERT_TRUE(copy.waitForFinished(-1));
        EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy.exitCode(), 0) << copy.readAllStandardError().toStdString();
    }
    QStringList lost;
    // Every key of both copies must read back with its own number. A key missing because one
    // copy's rewrite overwrote the other's would be listed in lost.
    for (const QString& prefix : prefixes)
        for (int n = 0; n < kKeys; ++n)
            if (ReadINI(QStringLiteral("Keys"), prefix + QString::number(n), file) != QString::number(n))
                lost.append(prefix + QString::number(n));
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " keys lost: " << lost.join(u' ').toStdString();
    // The line that was there before both copies wrote, and the folder holding only the ini file,
    // show the same: nothing else was lost or left behind.
    EXPECT_EQ(ReadINI(QStringLiteral("General"), QStringLiteral("Max"), file), QStringLiteral("2"));
    EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("veltora.ini")));
}

// A copy that holds the file longer than a write may wait makes the write fail, not hang.
TEST_F(IniTest, WriteFailsWhileAnotherCopyHoldsTheFile) {
    write(QStringLiteral("veltora.ini"), "[General]\r\nMax=2\r\n");
    // The lock is taken at the ini file's name plus ".lock", the file WriteINI's lock uses, so the
    // write below must wait for it.
    QLockFile other(path(QStringLiteral("veltora.ini.lock")));
    ASSERT_TRUE(other.tryLock(0));
    // A short wait makes WriteINI give up and return false while the lock is held, rather than
    // block the test.
    SetIniLockWait(100);
    rt::ErrorInfo error;
    EXPECT_FALSE(WriteINI(QStringLiteral("General"), QStringLiteral("Max"), QStringLiteral("3"),
                          QStringLiteral("veltora.ini"), &error));
    EXPECT_FALSE(error.description.isEmpty());
    EXPECT_EQ(read(QStringLiteral("veltora.ini")), QByteArray("[General]\r\nMax=2\r\n"));

    // The longer wait is set back before the lock is freed. The setting persists for later writes
    // in this process, and the next write must succeed.
    SetIniLockWait(5000);
    other.unlock();
    EXPECT_TRUE(WriteINI(QStringLiteral("General"), QStringLiteral("Max"), QStringLiteral("3"),
                         QStringLiteral("veltora.ini")));
    EXPECT_EQ(ReadINI(QStringLiteral("General"), QStringLiteral("Max"), QStringLiteral("veltora.ini")),
              QStringLiteral("3"));
}

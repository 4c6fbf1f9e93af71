#include "platform/runtime/TextFile.h"
#include "platform/runtime/Cp1252.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

using TextFileTest = test::ProgramFolderBaseTest;

TEST_F(TextFileTest, Cp1252RoundTripsEveryByte) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = rt::FromCp1252(all);
    EXPECT_EQ(rt::ToCp1252(text), all);

    // 0x80-0x9F is where Windows-1252 differs from Latin-1; its five gaps stay C1 controls.
    const QString high = QString::fromUtf8("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
    EXPECT_EQ(text.mid(0x80, 32).toStdU16String(), high.toStdU16String());
    EXPECT_EQ(text.mid(0xA0).toStdU16String(), QString::fromLatin1(all.mid(0xA0)).toStdU16String());
}

TEST_F(TextFileTest, Cp1252WritesQuestionMarkForCharactersItLacks) {
    struct Case {
        QString text;
        QByteArray expected;
    };
    const Case cases[] = {
        {QStringLiteral(u"A\u0100B"), "A?B"},     // Latin Extended-A
        {QStringLiteral(u"\u4E2D"), "?"},         // CJK
        {QStringLiteral(u"x\U0001F600y"), "x?y"}, // one "?" for a surrogate pair
        {QStringLiteral(u"\u0080"), "?"},         // a C1 control that 0x80 does not stand for
        {QStringLiteral(u"\u20AC5"), "\x80"
                                     "5"}, // the euro sign is in the code page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(rt::ToCp1252(c.text), c.expected);
    }
}

TEST_F(TextFileTest, TextTheCodePageLacksIsWrittenAsUtf8BehindAMark) {
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString(), QByteArray()},
        {QStringLiteral(u"caf\u00E9 \u20AC5\r\n"), "caf\xE9 \x80"
                                                   "5\r\n"},                                  // as before
        {QStringLiteral(u"\u0141\u00F3d\u017A"), "\xEF\xBB\xBF\xC5\x81\xC3\xB3\x64\xC5\xBA"}, // Łódź
        {QStringLiteral(u"x\U0001F600"), "\xEF\xBB\xBFx\xF0\x9F\x98\x80"},
        {QStringLiteral(u"\u00EF\u00BB\u00BF"), "\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF"}, // reads as a mark
        // Text that starts with the mark's own character keeps it behind the file's mark.
        {QStringLiteral(u"\uFEFFa"), "\xEF\xBB\xBF\xEF\xBB\xBF"
                                     "a"},
    };
    const QString file = path(QStringLiteral("text.txt"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(rt::EncodeTextFile(c.text), c.bytes);
        EXPECT_EQ(rt::DecodeTextFile(c.bytes), c.text);
        ASSERT_TRUE(rt::WriteTextFile(file, c.text));
        QString back;
        ASSERT_TRUE(rt::ReadTextFile(file, back));
        EXPECT_EQ(back, c.text);
    }
    // A mark only counts at the start.
    EXPECT_EQ(rt::DecodeTextFile("a\xEF\xBB\xBF"), QStringLiteral(u"a\u00EF\u00BB\u00BF"));
}

TEST_F(TextFileTest, SplitLinesToleratesLfAndAMissingLastLineEnd) {
    struct Case {
        const char* text;
        QStringList expected;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::SplitLines(QString::fromLatin1(c.text)).join(u'|').toStdString(),
                  c.expected.join(u'|').toStdString());
        EXPECT_EQ(rt::SplitLines(QString::fromLatin1(c.text)).size(), c.expected.size());
    }
}

TEST_F(TextFileTest, WritesCrLfCp1252AndAppends) {
    const QString file = path(QStringLiteral("list.txt"));
    ASSERT_TRUE(
        rt::WriteTextLines(file, {QStringLiteral(u"caf\u00E9"), QString(), QStringLiteral(u"\u20AC")}));
    ASSERT_TRUE(rt::AppendTextLine(file, QStringLiteral("last")));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("caf\xE9\r\n\r\n\x80\r\nlast\r\n"));

    QStringList lines;
    rt::ErrorInfo error;
    EXPECT_FALSE(rt::ReadTextLines(path(QStringLiteral("missing.txt")), lines, &error));
    EXPECT_FALSE(error.description.isEmpty());
}

// A save that the disk cannot hold fails, says why as the system says it, and leaves the
// old file whole and no temporary beside it. Small texts fail only when the write buffer is
// flushed; large ones fail while they are written.
TEST_F(TextFileTest, FullDiskKeepsTheOldFileAndReportsTheFailure) {
    struct Case {
        const char* name;
        int newSize;
        rlim_t limit;
    };
    const Case cases[] = {
        {"nothing fits", 100, 0},
        {"buffered text cut short", 4000, 1000},
        {"large text cut short", 300000, 100000},
    };
    const QByteArray old = QByteArray("[General]\r\nMax=2\r\n").repeated(400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("kept.ini"));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(old), old.size());
        }
        bool saved = true;
        rt::ErrorInfo error;
        {
            test::FileSizeLimit full(c.limit);
            ASSERT_TRUE(full.active());
            saved = rt::WriteTextFile(file, QString(c.newSize, u'n'), &error);
        }
        EXPECT_FALSE(saved);
        // The system's reason, also when the disk filled up part-way through the write.
        EXPECT_EQ(error.description, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        EXPECT_TRUE(now == old) << "the file now holds " << now.size() << " bytes";
        EXPECT_EQ(QDir(home()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("kept.ini")});
    }
}

#include "platform/runtime/TextFile.h"
#include "platform/runtime/Cp1252.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QFile>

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
    QString error;
    EXPECT_FALSE(rt::ReadTextLines(path(QStringLiteral("missing.txt")), lines, &error));
    EXPECT_FALSE(error.isEmpty());
}

#include "platform/files/ListFile.h"
#include "platform/files/GetLine.h"
#include "tests/platform/files/FileFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>

using ListFileTest = test::FileFixture;

TEST_F(ListFileTest, LoadsEveryLineUnderAnyLetterCase) {
    write(QStringLiteral("TieBackslist.Dat"), "Small\r\n\r\nLarge\r\nLarge\r\nCaf\xE9 last");
    QStringList entries{QStringLiteral("stale")};
    rt::ErrorInfo error;
    EXPECT_TRUE(LoadListFile(QStringLiteral("TieBackslist.dat"), entries, &error));
    EXPECT_EQ(entries, QStringList({QStringLiteral("Small"), QString(), QStringLiteral("Large"),
                                    QStringLiteral("Large"), QStringLiteral(u"Caf\u00E9 last")}));
    EXPECT_TRUE(error.description.isEmpty());
}

TEST_F(ListFileTest, LoadOfAMissingFileGivesTheReasonAndNoEntries) {
    QStringList entries{QStringLiteral("stale")};
    rt::ErrorInfo error;
    EXPECT_FALSE(LoadListFile(QStringLiteral("Checklist.Dat"), entries, &error));
    EXPECT_TRUE(entries.isEmpty());
    EXPECT_FALSE(error.description.isEmpty());
}

TEST_F(ListFileTest, SavesIntoTheExistingFile) {
    write(QStringLiteral("TieBackslist.Dat"), "old\r\n");
    rt::ErrorInfo error;
    EXPECT_TRUE(SaveListFile(QStringLiteral("TieBackslist.dat"),
                             {QStringLiteral("Pinch"), QString(), QStringLiteral(u"\u20AC2")}, &error));
    EXPECT_EQ(read(QStringLiteral("TieBackslist.Dat")), QByteArray("Pinch\r\n\r\n\x80"
                                                                   "2\r\n"));
    EXPECT_EQ(QDir(home()).entryList(QDir::Files), QStringList(QStringLiteral("TieBackslist.Dat")));

    // No entries leave an empty file.
    EXPECT_TRUE(SaveListFile(QStringLiteral("TieBackslist.dat"), {}, &error));
    EXPECT_EQ(read(QStringLiteral("TieBackslist.Dat")), QByteArray());
    EXPECT_TRUE(error.description.isEmpty());
}

TEST_F(ListFileTest, SaveThatFailsGivesTheReason) {
    // A folder where the file should be: the write fails even for root.
    QDir(home()).mkpath(QStringLiteral("Supplierslist.Dat"));
    rt::ErrorInfo error;
    EXPECT_FALSE(SaveListFile(QStringLiteral("Supplierslist.Dat"), QStringList(QStringLiteral("A")), &error));
    EXPECT_FALSE(error.description.isEmpty());
}

TEST_F(ListFileTest, SaveOnAFullDiskReportsAndKeepsTheList) {
    const QByteArray old = QByteArray("Pinch pleat\r\n").repeated(50);
    write(QStringLiteral("Headinglist.Dat"), old);
    rt::ErrorInfo error;
    {
        test::FileSizeLimit full(old.size());
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(
            SaveListFile(QStringLiteral("Headinglist.Dat"), QStringList(QString(2000, u'x')), &error));
    }
    EXPECT_EQ(read(QStringLiteral("Headinglist.Dat")), old);
    EXPECT_FALSE(error.description.isEmpty());
}

TEST_F(ListFileTest, GetLineSplitsAtCrLfAndAtEverySlash) {
    struct Case {
        const char* text;
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {"a/b", 2, "b"},      {"word", 1, "word"},  {"a\r\nb\r\n", 2, "b"}, {"a\r\nb\r\n", 3, ""},
        {"1/2\r\nx", 2, "2"}, {"1/2\r\nx", 3, "x"}, {"N/A", 1, "N"}, // kept: callers rely on "/" splitting
        {"a\nb", 1, "a\nb"},                                         // only CR LF is a line break
        {"", 1, ""},          {"a", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(c.n));
        EXPECT_EQ(GetLine(QString::fromLatin1(c.text), c.n).toStdString(), c.expected);
    }
}

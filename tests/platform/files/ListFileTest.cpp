/*
 * Tests for loading and saving CR LF–separated list files and for the GetLine splitter, run
 * against files the fixture writes in its home folder. Loading replaces the caller's list, and
 * saving writes into the file that is already there. Failures return false and fill in an error
 * description. SaveListChanges merges the lines changed since the list was read into whatever the
 * file holds at save time, then hands back the merged list.
 */
#include "platform/files/ListFile.h"
#include "platform/files/GetLine.h"
#include "tests/platform/files/FileFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>

using ListFileTest = test::FileFixture;

TEST_F(ListFileTest, LoadsEveryLineUnderAnyLetterCase) {
    // The file name differs in letter case from the one loaded. It has an empty line, a repeated
    // line and a last line with no CR LF. The byte 0xE9 must load as é, one character for one
    // byte.
    write(QStringLiteral("TieBackslist.Dat"), "Small\r\n\r\nLarge\r\nLarge\r\nCaf\xE9 last");
    // Pre-filled so the test shows that loading replaces the list rather than appending to it.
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
    // Besides returning false, a failed load must clear the list ("stale" is gone) and give a
    // non-empty description.
    EXPECT_FALSE(LoadListFile(QStringLiteral("Checklist.Dat"), entries, &error));
    EXPECT_TRUE(entries.isEmpty());
    EXPECT_FALSE(error.description.isEmpty());
}

TEST_F(ListFileTest, SavesIntoTheExistingFile) {
    write(QStringLiteral("TieBackslist.Dat"), "old\r\n");
    rt::ErrorInfo error;
    // The euro sign must be written as the single byte 0x80, so the list is not saved as UTF-8.
    EXPECT_TRUE(SaveListFile(QStringLiteral("TieBackslist.dat"),
                             {QStringLiteral("Pinch"), QString(), QStringLiteral(u"\u20AC2")}, &error));
    // Split into two literals because a hex escape takes every following hex digit: "\x802" would
    // be one escape, not 0x80 followed by '2'.
    EXPECT_EQ(read(QStringLiteral("TieBackslist.Dat")), QByteArray("Pinch\r\n\r\n\x80"
                                                                   "2\r\n"));
    // Saving under a differently cased name must reuse the existing file, leaving exactly one file
    // in the folder.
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
    // 50 copies of a 13-byte line, so the old file is 650 bytes.
    const QByteArray old = QByteArray("Pinch pleat\r\n").repeated(50);
    write(QStringLiteral("Headinglist.Dat"), old);
    rt::ErrorInfo error;
    {
        // Caps file size at the old file's 650 bytes. The new list needs 2,002 bytes (2,000 x's
        // plus CR LF), so the save cannot complete.
        test::FileSizeLimit full(old.size());
        // Stops here if the limit could not be set, so the test cannot pass without the disk ever
        // being full.
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(
            SaveListFile(QStringLiteral("Headinglist.Dat"), QStringList(QString(2000, u'x')), &error));
    }
    // Read after the block ends and the limit is lifted: the failed save must leave the old 650
    // bytes untouched.
    EXPECT_EQ(read(QStringLiteral("Headinglist.Dat")), old);
    EXPECT_FALSE(error.description.isEmpty());
}

TEST_F(ListFileTest, GetLineSplitsAtCrLfAndAtEverySlash) {
    struct Case {
        const char* text;
        int n;
        const char* expected;
    };
    // n counts pieces from 1. For "1/2\r\nx" the pieces are "1", "2", "x", so 3 gives "x". A
    // trailing CR LF leaves an empty last piece, and n of 0 gives "".
    const Case cases[] = {
        {"a/b", 2, "b"},      {"word", 1, "word"},  {"a\r\nb\r\n", 2, "b"}, {"a\r\nb\r\n", 3, ""},
        {"1/2\r\nx", 2, "2"}, {"1/2\r\nx", 3, "x"}, {"N/A", 1, "N"}, // kept: callers rely on "/" splitting
        {"a\nb", 1, "a\nb"},                                         // only CR LF is a line break
        {"", 1, ""},          {"a", 0, ""},
    };
    for (const Case& c : cases) {
        // Labels each failure with its text and n.
        SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(c.n));
        EXPECT_EQ(GetLine(QString::fromLatin1(c.text), c.n).toStdString(), c.expected);
    }
}

// A save writes what was changed since the list was read on top of what the file holds now:
// lines another copy saved meanwhile are kept, repeated lines count one by one, a change made in
// both copies is made once, and a file still as read takes the list as edited.
TEST_F(ListFileTest, ASaveKeepsWhatAnotherCopySavedSinceTheListWasRead) {
    // read is the list as loaded, edited the list at save, now the file's content at save, and
    // written the expected merge.
    struct Case {
        const char* name;
        QStringList read, edited;
        const char* now; // the file at the save; nullptr: no file
        QStringList written;
    };
    const QStringList ab{"Cafe", "Tab Top"};
    // For example, in "one of two equal lines" one Cafe of two was removed here. The file now
    // holds Cafe, Cafe, TheirStyle, so one Cafe goes and Cafe, TheirStyle remain.
    const Case cases[] = {
        {"unchanged file", ab, {"Tab Top", "Mine"}, "Cafe\r\nTab Top\r\n", {"Tab Top", "Mine"}},
        {"their line added",
         ab,
         {"Cafe", "Tab Top", "Mine"},
         "Cafe\r\nTab Top\r\nTheirStyle\r\n",
         {"Cafe", "Tab Top", "TheirStyle", "Mine"}},
        {"line removed here",
         ab,
         {"Tab Top"},
         "TheirStyle\r\nCafe\r\nTab Top\r\n",
         {"TheirStyle", "Tab Top"}},
        {"line removed there", ab, {"Cafe", "Tab Top", "Mine"}, "Tab Top\r\n", {"Tab Top", "Mine"}},
        {"one of two equal lines",
         {"Cafe", "Cafe"},
         {"Cafe"},
         "Cafe\r\nCafe\r\nTheirStyle\r\n",
         {"Cafe", "TheirStyle"}},
        {"file made there", {}, {"Mine"}, "TheirStyle\r\n", {"TheirStyle", "Mine"}},
        {"same line added in both",
         ab,
         {"Cafe", "Tab Top", "Pinch", "Mine"},
         "Cafe\r\nTab Top\r\nPinch\r\n",
         {"Cafe", "Tab Top", "Pinch", "Mine"}},
        {"one of two equal lines removed in both",
         {"Cafe", "Cafe", "Tab Top"},
         {"Cafe", "Tab Top"},
         "Cafe\r\nTab Top\r\nTheirStyle\r\n",
         {"Cafe", "Tab Top", "TheirStyle"}},
        {"file removed there", ab, {"Cafe", "Mine"}, nullptr, {"Mine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before each case so a case whose now is nullptr really starts with no file.
        QFile::remove(QDir(home()).filePath(QStringLiteral("Curtainlist.Dat")));
        if (c.now)
            write(QStringLiteral("Curtainlist.Dat"), c.now);
        // Pre-filled to show that the merged list replaces the caller's list.
        QStringList written{"stale"};
        rt::ErrorInfo error;
        ASSERT_TRUE(SaveListChanges(QStringLiteral("Curtainlist.Dat"), c.read, c.edited, written, &error))
            << error.description.toStdString();
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(read(QStringLiteral("Curtainlist.Dat")),
                  c.written.join(QStringLiteral("\r\n")).toLatin1() + (c.written.isEmpty() ? "" : "\r\n"));
        // No temporary or second file may remain beside the list after a save.
        EXPECT_EQ(QDir(home()).entryList(QDir::Files), QStringList(QStringLiteral("Curtainlist.Dat")));
    }
}

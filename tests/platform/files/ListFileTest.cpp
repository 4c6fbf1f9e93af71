#include "platform/files/ListFile.h"
#include "platform/files/GetLine.h"
#include "tests/platform/files/FileFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QListWidget>

namespace {

class ListFileTest : public test::FileFixture {
protected:
    static QStringList items(const QListWidget& list) {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out.append(list.item(i)->text());
        return out;
    }
};

} // namespace

TEST_F(ListFileTest, LoadsEveryLineUnderAnyLetterCase) {
    write(QStringLiteral("TieBackslist.Dat"), "Small\r\n\r\nLarge\r\nLarge\r\nCaf\xE9 last");
    QListWidget list;
    list.addItem(QStringLiteral("stale"));
    LoadListFile(QStringLiteral("TieBackslist.dat"), &list);
    EXPECT_EQ(items(list), QStringList({QStringLiteral("Small"), QString(), QStringLiteral("Large"),
                                        QStringLiteral("Large"), QStringLiteral(u"Caf\u00E9 last")}));
}

TEST_F(ListFileTest, LoadOfAMissingFileReportsAndLeavesTheListEmpty) {
    prompts().answerMsg(vb::vbOK);
    QListWidget list;
    list.addItem(QStringLiteral("stale"));
    LoadListFile(QStringLiteral("Checklist.Dat"), &list);
    EXPECT_EQ(list.count(), 0);
    ASSERT_EQ(prompts().shown().size(), 1u);
    const test::ShownPrompt& box = prompts().shown()[0];
    EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("An error has occured "))) << box.prompt.toStdString();
    EXPECT_GT(box.prompt.size(), 21); // followed by the reason
    EXPECT_EQ(box.style, vb::vbOKOnly);
    EXPECT_EQ(box.title, QStringLiteral("Veltora Orvil"));
}

TEST_F(ListFileTest, SavesIntoTheExistingFileAndConfirms) {
    write(QStringLiteral("TieBackslist.Dat"), "old\r\n");
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    QListWidget list;
    list.addItems({QStringLiteral("Pinch"), QString(), QStringLiteral(u"\u20AC2")});
    SaveListFile(QStringLiteral("TieBackslist.dat"), &list);
    EXPECT_EQ(read(QStringLiteral("TieBackslist.Dat")), QByteArray("Pinch\r\n\r\n\x80"
                                                                   "2\r\n"));
    EXPECT_EQ(QDir(home()).entryList(QDir::Files), QStringList(QStringLiteral("TieBackslist.Dat")));

    // An empty list leaves an empty file, and is still confirmed.
    list.clear();
    SaveListFile(QStringLiteral("TieBackslist.dat"), &list);
    EXPECT_EQ(read(QStringLiteral("TieBackslist.Dat")), QByteArray());

    ASSERT_EQ(prompts().shown().size(), 2u);
    for (const test::ShownPrompt& box : prompts().shown()) {
        EXPECT_EQ(box.prompt, QStringLiteral("List has been saved"));
        EXPECT_EQ(box.style, vb::vbInformation);
        EXPECT_EQ(box.title, QStringLiteral("Veltora Lists"));
    }
}

TEST_F(ListFileTest, SaveThatFailsReportsInsteadOfConfirming) {
    // A folder where the file should be: the write fails even for root.
    QDir(home()).mkpath(QStringLiteral("Supplierslist.Dat"));
    prompts().answerMsg(vb::vbOK);
    EXPECT_FALSE(SaveListFile(QStringLiteral("Supplierslist.Dat"), QStringList(QStringLiteral("A"))));
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages()[0].startsWith(QStringLiteral("An error has occured ")));
    EXPECT_EQ(prompts().shown()[0].style, vb::vbOKOnly);
}

TEST_F(ListFileTest, SaveOnAFullDiskReportsAndKeepsTheList) {
    const QByteArray old = QByteArray("Pinch pleat\r\n").repeated(50);
    write(QStringLiteral("Headinglist.Dat"), old);
    prompts().answerMsg(vb::vbOK);
    {
        test::FileSizeLimit full(old.size());
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(SaveListFile(QStringLiteral("Headinglist.Dat"), QStringList(QString(2000, u'x'))));
    }
    EXPECT_EQ(read(QStringLiteral("Headinglist.Dat")), old);
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages()[0].startsWith(QStringLiteral("An error has occured ")));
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

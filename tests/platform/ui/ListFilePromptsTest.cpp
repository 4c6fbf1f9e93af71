/*
 * Checks the line-list files kept in the program folder. Loading replaces a list box's rows line
 * by line, keeps blank lines and ignores the case of the file name. A missing file empties the box
 * and shows an OK-only error box. Saving confirms even an empty list, and a failed write shows the
 * error box instead.
 */
#include "platform/ui/ListFilePrompts.h"
#include "tests/support/ProgramFolderTest.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

namespace {

class ListFilePromptsTest : public test::ProgramFolderTest {
protected:
    static QStringList items(const QListWidget& list) {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out.append(list.item(i)->text());
        return out;
    }
};

} // namespace

TEST_F(ListFilePromptsTest, LoadFillsTheListBox) {
    QFile f(path(QStringLiteral("TieBackslist.Dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file has CRLF line ends and an empty middle line, which must come back as an empty row
    // and not be dropped.
    f.write("Small\r\n\r\nLarge");
    f.close();
    QListWidget list;
    list.addItem(QStringLiteral("stale"));
    LoadListFile(QStringLiteral("tiebackslist.dat"), &list);
    EXPECT_EQ(items(list), QStringList({QStringLiteral("Small"), QString(), QStringLiteral("Large")}));
}

TEST_F(ListFilePromptsTest, LoadOfAMissingFileReportsAndLeavesTheListEmpty) {
    // Queues the answer for the error box, so the prompt returns without a user.
    prompts().answerMsg(vb::vbOK);
    QListWidget list;
    list.addItem(QStringLiteral("stale"));
    LoadListFile(QStringLiteral("Checklist.Dat"), &list);
    EXPECT_EQ(list.count(), 0);
    ASSERT_EQ(prompts().shown().size(), 1u);
    const test::ShownPrompt& box = prompts().shown()[0];
    EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("An error has occured "))) << box.prompt.toStdString();
    // The fixed opening is 21 characters long, so a longer prompt means a reason follows it.
    EXPECT_GT(box.prompt.size(), 21); // followed by the reason
    EXPECT_EQ(box.style, vb::vbOKOnly);
    EXPECT_EQ(box.title, QStringLiteral("Veltora Orvil"));
}

TEST_F(ListFilePromptsTest, SaveConfirmsEvenAnEmptyList) {
    prompts().answerMsg(vb::vbOK);
    prompts().answerMsg(vb::vbOK);
    QListWidget list;
    list.addItems({QStringLiteral("Pinch"), QStringLiteral("Tab")});
    SaveListFile(QStringLiteral("TieBackslist.Dat"), &list);
    QStringList entries;
    EXPECT_TRUE(LoadListFile(QStringLiteral("TieBackslist.Dat"), entries));
    EXPECT_EQ(entries, items(list));

    list.clear();
    SaveListFile(QStringLiteral("TieBackslist.Dat"), &list);
    // An empty list still writes the file and leaves it at zero bytes.
    EXPECT_EQ(QFile(path(QStringLiteral("TieBackslist.Dat"))).size(), 0);

    ASSERT_EQ(prompts().shown().size(), 2u);
    for (const test::ShownPrompt& box : prompts().shown()) {
        EXPECT_EQ(box.prompt, QStringLiteral("List has been saved"));
        EXPECT_EQ(box.style, vb::vbInformation);
        EXPECT_EQ(box.title, QStringLiteral("Veltora Lists"));
    }
}

TEST_F(ListFilePromptsTest, SaveThatFailsReportsInsteadOfConfirming) {
    // A folder where the file should be: the write fails even for root.
    QDir(home()).mkpath(QStringLiteral("Supplierslist.Dat"));
    prompts().answerMsg(vb::vbOK);
    // This overload takes a list of strings instead of a list box and returns false when the write
    // fails.
    EXPECT_FALSE(SaveListFile(QStringLiteral("Supplierslist.Dat"), QStringList(QStringLiteral("A"))));
    ASSERT_EQ(prompts().messages().size(), 1);
    EXPECT_TRUE(prompts().messages()[0].startsWith(QStringLiteral("An error has occured ")));
    EXPECT_EQ(prompts().shown()[0].style, vb::vbOKOnly);
}

#include "platform/ui/NSDataCombo.h"
#include "platform/ui/ErrorReport.h"
#include "tests/support/DbTestFile.h"
#include "tests/support/ProgramFolderTest.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A picker over the small `people` table, set up as the windows set theirs up: the
// key last in the field list and in its own setting, ordered by name.
class NSDataComboTest : public test::DbTestOn<test::ProgramFolderTest> {
protected:
    ui::NSDataCombo picker;
    int chosen = 0;

    void SetUp() override {
        DbTestOn::SetUp();
        addPerson(1, "Smith", 12.5);
        addPerson(2, "adams");
        addPerson(3, "O'Brien", -5);
        addPerson(4, "100% Wool_Ltd", 0);
        addPerson(5, "Smithers", 1);
        picker.ClearColumns();
        picker.AddColumn("Name", 2400);
        picker.AddColumn("Balance", 1200);
        picker.AddColumn("PK", 0);
        picker.SetConnection(conn);
        picker.SetFields("Name, Balance ,PK");
        picker.SetTable("people");
        picker.SetSortOrder("Name ASC");
        picker.SetKeyField("PK");
        picker.SetTitle("People");
        QObject::connect(&picker, &ui::NSDataCombo::Chosen, &picker, [this] { ++chosen; });
    }
    QStringList listedNames() const {
        QStringList out;
        for (int i = 0; i < picker.ListCount(); ++i)
            out << picker.ListText(i, 1);
        return out;
    }
    QTreeWidget* list() const { return picker.findChild<QTreeWidget*>(); }
};

TEST_F(NSDataComboTest, ListsEveryRowInSortOrderUnderTheColumnCaptions) {
    EXPECT_EQ(picker.ShownField(), "Name");
    EXPECT_EQ(picker.DropDown(), 5);
    EXPECT_TRUE(picker.IsDroppedDown());
    // Names compare without regard to case.
    EXPECT_EQ(listedNames(), (QStringList{"100% Wool_Ltd", "adams", "O'Brien", "Smith", "Smithers"}));
    EXPECT_EQ(picker.ListText(3, 2), "12.5");
    EXPECT_EQ(picker.ListText(1, 2), ""); // Null
    EXPECT_EQ(picker.ListText(5, 1), "");
    EXPECT_EQ(picker.ColumnCaption(2), "Balance");
    EXPECT_EQ(list()->headerItem()->text(1), "Balance");
    EXPECT_EQ(list()->columnWidth(0), 160); // 2400 twips
    EXPECT_TRUE(list()->isColumnHidden(2)); // width 0
}

// The rows holding the typed text anywhere in a shown column: first those whose shown
// field begins with it, then those with another column that begins with it, then the rest.
TEST_F(NSDataComboTest, TypedTextListsTheRowsThatHoldItInAShownColumnThoseItBeginsFirst) {
    struct Case {
        const char* typed;
        QStringList names;
    };
    const Case cases[] = {
        {"smith", {"Smith", "Smithers"}},
        {"o'b", {"O'Brien"}},
        {"ith", {"Smith", "Smithers"}},
        {"1", {"100% Wool_Ltd", "Smith", "Smithers"}}, // name, then balances 12.5 and 1
        {"5", {"O'Brien", "Smith"}},                   // inside the balances -5 and 12.5
        {"3", {}},                                     // the key's column is not shown
        // Wildcards typed are plain characters.
        {"100%", {"100% Wool_Ltd"}},
        {"1%", {}},
        {"_", {"100% Wool_Ltd"}},
        {"zz", {}},
    };
    for (const Case& c : cases) {
        picker.SetText(c.typed);
        picker.DropDown();
        EXPECT_EQ(listedNames(), c.names) << c.typed;
    }
}

TEST_F(NSDataComboTest, ChoosingARowShowsItsTextAndRaisesChosenWithItsColumnsFromOne) {
    picker.SetText("smi");
    picker.DropDown();
    picker.ChooseRow(1);
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(picker.IsDroppedDown());
    EXPECT_TRUE(picker.IsChosen());
    EXPECT_EQ(picker.Text(), "Smithers");
    EXPECT_EQ(picker.Column(1), "Smithers");
    EXPECT_EQ(picker.Column(2), "1");
    EXPECT_EQ(picker.Column(3), "5");
    EXPECT_EQ(picker.Column(0), "");
    EXPECT_EQ(picker.Column(4), "");
    EXPECT_EQ(picker.Key(), "5");

    // Out of range chooses nothing.
    picker.DropDown();
    picker.ChooseRow(7);
    EXPECT_EQ(chosen, 1);

    // Typing over the choice un-chooses it.
    picker.SetText("Smithe");
    EXPECT_FALSE(picker.IsChosen());
    EXPECT_EQ(picker.Column(1), "");
}

TEST_F(NSDataComboTest, HoldKeepsTheOwnersHandlersQuietAndClearForgetsTheChoice) {
    picker.DropDown();
    picker.SetHold(true);
    picker.ChooseRow(0);
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(picker.IsChosen());
    picker.Clear();
    EXPECT_EQ(picker.Text(), "");
    EXPECT_FALSE(picker.IsChosen());
    EXPECT_EQ(picker.Key(), "");
    picker.SetHold(false);

    picker.DropDown();
    picker.ChooseRow(2);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(picker.Column(1), "O'Brien");
}

TEST_F(NSDataComboTest, ChoosingFromTheListWithTheKeyboardChoosesTheCurrentRow) {
    picker.DropDown();
    list()->setCurrentItem(list()->topLevelItem(3));
    Q_EMIT list()->itemActivated(list()->currentItem(), 0);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(picker.Key(), "1");
}

TEST_F(NSDataComboTest, AListThatCannotBeReadShowsItsErrorAndNoRows) {
    picker.SetTable("nobody");
    prompts().answerMsg(vb::vbOK);
    EXPECT_EQ(picker.DropDown(), 0);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].style, vb::vbCritical);
    EXPECT_EQ(list()->topLevelItemCount(), 0);
}

TEST_F(NSDataComboTest, AListThatCannotBeReadGoesToTheInstalledReport) {
    QStringList reported;
    ui::SetErrorReport([&](const rt::ErrorInfo& error, const QString& source, const QString& procedure) {
        reported << QString::number(error.number) << source << procedure;
    });
    picker.SetTable("nobody");
    const int rows = picker.DropDown();
    ui::SetErrorReport(nullptr);
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(reported, (QStringList{QString::number(db::kNoSuchTable), "NSDataCombo", "DropDown"}));
}

// The list opens under the box, moved left where it would run past the screen's right edge
// and above the box where there is no room below: it is always on the screen.
TEST_F(NSDataComboTest, TheListStaysOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    picker.setParent(&window);
    picker.setGeometry(0, 0, 150, 22);
    window.resize(150, 22);
    window.show();
    struct Case {
        const char* where;
        QPoint place; // of the window holding the box
        bool below;
    };
    const Case cases[] = {{"top left", area.topLeft() + QPoint(10, 10), true},
                          {"at the right edge", QPoint(area.right() - 160, area.top() + 10), true},
                          {"at the bottom", QPoint(area.left() + 10, area.bottom() - 40), false},
                          {"bottom right", QPoint(area.right() - 160, area.bottom() - 40), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        window.move(c.place);
        QCoreApplication::processEvents(); // the window settles where it is put
        ASSERT_EQ(picker.DropDown(), 5);
        QWidget* popup = list()->window();
        const QRect shown = popup->geometry();
        EXPECT_TRUE(area.contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        const QRect box(picker.mapToGlobal(QPoint(0, 0)), picker.size());
        // Under or over the box (the test screen's window frames move things a pixel or two).
        EXPECT_NEAR(popup->pos().y(), c.below ? box.bottom() + 1 : box.top() - popup->height(), 4);
        popup->hide();
    }
    picker.setParent(nullptr); // the fixture's own
}

} // namespace

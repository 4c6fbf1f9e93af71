/*
 * Drives the list view through its item and column collections and checks what its current view
 * shows. The fixture builds columns and rows the way a page fill does. It reads cells back from
 * the view's model and sends mouse and key events straight to the view or its header. The cases
 * cover case-blind keys, column widths in twips, sub-item numbering, header-click sorting that
 * stays in force, selection, searching, key and mouse signals, icons, fonts and check boxes, and
 * teardown in each view mode.
 */
#include "platform/ui/ListView.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/VbInput.h"
#include "tests/support/ProgramFolderTest.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

using ui::ListItem;

class ListViewTest : public test::ProgramFolderTest {
protected:
    ui::ListView lv;

    // Adds one column for each header, all with the same width in twips; the key is left empty, so
    // the columns have no keys.
    void columns(const QStringList& headers, int width = 1500) {
        for (const QString& h : headers)
            lv.ColumnHeaders().Add(QString(), h, width);
    }
    // A row with its text and sub-items, as a page fill makes it.
    ListItem* row(const QString& key, const QStringList& cells) {
        // The first cell is the item text and the rest go to sub-items 1 onward, because sub-item
        // numbering starts after the text.
        ListItem* item = lv.ListItems().Add(key, cells.value(0));
        for (int i = 1; i < cells.size(); ++i)
            item->SetSubItems(i, cells.at(i));
        return item;
    }
    // What the list shows in one column, top to bottom.
    QStringList shown(int column = 0) const {
        // Reads the current view's model and not the item collection, so the check sees the text
        // and order as displayed.
        const QAbstractItemModel* model = lv.CurrentView()->model();
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, column).data().toString();
        return out;
    }
    QTreeView* report() const { return qobject_cast<QTreeView*>(lv.CurrentView()); }
    void showList() {
        lv.resize(600, 300);
        lv.show();
        QApplication::processEvents();
    }
    QPoint rowCentre(int row) const {
        return lv.CurrentView()->visualRect(lv.CurrentView()->model()->index(row, 0)).center();
    }
    // Builds the event by hand: a release carries no held buttons, a press or double click holds
    // the one given, and the global position is mapped from the target.
    void mouse(QEvent::Type type, QWidget* target, QPoint pos, Qt::MouseButton button) {
        QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void click(QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
        mouse(QEvent::MouseButtonPress, target, pos, button);
        mouse(QEvent::MouseButtonRelease, target, pos, button);
    }
    void key(QEvent::Type type, int qtKey) {
        QKeyEvent event(type, qtKey, Qt::NoModifier);
        QApplication::sendEvent(lv.CurrentView(), &event);
    }
    // A click on a column header as the user makes it.
    void clickHeader(int section) {
        QHeaderView* header = report()->header();
        // Clicks five pixels into the section at half the header's height, inside the section and
        // clear of its left edge.
        click(header->viewport(), QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    }
};

TEST_F(ListViewTest, KeysAreUniqueWithoutRegardToCase) {
    ASSERT_NE(lv.ListItems().Add("frmCustomer", "Customer Records"), nullptr);
    EXPECT_EQ(lv.ListItems().Add("frmCustomer", "again"), nullptr);
    EXPECT_EQ(lv.ListItems().Add("FRMCUSTOMER", "again"), nullptr);
    // Rows without a key are not keyed, however many there are.
    EXPECT_NE(lv.ListItems().Add(QString(), "a"), nullptr);
    EXPECT_NE(lv.ListItems().Add(QString(), "b"), nullptr);
    // There are three rows: the keyed one and two without keys, because the two rejected
    // duplicates added nothing.
    EXPECT_EQ(lv.ListItems().Count(), 3);
    EXPECT_EQ(lv.ListItems().Item("frmcustomer")->Text(), "Customer Records");

    // A removed key can be used again; the rows after it move up.
    EXPECT_TRUE(lv.ListItems().Remove("frmCustomer"));
    // Removing the first row moves 'a' from index 2 to index 1, and Index follows its new place.
    EXPECT_EQ(lv.ListItems().Item(1)->Text(), "a");
    EXPECT_EQ(lv.ListItems().Item(1)->Index(), 1);
    EXPECT_NE(lv.ListItems().Add("frmCustomer", "back"), nullptr);
    // The key added again goes to the end, after the two rows without keys, so its index is 3.
    EXPECT_EQ(lv.ListItems().Item("frmCustomer")->Index(), 3);
    EXPECT_EQ(lv.ColumnHeaders().Add("id", "ID")->Index(), 1);
    EXPECT_EQ(lv.ColumnHeaders().Add("ID", "Other"), nullptr);
}

TEST_F(ListViewTest, ColumnsTakeTwipsAndZeroWidthHidesTheColumn) {
    lv.ColumnHeaders().Add(QString(), "Form Name", 3969);
    ui::ColumnHeader* id = lv.ColumnHeaders().Add(QString(), "ID", 0);
    row("frmCustomer", {"Customer Records", "***Customer Records***"});

    QHeaderView* header = report()->header();
    // 3969 / 15 is 264.6 and the section is 265, so the width is rounded to the nearest pixel, not
    // cut down.
    EXPECT_EQ(header->sectionSize(0), 265); // 3969 twips at 15 a pixel
    EXPECT_TRUE(header->isSectionHidden(1));
    EXPECT_EQ(id->Width(), 0);
    // The hidden column still holds the text the window finds its rows by.
    EXPECT_EQ(lv.FindItem("***Customer Records***", vb::lvwSubItem)->Key(), "frmCustomer");
    EXPECT_EQ(shown(1), QStringList{"***Customer Records***"});

    id->SetWidth(1440);
    EXPECT_FALSE(header->isSectionHidden(1));
    // 1440 / 15 is 96 pixels; any width other than zero shows the column again.
    EXPECT_EQ(header->sectionSize(1), 96);
    // A column the user drags wider reports its new width in twips.
    header->resizeSection(0, 300);
    // 300 pixels times 15 gives 4500 twips, read back through the first column header.
    EXPECT_EQ(lv.ColumnHeaders().Item(1)->Width(), 4500);
    EXPECT_EQ(lv.CurrentView()->model()->headerData(0, Qt::Horizontal).toString(), "Form Name");
}

TEST_F(ListViewTest, SubItemsAreNumberedFromOneAfterTheItemText) {
    columns({"StatusName", "Description", "PK"});
    ListItem* item = row("k", {"Live", "In progress", "12"});
    EXPECT_EQ(item->Text(), "Live");
    EXPECT_EQ(item->SubItems(1), "In progress");
    EXPECT_EQ(item->SubItems(2), "12");
    // A sub-item past the last one reads as empty, and so does index 0, because index 0 is the
    // item text and SubItems does not return it.
    EXPECT_EQ(item->SubItems(3), "");
    EXPECT_EQ(item->SubItems(0), "");
    EXPECT_EQ(shown(0), QStringList{"Live"});
    EXPECT_EQ(shown(1), QStringList{"In progress"});
    EXPECT_EQ(shown(2), QStringList{"12"});
    // Writing sub-item 0 is ignored and does not overwrite the item text.
    item->SetSubItems(0, "ignored");
    EXPECT_EQ(item->Text(), "Live");
}

TEST_F(ListViewTest, HeaderClicksToggleTheSortAsTheListWindowsDo) {
    columns({"Name", "Town"});
    row("1", {"beta", "York"});
    row("2", {"Alpha", "Bath"});
    row("3", {"gamma", "Ayr"});
    showList();
    QStringList clicked;
    // The handler gets the clicked header and sorts by its zero-based column, because header
    // indexes start at one.
    QObject::connect(&lv, &ui::ListView::ColumnClick, &lv, [&](ui::ColumnHeader* c) {
        clicked << c->Text();
        lv.ToggleSort(c->Index() - 1);
    });

    // The column 1 steps sort by town: Ayr, Bath, York puts gamma, Alpha, beta in column 0, and
    // the reverse order gives beta, Alpha, gamma.
    struct Step {
        int section;
        QStringList names; // column 0 after the click
        Qt::SortOrder arrow;
    };
    constexpr auto up = Qt::AscendingOrder;
    constexpr auto down = Qt::DescendingOrder;
    // The remembered column starts as the first, so a first click there reverses.
    const Step steps[] = {
        {0, {"gamma", "beta", "Alpha"}, down}, {0, {"Alpha", "beta", "gamma"}, up},
        {0, {"gamma", "beta", "Alpha"}, down}, {1, {"gamma", "Alpha", "beta"}, up}, // another column: by town
        {1, {"beta", "Alpha", "gamma"}, down}, {1, {"gamma", "Alpha", "beta"}, up},
        {0, {"Alpha", "beta", "gamma"}, up}, // back to the first: ascending
    };
    QHeaderView* header = report()->header();
    EXPECT_FALSE(header->isSortIndicatorShown()); // unsorted until the first click
    for (const Step& s : steps) {
        clickHeader(s.section);
        EXPECT_EQ(shown(0), s.names) << "after a click on column " << s.section;
        // The arrow sits on the column clicked and points the way the rows run.
        EXPECT_TRUE(header->isSortIndicatorShown());
        EXPECT_EQ(header->sortIndicatorSection(), s.section);
        EXPECT_EQ(header->sortIndicatorOrder(), s.arrow);
    }
    EXPECT_EQ(clicked.size(), 7);
    EXPECT_EQ(clicked.first(), "Name");
    // After the last, ascending sort, Alpha (key 2) comes first, and the collection is renumbered
    // in that order.
    EXPECT_EQ(lv.ListItems().Item(1)->Key(), "2"); // the collection follows the order shown
}

TEST_F(ListViewTest, TheSortStaysInForceForRowsAddedOrChangedLater) {
    columns({"Code", "Amount"});
    // SortKey is a zero-based column, so 1 sorts by the Amount sub-item.
    lv.SetSortKey(1);
    lv.SetSortOrder(vb::lvwAscending);
    lv.SetSorted(true);
    // A page fill: each row is added first and its cells written afterwards.
    row("a", {"A", "9"});
    row("b", {"B", "10"});
    row("c", {"C", "Zero"});
    row("d", {"D", "apple"});
    // Text order, without regard to case: numbers sort as text.
    EXPECT_EQ(shown(1), (QStringList{"10", "9", "apple", "Zero"}));

    // Changing a cell after its row was added sorts the rows again: compared without case, 'zz'
    // comes after 'Zero' and goes to the end.
    lv.ListItems().Item("d")->SetSubItems(1, "zz");
    EXPECT_EQ(shown(1), (QStringList{"10", "9", "Zero", "zz"}));

    // The next page keeps the order chosen.
    lv.ListItems().Clear();
    row("e", {"E", "b"});
    row("f", {"F", "a"});
    // Sorted by Amount, 'a' comes before 'b', so F shows above E even though it was added second.
    EXPECT_EQ(shown(0), (QStringList{"F", "E"}));
}

TEST_F(ListViewTest, SortingKeepsTheSelectedRow) {
    columns({"Name"});
    row("1", {"c"});
    row("2", {"a"});
    row("3", {"b"});
    // Row 3 ('b') is selected before the sort; the two toggles end in ascending order, which puts
    // it in second place.
    lv.ListItems().Item("3")->SetSelected(true);
    lv.ToggleSort(0);
    lv.ToggleSort(0);
    EXPECT_EQ(shown(0), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(lv.SelectedItem()->Key(), "3");
    // Index and Selected are read after the sort, so they follow the displayed position and not
    // the order the rows were added.
    EXPECT_EQ(lv.SelectedItem()->Index(), 2);
    EXPECT_TRUE(lv.ListItems().Item(2)->Selected());
    EXPECT_FALSE(lv.ListItems().Item(1)->Selected());
}

TEST_F(ListViewTest, FindItemSearchesTextSubItemsOrTags) {
    columns({"UserID", "CompleteName", "Admin"});
    row("1", {"admin", "Ann Smith", "Y"})->SetTag("1");
    row("2", {"bob", "Bob Smithers", "N"})->SetTag("2");
    row("3", {"Smith", "Carl Jones", "N"})->SetTag("3");

    // Each case gives the search text, what to search (text, sub-items or tags), whole or partial
    // match, the one-based row to start from, and the expected key.
    struct Case {
        QString text;
        int where;
        int match;
        int start;
        QString key; // "" = not found
    };
    const Case cases[] = {
        {"ann smith", vb::lvwSubItem, vb::lvwWholeWord, 1, "1"},
        {"Smith", vb::lvwSubItem, vb::lvwWholeWord, 1, ""}, // the first column is not a sub-item
        {"Bob", vb::lvwSubItem, vb::lvwWholeWord, 1, ""},
        {"Bob", vb::lvwSubItem, vb::lvwPartial, 1, "2"},
        {"N", vb::lvwSubItem, vb::lvwWholeWord, 1, "2"},
        {"N", vb::lvwSubItem, vb::lvwWholeWord, 3, "3"},
        {"SMITH", vb::lvwText, vb::lvwWholeWord, 1, "3"},
        {"ad", vb::lvwText, vb::lvwPartial, 1, "1"},
        {"ad", vb::lvwText, vb::lvwWholeWord, 1, ""},
        {"2", vb::lvwTag, vb::lvwWholeWord, 1, "2"},
    };
    // A whole-word match needs the entire cell, without regard to case: 'Bob' misses 'Bob
    // Smithers', and 'N' searched from row 3 skips row 2 and finds row 3.
    for (const Case& c : cases) {
        ListItem* found = lv.FindItem(c.text, c.where, c.start, c.match);
        EXPECT_EQ(found ? found->Key() : QString(), c.key) << c.text.toStdString() << " where " << c.where;
    }
}

TEST_F(ListViewTest, TheFirstRowIsSelectedAndAnEmptyListHasNone) {
    columns({"Name"});
    EXPECT_EQ(lv.SelectedItem(), nullptr);
    row("1", {"one"});
    row("2", {"two"});
    ASSERT_NE(lv.SelectedItem(), nullptr);
    EXPECT_EQ(lv.SelectedItem()->Key(), "1");

    lv.SetSelectedItem(lv.ListItems().Item("2"));
    EXPECT_EQ(lv.SelectedItem()->Key(), "2");
    lv.SetSelectedItem(nullptr);
    EXPECT_EQ(lv.SelectedItem(), nullptr);

    lv.ListItems().Clear();
    EXPECT_EQ(lv.SelectedItem(), nullptr);
    row("3", {"three"});
    EXPECT_EQ(lv.SelectedItem()->Key(), "3");
}

TEST_F(ListViewTest, KeysReportTheirCodesAndUpDownMoveTheSelectionFirst) {
    columns({"Name"});
    for (int i = 1; i <= 40; ++i)
        row(QString::number(i), {QStringLiteral("row %1").arg(i)});
    showList();
    lv.setFocus();
    QList<int> downs, ups;
    QString selectedAtKeyUp;
    QObject::connect(&lv, &ui::ListView::KeyDown, &lv, [&](int code, int) { downs << code; });
    // Records the selection at key-up, which shows whether the view has already moved it when the
    // list view reports the key.
    QObject::connect(&lv, &ui::ListView::KeyUp, &lv, [&](int code, int) {
        ups << code;
        selectedAtKeyUp = lv.SelectedItem()->Key();
    });

    key(QEvent::KeyPress, Qt::Key_Down);
    key(QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_EQ(selectedAtKeyUp, "2"); // the selection line reads the row moved to
    key(QEvent::KeyPress, Qt::Key_Up);
    key(QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_EQ(selectedAtKeyUp, "1");
    key(QEvent::KeyPress, Qt::Key_PageDown);
    key(QEvent::KeyRelease, Qt::Key_PageDown);
    EXPECT_GT(lv.SelectedItem()->Index(), 2);
    key(QEvent::KeyPress, Qt::Key_PageUp);
    key(QEvent::KeyRelease, Qt::Key_PageUp);
    EXPECT_EQ(selectedAtKeyUp, "1");
    // A release with no press before it still raises KeyUp but not KeyDown.
    key(QEvent::KeyRelease, Qt::Key_Return);
    // There is one code for each key sent, in order: Down, Up, Page Down, Page Up, and then
    // Return, which only the key-ups list has because Return was released without a press.
    EXPECT_EQ(downs, (QList<int>{40, 38, 34, 33}));
    EXPECT_EQ(ups, (QList<int>{40, 38, 34, 33, 13}));
}

TEST_F(ListViewTest, ClicksReportTheRowButtonAndPosition) {
    columns({"Name"});
    row("1", {"one"});
    row("2", {"two"});
    row("3", {"three"});
    showList();
    QList<ListItem*> itemClicks;
    int clicks = 0, doubles = 0;
    QList<QList<int>> ups;
    QObject::connect(&lv, &ui::ListView::ItemClick, &lv, [&](ListItem* i) { itemClicks << i; });
    QObject::connect(&lv, &ui::ListView::Click, &lv, [&] { ++clicks; });
    QObject::connect(&lv, &ui::ListView::DblClick, &lv, [&] { ++doubles; });
    QObject::connect(&lv, &ui::ListView::MouseUp, &lv, [&](int b, int s, int x, int y) {
        ups << QList<int>{b, s, x, y};
    });
    QWidget* viewport = lv.CurrentView()->viewport();

    // rowCentre takes a zero-based row, so 2 is the third row, which is item 3 in the one-based
    // collection.
    const QPoint third = rowCentre(2);
    click(viewport, third);
    EXPECT_EQ(itemClicks, QList<ListItem*>{lv.ListItems().Item(3)});
    EXPECT_EQ(lv.SelectedItem()->Key(), "3");
    EXPECT_EQ(clicks, 1);

    const QPoint second = rowCentre(1);
    click(viewport, second, Qt::RightButton);
    ASSERT_EQ(ups.size(), 2);
    const QPoint inList = viewport->mapTo(&lv, second);
    // MouseUp reports the button, no shift state, and the position in list view coordinates
    // converted to twips at 15 to a pixel.
    EXPECT_EQ(ups.last(), (QList<int>{vb::vbRightButton, 0, inList.x() * 15, inList.y() * 15}));
    EXPECT_EQ(clicks, 1); // a right click is no Click
    EXPECT_EQ(itemClicks.size(), 1);

    // A double click sent on its own, with no press or release around it, still raises DblClick
    // once.
    mouse(QEvent::MouseButtonDblClick, viewport, third, Qt::LeftButton);
    EXPECT_EQ(doubles, 1);

    // Below the last row: a click, but on no row.
    click(viewport, QPoint(10, viewport->height() - 5));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(itemClicks.size(), 1);
}

TEST_F(ListViewTest, IconsComeFromTheImageListOfTheView) {
    ui::ImageList small, large;
    QPixmap red(16, 16), blue(32, 32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    // There are two small pictures and one large one, so small index 2 exists but large index 2
    // does not.
    small.Add(red);
    small.Add(red);
    large.Add(blue);
    lv.SetSmallIcons(&small);
    lv.SetIcons(&large);
    columns({"Name"});
    // Row 'a' asks for pictures that both lists hold; zero asks for none, and 9 is past the end of
    // both lists, so neither of those rows shows an icon.
    lv.ListItems().Add("a", "with", 1, 2);
    lv.ListItems().Add("b", "none", 0, 0);
    lv.ListItems().Add("c", "out of range", 9, 9);

    auto hasIcon = [&](int row) {
        return !lv.CurrentView()->model()->index(row, 0).data(Qt::DecorationRole).isNull();
    };
    EXPECT_TRUE(hasIcon(0));
    EXPECT_FALSE(hasIcon(1));
    EXPECT_FALSE(hasIcon(2));

    // The icon view shows the large picture; item 1 has large icon 1 but no small 1.
    lv.ListItems().Item("a")->SetSmallIcon(5);
    // The report view draws the small icon, so an index past the end of the small list leaves row
    // 'a' with no icon.
    EXPECT_FALSE(hasIcon(0));
    lv.SetView(vb::lvwIcon);
    EXPECT_TRUE(hasIcon(0));
    EXPECT_EQ(shown(0), (QStringList{"with", "none", "out of range"}));
}

TEST_F(ListViewTest, BoldToolTipAndCheckBoxesReachTheView) {
    columns({"Name"});
    ListItem* item = row("frmShortcuts", {"@Shortcuts"});
    item->SetBold(true);
    item->SetToolTipText("@Shortcuts");
    const QModelIndex index = lv.CurrentView()->model()->index(0, 0);
    EXPECT_TRUE(index.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), "@Shortcuts");
    // With check boxes off, the check-state role holds no value at all, not Unchecked.
    EXPECT_FALSE(index.data(Qt::CheckStateRole).isValid());

    lv.SetCheckboxes(true);
    EXPECT_EQ(index.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Ticked by the user through the view.
    lv.CurrentView()->model()->setData(index, Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(item->Checked());
    item->SetChecked(false);
    EXPECT_EQ(index.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
}

} // namespace

// A list view goes in every view, shown or not, without its event filter reaching the
// views it has already destroyed (the address sanitizer reports any such access).
TEST_F(ListViewTest, DestroyedInEveryViewShownOrNot) {
    // Each of the four view modes is tried once hidden and once shown, with focus on its view and
    // events processed, so show and focus events have reached the view before it is deleted.
    for (int view : {vb::lvwIcon, vb::lvwSmallIcon, vb::lvwList, vb::lvwReport}) {
        for (bool show : {false, true}) {
            auto* list = new ui::ListView;
            list->ColumnHeaders().Add(QString(), QStringLiteral("Name"), 1500);
            list->ListItems().Add(QStringLiteral("a"), QStringLiteral("with"));
            list->SetView(view);
            if (show) {
                list->show();
                list->CurrentView()->setFocus();
                QApplication::processEvents();
            }
            delete list;
        }
    }
}

// A tick list's rows clicked with the mouse: on a row's check box, and on its text.
#include "products/FrmProductChange.h"
#include "products/ProductFlagLists.h"
#include "tests/support/MainDatabaseTest.h"

#include "platform/ui/ListView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <functional>
#include <memory>

namespace {

class TickListClicksTest : public test::MainDatabaseTest {
protected:
    static void add(int pk, const QString& inStore) {
        CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (PK, SName, InStoreOnline) VALUES (?, ?, ?)"),
                   {pk, QStringLiteral("Product %1").arg(pk), inStore});
    }
    // Where the style draws the check box of a row: in its first cell.
    static QRect checkBox(const QAbstractItemView& view, int row) {
        const QModelIndex index = view.model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = view.visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = index.data().toString();
        option.widget = &view;
        return view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
    }
    static void click(QAbstractItemView& view, const QPoint& at) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    }
    static void clickBox(QAbstractItemView& view, int row) { click(view, checkBox(view, row).center()); }
    // The row's second column, its text.
    static void clickText(QAbstractItemView& view, int row) {
        click(view, view.visualRect(view.model()->index(row, 1)).center());
    }
    static QList<bool> ticks(const ListWindow& list) {
        QList<bool> out;
        for (int i = 1; i <= list.lvList->ListItems().Count(); ++i)
            out << list.lvList->ListItems().Item(i)->Checked();
        return out;
    }
};

// Every tick list: one click on a row's check box ticks it and the next unticks it; a click
// on the row's text flips the tick too, but on a page of one row only the box does.
TEST_F(TickListClicksTest, OneClickOnTheBoxFlipsTheTickOnce) {
    struct Case {
        const char* name;
        const char* inStore; // what the rows need to be listed
        std::function<std::unique_ptr<ListWindow>()> open;
    };
    const Case cases[] = {
        {"FrmProductChange", "YES", [] { return std::make_unique<FrmProductChange>(); }},
        {"frmProductsInOnlineStore", "YES", [] { return std::make_unique<frmProductsInOnlineStore>(); }},
        {"FrmProductsNOTInOnlineStore", "NO", [] { return std::make_unique<FrmProductsNOTInOnlineStore>(); }},
        {"frmProductManager", "YES", [] { return std::make_unique<frmProductManager>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Products"));
        add(1, QString::fromLatin1(c.inStore));
        add(2, QString::fromLatin1(c.inStore));
        const std::unique_ptr<ListWindow> list = c.open();
        list->resize(900, 500);
        list->show();
        QApplication::setActiveWindow(list.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
        ASSERT_EQ(list->lvList->ListItems().Count(), 2);
        QAbstractItemView& view = *list->lvList->CurrentView();

        clickBox(view, 0);
        EXPECT_EQ(ticks(*list), (QList<bool>{true, false}));
        clickBox(view, 0);
        EXPECT_EQ(ticks(*list), (QList<bool>{false, false}));
        clickText(view, 1);
        EXPECT_EQ(ticks(*list), (QList<bool>{false, true}));
        clickBox(view, 1);
        EXPECT_EQ(ticks(*list), (QList<bool>{false, false}));

        // A page of one row: the text leaves the tick alone, so only a click that lands on
        // the box itself can tick it.
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Products WHERE PK = 2"));
        list->RefreshRecords();
        ASSERT_EQ(list->lvList->ListItems().Count(), 1);
        clickText(view, 0);
        EXPECT_EQ(ticks(*list), QList<bool>{false});
        clickBox(view, 0);
        EXPECT_EQ(ticks(*list), QList<bool>{true});
    }
}

} // namespace

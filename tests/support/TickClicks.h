#pragma once

#include "platform/ui/ListView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// A tick list's rows clicked with the mouse as a user clicks them: on a row's check box, and
// on its text.
namespace test {

// Where the style draws the check box of a row: in its first cell.
inline QRect CheckBoxRect(const QAbstractItemView& view, int row) {
    const QModelIndex index = view.model()->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = view.visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    option.widget = &view;
    return view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
}

inline QList<bool> Ticks(const ui::ListView& list) {
    QList<bool> out;
    for (int i = 1; i <= list.ListItems().Count(); ++i)
        out << list.ListItems().Item(i)->Checked();
    return out;
}

// Shows the tick list `window` with its list of two rows and clicks them: one click on a
// row's check box ticks it and the next unticks it; a click on the row's text flips the tick
// too. Then `leaveOneRow` takes the second row away and reloads the list: on a page of one
// row the text leaves the tick alone, so only a click that lands on the box itself ticks it.
inline void ExpectEachClickFlipsTheTickOnce(QWidget& window, ui::ListView& list,
                                            const std::function<void()>& leaveOneRow) {
    window.resize(900, 500);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(list.ListItems().Count(), 2);
    QAbstractItemView& view = *list.CurrentView();
    const auto clickBox = [&view](int row) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CheckBoxRect(view, row).center());
    };
    const auto clickText = [&view](int row) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          view.visualRect(view.model()->index(row, 1)).center());
    };

    clickBox(0);
    EXPECT_EQ(Ticks(list), (QList<bool>{true, false}));
    clickBox(0);
    EXPECT_EQ(Ticks(list), (QList<bool>{false, false}));
    clickText(1);
    EXPECT_EQ(Ticks(list), (QList<bool>{false, true}));
    clickBox(1);
    EXPECT_EQ(Ticks(list), (QList<bool>{false, false}));

    leaveOneRow();
    ASSERT_EQ(list.ListItems().Count(), 1);
    clickText(0);
    EXPECT_EQ(Ticks(list), QList<bool>{false});
    clickBox(0);
    EXPECT_EQ(Ticks(list), QList<bool>{true});
}

} // namespace test

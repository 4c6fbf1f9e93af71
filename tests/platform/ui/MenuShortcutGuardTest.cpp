// Shortcut keys reach only menu items a person could reach.
#include "platform/ui/MenuShortcutGuard.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <gtest/gtest.h>

TEST(MenuShortcutGuard, OnlyReachableItemsFire) {
    QMainWindow window;
    QMenu* shown = window.menuBar()->addMenu(QStringLiteral("Shown"));
    QMenu* hidden = window.menuBar()->addMenu(QStringLiteral("Hidden"));
    hidden->menuAction()->setVisible(false);
    QMenu* disabled = window.menuBar()->addMenu(QStringLiteral("Disabled"));
    disabled->menuAction()->setEnabled(false);
    QMenu* hiddenSub = shown->addMenu(QStringLiteral("HiddenSub"));
    hiddenSub->menuAction()->setVisible(false);
    QMenu* shownSub = shown->addMenu(QStringLiteral("ShownSub"));
    QMenu popup; // a context menu of its own

    struct Case {
        QMenu* menu;
        bool itemVisible;
        bool reachable;
    };
    const Case cases[] = {
        {shown, true, true},      {shown, false, false},  {hidden, true, false}, {disabled, true, false},
        {hiddenSub, true, false}, {shownSub, true, true}, {&popup, true, true},
    };
    QList<QAction*> items;
    for (const Case& c : cases) {
        QAction* item = c.menu->addAction(QStringLiteral("item"));
        item->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
        item->setVisible(c.itemVisible);
        items << item;
    }
    ui::GuardMenuShortcuts(window.menuBar());

    for (qsizetype i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ui::IsReachable(items[i]), cases[i].reachable);
        // Qt disables a hidden action by itself; the menus above are the guard's to check.
        if (!cases[i].itemVisible || cases[i].menu == &popup)
            continue;
        int fired = 0;
        QObject::connect(items[i], &QAction::triggered, items[i], [&fired] { ++fired; });
        // Delivered as Qt's shortcut map delivers a matching key.
        QShortcutEvent event(items[i]->shortcut(), false);
        QApplication::sendEvent(items[i], &event);
        EXPECT_EQ(fired, cases[i].reachable ? 1 : 0);
    }
}

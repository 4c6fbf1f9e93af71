// Shortcut keys reach only menu items a person could reach.
#include "platform/ui/MenuShortcutGuard.h"
#include "platform/ui/NSDataCombo.h"
#include "tests/support/DbTestFile.h"
#include "tests/support/ProgramFolderTest.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QShortcutEvent>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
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

namespace {

using MenuKeysInBoxesTest = test::DbTestOn<test::ProgramFolderTest>;

// Ctrl and a letter: the editing keys of the key scheme in use that a box takes for itself
// (Ctrl+A "select all" everywhere, Ctrl+E "end of line" where the scheme has it), and Ctrl+E.
QList<QKeySequence> boxKeys() {
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_E)};
    const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < standard.keyCount(); ++i)
        for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::StandardKey(standard.value(i))))
            if (k.count() == 1 && k[0].keyboardModifiers() == Qt::ControlModifier &&
                k[0].key() >= Qt::Key_A && k[0].key() <= Qt::Key_Z && !keys.contains(k))
                keys << k;
    return keys;
}

// What a box shows: its text, and where its cursor and selection are.
std::string boxState(QWidget* box) {
    if (auto* c = qobject_cast<QComboBox*>(box))
        box = c->lineEdit();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(box))
        box = s->findChild<QLineEdit*>();
    QString state;
    if (auto* e = qobject_cast<QLineEdit*>(box))
        state = QStringLiteral("%1|%2|%3").arg(e->text()).arg(e->cursorPosition()).arg(e->selectedText());
    else if (auto* p = qobject_cast<QPlainTextEdit*>(box))
        state = QStringLiteral("%1|%2|%3")
                    .arg(p->toPlainText())
                    .arg(p->textCursor().position())
                    .arg(p->textCursor().selectedText());
    else if (auto* t = qobject_cast<QTextEdit*>(box))
        state = QStringLiteral("%1|%2|%3")
                    .arg(t->toPlainText())
                    .arg(t->textCursor().position())
                    .arg(t->textCursor().selectedText());
    return state.toStdString();
}

// A reachable item's key is the item's from every kind of box of its window, the box's own
// editing keys among them; the box is left as it was. An item that cannot be reached leaves
// the key to the box, as does the menu of another window; a picker keeps the key it claims.
TEST_F(MenuKeysInBoxesTest, AReachableItemsKeyIsTheItemsFromEveryBoxOfItsWindow) {
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("File"));
    QMap<QKeySequence, int> fired;
    QList<QAction*> items;
    const QList<QKeySequence> keys = boxKeys() << QKeySequence(Qt::Key_F4);
    for (const QKeySequence& key : keys) {
        QAction* item = menu->addAction(key.toString());
        item->setShortcut(key);
        QObject::connect(item, &QAction::triggered, &window, [&fired, key] { ++fired[key]; });
        items << item;
    }
    ui::GuardMenuShortcuts(window.menuBar());
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* combo = new QComboBox;
    combo->setEditable(true);
    auto* picker = new ui::NSDataCombo;
    picker->SetUp(conn, {{{"Name", 2400}, {"PK", 0}}, "Name, PK", "people", "Name ASC", "PK", "People"});
    const QList<QWidget*> boxes = {new QLineEdit, new QPlainTextEdit, new QTextEdit, combo, new QSpinBox};
    for (QWidget* box : boxes)
        layout->addWidget(box);
    layout->addWidget(picker);
    window.setCentralWidget(central);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const auto press = [](QWidget* box, const QKeySequence& key) {
        box->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key[0].key(), key[0].keyboardModifiers());
    };
    for (QWidget* box : boxes) {
        SCOPED_TRACE(box->metaObject()->className());
        box->setProperty("plainText", QStringLiteral("12"));
        box->setProperty("text", QStringLiteral("12"));
        box->setProperty("currentText", QStringLiteral("12"));
        if (auto* s = qobject_cast<QSpinBox*>(box))
            s->setValue(12);
        box->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        const std::string before = boxState(box);
        for (const QKeySequence& key : boxKeys()) {
            SCOPED_TRACE(key.toString().toStdString());
            fired.clear();
            press(box, key);
            EXPECT_EQ(fired.value(key), 1);
            EXPECT_EQ(boxState(box), before);
        }
    }

    // The picker opens its list with F4, as every drop-down does.
    fired.clear();
    press(picker, QKeySequence(Qt::Key_F4));
    EXPECT_TRUE(picker->IsDroppedDown());
    EXPECT_EQ(fired.value(QKeySequence(Qt::Key_F4)), 0);
    picker->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // Hidden, Ctrl+A is the box's "select all" again.
    auto* line = qobject_cast<QLineEdit*>(boxes[0]);
    const QKeySequence all(Qt::CTRL | Qt::Key_A);
    menu->menuAction()->setVisible(false);
    fired.clear();
    line->deselect();
    press(line, all);
    EXPECT_EQ(fired.value(all), 0);
    EXPECT_EQ(line->selectedText(), line->text());
    menu->menuAction()->setVisible(true);

    // A box of another window keeps its keys.
    QDialog dialog(&window);
    auto* other = new QLineEdit(QStringLiteral("34"), &dialog);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    fired.clear();
    other->deselect();
    press(other, all);
    EXPECT_EQ(fired.value(all), 0);
    EXPECT_EQ(other->selectedText(), QStringLiteral("34"));
}

} // namespace

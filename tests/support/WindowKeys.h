#pragma once

#include "platform/ui/FormFactory.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/TabOrder.h"
#include "tests/support/AltLetters.h"
#include "tests/support/Keyboard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Enter, Tab and Esc swept over every control of a real, shown window, as a user would
// press them: which button Enter presses from each box, which controls Tab reaches from
// the first, and whether Esc closes the window from each box.
namespace test {

// The widget that stands for `w` as a control: a combo box or spin box for its own
// line box.
inline QWidget* ControlOf(QWidget* w) {
    for (QWidget* up = w ? w->parentWidget() : nullptr; up; up = up->parentWidget())
        if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractSpinBox*>(up))
            return up;
    return w;
}

// The controls of the window that Tab stops at: shown, enabled, taking the focus by Tab.
inline QList<QWidget*> TabControls(QWidget& window) {
    QList<QWidget*> out;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisibleTo(&window) || !w->isEnabled() || w->focusProxy() ||
            !(w->focusPolicy() & Qt::TabFocus) || ControlOf(w) != w)
            continue;
        out << w;
    }
    return out;
}

// The boxes a user types into (line, number, date and text boxes, editable or not lists).
inline QList<QWidget*> Boxes(QWidget& window) {
    QList<QWidget*> out;
    for (QWidget* w : TabControls(window))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QTextEdit*>(w) ||
            qobject_cast<QPlainTextEdit*>(w))
            out << w;
    return out;
}

// Presses Enter in each box of the shown window and returns, per box (by ControlName),
// the button it pressed, "" for none and "(closed)" when the window went away without a
// button. The window's buttons are kept from acting while this runs: each press is seen
// on the button alone, and the window stays as it was for the next box. `skip` leaves
// out the boxes of these names (a picker's box, swept on its own).
inline QMap<QString, QString> EnterPresses(QWidget& window, const QStringList& skip = {}) {
    ShowActive(window);
    struct Kept {
        QAbstractButton* button;
        bool checkable;
        bool checked;
    };
    QList<Kept> kept;
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        kept.append({b, b->isCheckable(), b->isChecked()});
        b->blockSignals(true);
        // A press of a checkable button shows in its check; its handlers stay quiet.
        b->setCheckable(true);
        b->setChecked(false);
    }
    QMap<QString, QString> out;
    for (QWidget* box : Boxes(window)) {
        const QString name = ControlName(box, &window);
        if (skip.contains(name))
            continue;
        if (!window.isVisible())
            ShowActive(window);
        box->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() == nullptr || ControlOf(QApplication::focusWidget()) != box)
            continue; // a box that will not take the focus is not typed into
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QString pressed;
        for (const Kept& k : kept)
            if (k.button->isChecked()) {
                pressed = ControlName(k.button, &window);
                k.button->setChecked(false);
            }
        if (pressed.isEmpty() && !window.isVisible())
            pressed = QStringLiteral("(closed)");
        out.insert(name, pressed);
    }
    for (const Kept& k : kept) {
        k.button->setChecked(k.checked);
        k.button->setCheckable(k.checkable);
        k.button->blockSignals(false);
    }
    return out;
}

// The boxes of `presses` where Enter pressed something other than `defaultButton` ("" for
// a window with none), as "box: button".
inline QStringList PressedOtherThan(const QMap<QString, QString>& presses, const QString& defaultButton) {
    QStringList out;
    for (auto it = presses.begin(); it != presses.end(); ++it)
        if (!it.value().isEmpty() && it.value() != defaultButton)
            out << it.key() + QStringLiteral(": ") + it.value();
    return out;
}

// One round of Tab through the shown window, from the control focused on opening back to
// it: each control as it stands for itself (ControlOf). A control that keeps Tab ends the
// round there, named in `keptBy`; a letter box that types Tab into the letter is left by
// Ctrl+Tab, and a date box steps through its day, month and year before it lets go.
struct TabRound {
    QList<QWidget*> controls;
    QWidget* keptBy = nullptr;
};

inline TabRound WalkTabRound(QWidget& window, int most = 200) {
    ShowActive(window);
    TabRound round;
    QWidget* first = QApplication::focusWidget();
    if (!first)
        return round;
    round.controls << ControlOf(first);
    int stayed = 0;
    for (int i = 0; i < most; ++i) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        QWidget* after = QApplication::focusWidget();
        if (!after)
            break;
        if (after == before) {
            if (qobject_cast<ui::RichTextBox*>(before))
                QTest::keyClick(before, Qt::Key_Tab, Qt::ControlModifier);
            else if (++stayed < 5)
                continue;
            after = QApplication::focusWidget();
        }
        if (!after)
            break;
        if (after == before) {
            round.keptBy = before;
            break;
        }
        stayed = 0;
        if (after == first)
            break;
        if (ControlOf(after) != round.controls.last())
            round.controls << ControlOf(after);
    }
    return round;
}

// The names of the window's controls that Tab, pressed from the control focused on
// opening, never reaches (sorted). A control that keeps Tab for itself is named with
// " keeps Tab" added, as Tab then reaches nothing after it.
inline QStringList UnreachedByTab(QWidget& window, int most = 200) {
    ShowActive(window);
    const QList<QWidget*> controls = TabControls(window);
    if (controls.size() < 2)
        return {}; // a lone control is all Tab has to reach
    if (!QApplication::focusWidget())
        return {QStringLiteral("(no focus on opening)")};
    const TabRound round = WalkTabRound(window, most);
    const QSet<QWidget*> reached(round.controls.begin(), round.controls.end());
    QStringList out;
    if (round.keptBy)
        out << ControlName(round.keptBy, &window) + QStringLiteral(" keeps Tab");
    // Tab stops at one option of a group (the arrow keys choose among them).
    const auto reachedOption = [&](QWidget* w) {
        auto* option = qobject_cast<QRadioButton*>(w);
        if (!option || !option->autoExclusive())
            return false;
        for (QWidget* other : reached)
            if (qobject_cast<QRadioButton*>(other) && other->parentWidget() == w->parentWidget())
                return true;
        return false;
    };
    for (QWidget* w : controls)
        if (!reached.contains(w) && !reachedOption(w))
            out << ControlName(w, &window);
    out.sort();
    return out;
}

// A part of the window as the screen is read: a widget, or a layout that lines widgets
// up (a column of boxes, a row of buttons), with where it stands in the window.
struct ScreenPart {
    const void* id;
    QRect rect;

    // Parts whose tops (or middles, for parts of unlike heights side by side) lie this
    // close stand on one row.
    static constexpr int kSameRow = 6;

    bool sameRow(const ScreenPart& o) const {
        return std::abs(rect.top() - o.rect.top()) <= kSameRow ||
               std::abs(rect.center().y() - o.rect.center().y()) <= kSameRow;
    }
    // `o` is read after this part: below it, or on the same row and to its right.
    bool before(const ScreenPart& o) const {
        return sameRow(o) ? o.rect.left() > rect.left() : o.rect.top() > rect.top();
    }
};

// The layouts inside `layout` that hold `child`, outermost first, appended to `parts`;
// false when `layout` does not hold it.
inline bool LayoutsHolding(QLayout* layout, const QWidget* child, const QWidget& window,
                           QList<ScreenPart>& parts) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == child)
            return true;
        QLayout* inner = item->layout();
        if (!inner)
            continue;
        const QRect geometry = inner->geometry();
        parts.append(
            {inner, QRect(inner->parentWidget()->mapTo(&window, geometry.topLeft()), geometry.size())});
        if (LayoutsHolding(inner, child, window, parts))
            return true;
        parts.removeLast();
    }
    return false;
}

// The parts of the window a control lies in, from the window down to the control itself.
inline QList<ScreenPart> PartsHolding(QWidget* control, const QWidget& window) {
    QList<QWidget*> up;
    for (QWidget* w = control; w && w != &window; w = w->parentWidget())
        up.prepend(w);
    QList<ScreenPart> parts;
    const QWidget* parent = &window;
    for (QWidget* w : up) {
        if (QLayout* layout = parent->layout())
            LayoutsHolding(layout, w, window, parts);
        parts.append({w, QRect(w->mapTo(&window, QPoint(0, 0)), w->size())});
        parent = w;
    }
    return parts;
}

// Whether `b` is read after `a`: the two are compared as the parts they lie in just below
// the part that holds both, so the controls of a frame or a column are read together, one
// frame or column after the other. A control is read before what lies inside it.
inline bool ReadBefore(QWidget* a, QWidget* b, const QWidget& window) {
    const QList<ScreenPart> partsA = PartsHolding(a, window);
    const QList<ScreenPart> partsB = PartsHolding(b, window);
    qsizetype i = 0;
    while (i < partsA.size() && i < partsB.size() && partsA[i].id == partsB[i].id)
        ++i;
    if (i == partsA.size() || i == partsB.size())
        return i == partsA.size();
    return partsA[i].before(partsB[i]);
}

// The steps of one round of Tab that go against the screen, as "from -> to" (names as
// ControlName): up, or left along the same row. The round is read from the control the
// screen is read from, so the one step back round to it is not counted; a control that
// keeps Tab is named as in UnreachedByTab.
inline QStringList TabStepsAgainstTheScreen(QWidget& window) {
    const TabRound round = WalkTabRound(window);
    QStringList out;
    if (round.keptBy)
        out << ControlName(round.keptBy, &window) + QStringLiteral(" keeps Tab");
    QList<QWidget*> controls = round.controls;
    qsizetype first = 0;
    for (qsizetype i = 1; i < controls.size(); ++i)
        if (ReadBefore(controls[i], controls[first], window))
            first = i;
    std::rotate(controls.begin(), controls.begin() + first, controls.end());
    for (qsizetype i = 1; i < controls.size(); ++i)
        if (!ReadBefore(controls[i - 1], controls[i], window))
            out << ControlName(controls[i - 1], &window) + QStringLiteral(" -> ") +
                       ControlName(controls[i], &window);
    return out;
}

// The boxes (by ControlName) from which Esc leaves the window open, sorted. The window is
// shown again after each Esc that closed it.
inline QStringList EscapeKeepsOpen(QWidget& window) {
    ShowActive(window);
    QStringList out;
    for (QWidget* box : Boxes(window)) {
        if (!window.isVisible())
            ShowActive(window);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (window.isVisible())
            out << ControlName(box, &window);
    }
    out.sort();
    return out;
}

// Types `typed` into the record picker `name` of the window and presses Enter there, as a
// user would: "chosen: <text>, open" when Enter chose a row and the window stayed open
// ("not chosen", "closed" otherwise).
inline QString EnterInPicker(QWidget& window, const QString& name, const QString& typed) {
    auto* picker = window.findChild<ui::NSDataCombo*>(name);
    if (!picker)
        return QStringLiteral("(no picker ") + name + QStringLiteral(")");
    ShowActive(window);
    picker->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return QStringLiteral("%1: %2, %3")
        .arg(picker->IsChosen() ? QStringLiteral("chosen") : QStringLiteral("not chosen"), picker->Text(),
             window.isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
}

// The record picker `name` of the window used by keys alone, as a user would: each key that
// opens a drop-down (Alt+Down, F4, Down) opens the list and Esc closes it; then `typed`,
// which matches two rows, and Enter list those two with nothing chosen, and Down and Enter
// in the list take the second. Returns the key (the last field) of the row taken, "" when
// a step failed (the failure is reported).
inline QString ChooseSecondOfTwoByKeys(QWidget& window, const QString& name, const QString& typed) {
    auto* picker = window.findChild<ui::NSDataCombo*>(name);
    if (!picker) {
        ADD_FAILURE() << "no picker " << name.toStdString();
        return QString();
    }
    ShowActive(window);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> openers[] = {
        {Qt::Key_Down, Qt::AltModifier}, {Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}};
    for (const auto& [key, modifiers] : openers) {
        picker->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        EXPECT_TRUE(picker->IsDroppedDown()) << name.toStdString() << ": key " << int(key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(picker->IsDroppedDown()) << name.toStdString();
    }
    picker->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const int key = int(picker->Fields().size());
    if (!picker->IsDroppedDown() || picker->ListCount() != 2 || picker->IsChosen()) {
        ADD_FAILURE() << name.toStdString() << ": '" << typed.toStdString() << "' listed "
                      << picker->ListCount() << " rows, " << (picker->IsChosen() ? "chose one" : "chose none")
                      << (picker->IsDroppedDown() ? ", list open" : ", list closed");
        return QString();
    }
    const QString second = picker->ListText(1, key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible()) << name.toStdString();
    EXPECT_FALSE(picker->IsDroppedDown()) << name.toStdString();
    EXPECT_EQ(picker->Column(key), second) << name.toStdString();
    return picker->IsChosen() ? picker->Column(key) : QString();
}

// Runs `check` on each page of the window's first tab control in turn, the page shown (a
// window without pages is checked once, as "").
inline void OnEveryPage(QWidget& window, const std::function<void(const QString& page)>& check) {
    auto* tabs = window.findChild<QTabWidget*>();
    if (!tabs) {
        check(QString());
        return;
    }
    ShowActive(window);
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
            continue;
        tabs->setCurrentIndex(i);
        check(tabs->tabText(i));
    }
}

// On every page of the window, Alt and a letter no shown control owns (the letter of a button
// on a page not shown, or a letter of no control) pressed in each box the user can change:
// the boxes it typed into, as "page: box: letters".
inline QStringList AltLettersTypingIntoBoxes(QWidget& window) {
    QString owned;
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (const QChar key = AccessKey(b->text()); !key.isNull() && !owned.contains(key))
            owned += key;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (!owned.contains(QLatin1Char(c))) {
            owned += QLatin1Char(c);
            break;
        }
    QStringList out;
    OnEveryPage(window, [&](const QString& page) {
        QString letters = owned;
        for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
            if (b->isVisible())
                letters.remove(AccessKey(b->text()));
        for (const QTabBar* t : window.findChildren<QTabBar*>())
            if (t->isVisible())
                for (int i = 0; i < t->count(); ++i)
                    letters.remove(AccessKey(t->tabText(i)));
        for (const QLabel* l : window.findChildren<QLabel*>())
            if (l->buddy() && l->isVisible())
                letters.remove(AccessKey(l->text()));
        for (QWidget* box : Boxes(window))
            if (ui::IsChangeableBox(box))
                if (const QString typed = AltLettersTypedInto(box, letters); !typed.isEmpty())
                    out << page + QStringLiteral(": ") + ControlName(box, &window) + QStringLiteral(": ") +
                               typed;
    });
    return out;
}

// A maker of a window loaded as its opener loads it.
template <class W> std::function<QWidget*()> Loaded() {
    return [] {
        auto* w = new W;
        w->Form_Load();
        return w;
    };
}

// A window of a table of windows swept with the keys: how it is made (loaded as its
// opener loads it), the button it names as its default ("" for none), and whether Esc
// closes it.
struct KeysWindow {
    const char* name;
    std::function<QWidget*()> make;
    const char* defaultButton = "";
    bool cancels = true;
};

// On every page of the window, Enter in a box presses its default or nothing (and, where it
// has a default and boxes, does press it from some box); `alsoPressed` are buttons a box may press
// by its own choice (a line box that adds its line).
inline void ExpectEnterPressesOnlyTheDefault(const KeysWindow& w, const QStringList& skip = {},
                                             const QStringList& alsoPressed = {}) {
    SCOPED_TRACE(w.name);
    std::unique_ptr<QWidget> window(w.make());
    ASSERT_NE(window, nullptr);
    bool pressedDefault = false;
    bool boxes = false;
    OnEveryPage(*window, [&](const QString& page) {
        SCOPED_TRACE(page.toStdString());
        const QMap<QString, QString> presses = EnterPresses(*window, skip);
        boxes = boxes || !presses.isEmpty();
        QStringList others = PressedOtherThan(presses, QString::fromLatin1(w.defaultButton));
        others.removeIf([&](const QString& press) { return alsoPressed.contains(press.section(": ", 1)); });
        EXPECT_EQ(others, QStringList());
        pressedDefault = pressedDefault || presses.values().contains(QString::fromLatin1(w.defaultButton));
    });
    if (*w.defaultButton && boxes) {
        EXPECT_TRUE(pressedDefault) << "Enter never pressed " << w.defaultButton;
    }
    window->hide();
}

// Where the focus is when the window first shows: "" in a box the user can change (or in no
// box, when the window has none), else the name of the control that has it.
inline QString OpeningFocusOutsideABox(QWidget& window) {
    ShowActive(window);
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == &window && ui::IsChangeableBox(focus))
        return QString();
    const QList<QWidget*> boxes = Boxes(window);
    if (std::none_of(boxes.begin(), boxes.end(), [](QWidget* b) { return ui::IsChangeableBox(b); }))
        return QString();
    return focus && focus->window() == &window ? ControlName(focus, &window) : QStringLiteral("(nothing)");
}

// The window opens with the focus in a box the user can change; on every page, Tab from the
// first control reaches every control.
inline void ExpectTabReachesEveryControl(const KeysWindow& w) {
    SCOPED_TRACE(w.name);
    std::unique_ptr<QWidget> window(w.make());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(OpeningFocusOutsideABox(*window), QString());
    OnEveryPage(*window, [&](const QString& page) {
        SCOPED_TRACE(page.toStdString());
        EXPECT_EQ(UnreachedByTab(*window), QStringList());
    });
    window->hide();
}

// On every page of the window, Tab goes top to bottom and left to right as the controls
// stand; `partOrder` are the steps ("from -> to") of an order its Part gives otherwise.
inline void ExpectTabFollowsTheScreen(const KeysWindow& w, const QStringList& partOrder = {}) {
    SCOPED_TRACE(w.name);
    std::unique_ptr<QWidget> window(w.make());
    ASSERT_NE(window, nullptr);
    OnEveryPage(*window, [&](const QString& page) {
        SCOPED_TRACE(page.toStdString());
        QStringList steps = TabStepsAgainstTheScreen(*window);
        steps.removeIf([&](const QString& step) { return partOrder.contains(step); });
        EXPECT_EQ(steps, QStringList());
    });
    window->hide();
}

// Esc closes the window from each box of its first page (when the window cancels at all).
inline void ExpectEscapeCloses(const KeysWindow& w) {
    if (!w.cancels)
        return;
    SCOPED_TRACE(w.name);
    std::unique_ptr<QWidget> window(w.make());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(EscapeKeepsOpen(*window), QStringList());
    window->hide();
}

// Every window registered under `names` (ending with a null), made as the main window makes
// it: Tab reaches every control, and in the dialogs among them Enter presses only the
// default that `defaults` names for the window, or nothing.
inline void ExpectRegisteredWindowsKeys(const char* const* names,
                                        const QMap<QString, const char*>& defaults = {}) {
    for (; *names; ++names) {
        const QString name = QString::fromLatin1(*names);
        const KeysWindow w{*names, [name] { return ui::CreateForm(name); }, defaults.value(name, "")};
        ExpectTabReachesEveryControl(w);
        std::unique_ptr<QWidget> probe(w.make());
        if (qobject_cast<QDialog*>(probe.get()))
            ExpectEnterPressesOnlyTheDefault(w);
    }
}

} // namespace test

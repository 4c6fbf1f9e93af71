#pragma once

#include "platform/ui/NSDataCombo.h"
#include "tests/support/Keyboard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <functional>

// Enter, Tab and Esc swept over every control of a real, shown window, as a user would
// press them: which button Enter presses from each box, which controls Tab reaches from
// the first, and whether Esc closes the window from each box.
namespace test {

// Makes a shown window active with the focus in it, as a user's click on it would.
inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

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
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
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

// The names of the window's controls that Tab, pressed from the control focused on
// opening, never reaches (sorted). A control that keeps Tab for itself is named with
// " keeps Tab" added, as Tab then reaches nothing after it; a text box that types Tab
// into the text is left by Ctrl+Tab, as a letter box is.
inline QStringList UnreachedByTab(QWidget& window, int most = 200) {
    ShowActive(window);
    QSet<QWidget*> reached;
    QWidget* first = QApplication::focusWidget();
    QStringList out;
    if (!first)
        return {QStringLiteral("(no focus on opening)")};
    reached.insert(ControlOf(first));
    int stayed = 0; // a date box steps through its day, month and year first
    for (int i = 0; i < most; ++i) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        QWidget* after = QApplication::focusWidget();
        if (!after)
            break;
        if (after == before) {
            // A letter box keeps Tab as a character only when Ctrl+Tab leaves it.
            if (qobject_cast<QTextEdit*>(before) || qobject_cast<QPlainTextEdit*>(before))
                QTest::keyClick(before, Qt::Key_Tab, Qt::ControlModifier);
            else if (++stayed < 5)
                continue;
            after = QApplication::focusWidget();
        }
        if (!after)
            break;
        if (after == before) {
            out << ControlName(before, &window) + QStringLiteral(" keeps Tab");
            break;
        }
        stayed = 0;
        reached.insert(ControlOf(after));
        if (after == first)
            break;
    }
    for (QWidget* w : TabControls(window))
        if (!reached.contains(w))
            out << ControlName(w, &window);
    out.sort();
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

} // namespace test

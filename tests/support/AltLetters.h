#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <gtest/gtest.h>

// The Alt letters of a window's buttons, as the user reaches them: a button the window shows
// carries an access-key letter, and no two controls shown at once share one (Alt would then
// only move between them). A button with no letter in its caption ("...", "+") is a small
// tool beside its box and is left out.
namespace test {

// The access-key letter of a caption ("&&" is a plain "&"), or a null character.
inline QChar AccessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toUpper();
        ++i;
    }
    return {};
}

// Shown on one of the window's pages: nothing between it and the window is hidden but a page
// of a stack (a tab page, a wizard step) waiting its turn.
inline bool OnAPage(const QWidget* w, const QWidget* window) {
    for (; w && w != window; w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    return true;
}

// Each letter two controls of the window share, and, with `everyButton`, each button without
// its letter.
inline void ExpectOwnLetters(const QWidget& window, bool everyButton = true) {
    SCOPED_TRACE(window.objectName().toStdString());
    QHash<QChar, QString> taken;
    const auto take = [&taken](QChar key, const QString& caption) {
        if (key.isNull())
            return;
        EXPECT_FALSE(taken.contains(key))
            << "Alt+" << QString(key).toStdString() << ": \"" << taken.value(key).toStdString() << "\" and \""
            << caption.toStdString() << "\"";
        taken.insert(key, caption);
    };
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!OnAPage(b, &window))
            continue;
        const QString caption = b->text();
        const bool command = qobject_cast<const QPushButton*>(b) || qobject_cast<const QToolButton*>(b);
        const bool lettered =
            std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
        if (everyButton && command && lettered) {
            EXPECT_FALSE(AccessKey(caption).isNull())
                << "\"" << caption.toStdString() << "\" has no Alt letter (" << b->objectName().toStdString()
                << ")";
        }
        take(AccessKey(b->text()), b->text());
    }
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (l->buddy() && OnAPage(l, &window))
            take(AccessKey(l->text()), l->text());
    for (const QTabBar* t : window.findChildren<QTabBar*>())
        if (OnAPage(t, &window))
            for (int i = 0; i < t->count(); ++i)
                take(AccessKey(t->tabText(i)), t->tabText(i));
}

// Alt and the letter of `button`'s caption, pressed where the focus is in its window, as the
// user presses them; returns once the button has clicked (it shows itself pressed a moment
// first, as under the mouse), or fails when it does not.
inline void PressAltLetterOf(const QAbstractButton& button) {
    const QChar key = AccessKey(button.text());
    ASSERT_FALSE(key.isNull()) << button.objectName().toStdString();
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != button.window())
        target = button.window();
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::keyClick(target, Qt::Key(Qt::Key_A + (key.unicode() - u'A')), Qt::AltModifier);
    if (clicked.isEmpty())
        clicked.wait();
    EXPECT_EQ(clicked.size(), 1) << "Alt+" << QString(key).toStdString() << " did not press "
                                 << button.objectName().toStdString();
}

// Alt and the letter of each of `buttons` (by name), pressed in the box the window opened in,
// each press `button`'s own: the names of those it did not press, or that have no letter. The
// buttons are kept from acting: a press shows in their check alone.
inline QStringList NotPressedByTheirAltLetters(QWidget& window, const QStringList& buttons) {
    QStringList out;
    for (const QString& name : buttons) {
        auto* button = window.findChild<QPushButton*>(name);
        const QChar key = button ? AccessKey(button->text()) : QChar();
        if (key.isNull()) {
            out << name;
            continue;
        }
        const QSignalBlocker quiet(button);
        button->setCheckable(true);
        button->setChecked(false);
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &window, Qt::Key(Qt::Key_A + (key.unicode() - u'A')),
                        Qt::AltModifier);
        // The button shows itself pressed a moment before it clicks, as under the mouse.
        if (!button->isChecked() && !QTest::qWaitFor([button] { return button->isChecked(); }))
            out << name;
        button->setChecked(false);
        button->setCheckable(false);
    }
    return out;
}

// What a box holds as typed: a line's or a list's text, a text box's plain text.
inline QString TypedText(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    if (const auto* text = qobject_cast<const QTextEdit*>(box))
        return text->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    return QString();
}

// Alt and each of `letters` pressed in `box`, as the user presses them: the letters that
// changed what the box holds.
inline QString AltLettersTypedInto(QWidget* box, const QString& letters) {
    QString out;
    box->setFocus(Qt::TabFocusReason);
    for (const QChar letter : letters) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (focus != box && !box->isAncestorOf(focus)))
            break; // a box that will not take the focus is not typed into
        const QString before = TypedText(box);
        QTest::keyClick(focus, Qt::Key(Qt::Key_A + (letter.toUpper().unicode() - u'A')), Qt::AltModifier);
        if (TypedText(box) != before)
            out += letter;
    }
    return out;
}

} // namespace test

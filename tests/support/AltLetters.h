#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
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

// Each button without its letter, and each letter two controls of the window share.
inline void ExpectOwnLetters(const QWidget& window) {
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
        if (command && lettered) {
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

} // namespace test

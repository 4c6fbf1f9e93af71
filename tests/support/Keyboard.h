#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Keyboard use of real windows in tests: the Tab order of a window, and modal windows
// run through their own exec() and answered with key events.
namespace test {

// Makes a shown window active with the focus in it, as a user's click on it would.
inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

// The name of a control as the window knows it: the nearest named widget from `w` up
// (a list's inner view is the list), "txtEntry(2)" for a member of a control array.
inline QString ControlName(const QWidget* w, const QWidget* window) {
    for (; w && w != window; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const QVariant index = w->property("Index");
        return index.isValid() ? QStringLiteral("%1(%2)").arg(name, index.toString()) : name;
    }
    return QStringLiteral("?");
}

// Shows the window and reads where the focus is, then where each Tab takes it, until it
// comes back round (or `most` presses): the window's Tab chain as the user meets it,
// starting from the control that has the focus when the window opens.
inline QStringList TabChain(QWidget& window, int most = 60) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    QStringList chain;
    const QWidget* first = QApplication::focusWidget();
    if (!first)
        return chain;
    chain << ControlName(first, &window);
    for (int i = 0; i < most; ++i) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        QWidget* after = QApplication::focusWidget();
        if (after == first)
            break;
        if (after == before) { // a box that keeps Tab for itself
            chain << QStringLiteral("(stuck)");
            break;
        }
        chain << ControlName(after, &window);
    }
    return chain;
}

// Acts on the next modal window from inside its own event loop: `act` gets the window
// as soon as it is the active modal widget (other than `outer`, the modal window already
// up, if any) and must end its loop, through key events as the user would. When no such
// window comes the test fails and every modal window is rejected, so a real exec()
// never hangs the test.
inline void WhenModal(std::function<void(QWidget&)> act, QWidget* outer = nullptr, int tries = 200) {
    QTimer::singleShot(0, qApp, [act = std::move(act), outer, tries]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        // Keys go where the focus is, so the window must have been made active first.
        if (modal && modal != outer && modal->isVisible() && modal->isActiveWindow()) {
            act(*modal);
            return;
        }
        if (tries > 0) {
            WhenModal(std::move(act), outer, tries - 1);
            return;
        }
        ADD_FAILURE() << "no modal window came";
        // Hiding a dialog ends its loop.
        for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->hide();
    });
}

} // namespace test

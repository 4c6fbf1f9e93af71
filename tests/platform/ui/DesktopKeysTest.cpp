// Enter on a focused button presses it, in a dialog with a default button and in a
// window that is no dialog; elsewhere Enter stays the dialog's, and presses only the
// button the dialog names as its default, never one Qt picks for it.
#include "platform/ui/DesktopKeys.h"
#include "tests/support/ProgramFolderTest.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Builds a line edit and Save and Cancel buttons in the given top-level widget, which owns and
// deletes them, and records the name of each button clicked in pressed. The lambdas hold this
// Window's address, so it must not be copied or moved once built.
struct Window {
    QWidget* window;
    QLineEdit* box;
    QPushButton* save;
    QPushButton* cancel;
    QStringList pressed;
    // How the window makes its buttons.
    enum Buttons { SaveDefault, QtsOwn, QtsOwnSaveDefault };
    Window(QWidget* w, Buttons buttons) : window(w) {
        box = new QLineEdit(w);
        save = new QPushButton(QStringLiteral("Save"), w);
        cancel = new QPushButton(QStringLiteral("Cancel"), w);
        // As the editors make their buttons: only Save is the default.
        if (buttons == SaveDefault) {
            // With auto-default off, focus on a button does not make that button the dialog's
            // default.
            save->setAutoDefault(false);
            cancel->setAutoDefault(false);
        }
        // QtsOwn names no default and leaves both buttons as Qt made them. The other two modes
        // name Save, and QtsOwnSaveDefault keeps Qt's auto-default on the buttons.
        if (buttons != QtsOwn)
            save->setDefault(true);
        auto* layout = new QHBoxLayout(w);
        layout->addWidget(box);
        layout->addWidget(save);
        layout->addWidget(cancel);
        QObject::connect(save, &QPushButton::clicked, w, [this] { pressed << QStringLiteral("Save"); });
        QObject::connect(cancel, &QPushButton::clicked, w, [this] { pressed << QStringLiteral("Cancel"); });
    }
};

using DesktopKeysTest = test::ProgramFolderTest;

// InstallDesktopKeys is called once for the whole table. Each row then builds a fresh top-level,
// focuses one widget and sends one key.
TEST_F(DesktopKeysTest, EnterPressesTheFocusedButton) {
    ui::InstallDesktopKeys();
    struct Case {
        const char* name;
        bool dialog;
        Window::Buttons buttons;
        int focus; // 0 the box, 1 Save, 2 Cancel
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList pressed;
    };
    const Case cases[] = {
        {"dialog, Cancel focused, Enter",
         true,
         Window::SaveDefault,
         2,
         Qt::Key_Return,
         Qt::NoModifier,
         {"Cancel"}},
        {"dialog, Cancel focused, keypad Enter",
         true,
         Window::SaveDefault,
         2,
         Qt::Key_Enter,
         Qt::KeypadModifier,
         {"Cancel"}},
        {"dialog, Save focused, Enter",
         true,
         Window::SaveDefault,
         1,
         Qt::Key_Return,
         Qt::NoModifier,
         {"Save"}},
        {"dialog, box focused, Enter: the default button",
         true,
         Window::SaveDefault,
         0,
         Qt::Key_Return,
         Qt::NoModifier,
         {"Save"}},
        {"dialog, Cancel focused, Space",
         true,
         Window::SaveDefault,
         2,
         Qt::Key_Space,
         Qt::NoModifier,
         {"Cancel"}},
        {"dialog, Cancel focused, Ctrl+Enter: not a press",
         true,
         Window::SaveDefault,
         2,
         Qt::Key_Return,
         Qt::ControlModifier,
         {}},
        {"window, Cancel focused, Enter",
         false,
         Window::SaveDefault,
         2,
         Qt::Key_Return,
         Qt::NoModifier,
         {"Cancel"}},
        {"window, box focused, Enter: no default button",
         false,
         Window::SaveDefault,
         0,
         Qt::Key_Return,
         Qt::NoModifier,
         {}},
        // Qt would make the first auto-default button the default of a dialog that names none.
        {"dialog naming no default, box focused, Enter",
         true,
         Window::QtsOwn,
         0,
         Qt::Key_Return,
         Qt::NoModifier,
         {}},
        {"dialog naming no default, Cancel focused, Enter",
         true,
         Window::QtsOwn,
         2,
         Qt::Key_Return,
         Qt::NoModifier,
         {"Cancel"}},
        {"dialog naming Save, box focused, Enter",
         true,
         Window::QtsOwnSaveDefault,
         0,
         Qt::Key_Return,
         Qt::NoModifier,
         {"Save"}},
        {"dialog naming Save, Cancel focused, Enter",
         true,
         Window::QtsOwnSaveDefault,
         2,
         Qt::Key_Return,
         Qt::NoModifier,
         {"Cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A QDialog brings Qt's dialog handling of Enter. A plain QWidget has none, so there Enter
        // on the box presses nothing.
        std::unique_ptr<QWidget> top(c.dialog ? new QDialog : new QWidget);
        Window w(top.get(), c.buttons);
        top->show();
        // Qt gives focus only within the active window, so the window is activated before
        // setFocus.
        QApplication::setActiveWindow(top.get());
        QWidget* focus[] = {w.box, w.save, w.cancel};
        focus[c.focus]->setFocus();
        // Asserting focus first means an unexpected press points at the key handling, not at focus
        // failing to move.
        ASSERT_EQ(QApplication::focusWidget(), focus[c.focus]);
        // The modifiers separate Return from keypad Enter, and Ctrl+Return must press nothing even
        // with Cancel focused.
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        EXPECT_EQ(w.pressed, c.pressed);
    }
}

} // namespace

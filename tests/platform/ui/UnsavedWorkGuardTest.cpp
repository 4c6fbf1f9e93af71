// Esc and the close box on a dialog that holds what the user typed.
#include "platform/ui/UnsavedWorkGuard.h"
#include "tests/support/ProgramFolderTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

const QString kQuestion = QStringLiteral("What you have typed has not been saved. Close and lose it?");

// A small editor: a box, a tick, a list and a remarks box, filled as a window fills
// them while it loads.
struct Editor : QDialog {
    QLineEdit* name = new QLineEdit(QStringLiteral("Ann"), this);
    QCheckBox* tick = new QCheckBox(QStringLiteral("Admin"), this);
    QComboBox* title = new QComboBox(this);
    QPlainTextEdit* remarks = new QPlainTextEdit(this);
    Editor() {
        title->addItems({QString(), QStringLiteral("Mr"), QStringLiteral("Mrs")});
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{name, tick, title, remarks})
            layout->addWidget(w);
    }
};

using UnsavedWorkGuardTest = test::ProgramFolderTest;

TEST_F(UnsavedWorkGuardTest, EscAndTheCloseBoxAskOnlyAboutWhatWasTyped) {
    using Act = std::function<void(Editor&)>;
    const Act nothing = [](Editor&) {};
    struct Case {
        const char* name;
        Act act;
        char close; // 'e' Esc, 'c' the close box
        int answer; // to the one question; 0 when none may come
        bool open;  // afterwards
    };
    const Case cases[] = {
        {"nothing typed, Esc", nothing, 'e', 0, false},
        {"nothing typed, close box", nothing, 'c', 0, false},
        // What the window itself writes is not typed.
        {"filled by the window, Esc", [](Editor& e) { e.name->setText(QStringLiteral("Bob")); }, 'e', 0,
         false},
        {"typed, Esc, No", [](Editor& e) { QTest::keyClicks(e.name, QStringLiteral("x")); }, 'e', vb::vbNo,
         true},
        {"typed, Esc, Yes", [](Editor& e) { QTest::keyClicks(e.name, QStringLiteral("x")); }, 'e', vb::vbYes,
         false},
        {"typed, close box, No", [](Editor& e) { QTest::keyClicks(e.remarks, QStringLiteral("late")); }, 'c',
         vb::vbNo, true},
        {"typed, close box, Yes", [](Editor& e) { QTest::keyClicks(e.remarks, QStringLiteral("late")); }, 'c',
         vb::vbYes, false},
        {"ticked, close box, No", [](Editor& e) { QTest::keyClick(e.tick, Qt::Key_Space); }, 'c', vb::vbNo,
         true},
        {"chosen from the list, Esc, No", [](Editor& e) { QTest::keyClick(e.title, Qt::Key_Down); }, 'e',
         vb::vbNo, true},
        // The window's own buttons close it as they always did.
        {"typed, the window's Cancel", [](Editor& e) { QTest::keyClicks(e.name, QStringLiteral("x")); }, 'r',
         0, false},
        {"typed, the window's Save", [](Editor& e) { QTest::keyClicks(e.name, QStringLiteral("x")); }, 'a', 0,
         false},
        // Typing taken out again leaves nothing to lose.
        {"typed and erased, Esc",
         [](Editor& e) {
             e.name->end(false);
             QTest::keyClicks(e.name, QStringLiteral("x"));
             QTest::keyClick(e.name, Qt::Key_Backspace);
         },
         'e', 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor;
        new ui::UnsavedWorkGuard(editor);
        editor.show();
        QApplication::processEvents();
        c.act(editor);
        if (c.answer)
            prompts().answerMsg(c.answer);
        switch (c.close) {
        case 'e':
            QTest::keyClick(&editor, Qt::Key_Escape);
            break;
        case 'c':
            editor.close();
            break;
        case 'r':
            editor.reject();
            break;
        default:
            editor.accept();
        }
        EXPECT_EQ(editor.isVisible(), c.open);
        EXPECT_EQ(prompts().messages(), c.answer ? QStringList{kQuestion} : QStringList());
        if (c.answer) {
            EXPECT_EQ(prompts().shown()[0].style, vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2);
        }
        prompts().clear();
    }
}

// A window with a question of its own asks it instead; a question that saves closes the
// window itself, and the next opening of the same window counts only its own typing.
TEST_F(UnsavedWorkGuardTest, AWindowsOwnQuestionMayCloseItAndTheNextOpeningStartsAfresh) {
    Editor editor;
    int asked = 0;
    new ui::UnsavedWorkGuard(editor, [&] {
        ++asked;
        editor.accept(); // "Yes, save it"
        return true;
    });
    for (char close : {'e', 'c'}) {
        SCOPED_TRACE(close);
        editor.show();
        QApplication::processEvents();
        QTest::keyClicks(editor.name, QStringLiteral("x"));
        close == 'e' ? QTest::keyClick(&editor, Qt::Key_Escape) : void(editor.close());
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    }
    EXPECT_EQ(asked, 2);
    editor.show();
    QApplication::processEvents();
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_EQ(asked, 2);

    // Saved while it stays open for the next record, then emptied for it: nothing typed.
    editor.show();
    QApplication::processEvents();
    QTest::keyClicks(editor.name, QStringLiteral("x"));
    ui::UnsavedWorkGuard::KeptIn(editor);
    editor.name->clear();
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(asked, 2);
}

} // namespace

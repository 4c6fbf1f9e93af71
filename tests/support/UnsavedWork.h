#pragma once

#include "tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// Esc and the close box of the editors and wizards, tried through real keys on the shown
// window: with nothing typed it closes at once; with something typed it asks its question
// once, No keeps it open and Yes closes it (without saving).
namespace test {

// The question of a window without one of its own.
inline const QString kLoseTypedWork =
    QStringLiteral("What you have typed has not been saved. Close and lose it?");

struct TypedWorkWindow {
    const char* name;
    // Made and loaded as its opener does, not yet shown.
    std::function<std::unique_ptr<QDialog>()> make;
    // A box the user types into.
    std::function<QWidget*(QDialog&)> box;
    QString question = kLoseTypedWork;
    QString title = QString(); // "" for the program's own title
};

// The maker of an editor its opener loads with Form_Load.
template <class Editor> std::function<std::unique_ptr<QDialog>()> Loaded() {
    return [] {
        auto e = std::make_unique<Editor>();
        EXPECT_TRUE(e->Form_Load());
        return std::unique_ptr<QDialog>(std::move(e));
    };
}

inline void ExpectAsksBeforeLosingTypedWork(const TypedWorkWindow& w, ScriptedPrompts& prompts) {
    struct Way {
        const char* name;
        bool type;
        bool esc; // else the close box
        int answer;
        bool open;
    };
    const Way ways[] = {
        {"nothing typed, Esc", false, true, 0, false},
        {"nothing typed, close box", false, false, 0, false},
        {"typed, Esc, No", true, true, vb::vbNo, true},
        {"typed, close box, No", true, false, vb::vbNo, true},
        {"typed, Esc, Yes", true, true, vb::vbYes, false},
        {"typed, close box, Yes", true, false, vb::vbYes, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(std::string(w.name) + ": " + way.name);
        std::unique_ptr<QDialog> dialog = w.make();
        dialog->show();
        QApplication::processEvents();
        prompts.clear();
        if (way.type)
            QTest::keyClicks(w.box(*dialog), QStringLiteral("7"));
        if (way.answer)
            prompts.answerMsg(way.answer);
        if (way.esc)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        EXPECT_EQ(dialog->isVisible(), way.open);
        EXPECT_EQ(prompts.messages(), way.answer ? QStringList{w.question} : QStringList());
        if (way.answer && !w.title.isEmpty()) {
            EXPECT_EQ(prompts.shown()[0].title, w.title);
        }
        prompts.clear();
        // Put away as its opener would before it goes.
        dialog->hide();
    }
}

} // namespace test

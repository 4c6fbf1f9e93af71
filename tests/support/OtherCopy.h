#pragma once

#include "core/model/modADO.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace test {

// Another copy of the program saving: `sql` run on a connection of its own to the main
// database file.
inline void OtherCopySaves(const QString& sql, const QList<db::Variant>& params = {}) {
    db::Connection other;
    other.Open(DbPath);
    other.Execute(sql, params);
    other.Close();
}

// The answers an editor offers when another copy changed the record it saves: keeping both
// saves what was typed beside the other copy's change and closes the editor; re-loading shows
// the record as stored now; going back keeps what was typed. The last two save nothing.
struct ConflictAnswer {
    const char* name;
    int answer;
    bool saved;
};
inline constexpr ConflictAnswer kConflictAnswers[] = {
    {"keep both", vb::vbYes, true}, {"re-load", vb::vbNo, false}, {"go back", vb::vbCancel, false}};

// The first message shown asked "Record Changed", naming the other copy's change of `column` from
// `read` to `stored`.
inline void ExpectRecordChangedQuestion(const ScriptedPrompts& prompts, const QString& column,
                                        const QString& read, const QString& stored) {
    ASSERT_FALSE(prompts.shown().empty());
    const ShownPrompt& asked = prompts.shown().front();
    EXPECT_EQ(asked.title, "Record Changed");
    EXPECT_EQ(asked.style, vb::vbQuestion | vb::vbYesNoCancel);
    EXPECT_TRUE(asked.prompt.contains(QStringLiteral("\r\n%1: \"%2\", now \"%3\"").arg(column, read, stored)))
        << asked.prompt.toStdString();
}

// After a re-load, `save` clicked again saves at once: `said` (each answered OK) is all that is
// shown, and the editor closes.
inline void ExpectSavedAtOnce(ScriptedPrompts& prompts, const QWidget& editor, QAbstractButton* save,
                              const QStringList& said) {
    prompts.clear();
    for (qsizetype i = 0; i < said.size(); ++i)
        prompts.answerMsg(vb::vbOK);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), said);
    EXPECT_FALSE(editor.isVisible());
}

} // namespace test

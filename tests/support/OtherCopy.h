#pragma once

#include "core/model/modADO.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "tests/support/ScriptedPrompts.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Another copy of the program: a process of its own that runs `start` (taking what the copy
// holds, its locks and claims, kept past `start` by the copy itself), says whether it went
// through, and keeps all until it is let go or killed. Either way it ends without giving
// anything up itself: the system does that as it ends.
class OtherCopy {
public:
    explicit OtherCopy(const std::function<bool()>& start) {
        EXPECT_EQ(pipe(m_ready), 0);
        EXPECT_EQ(pipe(m_release), 0);
        m_pid = fork();
        if (m_pid == 0) {
            close(m_ready[0]);
            close(m_release[1]);
            const char started = start() ? 'y' : 'n';
            (void)!write(m_ready[1], &started, 1);
            char none;
            (void)!read(m_release[0], &none, 1);
            _exit(0);
        }
        close(m_ready[1]);
        close(m_release[0]);
        char started = 0;
        EXPECT_EQ(::read(m_ready[0], &started, 1), 1);
        m_started = started == 'y';
    }
    ~OtherCopy() { End(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool Started() const { return m_started; }
    // The copy is killed (SIGKILL), as by a crash or the system.
    void Kill() {
        if (m_pid <= 0)
            return;
        EXPECT_EQ(kill(m_pid, SIGKILL), 0);
        wait();
    }
    // The copy is let go and ends.
    void End() { wait(); }

private:
    void wait() {
        if (m_pid <= 0)
            return;
        close(m_release[1]);
        EXPECT_EQ(waitpid(m_pid, nullptr, 0), m_pid);
        close(m_ready[0]);
        m_pid = -1;
    }

    int m_ready[2] = {-1, -1};
    int m_release[2] = {-1, -1};
    pid_t m_pid = -1;
    bool m_started = false;
};

} // namespace test

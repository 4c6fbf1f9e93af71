#pragma once

#include <QString>
#include <functional>

// No question waits for the user while the program holds a write transaction: the user may
// leave it on screen for minutes, and meanwhile every other copy's save waits out its busy
// timeout and fails. So the prompts and the modal runner refuse to show one then (a fault of
// the flow that asks, which reads, asks, then writes): the question answers as Esc would and
// the refusal is reported.
namespace ui {

// Hears of a refused question: the call that was to show it ("MsgBox", "ShowModal") and the
// question ("message box: " and its text, "modal window: " and its object name).
using RefusedQuestionReport = std::function<void(const QString& procedure, const QString& question)>;

// The program's report: a line in its error log. Until one is installed, a warning on stderr.
void SetRefusedQuestionLog(RefusedQuestionReport log);
// Who else hears of it (a test, which fails on it); empty for none. Returns the one before.
RefusedQuestionReport SetRefusedQuestionWatch(RefusedQuestionReport watch);

// True when `question` may not be shown now, because a connection of the program holds a write
// transaction; the refusal has then been reported.
bool QuestionRefused(const QString& procedure, const QString& question);

} // namespace ui

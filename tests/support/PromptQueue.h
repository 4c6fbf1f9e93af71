#pragma once

#include "platform/ui/RefusedQuestion.h"
#include "tests/support/ScriptedPrompts.h"

namespace test {

// Scripted prompts and a strict modal runner for as long as it lives. On destruction the
// test fails if a prompt or modal window came unexpectedly, one was refused as asked inside a
// write transaction, or a queued answer was left unused; then the program's own prompts and
// modal runner are back.
class PromptQueue {
public:
    PromptQueue();
    ~PromptQueue();
    PromptQueue(const PromptQueue&) = delete;
    PromptQueue& operator=(const PromptQueue&) = delete;

    ScriptedPrompts& prompts() { return *m_prompts; }

private:
    ScriptedPrompts* m_prompts = nullptr; // owned by the prompt backend
    ui::RefusedQuestionReport m_watchBefore;
};

} // namespace test

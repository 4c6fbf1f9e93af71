/*
 * On construction it installs ScriptedPrompts as the prompt backend and a strict modal runner, and
 * sends refused questions to the scripted prompts instead of the previous watch. The destructor
 * puts that watch back first, then fails the test on refused questions, unexpected prompts or
 * modals, and leftover answers or handlers, before resetting the runner and backend.
 */
#include "tests/support/PromptQueue.h"

#include "platform/ui/ModalRunner.h"
#include "platform/ui/RefusedQuestion.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace test {

PromptQueue::PromptQueue() {
    auto prompts = std::make_unique<ScriptedPrompts>();
    m_prompts = prompts.get();
    ui::SetPromptBackend(std::move(prompts));
    ui::ResetModalRunner();
    ui::SetModalStrict(true);
    // The previous watch is kept so the destructor can restore it.
    m_watchBefore = ui::SetRefusedQuestionWatch(
        [prompts = m_prompts](const QString&, const QString& question) { prompts->refuse(question); });
}

PromptQueue::~PromptQueue() {
    ui::SetRefusedQuestionWatch(std::move(m_watchBefore));
    const QStringList refused = m_prompts->takeRefused();
    EXPECT_TRUE(refused.isEmpty()) << "asked while a write transaction was open: "
                                   << refused.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(m_prompts->unexpected().isEmpty())
        << "unexpected prompts: " << m_prompts->unexpected().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(m_prompts->pendingAnswers(), 0) << "scripted answers left unused";
    const QStringList modals = ui::TakeUnexpectedModals();
    EXPECT_TRUE(modals.isEmpty()) << "unexpected modal windows: "
                                  << modals.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(ui::PendingModalHandlers(), 0) << "modal handlers left unused";
    ui::ResetModalRunner();
    ui::SetPromptBackend(nullptr);
}

} // namespace test

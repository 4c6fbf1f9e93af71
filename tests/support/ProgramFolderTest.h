#pragma once

#include "tests/support/ProgramFolder.h"
#include "tests/support/PromptQueue.h"

#include <gtest/gtest.h>
#include <optional>

namespace test {

// A program folder with scripted prompts and a strict modal runner. At the end the test
// fails if a prompt or modal window came unexpectedly or a queued answer was left unused.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(m_folder.emplace());
        m_prompts.emplace();
    }
    void TearDown() override {
        m_prompts.reset();
        m_folder.reset();
    }

    QString home() const { return m_folder->home(); }
    QString path(const QString& relative) const { return m_folder->path(relative); }
    void seedResources() { m_folder->seedResources(); }
    ScriptedPrompts& prompts() { return m_prompts->prompts(); }

private:
    std::optional<ProgramFolder> m_folder;
    std::optional<PromptQueue> m_prompts;
};

} // namespace test

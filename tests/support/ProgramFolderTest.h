#pragma once

#include "tests/support/ProgramFolderBaseTest.h"
#include "tests/support/ScriptedPrompts.h"

namespace test {

// A program-folder test with scripted prompts and a strict modal runner. At the end the
// test fails if a prompt or modal window came unexpectedly or a queued answer was left unused.
class ProgramFolderTest : public ProgramFolderBaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedPrompts& prompts() { return *m_prompts; }

private:
    ScriptedPrompts* m_prompts = nullptr;
};

} // namespace test

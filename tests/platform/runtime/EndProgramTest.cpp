#include "platform/runtime/EndProgram.h"
#include "tests/support/ProgramFolderBaseTest.h"

using EndProgramTest = test::ProgramFolderBaseTest;

// Without the hook the test executable itself would end here.
TEST_F(EndProgramTest, HookInterceptsTheEnd) {
    EXPECT_THROW(rt::EndProgram(), test::ProgramEnded);
}

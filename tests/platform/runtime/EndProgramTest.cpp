#include "platform/runtime/EndProgram.h"
#include "tests/support/ProgramFolderTest.h"

using EndProgramTest = test::ProgramFolderTest;

// Without the hook the test executable itself would end here.
TEST_F(EndProgramTest, HookInterceptsTheEnd) {
    EXPECT_THROW(rt::EndProgram(), test::ProgramEnded);
}

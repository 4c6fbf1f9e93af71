#pragma once

#include <functional>

namespace rt {

// Ends the program at once, from any depth of modal loops, without asking anything.
// Tests install a hook that throws instead, so the test can see that the program
// would have ended.
[[noreturn]] void EndProgram();

// The hook must not return (it throws); pass nullptr to restore the real ending.
void SetEndProgramHook(std::function<void()> hook);

} // namespace rt

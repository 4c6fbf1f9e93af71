#pragma once

#include <functional>

namespace rt {

// Ends the program at once, from any depth of modal loops, without asking anything. The
// steps given AtEndProgram run first, so every file the program holds open is closed whole.
// Tests install a hook that throws instead, so the test can see that the program would have
// ended; the hook replaces the whole end, steps included.
[[noreturn]] void EndProgram();

// The hook must not return (it throws); pass nullptr to restore the real ending.
void SetEndProgramHook(std::function<void()> hook);

// Adds a step to run before the program ends, however it ends: a lower layer that holds files
// open (the data layer) registers how to close them, as this layer may not know it.
void AtEndProgram(std::function<void()> step);

// Runs the steps added by AtEndProgram, the last added first. EndProgram runs them; main runs
// them when the program ends by returning. A step may run again (a test's program ends many
// times), so it only closes what is open.
void RunEndSteps();

} // namespace rt

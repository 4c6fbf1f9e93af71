#include "platform/runtime/EndProgram.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace rt {

namespace {
std::function<void()>& hookStore() {
    static std::function<void()> hook;
    return hook;
}

std::mutex stepsMutex;
std::vector<std::function<void()>>& stepStore() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
} // namespace

void EndProgram() {
    if (hookStore())
        hookStore()();
    RunEndSteps();
    // Every file is written whole by the time it is closed, so nothing is left half
    // done; _exit avoids tearing down Qt from inside a nested event loop.
    std::fflush(nullptr);
    ::_exit(0);
}

void SetEndProgramHook(std::function<void()> hook) {
    hookStore() = std::move(hook);
}

void AtEndProgram(std::function<void()> step) {
    const std::lock_guard lock(stepsMutex);
    stepStore().push_back(std::move(step));
}

void RunEndSteps() {
    std::vector<std::function<void()>> steps;
    {
        const std::lock_guard lock(stepsMutex);
        steps = stepStore();
    }
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        (*it)();
}

} // namespace rt

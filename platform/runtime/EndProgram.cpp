#include "platform/runtime/EndProgram.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace rt {

namespace {
std::function<void()>& hookStore() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void EndProgram() {
    if (hookStore())
        hookStore()();
    // Every file is written whole by the time it is closed, so nothing is left half
    // done; _exit avoids tearing down Qt from inside a nested event loop.
    std::fflush(nullptr);
    ::_exit(0);
}

void SetEndProgramHook(std::function<void()> hook) {
    hookStore() = std::move(hook);
}

} // namespace rt

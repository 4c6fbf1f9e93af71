#pragma once

#include <QThreadPool>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

// Another copy of the program: a process of its own that runs `start` (taking what the copy
// holds, its locks and claims, kept past `start` by the copy itself), says whether it went
// through, and keeps all until it is let go or killed. Either way it ends without giving
// anything up itself: the system does that as it ends.
class OtherCopy {
public:
    explicit OtherCopy(const std::function<bool()>& start) {
        EXPECT_EQ(pipe(m_ready), 0);
        EXPECT_EQ(pipe(m_release), 0);
        m_pid = fork();
        if (m_pid == 0) {
            close(m_ready[0]);
            close(m_release[1]);
            const char started = start() ? 'y' : 'n';
            (void)!write(m_ready[1], &started, 1);
            char none;
            (void)!read(m_release[0], &none, 1);
            _exit(0);
        }
        close(m_ready[1]);
        close(m_release[0]);
        char started = 0;
        EXPECT_EQ(::read(m_ready[0], &started, 1), 1);
        m_started = started == 'y';
    }
    ~OtherCopy() { End(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool Started() const { return m_started; }
    // The copy is killed (SIGKILL), as by a crash or the system.
    void Kill() {
        if (m_pid <= 0)
            return;
        EXPECT_EQ(kill(m_pid, SIGKILL), 0);
        wait();
    }
    // The copy is let go and ends.
    void End() { wait(); }

private:
    void wait() {
        if (m_pid <= 0)
            return;
        close(m_release[1]);
        EXPECT_EQ(waitpid(m_pid, nullptr, 0), m_pid);
        close(m_ready[0]);
        m_pid = -1;
    }

    int m_ready[2] = {-1, -1};
    int m_release[2] = {-1, -1};
    pid_t m_pid = -1;
    bool m_started = false;
};

// Runs `run` in a process of its own, a copy of the program that ends by the program's own end
// (EndProgram with its real ending, no test hook), and returns how the process ended: its exit
// status, 1 when `run` returned without the program ending, -1 when it did not exit.
inline int EndedInAProcessOfItsOwn(const std::function<void()>& run) {
    // Threads do not cross a fork: the pool's threads (Qt draws large images on them) are let go
    // first, so that the copy starts its own rather than wait on threads it does not have.
    QThreadPool::globalInstance()->waitForDone();
    const pid_t pid = fork();
    if (pid == 0) {
        run();
        _exit(1);
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace test

#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <chrono>
#include <exception>
#include <future>
#include <thread>

namespace test {

// Another copy of the program making a short save: a second connection takes the write
// lock (BEGIN IMMEDIATE) before the constructor returns and lets it go from its own thread
// a moment later, well inside the program's busy timeout. A write meanwhile has to wait
// for the lock; the destructor waits for the other copy to finish.
class ShortWriteLock {
public:
    explicit ShortWriteLock(const QString& file) {
        std::promise<void> taken;
        std::future<void> lockTaken = taken.get_future();
        m_other = std::thread([file, taken = std::move(taken)]() mutable {
            db::Connection other;
            try {
                other.Open(file);
                other.Execute(QStringLiteral("BEGIN IMMEDIATE"));
            } catch (...) {
                taken.set_exception(std::current_exception());
                return;
            }
            taken.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.Execute(QStringLiteral("ROLLBACK"));
            other.Close();
        });
        try {
            lockTaken.get();
        } catch (...) {
            m_other.join();
            throw;
        }
    }
    ~ShortWriteLock() { m_other.join(); }
    ShortWriteLock(const ShortWriteLock&) = delete;
    ShortWriteLock& operator=(const ShortWriteLock&) = delete;

private:
    std::thread m_other;
};

} // namespace test

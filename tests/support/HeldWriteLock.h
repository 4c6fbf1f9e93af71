#pragma once

#include "core/model/modADO.h"
#include "platform/db/Connection.h"

#include <QString>

namespace test {

// Another copy of the program holding the database's write lock: a second connection
// inside BEGIN IMMEDIATE until the end of the scope. CN's busy timeout is shortened so
// that waiting for the lock fails at once instead of after the program's timeout.
class HeldWriteLock {
public:
    explicit HeldWriteLock(const QString& file) {
        m_other.Open(file);
        m_other.Execute(QStringLiteral("BEGIN IMMEDIATE"));
        CN.Execute(QStringLiteral("PRAGMA busy_timeout = 20"));
    }
    ~HeldWriteLock() {
        m_other.Execute(QStringLiteral("ROLLBACK"));
        m_other.Close();
    }
    HeldWriteLock(const HeldWriteLock&) = delete;
    HeldWriteLock& operator=(const HeldWriteLock&) = delete;

private:
    db::Connection m_other;
};

} // namespace test

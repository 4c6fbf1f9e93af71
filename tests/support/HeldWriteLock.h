#pragma once

#include "core/model/modADO.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "tests/support/OtherCopyProcess.h"

#include <QString>

namespace test {

// Another copy of the program holding the database's write lock: a process of its own with a
// connection inside BEGIN IMMEDIATE until the end of the scope. Being another process, it is
// none of this program's write transactions, in which no question may be asked. CN's busy
// timeout is shortened so that waiting for the lock fails at once instead of after the
// program's timeout.
class HeldWriteLock {
public:
    explicit HeldWriteLock(const QString& file)
        : m_other([file] {
              try {
                  // Kept open by the copy until it ends.
                  auto* held = new db::Connection;
                  held->Open(file);
                  held->Execute(QStringLiteral("BEGIN IMMEDIATE"));
                  return true;
              } catch (const db::DbError&) {
                  return false;
              }
          }) {
        EXPECT_TRUE(m_other.Started()) << "the other copy could not take the write lock";
        CN.Execute(QStringLiteral("PRAGMA busy_timeout = 20"));
    }
    HeldWriteLock(const HeldWriteLock&) = delete;
    HeldWriteLock& operator=(const HeldWriteLock&) = delete;

private:
    OtherCopy m_other;
};

} // namespace test

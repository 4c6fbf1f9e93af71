#pragma once

#include "platform/db/Connection.h"

#include <memory>

namespace db {

// A transaction that rolls back unless committed. Inside another transaction it is a
// savepoint, so helpers can use one whatever their caller does.
//
// It starts as a write (Immediate) unless asked otherwise: taking the write lock first
// waits out another copy's short save within the busy timeout, whereas a deferred
// transaction that has read cannot wait and fails at its first write with "database is
// locked". Deferred suits a transaction that only reads.
class Transaction {
public:
    enum Mode { Deferred, Immediate };
    explicit Transaction(const Connection& connection, Mode mode = Immediate);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    std::shared_ptr<detail::ConnectionImpl> m_conn;
    bool m_savepoint = false;
    bool m_done = false;
    size_t m_level = 0; // its place among the connection's open transactions (OnRollback)
};

} // namespace db

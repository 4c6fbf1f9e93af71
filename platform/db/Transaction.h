#pragma once

#include "platform/db/Connection.h"

#include <memory>

namespace db {

// A transaction that rolls back unless committed. Inside another transaction it is a
// savepoint, so helpers can use one whatever their caller does.
class Transaction {
public:
    enum Mode { Deferred, Immediate };
    explicit Transaction(const Connection& connection, Mode mode = Deferred);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    std::shared_ptr<detail::ConnectionImpl> m_conn;
    bool m_savepoint = false;
    bool m_done = false;
};

} // namespace db

#include "platform/db/Transaction.h"

#include "platform/db/Statement.h"

namespace db {

Transaction::Transaction(const Connection& connection, Mode mode) : m_conn(connection.d) {
    sqlite3* db = m_conn->handle();
    m_savepoint = !sqlite3_get_autocommit(db);
    detail::Exec(db, m_savepoint ? "SAVEPOINT veltora_tx" : mode == Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
    if (m_done || !m_conn->db)
        return;
    const char* undo = m_savepoint ? "ROLLBACK TO veltora_tx; RELEASE veltora_tx" : "ROLLBACK";
    sqlite3_exec(m_conn->db, undo, nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    detail::Exec(m_conn->handle(), m_savepoint ? "RELEASE veltora_tx" : "COMMIT");
    m_done = true;
}

} // namespace db

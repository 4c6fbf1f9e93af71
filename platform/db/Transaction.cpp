/*
 * Runs SQLite transactions as nested levels on one connection. The outermost level begins a
 * transaction, and any level opened while one is open becomes a savepoint. Each level pushes an
 * empty undo list onto rollbackUndo. The destructor pops that list and, unless Commit ran, rolls
 * back and calls the list newest first. Commit moves a savepoint's list into the level outside it.
 */
#include "platform/db/Transaction.h"

#include "platform/db/Statement.h"

namespace db {

Transaction::Transaction(const Connection& connection, Mode mode) : m_conn(connection.d) {
    sqlite3* db = m_conn->handle();
    m_savepoint = !sqlite3_get_autocommit(db);
    detail::Exec(db, m_savepoint ? "SAVEPOINT veltora_tx" : mode == Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
    m_level = m_conn->rollbackUndo.size();
    m_conn->rollbackUndo.emplace_back();
}

Transaction::~Transaction() {
    std::vector<std::function<void()>> undo;
    if (m_conn->rollbackUndo.size() == m_level + 1) {
        undo = std::move(m_conn->rollbackUndo.back());
        m_conn->rollbackUndo.pop_back();
    }
    if (m_done)
        return;
    // The destructor reads db rather than calling handle(), because handle() raises on a closed
    // connection and a destructor must not throw.
    if (m_conn->db) {
        const char* rollback = m_savepoint ? "ROLLBACK TO veltora_tx; RELEASE veltora_tx" : "ROLLBACK";
        sqlite3_exec(m_conn->db, rollback, nullptr, nullptr, nullptr);
    }
    // What was written is gone again: its holders are told, the latest write first.
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
        (*it)();
}

void Transaction::Commit() {
    detail::Exec(m_conn->handle(), m_savepoint ? "RELEASE veltora_tx" : "COMMIT");
    m_done = true;
    auto& levels = m_conn->rollbackUndo;
    if (levels.size() != m_level + 1)
        return;
    // A savepoint's writes now stand or fall with the transaction around it.
    if (m_savepoint && m_level > 0)
        for (std::function<void()>& undo : levels.back())
            levels[m_level - 1].push_back(std::move(undo));
    levels.back().clear();
}

} // namespace db

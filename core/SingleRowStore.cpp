/*
 * Keeps one recordset over a whole table on the shared connection CN. Open loads it, Text reads a
 * column of the current row, and Save writes through the caller's function, adding the row when
 * the table has none. Database errors are caught and handed back as values.
 */
#include "core/SingleRowStore.h"

#include "core/data/modADO.h"
#include "platform/db/DbError.h"

bool SingleRowStore::Open(rt::ErrorInfo* error) {
    try {
        m_rs.Open(QStringLiteral("SELECT * FROM ") + m_table, CN);
        return true;
    } catch (const db::DbError& e) {
        if (error)
            *error = e.Info();
        return false;
    }
}

std::optional<QString> SingleRowStore::Text(const char* column) const {
    // No open recordset or no current row gives no value, and a null field gives an empty string.
    if (m_rs.State() != db::adStateOpen || m_rs.IsEOF() || m_rs.IsBOF())
        return std::nullopt;
    try {
        const db::Variant v = m_rs.Fields(QString::fromLatin1(column)).Value();
        return v.IsNull() ? QString() : v.Text();
    } catch (const db::DbError&) {
        return std::nullopt;
    }
}

SaveResult SingleRowStore::Save(const std::function<void(db::Recordset&)>& write) {
    try {
        if (m_rs.State() != db::adStateOpen)
            m_rs.Open(QStringLiteral("SELECT * FROM ") + m_table, CN);
        // EOF and BOF together mean the table has no row, so the first save creates it.
        if (m_rs.IsEOF() && m_rs.IsBOF())
            m_rs.AddNew();
        write(m_rs);
        m_rs.Update();
        return {};
    } catch (const db::DbError& e) {
        // Drops the half-written edit, so the recordset is not left in edit mode after a failed
        // save.
        if (m_rs.State() == db::adStateOpen && m_rs.EditMode())
            m_rs.CancelUpdate();
        // A row removed meanwhile meets no current record: a conflict too.
        const bool conflict = e.number == db::kUpdateConflict || e.number == db::kNoCurrentRecord;
        return {conflict ? SaveStatus::Conflict : SaveStatus::Failed, e.Info()};
    }
}

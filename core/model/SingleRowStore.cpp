/*
 * Keeps one recordset over the whole table open from Open to Save, so that Save updates the row
 * Text read. Save opens the recordset itself when Open was not called or failed.
 */
#include "core/model/SingleRowStore.h"

#include "core/model/modADO.h"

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
    bool adding = false;
    try {
        if (m_rs.State() != db::adStateOpen)
            m_rs.Open(QStringLiteral("SELECT * FROM ") + m_table, CN);
        // EOF and BOF at once mean the table has no row, so the write goes into a new row made by
        // AddNew.
        adding = m_rs.IsEOF() && m_rs.IsBOF();
        if (adding)
            m_rs.AddNew();
        write(m_rs);
        m_rs.Update();
        return {};
    } catch (const db::DbError& e) {
        // FailedSave is told whether an existing row was being updated rather than a new one
        // added.
        return FailedSave(m_rs, e, !adding);
    }
}

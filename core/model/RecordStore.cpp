#include "core/model/RecordStore.h"

#include "core/model/Values.h"
#include "platform/db/DbError.h"

#include <QDateTime>

bool RecordStore::Open(int pk, rt::ErrorInfo* error) {
    try {
        if (m_rs.State() == db::adStateOpen)
            m_rs.Close();
        m_rs.Open(QStringLiteral("SELECT * FROM %1 WHERE PK = ?").arg(m_table), CN, {pk});
        return true;
    } catch (const db::DbError& e) {
        if (error)
            *error = e.Info();
        return false;
    }
}

std::optional<int> RecordStore::NextNumber(NumberingFailure* failure) const {
    return TryGetNextNumber(m_counter, failure);
}

bool RecordStore::hasRow() const {
    return m_rs.State() == db::adStateOpen && !m_rs.IsEOF() && !m_rs.IsBOF();
}

bool RecordStore::resync(const QStringList& columns) {
    if (!hasRow())
        return false;
    try {
        return m_rs.Resync(columns);
    } catch (const db::DbError&) {
        return false;
    }
}

db::Variant RecordStore::value(const char* column) const {
    try {
        return m_rs.Fields(QString::fromLatin1(column)).Value();
    } catch (const db::DbError&) {
        return db::Variant();
    }
}

QString RecordStore::text(const char* column) const {
    const db::Variant v = value(column);
    return v.IsNull() ? QString() : v.Text();
}

HeldFigure RecordStore::figure(const char* column) const {
    const db::Variant v = value(column);
    const FigureKind kind = ColumnKind(m_table, QString::fromLatin1(column));
    if (!v.IsNull() && !v.IsNumber() && v.Text().trimmed().isEmpty())
        return HeldNumber(0, kind);
    return ReadHeldFigure(v, kind);
}

int RecordStore::key() const {
    const db::Variant v = value("PK");
    return v.IsNull() ? 0 : int(v.ToLong());
}

SaveResult RecordStore::saveRow(bool isNew, int pk, int userPK,
                                const std::function<void(db::Recordset&)>& write) {
    try {
        const QDateTime now = QDateTime::currentDateTime();
        if (isNew) {
            if (!m_rs.EditMode())
                m_rs.AddNew();
            m_rs.Fields(QStringLiteral("PK")) = pk;
            m_rs.Fields(QStringLiteral("DateAdded")) = now;
            m_rs.Fields(QStringLiteral("AddedByFK")) = userPK;
        } else {
            m_rs.Fields(QStringLiteral("DateModified")) = now;
            m_rs.Fields(QStringLiteral("LastUserFK")) = userPK;
        }
        write(m_rs);
        // The figures are checked under the update, whatever writes the row.
        m_rs.Update();
        return {};
    } catch (const db::DbError& e) {
        return FailedSave(m_rs, e, !isNew);
    }
}

SaveResult FailedSave(db::Recordset& rs, const db::DbError& e, bool rowExpected) {
    if (rs.State() == db::adStateOpen && rs.EditMode())
        rs.CancelUpdate();
    // An edit whose row is gone meets no current record: removed meanwhile.
    const bool conflict =
        e.number == db::kUpdateConflict || (rowExpected && e.number == db::kNoCurrentRecord);
    return {conflict ? SaveStatus::Conflict : SaveStatus::Failed, e.Info()};
}

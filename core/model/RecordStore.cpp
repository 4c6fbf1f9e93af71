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
        const QList<db::Variant> asRead = isNew ? QList<db::Variant>() : FigureCells(m_rs, m_table);
        write(m_rs);
        if (const QString refusal = UncheckedFigureRefusal(m_rs, m_table, asRead); !refusal.isEmpty())
            return RefusedSave(m_rs, refusal);
        m_rs.Update();
        return {};
    } catch (const db::DbError& e) {
        return FailedSave(m_rs, e, !isNew);
    }
}

QList<db::Variant> FigureCells(const db::Recordset& rs, const QString& table) {
    QList<db::Variant> cells;
    for (const FigureColumn& c : FigureColumns(table))
        cells.append(rs.Fields(c.column).Value());
    return cells;
}

QString UncheckedFigureRefusal(const db::Recordset& rs, const QString& table,
                               const QList<db::Variant>& asRead) {
    const QList<FigureColumn>& columns = FigureColumns(table);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const db::Variant value = rs.Fields(columns[i].column).Value();
        if (i < asRead.size() && value == asRead[i])
            continue;
        if (QString refusal = StoredFigureRefusal(columns[i], value); !refusal.isEmpty())
            return refusal;
    }
    return QString();
}

SaveResult RefusedSave(db::Recordset& rs, const QString& refusal) {
    if (rs.State() == db::adStateOpen && rs.EditMode())
        rs.CancelUpdate();
    return {SaveStatus::Failed, {kFigureRefused, refusal, QString()}};
}

SaveResult FailedSave(db::Recordset& rs, const db::DbError& e, bool rowExpected) {
    if (rs.State() == db::adStateOpen && rs.EditMode())
        rs.CancelUpdate();
    // An edit whose row is gone meets no current record: removed meanwhile.
    const bool conflict =
        e.number == db::kUpdateConflict || (rowExpected && e.number == db::kNoCurrentRecord);
    return {conflict ? SaveStatus::Conflict : SaveStatus::Failed, e.Info()};
}

/*
 * Holds one table row open for an editor and saves it with audit stamps while watching for changes
 * made by other copies. Open reads the row by PK into m_rs, and the readers turn a missing column
 * or an error into Null and Null into empty or zero. saveRow stamps the audit columns, runs the
 * caller's writer, updates the row, and registers a rollback hook that restores the row as read.
 * After a conflict, rereadToMerge or takeAskedRow loads the stored row and marks it merged.
 * otherChanges lists what others changed, and saveMerged lays the user's own changes over the
 * stored row with the ledger-worked columns recomputed.
 */
#include "core/model/RecordStore.h"

#include "core/model/AccountTotals.h"
#include "core/model/Values.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

namespace {

// The values of every column of the current row of `rs`.
QList<db::Variant> valuesOf(const db::Recordset& rs) {
    QList<db::Variant> out;
    for (int i = 0; i < rs.FieldCount(); ++i)
        out.append(rs.Fields(i).Value());
    return out;
}

} // namespace

bool RecordStore::Open(int pk, rt::ErrorInfo* error) {
    // m_merged is cleared because a fresh read has met nothing yet. m_opened counts reads, so a
    // rollback hook from an earlier save can tell that the row was read again since and leave it
    // alone.
    m_merged = false;
    ++m_opened;
    try {
        if (m_rs.State() == db::adStateOpen)
            m_rs.Close();
        // The table name is placed into the SQL text and only the PK is bound.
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

void RecordStore::ClaimNew(const QString& code) {
    // A store with no new-record kind takes no claim.
    if (!m_newKind)
        return;
    // Any earlier claim is closed first, so its unsaved rows go before the new code is claimed. If
    // that Close fails, the old claim is still replaced and its lock file stays for the next
    // start.
    EndClaim();
    m_claim = std::make_unique<NewRecordClaim>(*m_newKind, code);
}

bool RecordStore::EndClaim(rt::ErrorInfo* error) {
    if (!m_claim)
        return true;
    // On failure the claim is kept, so a later EndClaim can try again.
    if (!m_claim->Close(error))
        return false;
    m_claim.reset();
    return true;
}

bool RecordStore::hasRow() const {
    // Both EOF and BOF are checked because a recordset positioned off either end has no current
    // row.
    return m_rs.State() == db::adStateOpen && !m_rs.IsEOF() && !m_rs.IsBOF();
}

bool RecordStore::resync(const QStringList& columns) {
    if (!hasRow())
        return false;
    try {
        // Errors are swallowed, so a failed resync reads as false, the same as having no row.
        return m_rs.Resync(columns);
    } catch (const db::DbError&) {
        return false;
    }
}

db::Variant RecordStore::value(const char* column) const {
    try {
        // A column the row lacks, or any read error, gives Null. text shows that as "" and key as
        // 0.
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
    // Blank stored text counts as zero instead of being handed to ReadHeldFigure, so "  " reads as
    // 0 of the column's kind.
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
    // This is the row as the editor last saw it, taken before any field is written, for the
    // rollback hook below. A new row needs none.
    const QList<db::Variant> before = !isNew && hasRow() ? valuesOf(m_rs) : QList<db::Variant>();
    try {
        const QDateTime now = QDateTime::currentDateTime();
        if (isNew) {
            // When the recordset is already in edit mode, the pending row is reused instead of
            // adding a second one.
            if (!m_rs.EditMode())
                m_rs.AddNew();
            m_rs.Fields(QStringLiteral("PK")) = pk;
            m_rs.Fields(QStringLiteral("DateAdded")) = now;
            m_rs.Fields(QStringLiteral("AddedByFK")) = userPK;
        } else {
            // An existing row gets only the modified stamps, so this path leaves DateAdded and
            // AddedByFK as they were first stored.
            m_rs.Fields(QStringLiteral("DateModified")) = now;
            m_rs.Fields(QStringLiteral("LastUserFK")) = userPK;
        }
        // The caller's columns are written after the key and the stamps.
        write(m_rs);
        // The figures are checked under the update, whatever writes the row.
        m_rs.Update();
        if (!isNew)
            // Rolled back by a transaction around the save, the row is again what the editor last
            // saw: the file holds that, and the next save is checked against it.
            CN.OnRollback([self = std::weak_ptr<RecordStore*>(m_self), opened = m_opened, before] {
                // The hook holds a weak pointer through m_self together with the open count. A
                // store that has been destroyed or read again since the save is left untouched, so
                // a rollback never restores an old row into a newer read.
                if (const std::shared_ptr<RecordStore*> store = self.lock();
                    store && (*store)->m_opened == opened)
                    (*store)->m_rs.RestoreAsRead(before);
            });
        return {};
    } catch (const db::DbError& e) {
        SaveResult failed = FailedSave(m_rs, e, !isNew);
        // A conflict on an edit whose PK no longer exists is marked as deleted, which tells a
        // removal apart from a change.
        failed.deleted = !isNew && failed.status == SaveStatus::Conflict && !stored(pk);
        return failed;
    }
}

bool RecordStore::stored(int pk) const {
    // If the lookup itself fails, the row counts as stored (value_or(true)), so a failed check is
    // never reported as a deletion.
    return db::Try(nullptr,
                   [&] {
                       db::Recordset rs;
                       rs.Open(QStringLiteral("SELECT PK FROM %1 WHERE PK = ?").arg(m_table), CN, {pk});
                       return !rs.IsEOF();
                   })
        .value_or(true);
}

namespace {

// These columns are set by saveRow itself, so saveMerged never copies them back from the stored
// row.
bool isAudit(const QString& column) {
    for (const char* audit : {"DateAdded", "AddedByFK", "DateModified", "LastUserFK"})
        if (column.compare(QLatin1String(audit), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString shown(const db::Variant& v) {
    return v.IsNull() ? QString() : v.Text();
}

// Null and "" are one value to the user: an editor saves an empty box as "".
bool same(const db::Variant& a, const db::Variant& b) {
    return shown(a) == shown(b);
}

using Writer = std::function<void(db::Recordset&)>;

// The position of `column` in the row of `rs`; -1 when it has none.
int columnIndex(const db::Recordset& rs, const QString& column) {
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.Fields(i).Name().compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The columns `typed` writes otherwise than `loaded` into the current row of `rs`, which is left
// as it was.
QStringList writtenOtherwise(db::Recordset& rs, const Writer& typed, const Writer& loaded) {
    // Each writer is applied to the current row, its values are taken, and CancelUpdate then
    // undoes it, so the row is the same afterwards. For example, if typed writes Name "Ann" and
    // loaded writes "Anne", Name is listed, while a column both leave alone is not.
    const auto written = [&rs](const Writer& write) {
        write(rs);
        const QList<db::Variant> out = valuesOf(rs);
        rs.CancelUpdate();
        return out;
    };
    const QList<db::Variant> mine = written(typed);
    const QList<db::Variant> base = written(loaded);
    QStringList columns;
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (!same(mine[i], base[i]))
            columns.append(rs.Fields(i).Name());
    return columns;
}

} // namespace

// Each listed column is compared in three forms: as read (m_rs), as stored now, and as the user's
// writer would put it. For example, read "10", stored "12" and typed "10" is reported, but typed
// "12" is skipped because both sides made the same change. The result is nothing when there is no
// row, the row is gone, or the read fails.
std::optional<QList<OtherChange>> RecordStore::otherChanges(const RowWriter& typed, const RowWriter& loaded,
                                                            const QList<ShownColumn>& columns,
                                                            rt::ErrorInfo* error) {
    if (!hasRow())
        return std::nullopt;
    return db::Try(error,
                   [&]() -> std::optional<QList<OtherChange>> {
                       db::Recordset now;
                       now.Open(QStringLiteral("SELECT * FROM %1 WHERE PK = ?").arg(m_table), CN, {key()});
                       if (now.IsEOF())
                           return std::nullopt;
                       // mine names the columns the user also changed from what was loaded, which
                       // marks a column both sides changed.
                       const QStringList mine = writtenOtherwise(m_rs, typed, loaded);
                       typed(m_rs);
                       const QList<db::Variant> written = valuesOf(m_rs);
                       m_rs.CancelUpdate();
                       QList<OtherChange> out;
                       for (const ShownColumn& c : columns) {
                           // A listed column that the row lacks is skipped.
                           const int i = columnIndex(m_rs, c.column);
                           if (i < 0)
                               continue;
                           const auto show = [&c](const db::Variant& v) {
                               return c.shown ? c.shown(v) : shown(v);
                           };
                           // As the box shows them: a value stored otherwise but shown alike ("0" and
                           // "000000000000" ticks, "100" and "100.00") is no change to the user.
                           const QString read = show(m_rs.Fields(i).Value());
                           const QString stored = show(now.Fields(c.column).Value());
                           if (read == stored || stored == show(written[i]))
                               continue;
                           out.append({c.column, read, stored, mine.contains(c.column), c.caption});
                       }
                       return out;
                   })
        .value_or(std::nullopt);
}

std::optional<SaveResult> RecordStore::rereadToMerge() {
    const int pk = key();
    rt::ErrorInfo error;
    // The row is reread by the same PK, replacing what the editor had read. Open clears m_merged,
    // so it is set again only once a row is found.
    if (!Open(pk, &error))
        return SaveResult{SaveStatus::Failed, error};
    if (!hasRow())
        return SaveResult{
            SaveStatus::Conflict,
            db::DbError(db::kNoCurrentRecord, QStringLiteral("The record has been deleted.")).Info(), true};
    // What was met is kept from here on: a save refused now must not write over it later.
    m_merged = true;
    return std::nullopt;
}

bool RecordStore::takeAskedRow(RecordStore& asked) {
    if (!asked.hasRow())
        return false;
    // The other store's recordset is moved in rather than reread, so the row merged is the one
    // that store already holds.
    m_rs = std::move(asked.m_rs);
    m_merged = true;
    return true;
}

SaveResult RecordStore::saveMerged(int userPK, const RowWriter& typed, const RowWriter& loaded) {
    if (!hasRow())
        return {SaveStatus::Conflict,
                db::DbError(db::kNoCurrentRecord, QStringLiteral("The record has been deleted.")).Info(),
                true};
    QStringList changed;
    try {
        // changed covers every column where the user's values differ from what was loaded. mine
        // drops the worked columns because the reworker decides those.
        changed = writtenOtherwise(m_rs, typed, loaded);
    } catch (const db::DbError& e) {
        return FailedSave(m_rs, e, true);
    }
    QStringList mine = changed;
    for (const QString& worked : workedColumns())
        mine.removeAll(worked);
    // held is the stored row as reread, and the writer below puts it back for every column that is
    // not the user's own.
    const QList<db::Variant> held = valuesOf(m_rs);
    try {
        // The figures are worked from what is stored with the row (payments, transactions), read
        // in the same transaction as the write.
        db::Transaction tx(CN, db::Transaction::Immediate);
        rt::ErrorInfo error;
        // When the worked columns cannot be computed, the save is refused before anything is
        // written, and the transaction rolls back as it leaves scope.
        const std::optional<RowWriter> worked = reworker(changed, &error);
        if (!worked)
            return {SaveStatus::Failed, error};
        SaveResult result = saveRow(false, key(), userPK, [&](db::Recordset& rs) {
            typed(rs);
            // After typed writes everything, each column that is neither the user's own nor an
            // audit column is reset to its stored value, so others' changes survive. The worked
            // writer then sets the computed columns last.
            for (int i = 0; i < rs.FieldCount(); ++i)
                if (!mine.contains(rs.Fields(i).Name()) && !isAudit(rs.Fields(i).Name()) &&
                    !same(rs.Fields(i).Value(), held[i]))
                    rs.Fields(i) = held[i];
            (*worked)(rs);
        });
        // Only a Saved result commits. Any other result leaves tx to roll back.
        if (result.status == SaveStatus::Saved)
            tx.Commit();
        return result;
    } catch (const db::DbError& e) {
        // The transaction could not begin or end (a busy database, a full disk): nothing was
        // written, and the row is as it was read (saveRow).
        return FailedSave(m_rs, e, true);
    }
}

// This order matches the worked array in accountReworker: balance, debts, credits.
QStringList RecordStore::accountColumns() {
    return {QStringLiteral("Balance"), QStringLiteral("TotalDebt"), QStringLiteral("PrevPaid")};
}

std::optional<RecordStore::RowWriter>
RecordStore::accountReworker(const QStringList& changedHere, const QString& ledger, const QString& idColumn,
                             const QString& codeColumn, rt::ErrorInfo* error) const {
    // asStored writes nothing, so the values saveMerged laid back from the stored row stay.
    const RowWriter asStored = [](db::Recordset&) {};
    bool changed = false;
    // The totals are recomputed only when the user's writes touched one of the three columns. A
    // changed address alone returns asStored.
    for (const QString& column : accountColumns())
        changed = changed || changedHere.contains(column);
    if (!changed)
        return asStored;
    const std::optional<AccountTotals> totals =
        SumAccount(ledger, idColumn, text(codeColumn.toLatin1().constData()), error);
    if (!totals)
        return std::nullopt;
    // The row holds what is stored in them (saveMerged lays no worked column).
    if (!totals->unread.isEmpty())
        return asStored;
    // The array is captured by value, so the writer stays valid after this call returns.
    const double worked[] = {totals->balance(), totals->debts, totals->credits};
    return RowWriter([worked](db::Recordset& rs) {
        for (int i = 0; i < 3; ++i)
            WriteHeldFigure(rs, accountColumns()[i], HeldNumber(worked[i], FigureKind::SignedAmount),
                            FigureForm::Number);
    });
}

// Each entry gets only a column and a caption, so otherChanges compares it as plain text.
QList<ShownColumn> ShownTexts(std::initializer_list<std::pair<const char*, const char*>> columnsAndCaptions) {
    QList<ShownColumn> out;
    for (const auto& [column, caption] : columnsAndCaptions)
        out.append({QString::fromLatin1(column), QString::fromLatin1(caption)});
    return out;
}

// A readable amount is formatted as money, so "100" and "100.0" show alike. Blank or unreadable
// text is shown as stored, so it is not hidden as zero.
QString ShownMoney(const db::Variant& value) {
    if (value.IsNull())
        return QString();
    const Figure read = ReadFigure(value.Text(), FigureKind::SignedAmount);
    return read.usable() && !value.Text().trimmed().isEmpty() ? FormatMoney(read.value) : value.Text();
}

SaveResult FailedSave(db::Recordset& rs, const db::DbError& e, bool rowExpected) {
    // A pending edit is cancelled, so the recordset no longer holds the values that failed.
    if (rs.State() == db::adStateOpen && rs.EditMode())
        rs.CancelUpdate();
    // An edit whose row is gone meets no current record: removed meanwhile.
    const bool conflict =
        e.number == db::kUpdateConflict || (rowExpected && e.number == db::kNoCurrentRecord);
    return {conflict ? SaveStatus::Conflict : SaveStatus::Failed, e.Info()};
}

// The delete is refused when Balance cannot be read (naming the column, the noun with the row's
// code, and the stored text) or when it is above zero (with the caller's `owing` text). A zero or
// negative balance, such as -5, does not block the delete.
std::optional<DeleteVerdict> BalanceRefusal(const db::Recordset& rs, const QString& table,
                                            const QString& noun, const QString& codeColumn,
                                            const QString& owing) {
    const QString column = QStringLiteral("Balance");
    const db::Variant stored = rs.Fields(column).Value();
    const std::optional<FigureValue> owed =
        StoredFigure(stored, FigureKindOf(table, column).value_or(FigureKind::SignedAmount));
    if (!owed)
        return DeleteVerdict{false,
                             UnreadFigure{column,
                                          noun + QLatin1Char(' ') + rs.Fields(codeColumn).Value().Text(),
                                          stored.Text()}
                                 .Refusal(),
                             QString()};
    // Only a positive amount owed refuses the delete.
    if (owed->Number() > 0)
        return DeleteVerdict{false, owing, QString()};
    return std::nullopt;
}

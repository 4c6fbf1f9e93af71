#pragma once

#include "core/model/HeldFigure.h"
#include "core/model/NewRecordClaim.h"
#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

// How a save ended. Only Conflict means that the row was changed or removed by someone
// else since it was read; Failed is any other database error.
enum class SaveStatus { Saved, Conflict, Failed };

struct SaveResult {
    SaveStatus status = SaveStatus::Saved;
    rt::ErrorInfo error;  // what went wrong, unless Saved
    bool deleted = false; // a Conflict: another copy of the program deleted the row
};

// The result of a save that raised `e` on `rs`: its pending change is dropped (so the same
// save can be tried again), and an update conflict, or an existing row gone meanwhile
// (`rowExpected`), is a Conflict; anything else (a figure the write check refused among them,
// kFigureRefused with its refusal) Failed.
SaveResult FailedSave(db::Recordset& rs, const db::DbError& e, bool rowExpected);

// What a delete check decided; a refusal says why in the words the user is shown.
struct DeleteVerdict {
    bool allowed = true;
    QString message;
    QString title;            // empty: the program's title
    bool information = false; // a refusal by rule rather than a warning
};

// The refusal of deleting the record in the current row of `rs` by its stored Balance (a
// column of `table`): `owing` when it is above 0; when what is stored is no figure ("abc",
// which may hide a debt), the refusal naming the field, the record (`noun` and the code in
// `codeColumn`: "customer C00005") and the text, as a total worked from such a figure is
// refused. Nothing when the balance lets the record go (Null and "" are 0).
std::optional<DeleteVerdict> BalanceRefusal(const db::Recordset& rs, const QString& table,
                                            const QString& noun, const QString& codeColumn,
                                            const QString& owing);

// A column of an editor's row that another copy of the program saved otherwise since it was
// read: the caption of the box that shows it, the value read and the value stored now as the box
// shows them (Null as ""), and whether the record being saved changes it too, to another value,
// so that keeping both writes over theirs.
struct OtherChange {
    QString column;
    QString read, stored;
    bool changedHere = false;
    QString caption;
    bool operator==(const OtherChange&) const = default;
};

// A column an editor shows the user: the caption of its box and how the box shows a stored value
// (none: the text as stored). A column without one is never named to the user.
struct ShownColumn {
    QString column;
    QString caption;
    std::function<QString(const db::Variant&)> shown = {};
};
// Columns shown as stored, each with the caption of its box.
QList<ShownColumn> ShownTexts(std::initializer_list<std::pair<const char*, const char*>> columnsAndCaptions);
// Shows a money column as its box does, "#,##0.00"; a value that is no figure as stored.
QString ShownMoney(const db::Variant& value);

// The data side of an editor, without widgets: the one row the editor works on (opened
// by its key; none for a record not saved yet), its numbering and its save with the
// audit columns. The row stays open from load to save, so that a save writes only over
// the values it read and a change made meanwhile by someone else is refused as a
// conflict. A derived store maps the row to and from its plain record struct.
class RecordStore {
public:
    // `counter` names the numbering row when it is not the table's own; `newKind` is the kind
    // of record whose new ones the store claims (ClaimNew).
    explicit RecordStore(const QString& table, const QString& counter = QString(),
                         const NewRecordKind* newKind = nullptr)
        : m_table(table), m_counter(counter.isEmpty() ? table : counter), m_newKind(newKind),
          m_self(std::make_shared<RecordStore*>(this)) {}
    virtual ~RecordStore() = default;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    const QString& Table() const { return m_table; }
    // Opens the row with key `pk` (no row yet for a new record). False, with the
    // reason in `error`, when the table cannot be read.
    bool Open(int pk, rt::ErrorInfo* error = nullptr);
    // The next key from the store's counter; nothing (and nothing used up) on failure.
    std::optional<int> NextNumber(NumberingFailure* failure = nullptr) const;
    // The open row as read and saved, for the modification history.
    const db::Recordset& Row() const { return m_rs; }

    // A new record's code, just taken: claimed (NewRecordClaim) until its editor closes
    // (EndClaim). A claim made before (a record saved, the next one begun) ends first.
    // Nothing for a store of no such kind.
    void ClaimNew(const QString& code);
    // The new record's claim; nothing for a record read, or once ended.
    const NewRecordClaim* Claim() const { return m_claim.get(); }
    // The editor closes: NewRecordClaim::Close. True when there is no claim.
    bool EndClaim(rt::ErrorInfo* error = nullptr);

protected:
    // Adds the row `pk` with DateAdded and AddedByFK (`isNew`), or changes the open row
    // with DateModified and LastUserFK, then lets `write` set the record's own columns
    // and updates the row. A failed save leaves no pending change behind, so the same
    // save can be tried again. A change of a row another copy deleted is a Conflict that says
    // so (SaveResult::deleted). A change rolled back after it reached the row (by a
    // transaction around the save that fails after it, a commit refused for a full disk among
    // them) leaves the open row as it was read: the next save starts again from what the
    // editor last saw of it.
    SaveResult saveRow(bool isNew, int pk, int userPK, const std::function<void(db::Recordset&)>& write);
    // Writes a record into the row, as a derived store's save does.
    using RowWriter = std::function<void(db::Recordset&)>;
    // After a Conflict on an edit: what another copy changed in the open row (the row as the
    // editor last saw it) among the `shown` columns, in their order, each with whether `typed`
    // writes it otherwise than `loaded` (the record as the editor loaded it). Values are compared
    // as their boxes show them: a column shown now as it was read, or as `typed` writes it, is
    // left out (nothing changed that the user could see, or both copies agree on it). Nothing
    // when the row is gone or cannot be read (`error`).
    std::optional<QList<OtherChange>> otherChanges(const RowWriter& typed, const RowWriter& loaded,
                                                   const QList<ShownColumn>& shown, rt::ErrorInfo* error);
    // Keeping both, first: the row read again as stored now and taken as the editor's base
    // (merged): what the user was asked about has been seen, and the editor's saves merge onto
    // it until it is re-loaded, whether the save that follows goes through or not. The failure
    // when it cannot be read or is gone; nothing when it was read.
    std::optional<SaveResult> rereadToMerge();
    // The same with the row `asked` holds (a store of the same table, opened as the user was asked
    // about the row) in place of the row as stored now: what was saved after `asked` read it is a
    // conflict again. False, with nothing changed, when `asked` holds no row.
    bool takeAskedRow(RecordStore& asked);
    // Lays every column `typed` writes otherwise than `loaded` onto the open row as read, keeps
    // what the row holds in every other, works the figures of the record again from the merged
    // row (reworker), with DateModified and LastUserFK, in one transaction. A change saved by
    // another copy after the row was read is a Conflict again, and a row gone is one too.
    SaveResult saveMerged(int userPK, const RowWriter& typed, const RowWriter& loaded);
    // Whether the open row is one a keep-both read again: the editor's later saves merge onto it.
    bool merged() const { return m_merged; }
    // The columns whose values are worked from others, never laid from an editor's copy.
    virtual QStringList workedColumns() const { return {}; }
    // What works those columns again in the merged row, given the columns the editor changed
    // (`changedHere`, worked ones among them): read inside the save's transaction, before the
    // row is written. Nothing, with the reason in `error`, when what it needs cannot be read.
    virtual std::optional<RowWriter> reworker(const QStringList& changedHere, rt::ErrorInfo* error) {
        Q_UNUSED(changedHere);
        Q_UNUSED(error);
        return RowWriter([](db::Recordset&) {});
    }
    // The named columns of the open row read again and taken as read (db::Recordset::Resync):
    // what was changed elsewhere in them meets no conflict, a change to any other column
    // still does. False when there is no row, the others changed too or the database fails.
    bool resync(const QStringList& columns);
    // The account summary columns of a customer or supplier (Balance, TotalDebt, PrevPaid)...
    static QStringList accountColumns();
    // ...worked again from the account's transactions (`ledger` rows whose `idColumn` is the open
    // row's `codeColumn`) when the editor changed them (`changedHere`): the editor's copy was
    // summed before the merge, perhaps before another copy's transactions. A transaction stored as
    // no figure leaves them as stored. Nothing when the transactions cannot be read (`error`).
    std::optional<RowWriter> accountReworker(const QStringList& changedHere, const QString& ledger,
                                             const QString& idColumn, const QString& codeColumn,
                                             rt::ErrorInfo* error) const;
    // A column of the open row; Null when there is no row or no such column.
    db::Variant value(const char* column) const;
    // A text column of the open row; empty for Null.
    QString text(const char* column) const;
    // A figure column of the open row (FigureColumns) as a record holds it (ReadHeldFigure):
    // empty for Null, and a blank text is 0, as these records have always read it.
    HeldFigure figure(const char* column) const;
    // The key of the open row; 0 when there is none.
    int key() const;
    bool hasRow() const;

private:
    // Whether the row `pk` is stored; true when that cannot be read.
    bool stored(int pk) const;

    QString m_table;
    QString m_counter;
    db::Recordset m_rs;
    int m_opened = 0; // how often the row was opened, so that a late undo finds the row it knew
    bool m_merged = false;
    const NewRecordKind* m_newKind;
    std::unique_ptr<NewRecordClaim> m_claim;
    // This store while it lives, for the undo of a write rolled back after it (saveRow).
    std::shared_ptr<RecordStore*> m_self;
};

// The store of an editor that answers another copy's change of the record it saves
// (SaveOverOtherCopies): it keeps the record as the editor showed it once loaded, and writes an
// edit's columns through one Writer alike for what was typed and for what was loaded, so that
// only what was changed here counts as changed.
template <class Record> class EditedRecordStore : public RecordStore {
public:
    using RecordStore::RecordStore;

    // Writes the record; a new one also gets its key. The audit columns name `userPK`.
    virtual SaveResult Save(const Record& record, bool isNew, int userPK) = 0;
    // The record as the editor shows it once loaded or re-loaded, before any typing.
    void KeepLoaded(const Record& record) { m_loaded = record; }
    const Record& Loaded() const { return m_loaded; }
    // The save of what the editor holds: after a keep-both, even one that failed, an edit is a
    // merge again (SaveMerged), so that the other copy's values it met are kept and a later change
    // by another copy is asked about; otherwise Save.
    SaveResult SaveTyped(const Record& typed, bool isNew, int userPK) {
        return !isNew && merged() ? SaveMerged(typed, userPK) : Save(typed, isNew, userPK);
    }
    // After a save of an edit refused by another copy's change: what it changed, each field the
    // user sees with whether `typed` changes it too; nothing when the record is gone (otherChanges).
    std::optional<QList<OtherChange>> OtherChanges(const Record& typed, rt::ErrorInfo* error = nullptr) {
        return otherChanges(Writer(typed), Writer(m_loaded), ShownColumns(), error);
    }
    // Saves the fields `typed` changes over the record as stored now, keeping the other copy's
    // change of every other field: the row read again (rereadToMerge), then SaveMerged.
    SaveResult SaveKeepingBoth(const Record& typed, int userPK) {
        if (const std::optional<SaveResult> failed = rereadToMerge())
            return *failed;
        return SaveMerged(typed, userPK);
    }
    // The same onto the row the last keep-both read (saveMerged).
    virtual SaveResult SaveMerged(const Record& typed, int userPK) {
        return saveMerged(userPK, Writer(typed), Writer(m_loaded));
    }
    // The columns the editor shows, with their captions, in the order of its boxes.
    virtual QList<ShownColumn> ShownColumns() const = 0;

protected:
    // Writes the columns an edit of `record` writes.
    virtual RowWriter Writer(const Record& record) const = 0;

private:
    Record m_loaded;
};

#pragma once

#include "core/model/HeldFigure.h"
#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <functional>
#include <optional>

// How a save ended. Only Conflict means that the row was changed or removed by someone
// else since it was read; Failed is any other database error.
enum class SaveStatus { Saved, Conflict, Failed };

struct SaveResult {
    SaveStatus status = SaveStatus::Saved;
    rt::ErrorInfo error; // what went wrong, unless Saved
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

// The data side of an editor, without widgets: the one row the editor works on (opened
// by its key; none for a record not saved yet), its numbering and its save with the
// audit columns. The row stays open from load to save, so that a save writes only over
// the values it read and a change made meanwhile by someone else is refused as a
// conflict. A derived store maps the row to and from its plain record struct.
class RecordStore {
public:
    // `counter` names the numbering row when it is not the table's own.
    explicit RecordStore(const QString& table, const QString& counter = QString())
        : m_table(table), m_counter(counter.isEmpty() ? table : counter) {}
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

protected:
    // Adds the row `pk` with DateAdded and AddedByFK (`isNew`), or changes the open row
    // with DateModified and LastUserFK, then lets `write` set the record's own columns
    // and updates the row. A failed save leaves no pending change behind, so the same
    // save can be tried again.
    SaveResult saveRow(bool isNew, int pk, int userPK, const std::function<void(db::Recordset&)>& write);
    // The named columns of the open row read again and taken as read (db::Recordset::Resync):
    // what was changed elsewhere in them meets no conflict, a change to any other column
    // still does. False when there is no row, the others changed too or the database fails.
    bool resync(const QStringList& columns);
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
    QString m_table;
    QString m_counter;
    db::Recordset m_rs;
};

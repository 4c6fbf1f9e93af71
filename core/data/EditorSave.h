#pragma once

#include "core/data/ShowAndLogError.h"
#include "core/model/EditorMessages.h"
#include "core/model/RecordStore.h"

#include <QString>
#include <functional>
#include <optional>

class QDialog;

// The one protocol every editor follows for saving, numbering and deleting: what the
// user is told when a store reports a failure. Only an update conflict shows the
// conflict message; every other database error is shown and logged through
// ShowAndLogError, and the editor keeps what was typed (it stays open unless its own
// rules close it after a conflict).

// A failed read or write of the database as every editor reports it: msg::kDatabaseBusy
// when another copy of the program holds the write lock past the busy timeout (nothing is
// wrong, the user tries again); a refusal in the user's words (a figure that is none, a
// record another user deleted, a record others use) as it stands; otherwise
// ShowAndLogError with `source`, `procedure` and what was being written (a full disk names it).
void ReportDatabaseError(const rt::ErrorInfo& error, const QString& source, const QString& procedure,
                         Writing writing = Writing::Record);

// True when the save went through. Otherwise shows `conflict` (OK button) for a conflict, or
// reports the error (ReportDatabaseError: `source`, "cmdSave_Click").
bool ReportSave(const SaveResult& result, const QString& source,
                const QString& conflict = msg::kSaveConflict);

// What an editor does after its store's save. A failure has been reported (ReportSave):
// the editor stays open, or closes after a conflict. A saved change has been confirmed
// (Close). A saved new record has been confirmed and the user asked whether to add
// another: Close for No, AddAnother for Yes.
enum class SaveNext { StayOpen, CloseAfterConflict, Close, AddAnother };
SaveNext AfterSave(const SaveResult& result, bool isNew, const QString& source,
                   const QString& conflict = msg::kSaveConflict);

// Closes `dialog` as AfterSave decided: rejected after a conflict, accepted after a
// saved record the user does not follow with another; before another, what the dialog
// holds counts as kept (UnsavedWorkGuard). `refreshList` is set after any
// save or conflict. True when the editor is to take another new record.
bool CloseAfterSave(QDialog& dialog, SaveNext next, bool& refreshList);

// What the user chose after another copy of the program changed the record being saved.
enum class ConflictChoice { KeepBoth, Reload, GoBack };
// Names what another copy changed (each field by its caption, as read and as stored now in the
// form its box shows, a value of several lines one a line, and whether it was changed here too,
// which is then saved over theirs) and asks whether to keep both (Yes), re-load the record as it is stored
// now (No) or go back to what was typed (Cancel). A record gone meanwhile (no changes) is said
// to be with msg::kSaveConflict, and the editor goes back to what was typed.
ConflictChoice AskAfterConflict(const std::optional<QList<OtherChange>>& changes);

// How an editor saves a record it edits: `save`; while another copy's change refuses it (a
// Conflict), the editor stays open with what was typed and the user is asked
// (AskAfterConflict on `changes()`): keep both saves through `keepBoth` (without asking when
// the other copy changed no field), re-load runs `reload`. A record another copy deleted is
// said to be deleted (msg::kRecordDeleted), and the editor keeps what was typed. The last
// save's result; nothing when the user re-loaded or went back, with nothing more to tell.
std::optional<SaveResult>
SaveOverOtherCopies(const std::function<SaveResult()>& save,
                    const std::function<std::optional<QList<OtherChange>>()>& changes,
                    const std::function<SaveResult()>& keepBoth, const std::function<void()>& reload);

// The same for an editor whose store keeps the record as it was loaded (KeepLoaded): saves
// `typed`, a new record or an edit; another copy's change is answered against the loaded record.
template <class Record>
std::optional<SaveResult> SaveOverOtherCopies(EditedRecordStore<Record>& store, const Record& typed,
                                              bool isNew, int userPK, const std::function<void()>& reload) {
    return SaveOverOtherCopies([&] { return store.SaveTyped(typed, isNew, userPK); },
                               [&] { return store.OtherChanges(typed); },
                               [&] { return store.SaveKeepingBoth(typed, userPK); }, reload);
}

// Re-load for an editor: `store` opened again on `key` (a failure reported: the editor's
// objectName, "Form_Load") and `fill` showing the record as stored now, which then counts as
// kept (UnsavedWorkGuard).
void ReloadEditor(QDialog& editor, RecordStore& store, int key, const std::function<void()>& fill);

// The store's next key. When none can be taken, says that the database is busy (a lock
// held by another copy of the program) or reports the error (ShowAndLogError: `source`,
// `procedure`), and gives nothing: an editor then does not open rather than number a
// record 0.
std::optional<int> TakeNumber(const RecordStore& store, const QString& source, const QString& procedure);
// The same for a counter that numbers something other than a store's rows (item and page
// numbers): nothing, after telling the user why, rather than a number 0.
std::optional<int> TakeNumber(const QString& counter, const QString& source, const QString& procedure);

// True when the delete may go ahead; otherwise shows the refusal (critical icon).
bool ReportDeleteVerdict(const DeleteVerdict& verdict);
// The same for a check that may fail: a failure (`error`) is reported as the list's verbs
// report one (ListWindow::ReportFailure), and the delete does not go ahead.
bool ReportDeleteVerdict(const std::optional<DeleteVerdict>& verdict, const rt::ErrorInfo& error);

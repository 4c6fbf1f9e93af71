/*
 * Turns the outcomes of saving, numbering and deleting into the messages the editors show and the
 * step they take next. AfterSave decides and CloseAfterSave carries out what follows a save.
 * SaveOverOtherCopies loops on conflicts, asking through AskAfterConflict whether to keep both,
 * reload or go back. TakeNumber and ReportDeleteVerdict report failures. Refusals the user can act
 * on get a plain message box; anything else goes to ShowAndLogError.
 */
#include "core/data/EditorSave.h"

#include "core/data/ListWindow.h"
#include "core/data/ShowAndLogError.h"
#include "core/model/EditorMessages.h"
#include "platform/db/DbError.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/UnsavedWorkGuard.h"

#include <QDialog>

void ReportDatabaseError(const rt::ErrorInfo& error, const QString& source, const QString& procedure,
                         Writing writing) {
    // Locks and the refusals the user can act on (a refused figure, a missing related record, a
    // name taken, a record in use) show their own text and are not logged; only other errors reach
    // ShowAndLogError.
    if (db::IsLocked(error))
        MsgBox(msg::kDatabaseBusy, vb::vbExclamation);
    else if (error.number == kFigureRefused || error.number == db::kRelatedRecordMissing ||
             error.number == db::kNameTaken || db::IsInUse(error))
        MsgBox(error.description, vb::vbExclamation);
    else
        ShowAndLogError(error, source, procedure, writing);
}

bool ReportSave(const SaveResult& result, const QString& source, const QString& conflict) {
    switch (result.status) {
    case SaveStatus::Saved:
        return true;
    case SaveStatus::Conflict:
        MsgBox(conflict, vb::vbOKOnly);
        return false;
    case SaveStatus::Failed:
        ReportDatabaseError(result.error, source, QStringLiteral("cmdSave_Click"));
        return false;
    }
    // Reached only for a status outside the three cases.
    return false;
}

SaveNext AfterSave(const SaveResult& result, bool isNew, const QString& source, const QString& conflict) {
    if (!ReportSave(result, source, conflict))
        return result.status == SaveStatus::Conflict ? SaveNext::CloseAfterConflict : SaveNext::StayOpen;
    if (!isNew) {
        MsgBox(msg::kChangesSaved, vb::vbInformation);
        return SaveNext::Close;
    }
    MsgBox(msg::kNewSaved, vb::vbInformation);
    return MsgBox(msg::kAddAnother, vb::vbQuestion | vb::vbYesNo) == vb::vbYes ? SaveNext::AddAnother
                                                                               : SaveNext::Close;
}

bool CloseAfterSave(QDialog& dialog, SaveNext next, bool& refreshList) {
    if (next == SaveNext::StayOpen)
        return false;
    // Set for every outcome that ended a save, a conflict included, so the list behind shows the
    // current rows.
    refreshList = true;
    if (next == SaveNext::CloseAfterConflict)
        dialog.reject();
    else if (next == SaveNext::Close)
        dialog.accept();
    else
        ui::UnsavedWorkGuard::KeptIn(dialog); // the next new record starts from nothing typed
    // True only when the editor is to start another new record.
    return next == SaveNext::AddAnother;
}

ConflictChoice AskAfterConflict(const std::optional<QList<OtherChange>>& changes) {
    if (!changes) {
        MsgBox(msg::kSaveConflict, vb::vbOKOnly);
        return ConflictChoice::GoBack;
    }
    const auto quoted = [](const QString& text) {
        // Texts over 40 characters are cut to 37 plus "...", so a quoted value never exceeds 40
        // characters inside its quotes.
        return QLatin1Char('"') + (text.size() <= 40 ? text : text.left(37) + QStringLiteral("...")) +
               QLatin1Char('"');
    };
    const QString nl = QStringLiteral("\r\n");
    // A value of several lines (a job's lines) is shown one a line, as its grid shows it.
    const auto block = [&](const QString& text) {
        QStringList out;
        // Empty lines are dropped, and a value with no lines left shows as "(none)".
        for (const QString& line : text.split(nl, Qt::SkipEmptyParts))
            out << QStringLiteral("    ") + line;
        return out.isEmpty() ? QStringLiteral("    (none)") : out.join(nl);
    };
    const QString mineSaved = QStringLiteral(" (changed here too: yours is saved)");
    QStringList lines;
    for (const OtherChange& c : *changes) {
        // A change without a caption is named by its column.
        const QString caption = c.caption.isEmpty() ? c.column : c.caption;
        const QString here = c.changedHere ? mineSaved : QString();
        if (c.read.contains(nl) || c.stored.contains(nl))
            lines << caption + QStringLiteral(" was:") + nl + block(c.read) + nl + QStringLiteral("  now") +
                         here + QLatin1Char(':') + nl + block(c.stored);
        else
            lines << QStringLiteral("%1: %2, now %3%4").arg(caption, quoted(c.read), quoted(c.stored), here);
    }
    switch (MsgBox(QStringLiteral("This record has been changed and saved by another user since it was "
                                  "read:\r\n\r\n") +
                       lines.join(QStringLiteral("\r\n")) +
                       QStringLiteral("\r\n\r\nYes: keep both: save your changes and keep the other changes "
                                      "of the fields you did not change.\r\nNo: re-load the record as it is "
                                      "now; what you typed is lost.\r\nCancel: go back to what you typed; "
                                      "nothing is saved."),
                   vb::vbQuestion | vb::vbYesNoCancel, QStringLiteral("Record Changed"))) {
    case vb::vbYes:
        return ConflictChoice::KeepBoth;
    case vb::vbNo:
        return ConflictChoice::Reload;
    // Cancel, and any other answer, goes back to what was typed.
    default:
        return ConflictChoice::GoBack;
    }
}

std::optional<SaveResult>
SaveOverOtherCopies(const std::function<SaveResult()>& save,
                    const std::function<std::optional<QList<OtherChange>>()>& changes,
                    const std::function<SaveResult()>& keepBoth, const std::function<void()>& reload) {
    SaveResult result = save();
    bool keptSilently = false; // once only: a conflict that names no field again is asked about
    while (result.status == SaveStatus::Conflict) {
        // A deleted record cannot be saved over, so the loop ends with nothing saved.
        if (result.deleted) {
            MsgBox(msg::kRecordDeleted, vb::vbExclamation);
            return std::nullopt;
        }
        // An empty optional (changes unknown) makes AskAfterConflict show the plain conflict
        // message and go back.
        const std::optional<QList<OtherChange>> theirs = changes();
        // A conflict that names no changed field is kept silently the first time only; if keepBoth
        // conflicts again with nothing named, the user is asked, so the loop cannot spin on its
        // own.
        const bool silent = theirs && theirs->isEmpty() && !keptSilently;
        keptSilently = keptSilently || silent;
        const ConflictChoice choice = silent ? ConflictChoice::KeepBoth : AskAfterConflict(theirs);
        if (choice == ConflictChoice::GoBack)
            return std::nullopt;
        if (choice == ConflictChoice::Reload) {
            reload();
            return std::nullopt;
        }
        result = keepBoth();
    }
    // Saved or Failed; the caller reports it, for example with AfterSave.
    return result;
}

void ReloadEditor(QDialog& editor, RecordStore& store, int key, const std::function<void()>& fill) {
    rt::ErrorInfo error;
    // On a failed open the boxes are not refilled and keep what was typed.
    if (!store.Open(key, &error)) {
        ReportDatabaseError(error, editor.objectName(), QStringLiteral("Form_Load"));
        return;
    }
    fill();
    ui::UnsavedWorkGuard::KeptIn(editor);
}

namespace {

std::optional<int> reportNumbering(const std::optional<int>& number, const NumberingFailure& failure,
                                   const QString& source, const QString& procedure) {
    if (number)
        return number;
    // A busy counter is reported as a busy database; other numbering failures are logged with
    // Writing::Number.
    if (failure.busy)
        MsgBox(msg::kDatabaseBusy, vb::vbExclamation);
    else
        ShowAndLogError(failure.error, source, procedure, Writing::Number);
    return std::nullopt;
}

} // namespace

std::optional<int> TakeNumber(const RecordStore& store, const QString& source, const QString& procedure) {
    NumberingFailure failure;
    const std::optional<int> number = store.NextNumber(&failure);
    return reportNumbering(number, failure, source, procedure);
}

std::optional<int> TakeNumber(const QString& counter, const QString& source, const QString& procedure) {
    NumberingFailure failure;
    const std::optional<int> number = TryGetNextNumber(counter, &failure);
    return reportNumbering(number, failure, source, procedure);
}

bool ReportDeleteVerdict(const std::optional<DeleteVerdict>& verdict, const rt::ErrorInfo& error) {
    if (verdict)
        return ReportDeleteVerdict(*verdict);
    // No verdict means the check itself failed, and that failure is reported the way the list
    // reports its own.
    ListWindow::ReportFailure(error);
    return false;
}

bool ReportDeleteVerdict(const DeleteVerdict& verdict) {
    if (verdict.allowed)
        return true;
    // The verdict chooses the icon, information or critical, and the title.
    MsgBox(verdict.message, verdict.information ? vb::vbInformation : vb::vbCritical, verdict.title);
    return false;
}

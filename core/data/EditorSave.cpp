#include "core/data/EditorSave.h"

#include "core/data/ListWindow.h"
#include "core/data/ShowAndLogError.h"
#include "core/model/EditorMessages.h"
#include "platform/db/DbError.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/UnsavedWorkGuard.h"

#include <QDialog>

void ReportDatabaseError(const rt::ErrorInfo& error, const QString& source, const QString& procedure) {
    if (db::IsLocked(error))
        MsgBox(msg::kDatabaseBusy, vb::vbExclamation);
    else if (error.number == kFigureRefused || error.number == db::kRelatedRecordMissing ||
             db::IsInUse(error))
        MsgBox(error.description, vb::vbExclamation);
    else
        ShowAndLogError(error, source, procedure);
}

bool ReportSave(const SaveResult& result, const QString& source) {
    switch (result.status) {
    case SaveStatus::Saved:
        return true;
    case SaveStatus::Conflict:
        MsgBox(msg::kSaveConflict, vb::vbOKOnly);
        return false;
    case SaveStatus::Failed:
        ReportDatabaseError(result.error, source, QStringLiteral("cmdSave_Click"));
        return false;
    }
    return false;
}

SaveNext AfterSave(const SaveResult& result, bool isNew, const QString& source) {
    if (!ReportSave(result, source))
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
    refreshList = true;
    if (next == SaveNext::CloseAfterConflict)
        dialog.reject();
    else if (next == SaveNext::Close)
        dialog.accept();
    else
        ui::UnsavedWorkGuard::KeptIn(dialog); // the next new record starts from nothing typed
    return next == SaveNext::AddAnother;
}

namespace {

std::optional<int> reportNumbering(const std::optional<int>& number, const NumberingFailure& failure,
                                   const QString& source, const QString& procedure) {
    if (number)
        return number;
    if (failure.busy)
        MsgBox(msg::kDatabaseBusy, vb::vbExclamation);
    else
        ShowAndLogError(failure.error, source, procedure);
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
    ListWindow::ReportFailure(error);
    return false;
}

bool ReportDeleteVerdict(const DeleteVerdict& verdict) {
    if (verdict.allowed)
        return true;
    MsgBox(verdict.message, verdict.information ? vb::vbInformation : vb::vbCritical, verdict.title);
    return false;
}

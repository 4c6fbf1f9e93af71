/*
 * Holds what the view-and-void sales lists share. ViewVoidFaces relabels the Edit and Delete
 * verbs. VoidRecord runs the Void verb in order: empty-list check, record read, permission,
 * confirmation, removal and list refresh. The record read before the checks is the one removed,
 * either by the caller's remove or by RemoveAsRead.
 */
#include "sales/ViewVoidList.h"

#include "core/data/EditorSave.h"
#include "core/data/ListWindow.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/EditorMessages.h"
#include "platform/db/DbError.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

QList<VerbFace> ViewVoidFaces(const QString& editCaption) {
    // The first face reshapes Edit and the second reshapes Delete, each with its picture and menu
    // text.
    return {{4, editCaption, 13, QStringLiteral("View Selected")},
            {6, QStringLiteral("Void"), 14, QStringLiteral("Void Selected")}};
}

void VoidRecord(ListWindow& list, int key, const std::function<bool(int)>& allowed,
                const std::function<bool(db::Recordset&, rt::ErrorInfo*)>& remove) {
    if (!list.HasRows()) {
        MsgBox(QStringLiteral("No record to void."), vb::vbExclamation);
        return;
    }
    // Any answer but a definite true, whether the record is gone or its state is unknown, ends the
    // verb here.
    if (list.RowStillThere(key) != true)
        return;
    // Read before the checks, so that what is voided is the record as it was checked.
    rt::ErrorInfo error;
    std::optional<db::Recordset> record = ReadRecord(list.Config().table, key, &error);
    if (!record)
        return ListWindow::ReportFailure(error);
    // An empty `allowed` skips this check.
    if (allowed && !allowed(key))
        return;
    if (MsgBox(QStringLiteral(
                   "Are you sure you want to void the selected record?\r\n\r\nWARNING: You cannot undo "
                   "this operation.This will permanently remove the record."),
               vb::vbCritical | vb::vbYesNo | vb::vbDefaultButton2,
               QStringLiteral("Confirm Record")) != vb::vbYes)
        return;
    const ui::WaitCursor hourglass;
    if (!(remove ? remove(*record, &error) : RemoveAsRead(*record, {}, &error))) {
        // A record that another copy changed meanwhile is left as it is; ChangedMeanwhile
        // returning true ends the verb.
        if (list.ChangedMeanwhile(error))
            return;
        // The database refusing the delete (a row other rows use) gets the list's own box.
        if (error.number == db::kGeneralFailure)
            ListWindow::ReportFailure(error, list.objectName(), Writing::Deletion);
        else
            ReportDatabaseError(error, list.objectName(), QStringLiteral("VerbDelete"), Writing::Deletion);
        return;
    }
    // These steps run only after a removal: the list is read again, the host's info message is
    // updated when a host exists, then success is shown.
    list.RefreshRecords();
    if (ui::IMdiHost* host = ui::MdiHost())
        host->UpdateInfoMsg();
    MsgBox(QStringLiteral("Record has been successfully removed."), vb::vbInformation,
           QStringLiteral("Confirm"));
}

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
    return {{4, editCaption, 13, QStringLiteral("View Selected")},
            {6, QStringLiteral("Void"), 14, QStringLiteral("Void Selected")}};
}

void VoidRecord(ListWindow& list, int key, const std::function<bool(int)>& allowed,
                const std::function<bool(int, rt::ErrorInfo*)>& remove) {
    if (!list.HasRows()) {
        MsgBox(QStringLiteral("No record to void."), vb::vbExclamation);
        return;
    }
    if (list.RowStillThere(key) != true)
        return;
    if (allowed && !allowed(key))
        return;
    if (MsgBox(QStringLiteral(
                   "Are you sure you want to void the selected record?\r\n\r\nWARNING: You cannot undo "
                   "this operation.This will permanently remove the record."),
               vb::vbCritical | vb::vbYesNo, QStringLiteral("Confirm Record")) != vb::vbYes)
        return;
    const ui::WaitCursor hourglass;
    rt::ErrorInfo error;
    if (remove && !remove(key, &error)) {
        // The database refusing the delete (a row other rows use) gets the list's own box.
        if (error.number == db::kGeneralFailure)
            ListWindow::ReportFailure(error);
        else
            ReportDatabaseError(error, list.objectName(), QStringLiteral("VerbDelete"));
        return;
    }
    if (!remove && !DeleteRecord(list.Config().table, QStringLiteral("PK"), QString(), -1, key, &error))
        return ListWindow::ReportFailure(error);
    list.RefreshRecords();
    if (ui::IMdiHost* host = ui::MdiHost())
        host->UpdateInfoMsg();
    MsgBox(QStringLiteral("Record has been successfully removed."), vb::vbInformation,
           QStringLiteral("Confirm"));
}

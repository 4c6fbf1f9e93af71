/*
 * Builds the check-list caption dialog on SettingsListDialog over checklist.ini. After a save it
 * passes the saved entries to the job editor that opened it, if one was set.
 */
#include "jobs/FrmUpdateCheckList.h"

#include "jobs/IJobSettings.h"

FrmUpdateCheckList::FrmUpdateCheckList(QWidget* parent)
    : SettingsListDialog(
          QStringLiteral("FrmUpdateCheckList"), QStringLiteral("Update Check List"),
          QStringLiteral("checklist.ini"), QStringLiteral("CheckList"),
          {QStringLiteral("NOTE: Any change to this list will change the list for very Check List "
                          "in Veltora Estimates not just this Estimate.")},
          parent) {}

void FrmUpdateCheckList::Saved(const QStringList& entries) {
    // With no editor set, no open window takes the new captions.
    if (srcEditor)
        srcEditor->SetCheckListCaptions(entries);
}

/*
 * Checks administrator rights against the stored account each time they are needed.
 * AdminRightsHeld first reads the session's own flag or level. Only for rights that came from an
 * account does it ask UserStore what the account gives now, dropping the rights in CurrentUser and
 * the status panel when it gives less. RefusedForLostRights reuses that check after a save refused
 * with kRightsLost.
 */
#include "core/data/UserRights.h"

#include "core/data/EditorSave.h"
#include "core/model/CurrentUser.h"
#include "core/model/UserStore.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/Prompts.h"

bool AdminRightsHeld(AdminCheck check) {
    const bool held = check == AdminCheck::User ? CurrentUser.IsAdmin : CurrentUser.IsAdminLevel();
    // A session without the rights, or whose rights came from no account, gets its answer without
    // a database read.
    if (!held || !CurrentUser.RightsFromAccount)
        return held;
    rt::ErrorInfo error;
    const std::optional<UserStore::Rights> stored = UserStore::StoredRights(CurrentUser.PK, &error);
    if (!stored) {
        ReportDatabaseError(error, QStringLiteral("AdminRights"), QStringLiteral("AdminRightsHeld"));
        return false;
    }
    if (*stored == UserStore::Rights::Admin)
        return true;
    // Both the user flag and the level are cleared, whichever check was made.
    CurrentUser.IsAdmin = false;
    CurrentUser.Level = QStringLiteral("Operator");
    if (ui::IMdiHost* host = ui::MdiHost())
        host->SetStatusPanel(4, CurrentUser.Level);
    MsgBox(QStringLiteral("Your user account \"%1\" has been %2 by another user, so you no longer have "
                          "administrator rights.")
               .arg(CurrentUser.Name, *stored == UserStore::Rights::Gone
                                          ? QStringLiteral("deleted")
                                          : QStringLiteral("changed to a user without administrator rights")),
           vb::vbExclamation, QStringLiteral("Access Denied"));
    return false;
}

bool RefusedForLostRights(const rt::ErrorInfo& error, AdminCheck check) {
    if (error.number != UserStore::kRightsLost)
        return false;
    // The result is not used, because the call is made for its message and for dropping the
    // rights. If the account does give the rights, nothing changes and true is still returned.
    AdminRightsHeld(check);
    return true;
}

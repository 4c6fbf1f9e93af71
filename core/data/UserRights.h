#pragma once

#include "platform/runtime/ErrorInfo.h"

// The administrator checks of the windows and menus. Rights follow the stored user: for a
// logged-in user each check reads their account when it is used, so a user deleted or made
// no administrator by another copy of the program loses the rights at once, and is told so.
// Rights no stored user gave (the session before any log-in, a key-code lock) are the
// session's own and stay as they are.

// Which check a command makes: the logged-in user's rights (CurrentUser.IsAdmin: "Manage
// Users", "Manage Salesman") or the level the session runs at (CurrentUser.Level "Admin":
// every other administrator command).
enum class AdminCheck { User, Level };

// Whether the session holds the rights now. When the stored user no longer gives the rights
// held, says so, drops them (CurrentUser and the level panel) and returns false; a database
// failure is reported and gives none.
bool AdminRightsHeld(AdminCheck check);

// After an administrator-only save refused because the saver's stored rights are gone
// (UserStore::kRightsLost in `error`): says so and drops them as AdminRightsHeld does, and
// returns true; false for any other outcome, which the caller reports.
bool RefusedForLostRights(const rt::ErrorInfo& error, AdminCheck check);

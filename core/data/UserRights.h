#pragma once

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

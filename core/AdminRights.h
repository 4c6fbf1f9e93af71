#pragma once

#include <QString>

// Who is logged in and at what level, as the main window's status bar shows it: panel 3
// the user name, panel 4 the level ("Admin" or "Operator"). Without a main window (a
// window tested on its own) the panels are left alone.

void SetUserPanel(const QString& name);
// The session's level: CurrentUser.Level, which the administrator checks read, and panel 4
// that shows it.
void SetUserLevel(const QString& level);

// Administrator rights for the rest of the session: CurrentUser.IsAdmin and the level
// together, so every check, by either, agrees.
void GrantAdminRights();

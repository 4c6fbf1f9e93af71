#pragma once

#include <QString>

// Who is working and at what level: CurrentUser, which every reader takes them from, and
// the main window's status bar, which only shows them (panel 3 the name, panel 4 the level,
// "Admin" or "Operator"). Without a main window (a window tested on its own) the panels are
// left alone.

// The session's user name: CurrentUser.Name, and panel 3 that shows it.
void SetUserName(const QString& name);
// The session's level: CurrentUser.Level, which the administrator checks read, and panel 4
// that shows it.
void SetUserLevel(const QString& level);

// Administrator rights for the rest of the session: CurrentUser.IsAdmin and the level
// together, so every check, by either, agrees.
void GrantAdminRights();

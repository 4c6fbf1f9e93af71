#pragma once

#include <QString>

// Who is logged in and at what level, as the main window's status bar shows it: panel 3
// the user name, panel 4 the level ("Admin" or "Operator") that ui::IsAdminLevel reads.
// Without a main window (a window tested on its own) the panels are left alone.

void SetUserPanel(const QString& name);
void SetLevelPanel(const QString& level);

// Administrator rights for the rest of the session: CurrentUser.IsAdmin and panel 4
// together, so every check, by either, agrees.
void GrantAdminRights();

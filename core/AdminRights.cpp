/*
 * Stores the session's user name and level in CurrentUser and copies each into a status panel of
 * the main window when one exists. GrantAdminRights sets the admin flag, clears RightsFromAccount,
 * then sets the level through SetUserLevel so the panel follows.
 */
#include "core/AdminRights.h"

#include "core/Main.h"
#include "core/model/CurrentUser.h"

namespace {

void setPanel(int panel, const QString& text) {
    if (Main* main = Main::Instance())
        main->SetStatusPanel(panel, text);
}

} // namespace

void SetUserName(const QString& name) {
    CurrentUser.Name = name;
    setPanel(3, name);
}

void SetUserLevel(const QString& level) {
    CurrentUser.Level = level;
    setPanel(4, level);
}

void GrantAdminRights() {
    CurrentUser.IsAdmin = true;
    CurrentUser.RightsFromAccount = false;
    SetUserLevel(QStringLiteral("Admin"));
}

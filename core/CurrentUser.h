#pragma once

#include <QString>

// The logged-in user. Empty (PK 0, name "", not an administrator) until a log-in, and
// cleared again at log-out. `PK` is written as AddedByFK and LastUserFK; `Name` is the
// user name chosen at log-in.
struct CurrentUserRecord {
    int PK = 0;
    QString Name;
    bool IsAdmin = false;

    void Clear() { *this = CurrentUserRecord(); }
};

extern CurrentUserRecord CurrentUser;

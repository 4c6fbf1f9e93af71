#pragma once

#include "platform/db/Connection.h"

#include <QTemporaryDir>

namespace fuzz {

// A database file of the target's own in a temporary folder, created on first use.
inline db::Connection& Database() {
    static QTemporaryDir folder;
    static db::Connection cn = [] {
        db::Connection c;
        c.OpenOrCreate(folder.filePath(QStringLiteral("fuzz.db")));
        return c;
    }();
    return cn;
}

} // namespace fuzz

#pragma once

#include "platform/runtime/AppPath.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace test {

// The program folder's Error.log as written, or "<missing>".
inline QByteArray ErrorLogText() {
    QFile f(QDir(rt::AppPath()).filePath(QStringLiteral("Error.log")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace test

#pragma once

#include "platform/db/Connection.h"
#include "tests/support/FileSnapshot.h"

#include <QFile>
#include <QString>
#include <QtEndian>
#include <gtest/gtest.h>

namespace test {

// Another copy of the program stamps schema version `version` on the database `file` and
// ends before a checkpoint: the stamp lies in the WAL only. (The three files are kept as
// they were just before that copy's close folded the WAL in, and put back after it.)
inline void StampVersionInWalOnly(const QString& file, int version) {
    {
        db::Connection other;
        other.Open(file);
        other.Execute(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        other.Execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
        for (const char* suffix : kDatabaseFileSuffixes) {
            const QString name = file + QLatin1String(suffix);
            QFile::remove(name + QStringLiteral(".kept"));
            ASSERT_TRUE(QFile::copy(name, name + QStringLiteral(".kept"))) << name.toStdString();
        }
    }
    for (const char* suffix : kDatabaseFileSuffixes) {
        const QString name = file + QLatin1String(suffix);
        QFile::remove(name);
        ASSERT_TRUE(QFile::rename(name + QStringLiteral(".kept"), name)) << name.toStdString();
    }
    QFile header(file);
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    ASSERT_NE(qFromBigEndian<qint32>(header.read(100).constData() + 60), version) << "not in the WAL only";
}

} // namespace test

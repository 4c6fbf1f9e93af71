#pragma once

#include "tests/support/ProgramFolderBaseTest.h"

#include <QFile>

namespace test {

// A program-folder test that puts files in place byte for byte and reads them back.
class FileFixture : public ProgramFolderBaseTest {
protected:
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

} // namespace test

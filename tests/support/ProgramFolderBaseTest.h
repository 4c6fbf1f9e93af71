#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace test {

// Thrown by EndProgram while a program-folder test runs.
struct ProgramEnded {};

// Every test gets its own temporary program folder (rt::AppPath()) and its own TMP, and
// EndProgram throws ProgramEnded instead of ending the test program. Needs no Widgets:
// the tests of the code below the windows build on it alone.
class ProgramFolderBaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString home() const;
    // A path below the program folder ("Dat/first.txt").
    QString path(const QString& relative) const;
    // Copies the shipped resources into the program folder, as the first start does.
    void seedResources();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_oldTmp;
};

} // namespace test

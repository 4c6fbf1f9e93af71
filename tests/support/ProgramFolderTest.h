#pragma once

#include "tests/support/ScriptedPrompts.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace test {

// Thrown by EndProgram while a ProgramFolderTest runs.
struct ProgramEnded {};

// Every test gets its own temporary program folder (rt::AppPath()), its own TMP,
// scripted prompts and a strict modal runner. At the end the test fails if a prompt
// or modal window came unexpectedly or a queued answer was left unused.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedPrompts& prompts() { return *m_prompts; }
    QString home() const;
    // A path below the program folder ("Dat/first.txt").
    QString path(const QString& relative) const;
    // Copies the shipped resources into the program folder, as the first start does.
    void seedResources();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedPrompts* m_prompts = nullptr;
    QByteArray m_oldTmp;
};

} // namespace test

#pragma once

#include "tests/support/ProgramFolder.h"

#include <gtest/gtest.h>
#include <optional>

namespace test {

// Every test gets its own temporary program folder and TMP (see ProgramFolder). Needs no
// Widgets: the tests of the code below the windows build on it alone.
class ProgramFolderBaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(m_folder.emplace()); }
    void TearDown() override { m_folder.reset(); }

    QString home() const { return m_folder->home(); }
    QString path(const QString& relative) const { return m_folder->path(relative); }
    void seedResources() { m_folder->seedResources(); }

private:
    std::optional<ProgramFolder> m_folder;
};

} // namespace test

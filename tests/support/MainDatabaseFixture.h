#pragma once

#include "tests/support/MainDatabase.h"
#include "tests/support/ProgramFolderBaseTest.h"
#include "tests/support/QtPrinters.h"

#include <optional>

namespace test {

// A program folder with every database file, and CN open on the main one. `Base` is the
// program-folder fixture: ProgramFolderBaseTest for the code below the windows,
// ProgramFolderTest (scripted prompts) above it.
template <class Base> class MainDatabaseFixture : public Base, protected MainDatabaseQueries {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Base::SetUp());
        ASSERT_NO_FATAL_FAILURE(m_database.emplace());
    }
    void TearDown() override {
        m_database.reset();
        Base::TearDown();
    }

private:
    std::optional<MainDatabase> m_database;
};

} // namespace test

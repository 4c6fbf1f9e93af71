#pragma once

#include "core/data/DataPrompts.h"
#include "tests/support/MainDatabaseFixture.h"
#include "tests/support/ProgramFolderTest.h"

namespace test {

// The main database under the windows' fixture, with scripted prompts.
using MainDatabaseTest = MainDatabaseFixture<ProgramFolderTest>;

} // namespace test

#pragma once

#include "tests/support/MainDatabaseFixture.h"
#include "tests/support/ProgramFolderBaseTest.h"

namespace test {

// The main database under the fixture without widgets: the model's tests show no prompt.
using ModelDatabaseTest = MainDatabaseFixture<ProgramFolderBaseTest>;

} // namespace test

#pragma once

namespace db {

// Closes every connection this process opened, only as the program ends: a statement still
// prepared on one is finalized first, and each folds the changes of the WAL into its file
// (a checkpoint) before it closes, so that the file holds every change by itself even while
// another copy of the program still has it open (SQLite checkpoints on its own only when the
// last connection of all processes closes). Every end of the program runs this: it is
// registered with rt::AtEndProgram and std::atexit when the first connection opens.
void CloseAllConnections();

} // namespace db

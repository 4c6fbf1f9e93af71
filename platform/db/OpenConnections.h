#pragma once

namespace db {

// Closes every connection this process opened, only as the program ends: a statement still
// prepared on one is finalized first, and each folds the changes of the WAL into its file
// (a checkpoint) before it closes, so that the file holds every change by itself even while
// another copy of the program still has it open (SQLite checkpoints on its own only when the
// last connection of all processes closes). Every end of the program runs this: it is
// registered with rt::AtEndProgram and std::atexit when the first connection opens.
void CloseAllConnections();

// Whether a connection of the process holds a write transaction now: one begun as a write
// (BEGIN IMMEDIATE) or one that has written. A transaction that has only read holds no lock
// another copy's save waits for, so it does not count.
bool AnyWriteTransaction();

} // namespace db

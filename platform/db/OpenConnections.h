#pragma once

namespace db {

// Closes every connection of the process, only as the program ends: a statement still
// prepared on one is finalized first, so that the close is whole and the last connection to a
// file folds its WAL into the file and removes it (unless another process has the file open).
// The file then holds every change by itself. Every end of the program runs this: it is
// registered with rt::AtEndProgram when the first connection opens.
void CloseAllConnections();

// Whether a connection of the process holds a write transaction now: one begun as a write
// (BEGIN IMMEDIATE) or one that has written. A transaction that has only read holds no lock
// another copy's save waits for, so it does not count.
bool AnyWriteTransaction();

} // namespace db

#pragma once

#include <QString>
#include <functional>

// Work a module asks to be done at every start, once the main database is open: such as
// clearing what a copy of the program left when it ended with a window still open. A module
// adds its task where it registers its windows; adding one under the same name again
// replaces it.
void AddStartUpTask(const QString& name, std::function<void()> task);
// Runs every task added, in the order of their names.
void RunStartUpTasks();

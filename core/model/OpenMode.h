#pragma once

// What a window was opened for. The window keeps it as a typed member set by its opening;
// no box holds it and no code decides by a box's text.
enum class OpenMode {
    New,      // a new record
    Edit,     // an existing record, to change
    ViewOnly, // an existing record, to look at: nothing can be changed or saved
};

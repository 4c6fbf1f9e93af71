#pragma once

#include <QString>

namespace BrowseFolders {

// Asks for the folder of the pictures for a slide show, starting at `start`. Returns the
// chosen folder, or "" when the user cancels.
QString BrowseForFolder(const QString& start);

} // namespace BrowseFolders

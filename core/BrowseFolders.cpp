/*
 * Asks the shared folder prompt for a slide-show picture folder, with a fixed instruction as its
 * title and `start` passed on unchanged.
 */
#include "core/BrowseFolders.h"

#include "platform/ui/Prompts.h"

namespace BrowseFolders {

QString BrowseForFolder(const QString& start) {
    return ::BrowseForFolder(QStringLiteral("Click on the directory containing "
                                            "the images you wish to include in the Slide Show"),
                             start);
}

} // namespace BrowseFolders

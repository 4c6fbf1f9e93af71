/*
 * Picks a grid row's background by precedence: a block word wins over everything, then an empty
 * name or the no-file-ID marker, then a completed status.
 */
#include "schedule/SlotColour.h"

#include "schedule/model/ScheduleBook.h"

namespace schedule {

QColor SlotColour(const QString& name, const QString& fileId, const QString& status) {
    if (IsBlockWord(name))
        return QColor(255, 0, 0);
    if (name.isEmpty() || fileId == kNoFileId)
        return QColor(255, 255, 255);
    if (status == QLatin1String("Completed"))
        return QColor(128, 255, 128);
    return QColor(255, 255, 128);
}

} // namespace schedule

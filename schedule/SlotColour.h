#pragma once

#include <QColor>
#include <QString>

namespace schedule {

// The background of a grid row from its cells: white for a free slot or one without a
// file ID, light green for a completed one, light yellow otherwise; red when blocked.
QColor SlotColour(const QString& name, const QString& fileId, const QString& status);

} // namespace schedule

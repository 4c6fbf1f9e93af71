#pragma once

#include <QString>

class QFileDevice;

namespace rt {

// Why a write to `file` failed, as the system says it ("No space left on device"). Qt
// loses the reason when a write stops part-way (the disk filled up during it) and says
// "Unknown error"; the system's reason is then found by writing one more byte where the
// write stopped.
QString WriteFailure(QFileDevice& file);

} // namespace rt

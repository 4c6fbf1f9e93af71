#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <QStringList>

// Curtain files (".vex"): the main inputs of one curtain, 40 lines ended by CR LF, no
// header. Each line is a text (trimmed on reading), a truth ("True"/"False": an option) or
// a tick ("0"/"1": a check box), as LineKind says. Nothing here knows the wizard's boxes.
namespace curtainfile {

constexpr int kLines = 40;

enum class LineKind { Text, Truth, Tick };

// The kind of line `line` (1-based).
LineKind KindOf(int line);

// The 40 values as they are applied: texts trimmed, truths "True" or "False", ticks the
// whole number they hold ("0", "1", ...). Empty when `lines` cannot be read whole; then
// `error` names the first line that is wrong. Lines after the 40th are ignored.
QStringList Parse(const QStringList& lines, rt::ErrorInfo* error = nullptr);

// Reads and checks the whole file; on any failure returns false with `error` set, and
// `values` is left empty.
bool Read(const QString& path, QStringList& values, rt::ErrorInfo* error = nullptr);

// Writes the 40 values (a truth or tick value is written in its file form), replacing the
// file only once every byte is written. False with `error` set when it cannot.
bool Write(const QString& path, const QStringList& values, rt::ErrorInfo* error = nullptr);

} // namespace curtainfile

#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <QStringList>
#include <optional>

// Options.dat in the program folder: the eight curtain defaults, one a line (mark-up,
// labour, lining, interlining, tape, fullness, hem allowance in inches, VAT rate).
namespace curtain_options {

constexpr int kLines = 8;

// The first eight lines (a missing line reads ""; lines after the eighth are ignored, so
// a longer file still gives its values); nothing when the file cannot be read.
std::optional<QStringList> Load();
// Writes the eight values, replacing the file whole; false with the reason on failure,
// the old file then left as it was.
bool Save(const QStringList& values, rt::ErrorInfo* error = nullptr);
// The hem allowance in centimetres: the leading number of `inches` × 2.54, as a plain
// decimal ("8" → "20.32").
QString Centimetres(const QString& inches);

} // namespace curtain_options

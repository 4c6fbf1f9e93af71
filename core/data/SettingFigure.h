#pragma once

#include "core/model/Values.h"

#include <QString>
#include <optional>

// A figure kept in a settings file (Options.dat, deposit.ini, the per-user settings): read by
// the one reader as a figure of its kind, and written in its canonical form. A stored value
// that is no such figure (written by hand, or by an older version) is not taken up: nothing
// comes back, the caller uses its default, and Error.log names the file and the key holding
// it, so the program goes on and the fault can still be found.
// `used`, when given, is what the log says is taken instead.
std::optional<FigureValue> ReadSettingFigure(const QString& stored, FigureKind kind, const QString& file,
                                             const QString& key, const QString& used = {});

// The Error.log line of a setting that cannot be used: `refusal` says what is wrong with the
// value of `key` in `file`, and `used` what is taken in its place.
void LogUnusableSetting(const QString& file, const QString& key, const QString& refusal, const QString& used);

#pragma once

#include "core/model/Values.h"
#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Options.dat in the program folder: the eight curtain defaults, one a line (mark-up,
// labour, lining, interlining, tape, fullness, hem allowance in inches, VAT rate), each a
// figure written in its line's pattern.
namespace curtain_options {

constexpr int kLines = 8;

// What a line holds: the caption of the box that shows it, the pattern it is written with
// ("0.0", "0.00") and the kind of figure it is.
struct Line {
    const char* caption;
    const char* format;
    FigureKind kind;
};
const std::array<Line, kLines>& Lines();

// Options.dat's full name in the program folder.
QString FilePath();

// The first eight lines as stored (a missing line reads ""; lines after the eighth are
// ignored, so a longer file still gives its values); nothing when the file cannot be read.
std::optional<QStringList> ReadStored();
// The eight values the dialog shows and the wizard starts from: each stored line that is a
// figure of its line's kind, "" for an empty one, and "0" in place of one that is no figure
// (Error.log names its line); nothing when the file cannot be read.
std::optional<QStringList> Load();
// A value as the file holds it, in its line's pattern ("12" → "12.00", "" → "0.00");
// nothing when it is no figure of the line's kind.
std::optional<QString> Written(int line, const QString& value);

// What a save of the dialog found. Another copy of the program may have saved the file
// since the dialog read it: a line this dialog did not change keeps that copy's value, and
// a line both changed, to different values, is a conflict and nothing is written.
struct Saved {
    enum Status { Done, Refused, Conflict, Failed } status = Done;
    QStringList lines;   // the eight lines written (or that were to be written)
    QString refusal;     // Refused: why a value cannot be kept
    rt::ErrorInfo error; // Failed: why the file could not be written
};
// `stored` is the file as the dialog read it (ReadStored), `shown` the values its boxes
// were given, `values` what they hold now. The file is re-read and replaced whole under a
// lock, so two copies saving at once take turns.
Saved SaveChanges(const std::optional<QStringList>& stored, const QStringList& shown,
                  const QStringList& values);

// The hem allowance in centimetres: `inches` × 2.54, as a plain decimal ("8" → "20.32");
// a text that is no figure counts 0.
QString Centimetres(const QString& inches);

} // namespace curtain_options

#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <QStringList>
#include <array>

// Curtain files (".vex"): the main inputs of one curtain, 40 lines ended by CR LF, no
// header. Each line is a text (trimmed on reading), a figure (a text the one figure reader
// reads: a measurement or a price, empty for none), a truth ("True"/"False": an option) or
// a tick ("0"/"1": a check box), as LineKind says. Nothing here knows the wizard's boxes.
namespace curtainfile {

constexpr int kLines = 40;

enum class LineKind { Text, Figure, Truth, Tick };

// The file's values by name, each the text the file holds: texts as typed, options
// "True"/"False", ticks "0"/"1". Only Lines() knows their positions.
struct Values {
    // Inch measurements and results, the metres and the cut drops.
    QString track, fabricWidth, fullness, drop, repeat, patternsPerDrop, widths, totalInches, hem, metres;
    QString cutDrop, cutDropMetric;
    QString timesThree, checkListOption, cancelAutoMeasure; // options
    QString autoTrack, fabricName, fabricPrice, tapePrice;
    QString noTieBacks, tieBacks; // options
    QString tieBackSize, tieBackCount, tieBackPrice, tieBackStyle;
    QString lining, interlining; // ticks
    QString liningPrice, interliningPrice, trimKind, trimDescription;
    QString allSides, top, bottom, twoSides, fourSides; // trim placement ticks
    QString trimName, borderCutSize, labourPrice;
};

// What line n (1-based) holds: Lines()[n - 1]. The labour price fills the last two lines;
// reading, the last one stands. A figure line has the caption its box is refused by.
struct Line {
    QString Values::*field;
    LineKind kind;
    const char* caption = nullptr;
};
const std::array<Line, kLines>& Lines();

// The kind of line `line` (1-based).
LineKind KindOf(int line);

// The 40 values of a file (as Parse gives them) by name, and back in line order.
Values ValuesOf(const QStringList& lines);
QStringList LinesOf(const Values& values);

// The 40 values as they are applied: texts and figures trimmed, truths "True" or "False",
// ticks the whole number they hold ("0", "1", ...). Empty when `lines` cannot be read whole;
// then `error` names the first line that is wrong (a figure by its caption, as the wizard
// refuses it typed). Lines after the 40th are ignored.
QStringList Parse(const QStringList& lines, rt::ErrorInfo* error = nullptr);

// Reads and checks the whole file; on any failure returns false with `error` set, and
// `values` is left empty.
bool Read(const QString& path, QStringList& values, rt::ErrorInfo* error = nullptr);

// Writes the 40 values (a truth or tick value is written in its file form), replacing the
// file only once every byte is written. False with `error` set when it cannot.
bool Write(const QString& path, const QStringList& values, rt::ErrorInfo* error = nullptr);

} // namespace curtainfile

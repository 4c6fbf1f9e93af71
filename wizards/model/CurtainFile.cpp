/*
 * Reads and writes the curtain file, which keeps one value per line in the order of the Lines
 * table, each line typed as text, figure, truth or tick. Parse checks and normalises the lines of
 * a file, Read runs it after rt::ReadTextLines, and Write flattens texts and figures to one line
 * each before rt::WriteTextLines. ValuesOf and LinesOf move the same order between a line list and
 * the Values struct without checking anything.
 */
#include "wizards/model/CurtainFile.h"

#include "core/model/Values.h"
#include "platform/runtime/TextFile.h"
#include "platform/runtime/VbFormat.h"

namespace curtainfile {

namespace {

QString lineError(int line, const QString& what) {
    return QStringLiteral("Line %1 of the curtain file %2").arg(line).arg(what);
}

// A truth line: a truth word in any letter case, or a number (other than 0 is true).
bool readTruth(const QString& text, QString& value) {
    // The words are normalised to "True" or "False". A number, with commas dropped, gives "True"
    // unless it is 0, so "2" and "-1" both read as "True". Anything else fails and leaves value
    // untouched.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        value = QStringLiteral("True");
    else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        value = QStringLiteral("False");
    else if (rt::IsNumeric(text))
        value = rt::Val(QString(text).remove(QLatin1Char(','))) != 0 ? QStringLiteral("True")
                                                                     : QStringLiteral("False");
    else
        return false;
    return true;
}

// A tick line: a number, kept as its whole value.
bool readTick(const QString& text, QString& value) {
    if (!rt::IsNumeric(text))
        return false;
    const double number = rt::Val(QString(text).remove(QLatin1Char(',')));
    // The value must fit the 16-bit integer range and is then rounded to a whole number, so "1.4"
    // is kept as "1".
    if (number < -32768 || number > 32767)
        return false;
    value = QString::number(qRound(number));
    return true;
}

} // namespace

const std::array<Line, kLines>& Lines() {
    using V = Values;
    // Entry n describes file line n: ValuesOf puts that line in the named field and LinesOf takes
    // it from there, and a figure's caption names it in its refusal. Text, truth and tick entries
    // list no caption.
    constexpr LineKind text = LineKind::Text, figure = LineKind::Figure, truth = LineKind::Truth,
                       tick = LineKind::Tick;
    // The figures are those the wizard checks as typed or prices the curtain from, by the
    // captions it refuses them by; worked results (patterns per drop may read "Plain Fabric
    // Used") stay texts.
    static const std::array<Line, kLines> lines = {{
        {&V::track, figure, "Track Width (Inches)"},
        {&V::fabricWidth, figure, "Fabric Width (Inches)"},
        {&V::fullness, figure, "Fullness"},
        {&V::drop, figure, "Drop (Inches)"},
        {&V::repeat, figure, "Pattern Repeat (Inches)"},
        {&V::patternsPerDrop, text},
        {&V::widths, figure, "Widths"},
        {&V::totalInches, text},
        {&V::hem, figure, "Hem Allowance (Inches)"},
        {&V::metres, figure, "Metres"},
        {&V::cutDrop, text},
        {&V::cutDropMetric, text},
        {&V::timesThree, truth},
        {&V::checkListOption, truth},
        {&V::cancelAutoMeasure, truth},
        {&V::autoTrack, text},
        {&V::fabricName, text},
        {&V::fabricPrice, figure, "Price per Metre"},
        {&V::tapePrice, figure, "Tape Price per Metre"},
        {&V::noTieBacks, truth},
        {&V::tieBacks, truth},
        {&V::tieBackSize, text},
        {&V::tieBackCount, figure, "Tie Backs Quantity"},
        {&V::tieBackPrice, figure, "Tie Backs Unit Price"},
        {&V::tieBackStyle, text},
        {&V::lining, tick},
        {&V::interlining, tick},
        {&V::liningPrice, figure, "Lining Price"},
        {&V::interliningPrice, figure, "Interlining Price"},
        {&V::trimKind, text},
        {&V::trimDescription, text},
        {&V::allSides, tick},
        {&V::top, tick},
        {&V::bottom, tick},
        {&V::twoSides, tick},
        {&V::fourSides, tick},
        {&V::trimName, text},
        {&V::borderCutSize, figure, "Border Cut Size"},
        {&V::labourPrice, figure, "Price per Width"},
        {&V::labourPrice, figure, "Price per Width"},
    }};
    return lines;
}

LineKind KindOf(int line) {
    // Lines count from 1, and line must stay within 1..kLines because the array index is not
    // checked.
    return Lines()[size_t(line - 1)].kind;
}

Values ValuesOf(const QStringList& lines) {
    Values values;
    // A missing list entry reads as an empty text through QStringList::value; nothing is checked
    // or normalised here.
    for (int line = 1; line <= kLines; ++line)
        values.*Lines()[size_t(line - 1)].field = lines.value(line - 1);
    return values;
}

QStringList LinesOf(const Values& values) {
    QStringList lines;
    for (const Line& line : Lines())
        lines << values.*line.field;
    return lines;
}

QStringList Parse(const QStringList& lines, rt::ErrorInfo* error) {
    // A file shorter than kLines lines fails at once, and any lines past kLines are ignored.
    if (lines.size() < kLines) {
        rt::Fail(error, QStringLiteral("The curtain file ends at line %1; it needs %2 lines.")
                            .arg(lines.size())
                            .arg(kLines));
        return {};
    }
    QStringList values;
    for (int line = 1; line <= kLines; ++line) {
        // Each line is trimmed before it is checked, and a text or figure line is kept as that
        // trimmed text.
        const QString text = lines[line - 1].trimmed();
        QString value = text;
        switch (KindOf(line)) {
        case LineKind::Text:
            break;
        case LineKind::Figure:
            // A figure is only checked, with the same caption the wizard refuses it by, and is not
            // reformatted.
            if (const QString refusal =
                    FigureRefusal(QString::fromLatin1(Lines()[size_t(line - 1)].caption), text);
                !refusal.isEmpty()) {
                rt::Fail(error, QStringLiteral("Line %1 of the curtain file: %2").arg(line).arg(refusal));
                // Any failing line stops the parse with an empty list, which Read takes as
                // failure.
                return {};
            }
            break;
        case LineKind::Truth:
            if (!readTruth(text, value)) {
                rt::Fail(error,
                         lineError(line, QStringLiteral("should read True or False, not \"%1\".").arg(text)));
                return {};
            }
            break;
        case LineKind::Tick:
            if (!readTick(text, value)) {
                rt::Fail(error, lineError(line, QStringLiteral("should read 0 or 1, not \"%1\".").arg(text)));
                return {};
            }
            break;
        }
        values << value;
    }
    return values;
}

bool Read(const QString& path, QStringList& values, rt::ErrorInfo* error) {
    // The list is cleared first, so a failed read leaves no values from an earlier call.
    values.clear();
    QStringList lines;
    if (!rt::ReadTextLines(path, lines, error))
        return false;
    values = Parse(lines, error);
    // A successful parse always holds kLines values, so an empty list means only failure.
    return !values.isEmpty();
}

bool Write(const QString& path, const QStringList& values, rt::ErrorInfo* error) {
    QStringList lines;
    for (int line = 1; line <= kLines; ++line) {
        // A missing value is written as an empty line, so every later line keeps its place.
        const QString value = values.value(line - 1);
        // A text that held a line break would shift every later line.
        const LineKind kind = KindOf(line);
        lines << (kind == LineKind::Text || kind == LineKind::Figure ? rt::OneLine(value) : value);
    }
    return rt::WriteTextLines(path, lines, error);
}

} // namespace curtainfile

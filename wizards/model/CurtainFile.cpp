#include "wizards/model/CurtainFile.h"

#include "platform/runtime/TextFile.h"
#include "platform/runtime/VbFormat.h"

namespace curtainfile {

namespace {

QString lineError(int line, const QString& what) {
    return QStringLiteral("Line %1 of the curtain file %2").arg(line).arg(what);
}

// A truth line: a truth word in any letter case, or a number (other than 0 is true).
bool readTruth(const QString& text, QString& value) {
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
    if (number < -32768 || number > 32767)
        return false;
    value = QString::number(qRound(number));
    return true;
}

} // namespace

const std::array<Line, kLines>& Lines() {
    using V = Values;
    constexpr LineKind text = LineKind::Text, truth = LineKind::Truth, tick = LineKind::Tick;
    static const std::array<Line, kLines> lines = {{
        {&V::track, text},
        {&V::fabricWidth, text},
        {&V::fullness, text},
        {&V::drop, text},
        {&V::repeat, text},
        {&V::patternsPerDrop, text},
        {&V::widths, text},
        {&V::totalInches, text},
        {&V::hem, text},
        {&V::metres, text},
        {&V::cutDrop, text},
        {&V::cutDropMetric, text},
        {&V::timesThree, truth},
        {&V::checkListOption, truth},
        {&V::cancelAutoMeasure, truth},
        {&V::autoTrack, text},
        {&V::fabricName, text},
        {&V::fabricPrice, text},
        {&V::tapePrice, text},
        {&V::noTieBacks, truth},
        {&V::tieBacks, truth},
        {&V::tieBackSize, text},
        {&V::tieBackCount, text},
        {&V::tieBackPrice, text},
        {&V::tieBackStyle, text},
        {&V::lining, tick},
        {&V::interlining, tick},
        {&V::liningPrice, text},
        {&V::interliningPrice, text},
        {&V::trimKind, text},
        {&V::trimDescription, text},
        {&V::allSides, tick},
        {&V::top, tick},
        {&V::bottom, tick},
        {&V::twoSides, tick},
        {&V::fourSides, tick},
        {&V::trimName, text},
        {&V::borderCutSize, text},
        {&V::labourPrice, text},
        {&V::labourPrice, text},
    }};
    return lines;
}

LineKind KindOf(int line) {
    return Lines()[size_t(line - 1)].kind;
}

Values ValuesOf(const QStringList& lines) {
    Values values;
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
    if (lines.size() < kLines) {
        rt::Fail(error, QStringLiteral("The curtain file ends at line %1; it needs %2 lines.")
                            .arg(lines.size())
                            .arg(kLines));
        return {};
    }
    QStringList values;
    for (int line = 1; line <= kLines; ++line) {
        const QString text = lines[line - 1].trimmed();
        QString value = text;
        switch (KindOf(line)) {
        case LineKind::Text:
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
    values.clear();
    QStringList lines;
    if (!rt::ReadTextLines(path, lines, error))
        return false;
    values = Parse(lines, error);
    return !values.isEmpty();
}

bool Write(const QString& path, const QStringList& values, rt::ErrorInfo* error) {
    QStringList lines;
    for (int line = 1; line <= kLines; ++line) {
        const QString value = values.value(line - 1);
        // A text that held a line break would shift every later line.
        lines << (KindOf(line) == LineKind::Text ? rt::OneLine(value) : value);
    }
    return rt::WriteTextLines(path, lines, error);
}

} // namespace curtainfile

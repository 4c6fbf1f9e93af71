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

LineKind KindOf(int line) {
    switch (line) {
    case 13:
    case 14:
    case 15:
    case 20:
    case 21:
        return LineKind::Truth;
    case 26:
    case 27:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
        return LineKind::Tick;
    default:
        return LineKind::Text;
    }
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

#include "jobs/model/JobLines.h"

#include "core/model/Values.h"

namespace joblines {

namespace {

QStringList splitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // The text's own last line end leaves an empty piece; a last line without one stays.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// A "~" record's values cleaned, its "~" kept.
QString cleanRecord(const QString& record) {
    QStringList values = record.split(QLatin1Char('~'));
    for (QString& value : values)
        value = CleanField(value);
    return values.join(QLatin1Char('~'));
}

} // namespace

QString CleanField(QString field) {
    field.replace(QLatin1Char('|'), QLatin1Char('/'));
    field.replace(QLatin1Char('~'), QLatin1Char('-'));
    for (QChar c : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t')})
        field.replace(c, QLatin1Char(' '));
    return field;
}

QList<QStringList> Read(const QString& text, int fields) {
    QList<QStringList> out;
    for (const QString& line : splitLines(text)) {
        QStringList parts = line.split(QLatin1Char('|'));
        parts.removeLast(); // what follows the last bar is no field
        while (parts.size() > fields)
            parts.removeLast();
        while (parts.size() < fields)
            parts.append(QString());
        out.append(parts);
    }
    return out;
}

QString Write(const QList<QStringList>& lines, int fields, int recordField) {
    QString text;
    for (const QStringList& line : lines) {
        for (int f = 0; f < fields; ++f)
            text += (f == recordField ? cleanRecord(line.value(f)) : CleanField(line.value(f))) +
                    QLatin1Char('|');
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool UpgradeOldItems(QString& text) {
    bool changed = false;
    QString out;
    for (const QString& line : splitLines(text)) {
        if (line.count(QLatin1Char('|')) == 5 && line.endsWith(QLatin1Char('|'))) {
            out += line + QStringLiteral("|\r\n");
            changed = true;
        } else {
            out += line + QStringLiteral("\r\n");
        }
    }
    if (changed)
        text = out;
    return changed;
}

bool MarkOrdered(QString& text, int index, const QString& description) {
    QList<QStringList> lines = Read(text, kProductFields);
    qsizetype at = index >= 0 && index < lines.size() && lines[index].value(0) == description ? index : -1;
    for (qsizetype i = 0; at < 0 && i < lines.size(); ++i)
        if (lines[i].value(0) == description)
            at = i;
    if (at < 0 || description.startsWith(QLatin1Char('*')))
        return false;
    lines[at][0] = QLatin1Char('*') + description;
    text = Write(lines, kProductFields);
    return true;
}

double Total(const QList<QStringList>& lines, int field) {
    double total = 0;
    for (const QStringList& line : lines)
        total += ReadFigure(line.value(field), FigureKind::SignedAmount).value;
    return total;
}

} // namespace joblines

/*
 * Turns the bar-separated line texts a job stores into field lists and typed lines, and back
 * again. Read and Write are the two ends that every other function goes through. Read splits on
 * line feeds and bars and pads or trims each line to a fixed field count. Write cleans every
 * field, so its text reads back field for field. The line types keep their figure fields through
 * ReadLineFigure and give them back with LineFigureText, while FindProduct and MarkOrdered find a
 * product line by what it holds and mark it with a leading "*".
 */
#include "jobs/model/JobLines.h"

#include "core/model/Values.h"

namespace joblines {

namespace {

// Splits on LF only. An empty text gives one empty piece, which is dropped here, so it reads as no
// lines; "a|\r\nb|" gives "a|" and "b|".
QStringList splitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // The text's own last line end leaves an empty piece; a last line without one stays.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Only a CR that ends a piece is dropped; a CR inside a line stays in its field.
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// A "~" record's values cleaned, its "~" kept.
QString cleanRecord(const QString& record) {
    // The record is split first, so the "~" between values survive while a "|" or line end inside
    // a value can no longer break the line's fields.
    QStringList values = record.split(QLatin1Char('~'));
    for (QString& value : values)
        value = CleanField(value);
    return values.join(QLatin1Char('~'));
}

} // namespace

// The cleaning only goes one way: a "/" read back stays "/", and the bar it replaced is not
// restored.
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
        // For "a|b|" the split gives "a", "b" and an empty last piece. For "a|b" the dropped piece
        // is "b", and a line with no bar at all keeps no field before padding.
        parts.removeLast(); // what follows the last bar is no field
        while (parts.size() > fields)
            parts.removeLast();
        while (parts.size() < fields)
            parts.append(QString());
        out.append(parts);
    }
    return out;
}

// A field missing from a line is written empty, and one past `fields` is not written. The default
// recordField of -1 matches no field, so every field is then cleaned whole.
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
        // A line with exactly five bars and a bar last, "7|d|i|w|n|", becomes "7|d|i|w|n||".
        if (line.count(QLatin1Char('|')) == 5 && line.endsWith(QLatin1Char('|'))) {
            out += line + QStringLiteral("|\r\n");
            changed = true;
        } else {
            out += line + QStringLiteral("\r\n");
        }
    }
    // The text is replaced only when some line was padded; then every line, the last one too, ends
    // with CR LF.
    if (changed)
        text = out;
    return changed;
}

HeldFigure ReadLineFigure(const QString& field, FigureKind kind) {
    // The field is wrapped as a database value, so a line figure is read by ReadHeldFigure like
    // any other held value.
    return ReadHeldFigure(db::Variant(field), kind);
}

QString LineFigureText(const HeldFigure& figure) {
    return ShownFigure(figure, FigureForm::Plain);
}

namespace {

template <class Line> QList<Line> readLines(const QString& text, int fields) {
    QList<Line> out;
    for (const QStringList& line : Read(text, fields))
        out.append(Line::Of(line));
    return out;
}

} // namespace

QList<JobItemLine> ReadItems(const QString& text) {
    return readLines<JobItemLine>(text, kItemFields);
}

QString WriteItems(const QList<JobItemLine>& lines) {
    return Write(FieldsOf(lines), kItemFields, kItemRecordField);
}

QList<JobProductLine> ReadProducts(const QString& text) {
    return readLines<JobProductLine>(text, kProductFields);
}

QString WriteProducts(const QList<JobProductLine>& lines) {
    return Write(FieldsOf(lines), kProductFields);
}

qsizetype FindProduct(const QList<JobProductLine>& lines, const JobProductLine& line, qsizetype index,
                      bool marked) {
    // A line that is passed in already marked is never found. With `marked`, the wanted
    // description gets the "*" that the stored line would carry.
    if (line.description.startsWith(QLatin1Char('*')))
        return -1;
    QStringList wanted = line.Fields();
    if (marked)
        wanted[0].prepend(QLatin1Char('*'));
    // The supplier is the last field: first every field, then all but it.
    for (const qsizetype fields : {wanted.size(), wanted.size() - 1}) {
        // Compares only the first `fields` fields. In each pass the line at `index` is tried
        // before the others, so a full match anywhere wins over a supplier-less match at `index`.
        // Example: full matches at rows 0 and 2 with index 2 give 2; with index 7 they give 0.
        const auto holds = [&](qsizetype i) {
            return lines[i].Fields().mid(0, fields) == wanted.mid(0, fields);
        };
        if (index >= 0 && index < lines.size() && holds(index))
            return index;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (holds(i))
                return i;
    }
    return -1;
}

bool MarkOrdered(QString& text, const JobProductLine& line, qsizetype index) {
    // ReadProducts and Read split the same text the same way, so the row FindProduct gives is the
    // same row of `lines` below.
    const qsizetype at = FindProduct(ReadProducts(text), line, index);
    if (at < 0)
        return false;
    // The other lines stay field for field as they are stored.
    QList<QStringList> lines = Read(text, kProductFields);
    lines[at][0].prepend(QLatin1Char('*'));
    // Write cleans each field and ends each line with CR LF, so the new text may differ from the
    // stored one in its line ends.
    text = Write(lines, kProductFields);
    return true;
}

} // namespace joblines

// Fields past the sixth are ignored and missing ones are empty. Only the price is read as a
// figure, and it is read as a signed amount.
JobItemLine JobItemLine::Of(const QStringList& fields) {
    return {joblines::ReadLineFigure(fields.value(0)),
            fields.value(1),
            fields.value(2),
            fields.value(3),
            fields.value(4),
            fields.value(5)};
}

QStringList JobItemLine::Fields() const {
    return {joblines::LineFigureText(price), description, information, wizardName, itemNo, estPageInfo};
}

// Only the price is checked here.
QString JobItemLine::Refusal() const {
    return price.Unread()
               ? FigureRefusal(QStringLiteral("Price"), price.UnreadText(), FigureKind::SignedAmount)
               : QString();
}

// The quantity is read as a quantity, to the places it is written with. The unit price and amount
// are read as signed amounts, so a discount line's negative amount still reads.
JobProductLine JobProductLine::Of(const QStringList& fields) {
    return {fields.value(0), joblines::ReadLineFigure(fields.value(1), FigureKind::Quantity),
            joblines::ReadLineFigure(fields.value(2)), joblines::ReadLineFigure(fields.value(3)),
            fields.value(4)};
}

QStringList JobProductLine::Fields() const {
    using joblines::LineFigureText;
    return {description, LineFigureText(quantity), LineFigureText(unitPrice), LineFigureText(amount),
            supplier};
}

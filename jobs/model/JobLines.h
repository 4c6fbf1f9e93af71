#pragma once

#include "core/model/HeldFigure.h"

#include <QList>
#include <QString>
#include <QStringList>

// The line texts a job keeps: item lines (Memo2, six fields) and product lines (Memo1,
// five fields). Each field is followed by "|" and each line ends with CR LF.
namespace joblines {

constexpr int kItemFields = 6;
constexpr int kProductFields = 5;
// The item line's field (0-based) that holds the wizard's "~" record.
constexpr int kItemRecordField = 2;

// A value as it may stand in a field of a line text or a wizard's "~" record: "|" becomes
// "/", "~" a "-", and CR, LF and TAB blanks, so that every line reads back field for field.
QString CleanField(QString field);

// The lines of a text, each as exactly `fields` fields (missing ones empty, more than
// that ignored). A line ends at a line feed; only a CR right before it is dropped, and a
// last line without CR LF is read too. Text after a line's last "|" is not a field.
QList<QStringList> Read(const QString& text, int fields);

// The text of the lines: each field followed by "|", each line by CR LF. Every field is
// cleaned (CleanField) as it is written, so the text always reads back as written; the
// field `recordField` holds a "~" record, whose values are cleaned and whose "~" stay.
QString Write(const QList<QStringList>& lines, int fields, int recordField = -1);

// Item texts of earlier releases had five fields: such lines (exactly five bars) get an
// empty sixth field; other lines stay as they are. False when nothing needed it.
bool UpgradeOldItems(QString& text);

// A figure field of a line as it stands, read by the one reader as a signed amount (a discount
// line is below 0) or, for a quantity, as a quantity to the places it is written. It is written
// back as it was written, a blank one as empty; a field that is no figure ("abc", "1e400") is
// held as its text and written back unchanged.
HeldFigure ReadLineFigure(const QString& field, FigureKind kind = FigureKind::SignedAmount);
QString LineFigureText(const HeldFigure& figure);

} // namespace joblines

// A wizard item line: its price as a figure, the other fields as the wizard wrote them.
struct JobItemLine {
    HeldFigure price;
    QString description;
    QString information; // the wizard's "~" record
    QString wizardName;
    QString itemNo;
    QString estPageInfo;

    // From the six fields (missing ones empty, more ignored) and back.
    static JobItemLine Of(const QStringList& fields);
    QStringList Fields() const;
    // The refusal of a figure of the line that is no figure, naming its field ("Price") and
    // quoting it (FigureRefusal); "" when the line's figures read.
    QString Refusal() const;
};

// A single product line: the quantity, unit price and amount as figures.
struct JobProductLine {
    QString description; // "*" first once passed to a purchase order
    HeldFigure quantity;
    HeldFigure unitPrice;
    HeldFigure amount;
    QString supplier;

    // From the five fields (missing ones empty, more ignored) and back.
    static JobProductLine Of(const QStringList& fields);
    QStringList Fields() const;
};

namespace joblines {

// The lines of an item or product text (Read) and the text of lines (Write), field for field.
QList<JobItemLine> ReadItems(const QString& text);
QString WriteItems(const QList<JobItemLine>& lines);
QList<JobProductLine> ReadProducts(const QString& text);
QString WriteProducts(const QList<JobProductLine>& lines);

// Where the product line `line` stands among `lines`, found by what it holds, not by its row: a
// line with each of its fields alike or, failing that, all but the supplier (a rename carried
// into the lines since); of several, the one at `index` (0-based) when it is one of them, else
// the first. With `marked`, only a line marked as ordered ("*" before the same description) is
// found, else only one not marked. -1 when there is none.
qsizetype FindProduct(const QList<JobProductLine>& lines, const JobProductLine& line, qsizetype index,
                      bool marked = false);
// Marks that line (FindProduct, not marked) of a product-line text as ordered. False, and the text
// unchanged, when there is none.
bool MarkOrdered(QString& text, const JobProductLine& line, qsizetype index);
// Each line's fields, as a grid shows them.
template <class Line> QList<QStringList> FieldsOf(const QList<Line>& lines) {
    QList<QStringList> out;
    for (const Line& line : lines)
        out.append(line.Fields());
    return out;
}

} // namespace joblines

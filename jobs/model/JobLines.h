#pragma once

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

// The sum of one field (0-based) of the lines, each read as a typed figure is (ReadFigure):
// a field that is no usable figure counts 0.
double Total(const QList<QStringList>& lines, int field);

// Marks the product line `description` of a product-line text as ordered ("*" before its
// description): the line at `index` (0-based) when it is that line, else the first line
// with that description not marked yet. False, and the text unchanged, when there is none.
bool MarkOrdered(QString& text, int index, const QString& description);

} // namespace joblines

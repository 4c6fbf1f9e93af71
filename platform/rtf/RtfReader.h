#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads RTF 1.x as word processors write it into a QTextDocument: fonts, sizes,
// bold/italic/underline/strike-out, colours, paragraph alignment, indents, spacing,
// tab stops, line and page breaks, tables and PNG/JPEG pictures. Reading never
// fails: words it does not know are skipped, the text is kept and the formatting it
// cannot express is dropped. Data that is not RTF at all is read as plain text.
//
// Units: RTF measures in twips; the document in pixels at 96 dpi (15 twips each).
// A page break (\page) becomes PageBreak_AlwaysBefore on the block after it.
namespace rtf {

// True when the data starts (after blanks) with "{\rtf".
bool IsRtf(const QByteArray& data);
bool IsRtf(const QString& source);

// Replaces the document's contents; its default font is kept. Bytes above 0x7F and
// \'hh escapes are Windows-1252.
void Read(const QByteArray& data, QTextDocument& doc);
// The same for RTF source held as text (a rich-text box's TextRTF): characters above
// 0x7F are taken as they are.
void Read(const QString& source, QTextDocument& doc);

} // namespace rtf

#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Writes a QTextDocument as RTF that the reader, and word processors, read back:
// font and colour tables, bold/italic/underline/strike-out, sizes, colours,
// alignment, indents, spacing, tab stops, line and page breaks, tables and
// pictures (as PNG). Characters outside ASCII are written as \'hh (Windows-1252)
// or \uN?. A run of text whose format does not change is written unbroken, so a
// placeholder such as "#FullAddress#" can be found in the RTF source.
namespace rtf {

QByteArray Write(const QTextDocument& doc);

// A value made safe to put into RTF source: "\", "{" and "}" escaped, characters
// outside ASCII encoded, tabs and line ends as \tab and \line.
QString rtfEscape(const QString& value);

} // namespace rtf

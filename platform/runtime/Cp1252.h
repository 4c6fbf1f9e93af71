#pragma once

#include <QByteArray>
#include <QString>

namespace rt {

// Windows-1252, the code page of the program's own text files. Bytes 0x80-0x9F
// that the code page leaves undefined map to the C1 control of the same number,
// as Windows does; characters the code page lacks are written as "?".
QString FromCp1252(const QByteArray& bytes);
QByteArray ToCp1252(const QString& text);

// The byte for one character, or -1 when the code page has none.
int Cp1252Byte(QChar c);

} // namespace rt

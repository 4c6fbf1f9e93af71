#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <functional>

#include <QString>
#include <QStringList>

namespace rt {

// The program's own text files: Windows-1252, lines ended by CR LF. A text the code page
// cannot hold whole (a "Ł", a Cyrillic letter) is written as UTF-8 behind a byte-order
// mark instead of losing letters, and read back so.

// The bytes of a file holding `text`: Windows-1252 when the code page holds every
// character, so such files stay as they always were; otherwise the UTF-8 byte-order mark
// and the text in UTF-8. A Windows-1252 text that would begin with the mark's own bytes
// ("ï»¿") is written as UTF-8 too, so that it reads back as written.
QByteArray EncodeTextFile(const QString& text);
// The text of a file's bytes: UTF-8 after a leading UTF-8 byte-order mark (the mark
// dropped), otherwise Windows-1252.
QString DecodeTextFile(const QByteArray& bytes);

// Splits text into lines: CR LF, a lone LF or a lone CR ends a line; a last line
// without an end counts; an empty text has no lines.
QStringList SplitLines(const QString& text);

// The text with each CR and LF replaced by a blank, so that it stays one line of a file.
QString OneLine(const QString& text);

// Reads a whole file as lines. Returns false (and sets `error`) when it cannot be read.
bool ReadTextLines(const QString& path, QStringList& lines, ErrorInfo* error = nullptr);
bool ReadTextFile(const QString& path, QString& text, ErrorInfo* error = nullptr);

// Every file written here is readable and writable by its owner alone (OwnerOnly.h), and
// so is each folder made for it.

// Writes the lines, each ended by CR LF, replacing the file whole. Every step of the write
// is checked (a full disk may only show when the last bytes are flushed); a failed write
// returns false, sets `error` and leaves the old file as it was.
bool WriteTextLines(const QString& path, const QStringList& lines, ErrorInfo* error = nullptr);
bool WriteTextFile(const QString& path, const QString& text, ErrorInfo* error = nullptr);
// The same for files read by other programs: UTF-8, or the bytes as given.
// `beforeReplace`, when given, runs once the new text is written in full and before it
// replaces the old file: when it throws, the old file stays and the exception passes on.
bool WriteUtf8Lines(const QString& path, const QStringList& lines, ErrorInfo* error = nullptr,
                    const std::function<void()>& beforeReplace = {});
bool WriteFileBytes(const QString& path, const QByteArray& bytes, ErrorInfo* error = nullptr,
                    const std::function<void()>& beforeReplace = {});

// The same as WriteFileBytes, by the name its callers know it: files that hold customers'
// details.
bool WriteOwnerOnlyFile(const QString& path, const QByteArray& bytes, ErrorInfo* error = nullptr);

// Appends one line ended by CR LF, creating the file when needed; the file is kept
// readable and writable by its owner alone, as a log may hold what was being worked on.
bool AppendTextLine(const QString& path, const QString& line, ErrorInfo* error = nullptr);

} // namespace rt

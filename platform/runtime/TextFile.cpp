#include "platform/runtime/TextFile.h"

#include "platform/runtime/Cp1252.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/runtime/WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace rt {

namespace {
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
} // namespace

QByteArray EncodeTextFile(const QString& text) {
    bool fits = true;
    for (const QChar c : text)
        if (Cp1252Byte(c) < 0) {
            fits = false;
            break;
        }
    if (fits) {
        QByteArray bytes = ToCp1252(text);
        if (!bytes.startsWith(kUtf8Mark))
            return bytes;
    }
    return kUtf8Mark + text.toUtf8();
}

QString DecodeTextFile(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Mark)) {
        // Only the file's own mark is dropped: a text that starts with U+FEFF keeps it.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return utf8(bytes.mid(kUtf8Mark.size()));
    }
    return FromCp1252(bytes);
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    QString current;
    bool open = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lines.append(current);
            current.clear();
            open = false;
        } else {
            current.append(c);
            open = true;
        }
    }
    if (open)
        lines.append(current);
    return lines;
}

QString OneLine(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

bool ReadTextFile(const QString& path, QString& text, ErrorInfo* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Fail(error, f.errorString());
    text = DecodeTextFile(f.readAll());
    return true;
}

bool ReadTextLines(const QString& path, QStringList& lines, ErrorInfo* error) {
    QString text;
    if (!ReadTextFile(path, text, error))
        return false;
    lines = SplitLines(text);
    return true;
}

bool WriteTextFile(const QString& path, const QString& text, ErrorInfo* error) {
    return WriteFileBytes(path, EncodeTextFile(text), error);
}

namespace {
bool writeBytes(const QString& path, const QByteArray& bytes, ErrorInfo* error,
                const std::function<void()>& beforeReplace) {
    MakeOwnerOnlyPath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    // commit() does not notice a buffered write that fails when it is flushed (a full
    // disk), and would put the short file in place of the old one: so each step is
    // checked and the first failure cancels the save. The temporary file is made
    // owner-only before it holds anything, and keeps that when it replaces the old one.
    if (f.open(QIODevice::WriteOnly) && f.setPermissions(kOwnerOnlyFile) && f.write(bytes) == bytes.size() &&
        f.flush()) {
        if (beforeReplace)
            beforeReplace(); // a throw leaves f uncommitted, so its temporary file is removed
        if (f.commit())
            return true;
    }
    const QString why = WriteFailure(f);
    f.cancelWriting();
    return Fail(error, why);
}
} // namespace

bool WriteFileBytes(const QString& path, const QByteArray& bytes, ErrorInfo* error,
                    const std::function<void()>& beforeReplace) {
    return writeBytes(path, bytes, error, beforeReplace);
}

bool WriteOwnerOnlyFile(const QString& path, const QByteArray& bytes, ErrorInfo* error) {
    return writeBytes(path, bytes, error, {});
}

namespace {
QString endedLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
} // namespace

bool WriteTextLines(const QString& path, const QStringList& lines, ErrorInfo* error) {
    return WriteTextFile(path, endedLines(lines), error);
}

bool WriteUtf8Lines(const QString& path, const QStringList& lines, ErrorInfo* error,
                    const std::function<void()>& beforeReplace) {
    return WriteFileBytes(path, endedLines(lines).toUtf8(), error, beforeReplace);
}

bool AppendTextLine(const QString& path, const QString& line, ErrorInfo* error) {
    QFile f(path);
    MakeOwnerOnlyPath(QFileInfo(path).absolutePath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append, kOwnerOnlyFile) ||
        !f.setPermissions(kOwnerOnlyFile))
        return Fail(error, f.errorString());
    const QByteArray bytes = ToCp1252(line + QStringLiteral("\r\n"));
    if (f.write(bytes) != bytes.size())
        return Fail(error, f.errorString());
    if (!f.flush())
        return Fail(error, f.errorString());
    return true;
}

} // namespace rt

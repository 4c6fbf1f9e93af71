// The tolerant line reader and the line helpers on any text: lines hold no line end,
// and lines written with CR LF read back as the same lines.

#include "fuzz/FuzzSupport.h"
#include "platform/files/GetLine.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/TextFile.h"

#include <QStringList>

namespace {

bool holdsLineEnd(const QString& s) {
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = rt::FromCp1252(fuzz::Bytes(data, size));
    fuzz::Check(rt::ToCp1252(text) == fuzz::Bytes(data, size), "Windows-1252 text keeps its bytes");

    // A file's text reads back as written, and Windows-1252 text keeps its bytes unless
    // they would read as the UTF-8 mark.
    const QByteArray bytes = fuzz::Bytes(data, size);
    const QString fileText = rt::DecodeTextFile(bytes);
    fuzz::Check(rt::DecodeTextFile(rt::EncodeTextFile(fileText)) == fileText,
                "a file's text reads back as written", fileText);
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        fuzz::Check(rt::EncodeTextFile(fileText) == bytes, "Windows-1252 file text keeps its bytes");
    const QString utf8 = QString::fromUtf8(bytes);
    fuzz::Check(rt::DecodeTextFile(rt::EncodeTextFile(utf8)) == utf8, "any text reads back as written", utf8);

    const QStringList lines = rt::SplitLines(text);
    for (const QString& line : lines)
        fuzz::Check(!holdsLineEnd(line), "a line holds no line end", line);
    fuzz::Check(lines.isEmpty() == text.isEmpty(), "only an empty text has no lines");
    QString written;
    for (const QString& line : lines)
        written += line + QStringLiteral("\r\n");
    fuzz::Check(rt::SplitLines(written) == lines, "lines written with CR LF read back the same");

    const QString one = rt::OneLine(text);
    fuzz::Check(!holdsLineEnd(one) && one.size() == text.size(), "OneLine keeps one line of the same length");

    const int parts = int(QString(text).replace(QLatin1String("\r\n"), QLatin1String("/")).count(u'/')) + 1;
    for (int n = 0; n <= parts + 1; ++n) {
        const QString line = GetLine(text, n);
        fuzz::Check(!line.contains(QLatin1Char('/')) && !line.contains(QLatin1String("\r\n")),
                    "GetLine gives one part", line);
        if (n < 1 || n > parts)
            fuzz::Check(line.isEmpty(), "GetLine past the last part is empty", line);
    }
    return 0;
}

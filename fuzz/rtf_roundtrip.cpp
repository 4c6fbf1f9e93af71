// The RTF writer and reader agree: what was read, written and read again is the same
// document, and writing that again gives the same bytes.

#include "fuzz/FuzzSupport.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "tests/platform/rtf/RtfTestSupport.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTextDocument first;
    rtf::Read(fuzz::Bytes(data, size), first);
    const QByteArray written = rtf::Write(first);
    QTextDocument second;
    rtf::Read(written, second);
    const QStringList before = rtftest::Describe(first);
    const QStringList after = rtftest::Describe(second);
    fuzz::Check(before == after, "read(write(read(x))) == read(x)",
                QStringLiteral("first read:\n%1\nread back:\n%2").arg(before.join(u'\n'), after.join(u'\n')));
    const QByteArray again = rtf::Write(second);
    fuzz::Check(again == written, "write(read(write(read(x)))) == write(read(x))",
                QStringLiteral("first write:\n%1\nsecond write:\n%2")
                    .arg(QString::fromLatin1(written), QString::fromLatin1(again)));
    return 0;
}

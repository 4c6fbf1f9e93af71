// The RTF reader on any bytes: it must never crash, hang or allocate without bound.

#include "fuzz/FuzzSupport.h"
#include "platform/rtf/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt<QGuiApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    QTextDocument doc;
    rtf::Read(bytes, doc);
    // A rich-text box hands its source over as text.
    QTextDocument fromText;
    rtf::Read(QString::fromLatin1(bytes), fromText);
    return 0;
}

// The pick-list reader on any file: every file loads, and a saved list loads back as
// the same entries and saves again as the same bytes.

#include "platform/files/ListFile.h"
#include "fuzz/FuzzSupport.h"
#include "platform/runtime/AppPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kFile = QStringLiteral("Dat\\fuzz.txt");

QByteArray fileBytes() {
    QFile file(rt::ResolvePath(kFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The static folder lives for the whole process, so the app path set here stays valid for every
// input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    static QTemporaryDir folder;
    rt::SetAppPath(folder.path());
    // The Dat folder is made once here, so the writes in each input have a folder to land in.
    QDir(folder.path()).mkpath(QStringLiteral("Dat"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        QFile file(rt::ResolvePath(kFile));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::Fail("cannot write the input file", file.fileName());
        file.write(fuzz::Bytes(data, size));
    }
    QStringList entries;
    rt::ErrorInfo error;
    // Any bytes at all must load; the save that follows writes the entries in the list's own form.
    fuzz::Check(LoadListFile(kFile, entries, &error), "LoadListFile reads any file", error.description);
    fuzz::Check(SaveListFile(kFile, entries, &error), "SaveListFile writes the entries", error.description);
    // The bytes of the first save are the reference for the second save.
    const QByteArray saved = fileBytes();
    QStringList back;
    fuzz::Check(LoadListFile(kFile, back, &error), "LoadListFile reads a saved list", error.description);
    fuzz::Check(back == entries, "a saved list loads back as the same entries",
                QStringLiteral("%1 entries, %2 read back").arg(entries.size()).arg(back.size()));
    // The second save must give byte for byte what the first one wrote.
    fuzz::Check(SaveListFile(kFile, back, &error) && fileBytes() == saved,
                "a list saves again as the same bytes");
    return 0;
}

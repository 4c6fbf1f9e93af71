// The pick-list reader on any file: every file loads, and a saved list loads back as
// the same entries and saves again as the same bytes.

#include "fuzz/FuzzSupport.h"
#include "platform/files/ListFile.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kFile = QStringLiteral("Dat\\fuzz.txt");

// Answers every prompt; an error message fails the run.
class QuietPrompts final : public ui::PromptBackend {
public:
    int msgBox(const QString& prompt, int, const QString&) override {
        fuzz::Check(!prompt.startsWith(QLatin1String("An error")), "no error is shown", prompt);
        return vb::vbOK;
    }
    bool inputBox(const QString&, const QString&, const QString&, QString&) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString folderName(const QString&, const QString&) override { return {}; }
};

QByteArray fileBytes() {
    QFile file(rt::ResolvePath(kFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    static QTemporaryDir folder;
    rt::SetAppPath(folder.path());
    QDir(folder.path()).mkpath(QStringLiteral("Dat"));
    ui::SetPromptBackend(std::make_unique<QuietPrompts>());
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
    fuzz::Check(LoadListFile(kFile, entries), "LoadListFile reads any file");
    fuzz::Check(SaveListFile(kFile, entries), "SaveListFile writes the entries");
    const QByteArray saved = fileBytes();
    QStringList back;
    fuzz::Check(LoadListFile(kFile, back), "LoadListFile reads a saved list");
    fuzz::Check(back == entries, "a saved list loads back as the same entries",
                QStringLiteral("%1 entries, %2 read back").arg(entries.size()).arg(back.size()));
    fuzz::Check(SaveListFile(kFile, back) && fileBytes() == saved, "a list saves again as the same bytes");
    return 0;
}

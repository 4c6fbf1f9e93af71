// The curtain-file reader on any file: it reads or refuses without crashing, a refusal
// names its reason, every figure it reads is a figure, and what it reads writes back and
// reads again as the same values.

#include "wizards/model/CurtainFile.h"
#include "core/model/Values.h"
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString g_file;
QString g_copy;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    static QTemporaryDir folder;
    g_file = QDir(folder.path()).filePath(QStringLiteral("input.vex"));
    g_copy = QDir(folder.path()).filePath(QStringLiteral("copy.vex"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        QFile file(g_file);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::Fail("cannot write the input file", file.fileName());
        file.write(fuzz::Bytes(data, size));
    }
    QStringList values;
    rt::ErrorInfo error;
    if (!curtainfile::Read(g_file, values, &error)) {
        fuzz::Check(values.isEmpty() && !error.description.isEmpty(),
                    "a refused file gives no values and a reason");
        return 0;
    }
    fuzz::Check(values.size() == curtainfile::kLines, "a read file gives 40 values");
    for (int line = 1; line <= curtainfile::kLines; ++line)
        if (curtainfile::KindOf(line) == curtainfile::LineKind::Figure)
            fuzz::Check(ReadFigure(values[line - 1]).usable(), "every figure line read is a figure",
                        values[line - 1]);
    fuzz::Check(curtainfile::Write(g_copy, values, &error), "read values write back", error.description);
    QStringList back;
    fuzz::Check(curtainfile::Read(g_copy, back, &error), "a written file reads back", error.description);
    fuzz::Check(back == values, "a written file reads back as the same values");
    return 0;
}

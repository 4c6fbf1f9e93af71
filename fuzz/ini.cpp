// The INI reader on any file, and a write into it: the written value reads back and
// every other line of the file is kept as it was.

#include "platform/files/Ini.h"
#include "fuzz/FuzzSupport.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kFile = QStringLiteral("fuzz.ini");

// A section or key the program could name: one line, not blank, and not read as
// something else ("[" starts a section, "=" ends a key, "]" ends a section name).
bool usableName(const QString& name, bool isKey) {
    const QString t = name.trimmed();
    if (t.isEmpty() || name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
        return false;
    return isKey ? !t.contains(QLatin1Char('=')) && !t.startsWith(QLatin1Char('['))
                 : !t.contains(QLatin1Char(']'));
}

// What ReadINI gives for a value written by WriteINI.
QString readBack(const QString& value) {
    QString v = rt::OneLine(value).trimmed();
    if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) ||
                          (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
        v = v.mid(1, v.size() - 2);
    return v.left(254);
}

// True when `after` is `before` with one line changed, one inserted, or two appended.
bool oneEntryChanged(const QStringList& before, const QStringList& after) {
    qsizetype i = 0;
    while (i < before.size() && i < after.size() && before[i] == after[i])
        ++i;
    if (after.size() == before.size())
        return i == before.size() || before.mid(i + 1) == after.mid(i + 1);
    if (after.size() == before.size() + 1)
        return before.mid(i) == after.mid(i + 1);
    return after.size() == before.size() + 2 && i == before.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    static QTemporaryDir folder;
    rt::SetAppPath(folder.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> f = fuzz::Fields(data, size, 4);
    const QString section = rt::FromCp1252(f[0]);
    const QString key = rt::FromCp1252(f[1]);
    const QString value = rt::FromCp1252(f[2]);
    const QString path = rt::ResolvePath(kFile);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::Fail("cannot write the input file", path);
        file.write(f[3]);
    }
    const QString found = ReadINI(section, key, kFile);
    fuzz::Check(found.size() <= 254, "ReadINI gives at most 254 characters", found);
    fuzz::Check(!found.contains(QLatin1Char('\r')) && !found.contains(QLatin1Char('\n')),
                "ReadINI gives one line", found);
    if (!usableName(section, false) || !usableName(key, true))
        return 0;

    QStringList before;
    rt::ReadTextLines(path, before);
    fuzz::Check(WriteINI(section, key, value, kFile), "WriteINI succeeds");
    const QString back = ReadINI(section, key, kFile);
    fuzz::Check(back == readBack(value), "the written value reads back",
                QStringLiteral("wrote [%1] %2=%3, read %4").arg(section, key, value, back));
    QStringList after;
    rt::ReadTextLines(path, after);
    fuzz::Check(oneEntryChanged(before, after), "WriteINI keeps the other lines",
                QStringLiteral("before:\n%1\nafter:\n%2").arg(before.join(u'\n'), after.join(u'\n')));
    return 0;
}

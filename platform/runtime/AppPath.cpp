/*
 * Finds and prepares the folder the program keeps its files in, and maps Windows-style names onto
 * it. ChooseProgramFolder picks the folder and SetAppPath stores it; AppPath and the one-argument
 * ResolvePath read that stored value, so it must be set before any name is resolved. ResolvePath
 * walks a name part by part, case-matching each existing entry through matchEntry, and
 * SeedProgramFolder, SamePath and SameFileName build on it. TempPath picks a temporary folder, and
 * PrivateTempPath keeps its own folder below it behind a mutex.
 */
#include "platform/runtime/AppPath.h"

#include "platform/runtime/FileCopy.h"
#include "platform/runtime/OwnerOnly.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace rt {

namespace {
// Empty until SetAppPath runs.
QString& appPathStore() {
    static QString path;
    return path;
}

// The entry of `dir` whose name equals `name` ignoring case; `name` when none does.
QString matchEntry(const QDir& dir, const QString& name) {
    // Names with no entry to match are returned as given; an exact hit is taken before the folder
    // is listed.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return name;
    if (QFileInfo::exists(dir.filePath(name)))
        return name;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // When several entries differ only in case, the first in entryList's default name order wins.
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}
} // namespace

QString AppPath() {
    return appPathStore();
}

void SetAppPath(const QString& folder) {
    appPathStore() = QDir::cleanPath(QDir(folder).absolutePath());
}

QString ChooseProgramFolder(const QStringList& arguments) {
    // Index 0, the program's own name, is skipped, and the first --home found wins over the
    // environment. "--home=" is 7 characters long, so mid(7) is the folder.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--home") && i + 1 < arguments.size())
            return QDir(arguments[i + 1]).absolutePath();
        if (a.startsWith(QLatin1String("--home=")))
            return QDir(a.mid(7)).absolutePath();
    }
    const QString env = qEnvironmentVariable("VELTORA_HOME");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG rules say a relative value is to be ignored.
    if (QDir::isRelativePath(xdg))
        xdg = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir(xdg).absoluteFilePath(QStringLiteral("veltora-orvil"));
}

QString FindResourcesDir(const QString& programDir, const QString& installedData, const QString& builtIn) {
    const QDir dir(programDir);
    for (const QString& candidate :
         {dir.filePath(QStringLiteral("resources")), dir.filePath(installedData), builtIn})
        if (!candidate.isEmpty() && QFileInfo(QDir::cleanPath(candidate)).isDir())
            return QDir::cleanPath(candidate);
    return QString();
}

namespace {

// Whether `file` is one of the earlier forms of the shipped file `shipped`.
bool earlierForm(const QString& file, const QString& shipped, const EarlierShipped& earlier) {
    // The name is checked before the file is read, so files with no earlier forms are never
    // hashed; an unreadable file counts as changed and is kept.
    if (!earlier.contains(shipped))
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return false;
    return earlier.contains(shipped, hash.result().toHex());
}

} // namespace

bool SeedProgramFolder(const QString& folder, const QString& resourcesDir, const EarlierShipped& earlier) {
    if (!MakeOwnerOnlyPath(folder))
        return false;
    // With no resources folder there is nothing to copy, which is not a failure.
    if (resourcesDir.isEmpty() || !QFileInfo(resourcesDir).isDir())
        return true;
    const QDir src(resourcesDir);
    QDirIterator it(resourcesDir, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = src.relativeFilePath(from);
        // Goes through ResolvePath, so an existing file spelt in another case counts as present
        // and no second copy is made beside it.
        const QString to = ResolvePath(folder, rel);
        if (QFileInfo::exists(to) && !earlierForm(to, rel, earlier))
            continue;
        // The shipped files become the company's own (its templates, its Options.dat): owner-only
        // like every file it keeps, whatever mode they were installed with.
        if (!MakeOwnerOnlyPath(QFileInfo(to).absolutePath()) || !CopyOwnerOnlyFile(from, to))
            ok = false;
    }
    return ok;
}

QString ResolvePath(const QString& windowsName) {
    return ResolvePath(AppPath(), windowsName);
}

QString ResolvePath(const QString& base, const QString& windowsName) {
    QString name = windowsName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString current;
    // A leading slash starts from the root; otherwise resolving starts from base, or from the
    // current folder when base is empty.
    if (name.startsWith(QLatin1Char('/'))) {
        current = QStringLiteral("/");
    } else {
        current = base.isEmpty() ? QDir::currentPath() : base;
    }
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QDir dir(current);
        // Once a part names no existing folder, the parts after it keep the spelling given, and
        // cleanPath folds "." and ".." at the end. For example "Dat\first.txt", with a folder
        // "dat" holding "First.TXT", becomes base/dat/First.TXT.
        current = dir.filePath(dir.exists() ? matchEntry(dir, part) : part);
    }
    return QDir::cleanPath(current);
}

bool SamePath(const QString& a, const QString& b) {
    const QFileInfo first(ResolvePath(a));
    const QFileInfo second(ResolvePath(b));
    // Canonical paths follow links but exist only for existing files; otherwise the absolute paths
    // must match exactly, letter case included.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

bool SameFileName(const QString& a, const QString& b) {
    return QFileInfo(ResolvePath(a))
               .fileName()
               .compare(QFileInfo(ResolvePath(b)).fileName(), Qt::CaseInsensitive) == 0;
}

QString TempPath() {
    for (const char* var : {"TMP", "TEMP"}) {
        const QString v = qEnvironmentVariable(var);
        if (!v.isEmpty())
            return QDir::cleanPath(v);
    }
    return QDir::cleanPath(QDir::tempPath());
}

QString PrivateTempPath() {
    static QMutex mutex;
    static std::unique_ptr<QTemporaryDir> folder;
    static QString madeIn;
    const QMutexLocker lock(&mutex);
    const QString parent = TempPath();
    // Replacing the QTemporaryDir removes the old folder, since QTemporaryDir deletes its folder
    // when destroyed by default. A folder that could not be made is reset, so the next call tries
    // again.
    if (!folder || madeIn != parent || !QFileInfo(folder->path()).isDir()) {
        // mkdtemp: a new folder, mode 0700, that no one else can have made beforehand.
        folder = std::make_unique<QTemporaryDir>(QDir(parent).filePath(QStringLiteral("veltora-XXXXXX")));
        madeIn = parent;
        if (!folder->isValid()) {
            folder.reset();
            return {};
        }
    }
    return folder->path();
}

} // namespace rt

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sys/stat.h>
#include <vector>

namespace test {

// A file's bytes and modification time (to the nanosecond), and the names in its
// folder: equal snapshots show that nothing wrote the file or left a file beside it.
struct FileSnapshot {
    QByteArray bytes;
    long long mtimeNs = -1;
    QStringList folder;
    bool operator==(const FileSnapshot&) const = default;

    static FileSnapshot Of(const QString& file) {
        FileSnapshot s;
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            s.bytes = f.readAll();
        struct stat st {};
        if (::stat(QFile::encodeName(file).constData(), &st) == 0)
            s.mtimeNs = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
        s.folder = QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        return s;
    }
};

// The files a database in WAL mode may be made of.
inline const char* const kDatabaseFileSuffixes[] = {"", "-wal", "-shm"};

// Snapshots of a database file, its WAL and its -shm.
inline std::vector<FileSnapshot> DatabaseSnapshot(const QString& file) {
    std::vector<FileSnapshot> out;
    for (const char* suffix : kDatabaseFileSuffixes)
        out.push_back(FileSnapshot::Of(file + QLatin1String(suffix)));
    return out;
}

} // namespace test

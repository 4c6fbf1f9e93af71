#pragma once

#include "core/model/modADO.h"
#include "tests/support/FileSizeLimit.h"

#include <QString>
#include <optional>

namespace test {

// While it lives, every write to `table` through CN finds no room, as SQLite reports a full
// disk ("database or disk is full"): the file may not grow, and each such write has to store a
// large row beside it. Only the test's own database is touched.
class FullDisk {
public:
    explicit FullDisk(const QString& table) {
        CN.Execute(QStringLiteral("CREATE TABLE DiskFiller (Bytes BLOB)"));
        for (const char* event : kEvents)
            CN.Execute(QStringLiteral("CREATE TRIGGER DiskFiller%1 AFTER %1 ON %2 BEGIN "
                                      "INSERT INTO DiskFiller VALUES (zeroblob(8000000)); END")
                           .arg(QLatin1String(event), table));
        // A limit below the file's size leaves it at that size.
        CN.Execute(QStringLiteral("PRAGMA max_page_count = 1"));
    }
    ~FullDisk() {
        CN.Execute(QStringLiteral("PRAGMA max_page_count = 2147483646"));
        for (const char* event : kEvents)
            CN.Execute(QStringLiteral("DROP TRIGGER DiskFiller%1").arg(QLatin1String(event)));
        CN.Execute(QStringLiteral("DROP TABLE DiskFiller"));
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static constexpr const char* kEvents[] = {"INSERT", "UPDATE", "DELETE"};
};

// While it lives, the disk is full as a write finds it when it commits: SQLite keeps the pages a
// write changes in memory until its commit appends them to the write-ahead log, and the log may
// not grow, so every statement goes through and the commit fails, leaving nothing written. The
// log is emptied first; the limit is this process's own (FileSizeLimit), so nothing else on the
// machine is touched.
class FullDiskAtCommit {
public:
    FullDiskAtCommit() {
        CN.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        m_limit.emplace(1);
    }
    bool active() const { return m_limit->active(); }

private:
    std::optional<FileSizeLimit> m_limit;
};

} // namespace test

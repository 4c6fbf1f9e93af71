#pragma once

// A database file as any SQLite tool sees it: a connection of SQLite's own, with nothing of
// the program's registered (no collation, no function).

#include <QFile>
#include <QString>
#include <QStringList>
#include <sqlite3.h>

namespace test {

class BareSqlite {
public:
    explicit BareSqlite(const QString& file) {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~BareSqlite() { sqlite3_close(m_db); }
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    // Runs `sql` (one statement or several) as sqlite3_exec does: every row read, its cells
    // joined by "|" (Null as ""); on a failure, "error: " and SQLite's message as the last line.
    QStringList Run(const QString& sql) {
        QStringList rows;
        char* message = nullptr;
        const auto row = [](void* out, int count, char** cells, char**) {
            QStringList joined;
            for (int i = 0; i < count; ++i)
                joined << QString::fromUtf8(cells[i] ? cells[i] : "");
            static_cast<QStringList*>(out)->append(joined.join(QLatin1Char('|')));
            return 0;
        };
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), row, &rows, &message) != SQLITE_OK)
            rows << QStringLiteral("error: ") + QString::fromUtf8(message ? message : sqlite3_errmsg(m_db));
        sqlite3_free(message);
        return rows;
    }

    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

} // namespace test

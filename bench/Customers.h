#pragma once

// Main databases of 10,000 to 1,000,000 customers, shared by the benchmarks. Each is made
// once (one transaction, one prepared insert) and kept beside the benchmark programs, in
// a file named after its size and the schema it was made with, so later runs and every
// repetition reuse it.
#include "core/model/DatabaseFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace bench {

constexpr int kCustomers = 100000;

namespace detail {

inline void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "Cannot make the customer table: %s\n", db ? sqlite3_errmsg(db) : "");
        std::abort();
    }
}

inline void bindText(sqlite3_stmt* st, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(st, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Changes whenever the main schema does, so a kept file never outlives it.
inline QString schemaKey() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const db::TableDef& t : MainDatabaseSchema().tables)
        hash.addData(db::CreateTableSql(t).toUtf8());
    for (const db::SchemaStep& step : MainDatabaseSchema().steps)
        hash.addData(step.statements.join(QLatin1Char(';')).toUtf8());
    return QString::fromLatin1(hash.result().toHex().left(12));
}

} // namespace detail

// Fills a new main database at `file` with `count` customers, in name order unlike key
// order (names are a permutation of the keys).
inline void CreateCustomers(const QString& file, int count) {
    if (!db::CreateDatabase(file, MainDatabaseSchema()))
        std::abort();
    sqlite3* db = nullptr;
    detail::check(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    // Nothing to recover if the fill fails, so no journal, no syncing, and room for the
    // indexes being built.
    detail::check(sqlite3_exec(db,
                               "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; "
                               "PRAGMA cache_size=-262144",
                               nullptr, nullptr, nullptr),
                  db);
    detail::check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* st = nullptr;
    detail::check(
        sqlite3_prepare_v2(db,
                           "INSERT INTO tbl_AR_Customer (PK, CustomerID, Title, Name, Address1, Address2, "
                           "PostCode, ContactNo, Email, Status, Balance, TotalDebt, PrevPaid, Discount, "
                           "DateAdded, AddedByFK) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                           -1, &st, nullptr),
        db);
    for (int pk = 1; pk <= count; ++pk) {
        sqlite3_bind_int(st, 1, pk);
        detail::bindText(st, 2, QStringLiteral("C%1").arg(pk, 5, 10, QLatin1Char('0')));
        detail::bindText(st, 3, QStringLiteral("Mrs"));
        detail::bindText(st, 4, QStringLiteral("Customer %1").arg(static_cast<long long>(pk) * 7919 % count));
        detail::bindText(st, 5, QStringLiteral("%1 High Street").arg(pk));
        detail::bindText(st, 6, QStringLiteral("Northtown"));
        detail::bindText(st, 7, QStringLiteral("NT%1 4AB").arg(pk % 90));
        detail::bindText(st, 8, QStringLiteral("01234 567890"));
        detail::bindText(st, 9, QStringLiteral("c%1@example.com").arg(pk));
        detail::bindText(st, 10, QStringLiteral("New"));
        sqlite3_bind_double(st, 11, pk % 500 * 1.25);
        sqlite3_bind_double(st, 12, 100.0);
        sqlite3_bind_double(st, 13, 0.0);
        sqlite3_bind_double(st, 14, 2.5);
        detail::bindText(st, 15, QStringLiteral("2009-03-01 10:30:00"));
        sqlite3_bind_int(st, 16, 1);
        detail::check(sqlite3_step(st), db);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    detail::check(sqlite3_exec(db, "COMMIT; PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    // The program keys the codes of rows it did not write as it opens the file.
    db::Connection keyed;
    if (!db::OpenDatabase(keyed, file, MainDatabaseSchema()))
        std::abort();
}

// The kept database of `count` customers, made first if it is not there yet. It is made
// under another name and renamed when complete, so a run stopped halfway leaves no
// half-filled file to be taken for a whole one.
inline QString CachedCustomers(int count) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/fixtures");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/customers-%1-%2.mdb").arg(count).arg(detail::schemaKey());
    if (QFile::exists(file))
        return file;
    const QString part = file + QStringLiteral(".part");
    QFile::remove(part);
    std::fprintf(stderr, "Making %d customers in %s\n", count, qPrintable(file));
    CreateCustomers(part, count);
    if (!QFile::rename(part, file))
        std::abort();
    return file;
}

} // namespace bench

// The delete of a customer through the one delete path, which looks for the jobs, payments and
// sales documents that use it, and a write of a customer's code through the one write path, on a
// main database of 1,000,000 jobs and 1,000,000 payments, beside the bare look-up of one
// customer's jobs by the index. They should stay of one order: a check that read the tables would
// take tenths of a second a relation.
#include "bench/MedianReporter.h"
#include "core/model/DatabaseFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace {

constexpr int kJobs = 1000000;
constexpr int kCustomers = 10000;
constexpr int kRepetitions = 5;
// The customer each repetition adds and deletes: one no job or payment uses.
constexpr int kUnusedPK = kCustomers + 1;

QString& databaseFile() {
    static QString file;
    return file;
}

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "Cannot make the database: %s\n", db ? sqlite3_errmsg(db) : "");
        std::abort();
    }
}

// A main database of `kCustomers` customers, `kJobs` jobs spread over them and one payment a
// job, made in one transaction with the relation indexes already in place.
void createDatabase(const QString& file) {
    if (!db::CreateDatabase(file, MainDatabaseSchema()))
        std::abort();
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
    check(sqlite3_exec(db,
                       "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-262144; BEGIN;"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                       "INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) "
                       "SELECT i, printf('C%05d', i), printf('Customer %05d', i) FROM n;"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
                       "INSERT INTO tbl_AR_Curtains (PK, OrderID, CusID) "
                       "SELECT i, printf('OR-%05d', i), printf('C%05d', 1 + i % 10000) FROM n;"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
                       "INSERT INTO tbl_AR_PaymentAccounts (PK, TransactionNo, OrderID, CustomersID) "
                       "SELECT i, printf('TRA-%d', i), printf('OR-%05d', i), printf('C%05d', 1 + i % 10000) "
                       "FROM n;"
                       "COMMIT; PRAGMA journal_mode=WAL;",
                       nullptr, nullptr, nullptr),
          db);
    sqlite3_close(db);
    // The program keys the codes of rows it did not write as it opens the file.
    db::Connection keyed;
    if (!db::OpenDatabase(keyed, file, MainDatabaseSchema()))
        std::abort();
}

// Connection::Delete of a customer nothing uses: the three relation checks, then the delete.
void CustomerDelete(benchmark::State& state) {
    db::Connection conn;
    conn.Open(databaseFile());
    conn.SetSchema(MainDatabaseSchema());
    for (auto _ : state) {
        state.PauseTiming();
        conn.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (?, 'C99999', 'Z')"),
            {kUnusedPK});
        state.ResumeTiming();
        if (conn.Delete(QStringLiteral("tbl_AR_Customer"), QStringLiteral("WHERE PK = ?"), {kUnusedPK}) != 1)
            state.SkipWithError("the customer was not deleted");
    }
}

// Connection::Update of a customer nothing uses, its code written in the other letter case each
// time: the write path's checks, the key written with the code (the file's trigger clears it, as
// the key does not change, and the write gives it again), and the rename carried to no job.
void CustomerCodeWrite(benchmark::State& state) {
    db::Connection conn;
    conn.Open(databaseFile());
    conn.SetSchema(MainDatabaseSchema());
    conn.Execute(
        QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name) VALUES (?, 'C99999', 'Z')"),
        {kUnusedPK});
    bool lower = false;
    for (auto _ : state) {
        lower = !lower;
        conn.Update(
            QStringLiteral("tbl_AR_Customer"),
            {{QStringLiteral("CustomerID"), lower ? QStringLiteral("c99999") : QStringLiteral("C99999")}},
            QStringLiteral("WHERE PK = ?"), {kUnusedPK});
    }
    conn.Delete(QStringLiteral("tbl_AR_Customer"), QStringLiteral("WHERE PK = ?"), {kUnusedPK});
}

// The jobs of one customer counted by the index on the key of their customer code, through SQLite
// alone.
void IndexedLookup(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(databaseFile().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM tbl_AR_Curtains WHERE CusIDKey = 'c99999'", -1, &st,
                       nullptr);
    for (auto _ : state) {
        sqlite3_step(st);
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

BENCHMARK(CustomerDelete)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(CustomerCodeWrite)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);
BENCHMARK(IndexedLookup)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    databaseFile() = folder.filePath(QStringLiteral("Db.mdb"));
    createDatabase(databaseFile());
    bench::MedianReporter reporter;
    bench::RunBenchmarks(argc, argv, reporter);
    const double remove = reporter.median("CustomerDelete");
    const double write = reporter.median("CustomerCodeWrite");
    const double lookup = reporter.median("IndexedLookup");
    if (remove > 0 && write > 0 && lookup > 0)
        std::printf("At %d jobs and payments: customer delete %.1f us, customer code write %.1f us, indexed "
                    "look-up %.1f us (medians)\n",
                    kJobs, remove, write, lookup);
    return 0;
}

// Opening a 100,000-row customer table as a static recordset and moving through it,
// beside the same query through the sqlite3 C API alone. The ratio is what matters:
// what keeping every row (and reading one field of each) costs over stepping the statement.
#include "bench/Customers.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>

namespace {

const char* const kQuery = "SELECT * FROM tbl_AR_Customer ORDER BY Name ASC";

QString& databaseFile() {
    static QString file;
    return file;
}

void RecordsetOpenAndMove(benchmark::State& state) {
    db::Connection conn;
    conn.Open(databaseFile());
    long long rows = 0;
    for (auto _ : state) {
        db::Recordset rs;
        rs.Open(QString::fromLatin1(kQuery), conn);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            benchmark::DoNotOptimize(rs.Fields(QStringLiteral("Name")).Value());
            ++rows;
        }
    }
    state.counters["rows_per_second"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
}

void SqliteStepOnly(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(databaseFile().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    long long rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, kQuery, -1, &st, nullptr);
        const int columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Touch every column as the recordset does, so both read the same data.
            for (int i = 0; i < columns; ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
            ++rows;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    state.counters["rows_per_second"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
}

BENCHMARK(RecordsetOpenAndMove)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteStepOnly)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the ratio of the two rates.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto it = run.counters.find("rows_per_second");
            if (it != run.counters.end())
                rates[run.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    databaseFile() = bench::CachedCustomers(bench::kCustomers);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double recordset = reporter.rates["RecordsetOpenAndMove"];
    const double raw = reporter.rates["SqliteStepOnly"];
    if (recordset > 0 && raw > 0)
        std::printf(
            "Static recordset: %.0f rows/s; sqlite3 C API: %.0f rows/s; ratio %.2f (C API / recordset)\n",
            recordset, raw, raw / recordset);
    return 0;
}

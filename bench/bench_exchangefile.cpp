// Reading a job exchange file (.vel) of 20,000 item lines, as the job editor's import
// does: the file read once and every row looked up in it.
#include "jobs/model/JobExchangeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kRows = 20000;

// Set by main before any benchmark runs and read by ReadExchangeFile, so the path is shared
// without a global.
QString& exchangeFile() {
    static QString file;
    return file;
}

void ReadExchangeFile(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state) {
        const JobExchangeRows read = jobexchange::Read(exchangeFile());
        // Rows add up over every iteration; kIsRate divides the total by the run's time, so two
        // reads of 20,000 rows each in one second give 40,000 rows per second.
        rows += read.rows.size();
        benchmark::DoNotOptimize(read.rows);
    }
    state.counters["rows_per_second"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(ReadExchangeFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The folder and the file in it last until main returns, after every benchmark has read it.
    QTemporaryDir dir;
    exchangeFile() = QDir(dir.path()).filePath(QStringLiteral("long.vel"));
    JobExchange job;
    job.orderID = QStringLiteral("OR-00001");
    // Each %1 takes the line number, so i = 3 gives "3.00|Lined curtains, item
    // 3|info|Curtain|3||".
    for (int i = 1; i <= kRows; ++i)
        job.rows << QStringLiteral("%1.00|Lined curtains, item %1|info|Curtain|%1||").arg(i);
    rt::ErrorInfo error;
    if (!jobexchange::Write(exchangeFile(), job, &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(exchangeFile()),
                     qPrintable(error.description));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

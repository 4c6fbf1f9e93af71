// The list window over 100,000 customers: opening it on its first page, going to the
// last page, and a search, each beside the bare SQLite query for the same rows (stepped
// through the sqlite3 C API, every column read). The ratios are printed at the end; the
// first page must stay under three times the bare query.
#include "bench/Customers.h"
#include "core/data/ListWindow.h"
#include "core/data/SearchDialog.h"
#include "core/data/modADO.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace {

const QString kFields = QStringLiteral(
    "CustomerID, Title, Name, HouseNo, Address1, PostCode, ContactNo, ContactPerson, Email, PK");
const QString kSearch = SearchCondition(QStringLiteral("Name"), kOpContains, QStringLiteral("Customer 4242"),
                                        QString(), QString());

QString& databaseFile() {
    static QString file;
    return file;
}

// The customer list as its window shows it: nine columns, 75 a page, by name.
class CustomerList : public ListWindow {
public:
    CustomerList() : ListWindow(config()) { Form_Load(); }
    static ListConfig config() {
        ListConfig s;
        s.name = QStringLiteral("frmCustomer");
        s.fields = kFields;
        s.tables = QStringLiteral("tbl_AR_Customer");
        s.sortOrder = QStringLiteral("Name ASC");
        for (const char* c : {"Customer ID", "Title", "Name", "House No", "Address", "Post Code",
                              "Contact No", "Contact Person", "Email"})
            s.columns.append({QString::fromLatin1(c), 1440});
        s.table = QStringLiteral("tbl_AR_Customer");
        return s;
    }
};

QString statement(const QString& where) {
    return QStringLiteral("SELECT ") + kFields + QStringLiteral(" FROM tbl_AR_Customer") +
           (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) +
           QStringLiteral(" ORDER BY Name ASC");
}

void bareQuery(benchmark::State& state, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(databaseFile().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray text = sql.toUtf8();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr);
        const int columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < columns; ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

void BareQuery(benchmark::State& state) {
    bareQuery(state, statement(QString()));
}

void BareSearch(benchmark::State& state) {
    bareQuery(state, statement(kSearch));
}

void ListFirstPage(benchmark::State& state) {
    for (auto _ : state) {
        auto list = std::make_unique<CustomerList>();
        benchmark::DoNotOptimize(list->lvList);
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}

void ListLastPage(benchmark::State& state) {
    CustomerList list;
    for (auto _ : state)
        list.btnLast_Click(), state.PauseTiming(), list.btnFirst_Click(), state.ResumeTiming();
}

void ListSearch(benchmark::State& state) {
    CustomerList list;
    for (auto _ : state)
        list.FilterRecord(kSearch);
}

BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(ListFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(ListLastPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(ListSearch)->Unit(benchmark::kMillisecond);

// Prints the usual table and keeps each benchmark's time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    databaseFile() = dir.filePath(QStringLiteral("Db.mdb"));
    bench::CreateCustomers(databaseFile());
    CN.Open(databaseFile());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto ratio = [&](const char* list, const char* bare) {
        const double l = reporter.times[list];
        const double b = reporter.times[bare];
        if (l > 0 && b > 0)
            std::printf("%s: %.3f times the bare query (%s)\n", list, l / b, bare);
    };
    ratio("ListFirstPage", "BareQuery");
    ratio("ListLastPage", "BareQuery");
    ratio("ListSearch", "BareSearch");
    CN.Close();
    return 0;
}

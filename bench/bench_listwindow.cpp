// The customer list window over 10,000, 100,000 and 1,000,000 customers: opening it on
// its first page, going to the last page, and a search, each beside the bare SQLite
// statements for the same page (stepped through the sqlite3 C API, every column read,
// SQLite's own LIKE): the row count the paging bar shows and the page's rows. The window
// shows a first page before it counts, so it is timed until the page is shown, and the
// search once more until its count is shown too. Each is repeated and the medians are
// compared at the end, where the page alone (without its count) is shown too. Then the
// memory opening each list takes: it must not grow with the table.
#include "bench/Customers.h"
#include "bench/MedianReporter.h"
#include "core/data/ListWindow.h"
#include "core/data/SearchDialog.h"
#include "core/model/modADO.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {10000, 100000, 1000000};
constexpr int kPageSize = 75;
constexpr int kRepetitions = 5;

const QString kFields = QStringLiteral(
    "CustomerID, Title, Name, HouseNo, Address1, PostCode, ContactNo, ContactPerson, Email, PK");
const QString kSearch = SearchCondition(QStringLiteral("Name"), kOpContains, QStringLiteral("Customer 4242"),
                                        QString(), QString());

std::map<int, QString>& databaseFiles() {
    static std::map<int, QString> files;
    return files;
}

// Points the program's connection at the database of `rows` customers.
void useDatabase(int rows) {
    static int current = 0;
    if (current == rows)
        return;
    CN.Close();
    CN.Open(databaseFiles()[rows]);
    current = rows;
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
        s.pageSize = kPageSize;
        for (const char* c : {"Customer ID", "Title", "Name", "House No", "Address", "Post Code",
                              "Contact No", "Contact Person", "Email"})
            s.columns.append({QString::fromLatin1(c), 1440});
        s.table = QStringLiteral("tbl_AR_Customer");
        return s;
    }
};

QString whereClause(const QString& where) {
    return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
}

QString countStatement(const QString& where) {
    return QStringLiteral("SELECT COUNT(*) FROM tbl_AR_Customer") + whereClause(where);
}

QString pageStatement(const QString& where, long long offset) {
    return QStringLiteral("SELECT ") + kFields + QStringLiteral(" FROM tbl_AR_Customer") +
           whereClause(where) +
           QStringLiteral(" ORDER BY Name ASC LIMIT %1 OFFSET %2").arg(kPageSize).arg(offset);
}

long long lastPageOffset(int rows) {
    return (rows - 1) / kPageSize * kPageSize;
}

// Steps each statement to its end, reading every column of every row.
void bareStatements(benchmark::State& state, int rows, const QStringList& statements) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(databaseFiles()[rows].toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<QByteArray> texts;
    for (const QString& sql : statements)
        texts.push_back(sql.toUtf8());
    for (auto _ : state) {
        for (const QByteArray& text : texts) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr);
            const int columns = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int i = 0; i < columns; ++i)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, i));
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
}

void listFirstPage(benchmark::State& state, int rows) {
    useDatabase(rows);
    for (auto _ : state) {
        auto list = std::make_unique<CustomerList>();
        benchmark::DoNotOptimize(list->lvList);
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}

void listLastPage(benchmark::State& state, int rows) {
    useDatabase(rows);
    CustomerList list;
    for (auto _ : state)
        list.btnLast_Click(), state.PauseTiming(), list.btnFirst_Click(), state.ResumeTiming();
}

// Until the page is shown, or (counted) until the count is shown too.
void listSearch(benchmark::State& state, int rows, bool counted) {
    useDatabase(rows);
    CustomerList list;
    for (auto _ : state) {
        list.FilterRecord(kSearch);
        if (counted)
            list.CountRows();
    }
}

std::string nameOf(const char* what, int rows) {
    return std::string(what) + "/" + std::to_string(rows);
}

void registerBenchmarks() {
    for (int rows : kSizes) {
        const auto add = [rows](const char* what, auto fn) {
            benchmark::RegisterBenchmark(nameOf(what, rows).c_str(), fn)
                ->Repetitions(kRepetitions)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMillisecond);
        };
        // The bare first page and search are the row count and the page, as a window that
        // counts before it shows would run them; the page alone is beside them.
        add("BarePageOnly", [rows](benchmark::State& s) { bareStatements(s, rows, {pageStatement({}, 0)}); });
        add("BareFirstPage", [rows](benchmark::State& s) {
            bareStatements(s, rows, {countStatement({}), pageStatement({}, 0)});
        });
        add("ListFirstPage", [rows](benchmark::State& s) { listFirstPage(s, rows); });
        // A move to another page reads that page alone: the count stays.
        add("BareLastPage", [rows](benchmark::State& s) {
            bareStatements(s, rows, {pageStatement({}, lastPageOffset(rows))});
        });
        add("ListLastPage", [rows](benchmark::State& s) { listLastPage(s, rows); });
        add("BareSearchPageOnly",
            [rows](benchmark::State& s) { bareStatements(s, rows, {pageStatement(kSearch, 0)}); });
        add("BareSearch", [rows](benchmark::State& s) {
            bareStatements(s, rows, {countStatement(kSearch), pageStatement(kSearch, 0)});
        });
        add("ListSearch", [rows](benchmark::State& s) { listSearch(s, rows, false); });
        add("ListSearchCounted", [rows](benchmark::State& s) { listSearch(s, rows, true); });
    }
}

// The process's peak resident memory in KiB, and setting it back to the memory resident
// now; -1 where the system does not tell.
long long peakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

bool resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// What opening the list, going to its last page and searching it adds to the peak
// resident memory (after one list was opened, so that what the first window of a program
// sets up is not counted).
void printMemory() {
    useDatabase(kSizes[0]);
    delete new CustomerList;
    for (int rows : kSizes) {
        useDatabase(rows);
        const bool reset = resetPeak();
        const long long before = peakKiB();
        {
            CustomerList list;
            list.btnLast_Click();
            list.FilterRecord(kSearch);
        }
        const long long after = peakKiB();
        if (reset && before >= 0 && after >= 0)
            std::printf("Peak memory growth opening the list of %7d rows: %.1f MiB\n", rows,
                        double(after - before) / 1024);
        else
            std::printf("Peak memory growth opening the list of %7d rows: not measured here\n", rows);
    }
}

void printRatios(const bench::MedianReporter& reporter) {
    const auto median = [&](const std::string& what, int rows) {
        return reporter.median(nameOf(what.c_str(), rows));
    };
    std::printf("\nMedians of %d repetitions. The bare statements are the row count and the page, but\n"
                "the page alone for the last page (a move between pages does not count again). The\n"
                "list is timed until its page is shown, and for \"search, counted\" until its count is\n"
                "shown too.\n",
                kRepetitions);
    std::printf("%9s  %-16s %9s %9s %7s %15s\n", "rows", "page", "list ms", "bare ms", "ratio",
                "page alone ms");
    for (int rows : kSizes) {
        const struct {
            const char* label;
            const char* list;
            const char* bare;
            const char* alone;
        } pages[] = {{"first", "ListFirstPage", "BareFirstPage", "BarePageOnly"},
                     {"last", "ListLastPage", "BareLastPage", ""},
                     {"search", "ListSearch", "BareSearch", "BareSearchPageOnly"},
                     {"search, counted", "ListSearchCounted", "BareSearch", ""}};
        for (const auto& p : pages) {
            const double list = median(p.list, rows);
            const double bare = median(p.bare, rows);
            if (list <= 0 || bare <= 0)
                continue;
            std::printf("%9d  %-16s %9.3f %9.3f %7.2f", rows, p.label, list, bare, list / bare);
            if (*p.alone)
                std::printf(" %15.3f", median(p.alone, rows));
            std::printf("\n");
        }
    }
    const double small = median("ListFirstPage", 10000);
    const double large = median("ListFirstPage", 1000000);
    if (small > 0 && large > 0)
        std::printf("First page of the 1,000,000-row list: %.2f times that of the 10,000-row list "
                    "(target: within 1.5)\n",
                    large / small);
    const double search = median("ListSearch", 1000000);
    const double bare = median("BareSearch", 1000000);
    if (search > 0 && bare > 0)
        std::printf("Search of the 1,000,000-row list: %.2f times the bare search (target: within 1.2)\n",
                    search / bare);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int rows : kSizes)
        databaseFiles()[rows] = bench::CachedCustomers(rows);
    printMemory();
    registerBenchmarks();
    bench::MedianReporter reporter;
    bench::RunBenchmarks(argc, argv, reporter);
    printRatios(reporter);
    CN.Close();
    return 0;
}

// A 100-page report written to PDF through the report engine, beside a bare QPdfWriter
// drawing the same text at the same places (taken from the report's own pages, so it
// measures nothing). The ratio is what the engine adds: measuring, wrapping, paging.
#include "bench/MedianReporter.h"
#include "platform/print/Fonts.h"
#include "platform/print/PageSink.h"
#include "platform/print/Printer.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportHosts.h"
#include "reports/clsMultiPgPreview.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Page count at which drawStatement stops. The loop breaks only after a footer, when GetPage()
// equals this, so every run draws exactly this many pages.
constexpr int kPages = 100;
// Repetitions of ReportToPdf and BarePdfWriter; the printed ratio quotes it as the number of runs
// each median is taken over.
constexpr int kRepetitions = 5;

// A function-local static so main can set the path once and both the prompt backend and
// BarePdfWriter read the same file. It is empty until main assigns it.
QString& pdfFile() {
    static QString file;
    return file;
}

// Answers the PDF stand-in's file question with the benchmark's file.
class PdfFileAnswer final : public ui::PromptBackend {
public:
    // Message boxes return 1 without showing anything, so no benchmark run waits for a user.
    int msgBox(const QString&, int, const QString&) override { return 1; }
    bool inputBox(const QString&, const QString&, const QString&, QString&) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    // Only save-file questions get a path: the benchmark's temporary PDF, which every run
    // overwrites.
    QString saveFileName(const QString&, const QString&, const QString&) override { return pdfFile(); }
    QString folderName(const QString&, const QString&) override { return {}; }
};

const QString kNote = QStringLiteral(
    "Payment is due within thirty days of the invoice date. Goods remain the property of the workroom "
    "until paid in full; please quote the customer reference with every payment.");

// A customer statement of kPages pages: a title block, rows of name, address and amount,
// a wrapped note every tenth row, and a footer on every page.
void drawStatement(clsMultiPgPreview& rp) {
    rp.pStartDoc();
    const double width = rp.GetPaperWidth();
    rp.pHeader(QStringLiteral("Customer Statement"), QStringLiteral("All customers with a balance"));
    // The loop has no end test of its own; it stops only when a page fills and the page count has
    // reached kPages.
    for (int row = 1;; ++row) {
        // Customer codes are zero-padded to five digits: row 7 gives "C00007".
        rp.pPrint(QStringLiteral("C%1").arg(row, 5, 10, QLatin1Char('0')), 0.5, true);
        // Multiplying by 7919 and taking the remainder varies the names: row 3 gives "Customer
        // 23757 Smith-Jones".
        rp.pPrint(QStringLiteral("Customer %1 Smith-Jones").arg(row * 7919 % 100000), 1.3, true);
        rp.pPrint(QStringLiteral("%1 High Street, Northtown").arg(row), 3.5, true);
        // Amounts go right-justified half a unit inside the paper width. Row 100 gives 1275
        // formatted as "1,275.00".
        rp.pRightJust(rt::Format(row * 12.75, QStringLiteral("#,##0.00")), width - 0.5, false);
        if (row % 10 == 0)
            rp.pMultiline(kNote, 1.3, width - 0.5, QStringLiteral("  "), false, true);
        // The footer is drawn before the page-count check so the last page has one too, and the
        // break comes before pNewPage so no empty page follows.
        if (rp.pEndOfPage(0, true)) {
            rp.pFooter(QStringLiteral("Statement"));
            if (rp.GetPage() == kPages)
                break;
            rp.pNewPage();
            // Pages after the first get pHeader with an empty title rather than the statement's
            // title and subtitle.
            rp.pHeader(QString());
        }
    }
    rp.pEndDoc(1);
}

void ReportToPdf(benchmark::State& state) {
    for (auto _ : state) {
        clsMultiPgPreview rp;
        drawStatement(rp);
    }
}

// The engine alone, its pages kept in memory: what measuring, wrapping and paging cost.
void EngineOnly(benchmark::State& state) {
    // Pages are kept in memory through the shared RecordedDoc. They are cleared each iteration so
    // each run holds only its own pages and memory does not grow.
    auto recorded = std::make_shared<print::RecordedDoc>();
    reports::SetPageSinkFactory(
        [recorded](bool, const QString&) { return std::make_unique<print::RecordingSink>(recorded); });
    for (auto _ : state) {
        recorded->pages.clear();
        clsMultiPgPreview rp;
        drawStatement(rp);
    }
    // The factory is cleared so later benchmarks are not left recording in memory.
    reports::SetPageSinkFactory(nullptr);
}
BENCHMARK(EngineOnly)->Unit(benchmark::kMillisecond);

// The pages of one run of the report, as the engine drew them.
const print::RecordedDoc& recordedStatement() {
    // The static is built on the first call; main makes that call before any benchmark runs, so
    // the recording run is never timed inside BarePdfWriter.
    static const std::shared_ptr<print::RecordedDoc> doc = [] {
        auto recorded = std::make_shared<print::RecordedDoc>();
        // The recording sink is also given the engine's default sink for the same request, so the
        // recorded run takes the same output path as ReportToPdf.
        reports::SetPageSinkFactory([recorded](bool toPrinter, const QString& name) {
            return std::make_unique<print::RecordingSink>(recorded,
                                                          reports::DefaultPageSink(toPrinter, name));
        });
        clsMultiPgPreview rp;
        drawStatement(rp);
        reports::SetPageSinkFactory(nullptr);
        return recorded;
    }();
    return *doc;
}

// The same text and rules straight onto a QPdfWriter, each font made once.
void BarePdfWriter(benchmark::State& state) {
    // Pages are read once outside the timed loop, so only the drawing is measured.
    const print::RecordedDoc& doc = recordedStatement();
    for (auto _ : state) {
        QPdfWriter writer(pdfFile());
        // The resolution matches the engine's measuring DPI, so recorded inch positions times dpi
        // land on the same device points.
        writer.setResolution(int(print::kMeasureDpi));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
        QPainter painter(&writer);
        // A linear cache keyed by FontSpec, holding each font with its ascent, so each distinct
        // font is built and measured once per iteration.
        std::vector<std::pair<print::FontSpec, std::pair<QFont, double>>> fonts;
        const auto fontOf = [&](const print::FontSpec& spec) -> const std::pair<QFont, double>& {
            for (const auto& [known, font] : fonts)
                if (known == spec)
                    return font;
            QFont font = print::ToQFont(spec);
            fonts.push_back({spec, {font, QFontMetricsF(font, &writer).ascent()}});
            return fonts.back().second;
        };
        const double dpi = print::kMeasureDpi;
        for (size_t i = 0; i < doc.pages.size(); ++i) {
            if (i > 0)
                writer.newPage();
            for (const print::Op& op : doc.pages[i].ops) {
                if (const auto* text = std::get_if<print::TextOp>(&op)) {
                    const auto& [font, ascent] = fontOf(text->font);
                    painter.setFont(font);
                    painter.setPen(text->fg);
                    // Recorded text has its top at yTop, but drawText places text by its baseline,
                    // so the font's ascent is added: yTop 1.0 becomes dpi plus the ascent.
                    painter.drawText(QPointF(text->x * dpi, text->yTop * dpi + ascent), text->text);
                } else if (const auto* line = std::get_if<print::LineOp>(&op)) {
                    painter.setPen(QPen(line->colour, line->pen * dpi / 600));
                    painter.drawLine(QPointF(line->x1 * dpi, line->y1 * dpi),
                                     QPointF(line->x2 * dpi, line->y2 * dpi));
                }
            }
        }
    }
}

// Repetitions with aggregates only, so the reporter gets the median that main reads by name.
BENCHMARK(ReportToPdf)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BarePdfWriter)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // Offscreen is set only when no platform is chosen already, so a caller's setting wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    pdfFile() = dir.filePath(QStringLiteral("statement.pdf"));
    // The prompt backend is installed before the first recording run, so its save question gets
    // the temporary PDF path.
    ui::SetPromptBackend(std::make_unique<PdfFileAnswer>());
    print::InstallFontSubstitutions();
    // An empty printer list, with the current printer reset around the runs, so no installed
    // printer takes part.
    print::SetInstalledPrintersSource([] { return QStringList(); });
    print::ResetCurrentPrinter();
    const print::RecordedDoc& doc = recordedStatement();
    bench::MedianReporter reporter;
    bench::RunBenchmarks(argc, argv, reporter);
    const double report = reporter.median("ReportToPdf");
    const double bare = reporter.median("BarePdfWriter");
    // The ratio is printed only when both medians are above zero; 130 ms for the report over 100
    // ms bare prints 1.30.
    if (report > 0 && bare > 0)
        std::printf("A %zu-page report to PDF: %.2f times a bare QPdfWriter drawing the same text "
                    "(medians of %d; target: within 1.3)\n",
                    doc.pages.size(), report / bare, kRepetitions);
    // The printer and prompt backend are reset before the application object goes away.
    print::ResetCurrentPrinter();
    ui::SetPromptBackend(nullptr);
    return 0;
}

// Rich text of many table rows read, laid out in pages as the preview lays it out, and
// written again, as a letter or a summary is previewed and saved: rows of one width
// padded by short ones, and rows alternating in width (2 cells and 1, 1 cell and 63).
// Each shape at 100 KB to 800 KB: the time per kilobyte should stay the same as the
// document grows.
#include "platform/print/RichTextPages.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

QByteArray cells(int count, int step) {
    QByteArray row = "\\trowd";
    for (int c = 1; c <= count; ++c)
        row += "\\cellx" + QByteArray::number(c * step);
    row += "\\intbl " + QByteArray("x\\cell ").repeated(count) + "\\row\r\n";
    return row;
}

enum Shape { Padded, TwoAndOne, OneAndSixtyThree };

// The rows that repeat, for each shape.
QByteArray unit(Shape shape) {
    switch (shape) {
    case Padded:
        return cells(1, 1000).repeated(12) + cells(63, 100);
    case TwoAndOne:
        return cells(2, 1000) + cells(1, 2000);
    case OneAndSixtyThree:
        return cells(1, 1000) + cells(63, 100);
    }
    return {};
}

QByteArray document(Shape shape, qsizetype bytes) {
    const QByteArray rows = unit(shape);
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}" + rows.repeated(bytes / rows.size() + 1) + "}";
}

void ReadAndLayOut(benchmark::State& state, Shape shape) {
    const QByteArray rtf = document(shape, state.range(0) * 1024);
    for (auto _ : state) {
        QTextDocument doc;
        rtf::Read(rtf, doc);
        // Pages of A4 less 1-inch margins, as the preview lays them out, and the last drawn.
        const print::RichTextPages pages(doc, QRect(0, 0, 9026, 13958));
        QImage page(400, 600, QImage::Format_RGB32);
        QPainter painter(&page);
        pages.DrawPage(painter, pages.PageCount() - 1, 40, 40);
        // Saved again, as a rich-text box hands its text back.
        benchmark::DoNotOptimize(rtf::Write(doc));
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

void PaddedRows(benchmark::State& state) {
    ReadAndLayOut(state, Padded);
}
void AlternatingTwoAndOneCells(benchmark::State& state) {
    ReadAndLayOut(state, TwoAndOne);
}
void AlternatingOneAnd63Cells(benchmark::State& state) {
    ReadAndLayOut(state, OneAndSixtyThree);
}

// Kilobytes of RTF.
void Sizes(benchmark::internal::Benchmark* b) {
    for (const int kb : {100, 200, 400, 800})
        b->Arg(kb);
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(PaddedRows)->Apply(Sizes);
BENCHMARK(AlternatingTwoAndOneCells)->Apply(Sizes);
BENCHMARK(AlternatingOneAnd63Cells)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

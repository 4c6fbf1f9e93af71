#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

class clsMultiPgPreview;

// Lines of texts in columns that never print over each other: a text that would reach
// the next column is cut before it, measured in the engine's current font.
namespace reports {

// Blank space kept between a cut text and the text that follows it on its line.
constexpr double kColumnGap = 0.1;

// The longest start of `text` that, written at x in the current font, ends kColumnGap
// before `limit`: fixed character counts overprint the next column with wide letters.
QString FittedText(const clsMultiPgPreview& rp, const QString& text, double x, double limit);

// The longest start of `text` that `fits` takes and that ends a word: before a blank, after a
// hyphen inside a word, or at the text's end, and never on a label without its figure: a cut
// that would end inside "Track Width = 210Cms" ends before "Track". When not even the first
// word fits, the longest start that fits, cut inside that word (none when the word starts a
// label). `fits` must hold for every start of one it holds for.
QString WholeWordsThatFit(const QString& text, const std::function<bool(const QString&)>& fits);

// A line of `left` at 0.5, cut at a whole word (WholeWordsThatFit) to end before the first
// of `columns`, so that no figure is printed in part, and the columns, each right-aligned at
// its stop; the last ends the line.
using Column = std::pair<QString, double>;
void LineOfColumns(clsMultiPgPreview& rp, const QString& left, std::initializer_list<Column> columns);
// The same with `left` at most `maxLength` characters long, also cut at a whole word.
void LineOfWords(clsMultiPgPreview& rp, const QString& left, qsizetype maxLength,
                 std::initializer_list<Column> columns);

// A row of texts, each at its stop (in inches) and wrapped inside its column as pMultiline
// wraps it: up to kColumnGap before the next stop, the last up to `right`. The row is as
// high as its longest text, so the row below never writes over it.
struct WrappedRow {
    QList<double> stops;
    QList<QStringList> lines; // of each column, at least one
    int height() const;
};
WrappedRow WrapRow(const clsMultiPgPreview& rp, const QList<Column>& cells, double right);
// Blocks side by side, as an address beside another: each block's texts one under the
// other at its stop, each wrapped inside the block's column as WrapRow wraps a cell, so
// every word is printed and none runs under the next block.
using Block = std::pair<QStringList, double>;
WrappedRow WrapBlocks(const clsMultiPgPreview& rp, const QList<Block>& blocks, double right);
// Prints the row from the current line down; when the page is full before all its lines
// are printed, `newPage` starts the next page and the rest follows there.
void PrintRow(clsMultiPgPreview& rp, const WrappedRow& row, const std::function<void()>& newPage);

} // namespace reports

#include "reports/PrintColumns.h"

#include "reports/clsMultiPgPreview.h"

#include <algorithm>

namespace reports {

QString FittedText(const clsMultiPgPreview& rp, const QString& text, double x, double limit) {
    const double room = limit - kColumnGap - x;
    if (rp.GetTextWidth(text) <= room)
        return text;
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype mid = (fits + tooLong) / 2;
        (rp.GetTextWidth(text.left(mid)) <= room ? fits : tooLong) = mid;
    }
    return text.left(fits);
}

namespace {

// A word of a label: one that starts with a capital and holds no digit ("Track", "X").
bool labelWord(QStringView word) {
    return !word.isEmpty() && word.front().isUpper() &&
           std::none_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

// Each "label = figure" of `text`, from the label's first character to the end of its figure.
// The label is the word before "=" and the capitalised words before it, back to the figure
// before ("Living room bay Track Width = 210Cms": "Track Width"); the figure is the word after.
QList<std::pair<qsizetype, qsizetype>> labelledFigures(const QString& text) {
    QList<std::pair<qsizetype, qsizetype>> spans;
    qsizetype lastFigureEnd = 0;
    const auto wordStart = [&text](qsizetype end) {
        while (end > 0 && !text.at(end - 1).isSpace())
            --end;
        return end;
    };
    const auto blanksBefore = [&text](qsizetype at) {
        while (at > 0 && text.at(at - 1).isSpace())
            --at;
        return at;
    };
    for (qsizetype e = text.indexOf(QLatin1Char('=')); e >= 0; e = text.indexOf(QLatin1Char('='), e + 1)) {
        qsizetype start = wordStart(blanksBefore(e));
        for (qsizetype end = blanksBefore(start); end > lastFigureEnd;) {
            const qsizetype word = wordStart(end);
            if (word < lastFigureEnd || !labelWord(QStringView(text).sliced(word, end - word)))
                break;
            start = word;
            end = blanksBefore(word);
        }
        qsizetype figureEnd = e + 1;
        while (figureEnd < text.size() && text.at(figureEnd).isSpace())
            ++figureEnd;
        while (figureEnd < text.size() && !text.at(figureEnd).isSpace())
            ++figureEnd;
        spans.append({start, figureEnd});
        lastFigureEnd = figureEnd;
        e = std::max(e, figureEnd - 1);
    }
    return spans;
}

} // namespace

QString WholeWordsThatFit(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text))
        return text;
    const QList<std::pair<qsizetype, qsizetype>> labelled = labelledFigures(text);
    // Where a word ends: before the blanks after it, or after a hyphen between two letters' worth
    // of word (a hyphen that starts a word, as in "-5", is no place to cut); never between a
    // label and its figure.
    QList<qsizetype> ends;
    for (qsizetype p = 1; p < text.size(); ++p) {
        const bool beforeBlank = text.at(p).isSpace() && !text.at(p - 1).isSpace();
        const bool afterHyphen = text.at(p - 1) == QLatin1Char('-') && p >= 2 && !text.at(p - 2).isSpace() &&
                                 !text.at(p).isSpace();
        const bool inLabelled = std::any_of(labelled.begin(), labelled.end(), [p](const auto& span) {
            return span.first < p && p < span.second;
        });
        if ((beforeBlank || afterHyphen) && !inLabelled)
            ends << p;
    }
    // The starts that fit come first in `ends`, so the last of them is found by halving.
    qsizetype low = 0;
    qsizetype high = ends.size(); // ends[low..high) not yet known; ends[< low] fit
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        if (fits(text.left(ends[mid])))
            low = mid + 1;
        else
            high = mid;
    }
    if (low > 0)
        return text.left(ends[low - 1]);
    // A label starts the text and its figure does not fit: none of it is printed.
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    if (!labelled.isEmpty() && labelled.front().first <= first)
        return QString();
    // One word alone is wider than its room: it is cut where it must be.
    qsizetype fitting = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fitting > 1) {
        const qsizetype mid = (fitting + tooLong) / 2;
        (fits(text.left(mid)) ? fitting : tooLong) = mid;
    }
    return text.left(fitting);
}

namespace {

// The line of LineOfColumns, its left text as `cut` gives it to end before `limit`.
void lineOf(clsMultiPgPreview& rp, std::initializer_list<Column> columns,
            const std::function<QString(double x, double limit)>& cut) {
    constexpr double x = 0.5;
    double start = std::data(columns)[columns.size() - 1].second;
    for (const auto& [text, stop] : columns)
        if (!text.isEmpty())
            start = std::min(start, stop - rp.GetTextWidth(text));
    rp.pPrint(cut(x, start), x, true);
    for (const Column& c : columns)
        rp.pRightJust(c.first, c.second, &c != std::data(columns) + columns.size() - 1);
}

} // namespace

void LineOfColumns(clsMultiPgPreview& rp, const QString& left, std::initializer_list<Column> columns) {
    LineOfWords(rp, left, left.size(), columns);
}

void LineOfWords(clsMultiPgPreview& rp, const QString& left, qsizetype maxLength,
                 std::initializer_list<Column> columns) {
    lineOf(rp, columns, [&](double x, double limit) {
        const double room = limit - kColumnGap - x;
        return WholeWordsThatFit(left, [&](const QString& start) {
            return start.size() <= maxLength && rp.GetTextWidth(start) <= room;
        });
    });
}

int WrappedRow::height() const {
    qsizetype most = 1;
    for (const QStringList& l : lines)
        most = std::max(most, l.size());
    return int(most);
}

WrappedRow WrapRow(const clsMultiPgPreview& rp, const QList<Column>& cells, double right) {
    WrappedRow row;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const auto& [text, stop] = cells[i];
        const double limit = i + 1 < cells.size() ? cells[i + 1].second - kColumnGap : right;
        row.stops << stop;
        row.lines << rp.WrapLines(text, stop, limit);
    }
    return row;
}

WrappedRow WrapBlocks(const clsMultiPgPreview& rp, const QList<Block>& blocks, double right) {
    WrappedRow row;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const auto& [texts, stop] = blocks[i];
        const double limit = i + 1 < blocks.size() ? blocks[i + 1].second - kColumnGap : right;
        QStringList lines;
        // A line cut after a blank keeps it: it is dropped, so the line ends where its ink does.
        for (const QString& text : texts)
            for (QString line : rp.WrapLines(text, stop, limit)) {
                while (!line.isEmpty() && line.back().isSpace())
                    line.chop(1);
                lines << line;
            }
        if (lines.isEmpty())
            lines << QString();
        row.stops << stop;
        row.lines << lines;
    }
    return row;
}

void PrintRow(clsMultiPgPreview& rp, const WrappedRow& row, const std::function<void()>& newPage) {
    const int height = row.height();
    for (int k = 0; k < height; ++k) {
        if (k > 0 && rp.pEndOfPage(0, true))
            newPage();
        for (qsizetype c = 0; c < row.stops.size(); ++c)
            if (k < row.lines[c].size() && !row.lines[c][k].isEmpty())
                rp.pPrint(row.lines[c][k], row.stops[c], true);
        rp.pPrint(QString(), 0, false);
    }
}

} // namespace reports

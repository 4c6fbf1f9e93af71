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

void LineOfColumns(clsMultiPgPreview& rp, const QString& left, std::initializer_list<Column> columns) {
    constexpr double x = 0.5;
    double start = std::data(columns)[columns.size() - 1].second;
    for (const auto& [text, stop] : columns)
        if (!text.isEmpty())
            start = std::min(start, stop - rp.GetTextWidth(text));
    rp.pPrint(FittedText(rp, left, x, start), x, true);
    for (const Column& c : columns)
        rp.pRightJust(c.first, c.second, &c != std::data(columns) + columns.size() - 1);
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

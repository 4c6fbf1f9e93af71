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

} // namespace reports

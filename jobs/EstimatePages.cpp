/*
 * Converts the stored line text of an estimate to grid lines and back, formats typed cells, and
 * recalculates the worked figures and the four sums. Read and Write leave the field splitting and
 * cleaning to joblines and add only the height field. Calculate and FillFromProduct change lines
 * in place. The font-command helpers are shared with the printout.
 */
#include "jobs/EstimatePages.h"

#include "core/data/modFunction.h"
#include "core/model/Vat.h"
#include "jobs/model/JobLines.h"
#include "platform/runtime/VbFormat.h"

#include <cmath>

namespace estimate {

namespace {

// This equals kColumns because column 0 is not stored: fields 0 to 17 hold cells 1 to 18, and
// field 18 holds the height.
constexpr int kStoredFields = kColumns; // cells 1..18 and the height
constexpr int kMaxHeight = 100000;      // twips; a larger stored height is no height
constexpr double kPercent = 100;

// "#,##0.00" for a text that is a figure (thousands separators allowed); other text stays.
QString formatted(const QString& text) {
    // The blank test keeps an empty cell empty instead of taking whatever ReadFigure makes of no
    // text.
    const Figure figure = ReadFigure(text, FigureKind::SignedAmount);
    return figure.usable() && !text.trimmed().isEmpty() ? FormatMoney(figure.value) : text;
}

const QString kZero = QStringLiteral("0.00");

void fillZeros(Line& line) {
    // Columns 5 to 16, that is waste through mark-up and the three after it; page, font,
    // description and quantity are left as they are.
    for (int c = kWaste; c <= 16; ++c)
        line.cell[c] = kZero;
}

} // namespace

std::optional<FigureKind> TypedFigure(int col) {
    switch (col) {
    case kRequiredQty:
        return FigureKind::Quantity;
    case kWaste:
        return FigureKind::Rate;
    case kUnitPrice:
    case kMarkUp:
        return FigureKind::Amount;
    default:
        return std::nullopt;
    }
}

QString TypedCell(int col, const QString& text) {
    const std::optional<FigureKind> kind = TypedFigure(col);
    // A blank typed cell stays blank rather than becoming 0.00, and a text or worked column comes
    // back unchanged.
    if (!kind || text.trimmed().isEmpty())
        return text;
    const Figure figure = ReadFigure(text, *kind);
    return figure.usable() ? FormatMoney(figure.value) : text;
}

QList<UnreadFigure> UnreadCells(const QList<Line>& lines, const QStringList& headings) {
    QList<UnreadFigure> unread;
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (int c = kRequiredQty; c <= kTotalPrice; ++c) {
            // Read as the sums read it (MoneyVal): what they would count as 0 though it is not blank.
            const QString& text = lines[i].cell[c];
            if (!text.trimmed().isEmpty() && !ReadFigure(text, FigureKind::SignedAmount).usable())
                unread.append({headings.value(c), QStringLiteral("line %1").arg(i + 1), text});
        }
    return unread;
}

QString Sanitize(QString cell) {
    return joblines::CleanField(std::move(cell));
}

QList<Line> Read(const QString& text) {
    QList<Line> lines;
    for (const QStringList& fields : joblines::Read(text, kStoredFields)) {
        Line line;
        // fields.value gives an empty string for any field a short line lacks.
        for (int c = kPageCmd; c < kColumns; ++c)
            line.cell[c] = fields.value(c - 1);
        bool ok = false;
        const double height = fields.value(kStoredFields - 1).trimmed().toDouble(&ok);
        // For example, 300.6 becomes 301, while a blank, -5 or 200000 leaves the line with no
        // height.
        if (ok && height >= 0 && height <= kMaxHeight)
            line.height = int(std::lround(height));
        lines.append(line);
    }
    return lines;
}

QString Write(const QList<Line>& lines) {
    QList<QStringList> rows;
    for (const Line& line : lines) {
        QStringList fields;
        for (int c = kPageCmd; c < kColumns; ++c)
            fields << line.cell[c];
        // A height of 0 is stored as "0"; only a line with no height writes an empty field.
        fields << (line.height ? QString::number(*line.height) : QString());
        rows << fields;
    }
    return joblines::Write(rows, kStoredFields);
}

Line StarterLine() {
    Line line;
    line.cell[kFontCmd] = QStringLiteral("1");
    line.cell[kDescription] = QStringLiteral("Start Your Estimate");
    return line;
}

int CountPages(const QList<Line>& lines) {
    // Counting starts at the second line, so a mark on the first line adds no page: marks on the
    // first and fourth of five lines give 2.
    int pages = 1;
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i].cell[kPageCmd] == kNewPage)
            ++pages;
    return pages;
}

std::optional<FontStyle> StyleFor(const QString& fontCmd) {
    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    const QColor blue(0, 0, 255);
    // Commands "1" to "7" in order: bold, underline, colour.
    const FontStyle styles[] = {{true, true, red},   {false, false, black}, {true, false, black},
                                {true, true, black}, {false, false, blue},  {true, false, blue},
                                {true, true, blue}};
    static const QStringList codes = {"1", "2", "3", "4", "5", "6", "7"};
    // Only an exact match counts, so " 1" or "01" gives no style.
    const qsizetype index = codes.indexOf(fontCmd);
    if (index < 0)
        return std::nullopt;
    return styles[index];
}

QString StepFontCmd(const QString& fontCmd, int step) {
    bool ok = false;
    const int code = fontCmd.trimmed().toInt(&ok);
    if (!ok)
        return QString::number(step < 0 ? 1 : 7);
    // For example, "3" with step 1 gives "4", "7" with step 1 stays "7", and "9" with step -1
    // gives "7".
    return QString::number(std::clamp(code + step, 1, 7));
}

std::optional<int> HeightForLength(qsizetype length) {
    if (length > 400)
        return 5000;
    if (length > 220)
        return 3500;
    if (length > 120)
        return 2500;
    if (length > 40)
        return 1500;
    return std::nullopt;
}

std::array<QString, 4> SplitAddress(const QString& address) {
    const QStringList parts = (address + QLatin1Char(',')).split(QLatin1Char(','));
    // Parts are not trimmed: "1 High St, Town" gives "1 High St", " Town" and two empty lines.
    // Parts past the fourth are dropped.
    return {parts.value(0), parts.value(1), parts.value(2), parts.value(3)};
}

Totals Calculate(QList<Line>& lines, int current, const QString& vatRate, const QString& defaultMarkUp) {
    // The current line gets its defaults only when it has a quantity; an empty waste cell marks it
    // as a new line.
    if (current >= 0 && current < lines.size() && !lines[current].cell[kRequiredQty].isEmpty()) {
        Line& line = lines[current];
        if (line.cell[kWaste].isEmpty()) {
            fillZeros(line);
            // This is set after fillZeros, which would otherwise leave the mark-up at 0.00.
            line.cell[kMarkUp] = defaultMarkUp;
        }
        for (int c = kRequiredQty; c <= 16; ++c)
            line.cell[c] = formatted(line.cell[c]);
    }
    const double rate = vat::Rate(vatRate);
    for (Line& line : lines) {
        const QString& qtyText = line.cell[kRequiredQty];
        // The quantity is not trimmed, so only a truly empty quantity skips the line, and that
        // line keeps its stored worked cells.
        if (qtyText.isEmpty())
            continue;
        if (const Figure required = ReadFigure(qtyText, FigureKind::SignedAmount); required.usable()) {
            const double qty = required.value;
            // For example, quantity 10 with waste 5 gives a total quantity of 10.5, which becomes
            // 10.50 once formatted below.
            line.cell[kTotalQty] =
                QString::number(qty + qty * MoneyVal(line.cell[kWaste]) / kPercent, 'g', 15);
        }
        const double net = MoneyVal(line.cell[kTotalQty]) * MoneyVal(line.cell[kUnitPrice]);
        line.cell[kNetAmount] = QString::number(net, 'g', 15);
        line.cell[kVat] = FormatMoney(vat::On(net, rate));
        // The total adds the VAT cell as formatted, not the unrounded figure.
        const double total = net + MoneyVal(line.cell[kVat]);
        line.cell[kTotalPrice] = QString::number(total, 'g', 15);
        // Profit is a percentage of the total including VAT: a total of 120 at mark-up 25 gives
        // 30.
        line.cell[kProfit] = QString::number(total * MoneyVal(line.cell[kMarkUp]) / kPercent, 'g', 15);
        for (int c : {kWaste, kTotalQty, kUnitPrice, kNetAmount, kVat, kTotalPrice, kProfit, kMarkUp})
            line.cell[c] = formatted(line.cell[c]);
    }
    // Columns 8 to 11 are net, VAT, total and profit, in the order of Totals. Every line is
    // summed, including the skipped ones.
    double sums[4] = {0, 0, 0, 0};
    for (const Line& line : lines)
        for (int i = 0; i < 4; ++i)
            sums[i] += MoneyVal(line.cell[kNetAmount + i]);
    const auto plain = [](double v) { return rt::Format(v, QStringLiteral("0.00")); };
    return {plain(sums[0]), plain(sums[1]), plain(sums[2]), plain(sums[3])};
}

std::optional<int> FillFromProduct(Line& line, const Product& product, const QString& vatRate) {
    // Only a blank line is zeroed. This matters for labour, the one zeroed cell not set below, so
    // an existing line keeps its labour.
    if (line.cell[kRequiredQty].isEmpty() && line.cell[kWaste].isEmpty())
        fillZeros(line);
    line.cell[kDescription] =
        QStringList{product.shown, product.supplier, product.code, product.category}.join(QLatin1Char(' '));
    line.cell[kRequiredQty] = QStringLiteral("1.00");
    line.cell[kWaste] = QStringLiteral("0.00");
    line.cell[kTotalQty] = QStringLiteral("1.00");
    line.cell[kTotalPrice] = product.sellingPrice;
    line.cell[kProfit] = product.profit;
    line.cell[kMarkUp] = rt::Format(MoneyVal(product.discountRate), QStringLiteral("0.00"));
    for (int c = 14; c <= 16; ++c)
        line.cell[c] = kZero;
    line.cell[kWizard] = product.category;
    line.cell[kInfo] = product.shown;

    const double price = MoneyVal(product.sellingPrice);
    // If NetOf gives 100 for a price of 120, the VAT is 20.00 and the unit price 100.00. The unit
    // price subtracts the formatted VAT, so the two add up to the price.
    line.cell[kVat] = FormatMoney(price - vat::NetOf(price, vatRate));
    line.cell[kUnitPrice] = FormatMoney(price - MoneyVal(line.cell[kVat]));
    line.cell[kNetAmount] = line.cell[kUnitPrice];
    return HeightForLength(line.cell[kDescription].size());
}

} // namespace estimate

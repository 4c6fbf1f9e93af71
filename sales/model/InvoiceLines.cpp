/*
 * Converts a sales document's lines between their cell texts, held figures and the stored line
 * text, and works out line totals, sums, discount and VAT. Each cell passes through the one figure
 * reader, so a cell holding no figure keeps its text and counts 0 in every sum. WriteLines and
 * ReadLines are paired: a fifth field carries the job a line holds, and ReadLines takes it only
 * when that field was written. Job descriptions start with "PK", the key and the order number;
 * JobKeyOf and IsJobLine read that start back for lines stored without a job.
 */
#include "sales/model/InvoiceLines.h"

#include "core/model/Values.h"
#include "core/model/Vat.h"
#include "jobs/model/JobLines.h"
#include "platform/runtime/VbFormat.h"
#include "sales/model/PaymentStore.h"

namespace invoice {

namespace {

// `first`, then "," + each of `rest` that is not empty.
QString joinFilled(QString first, const QStringList& rest) {
    // The first part is kept even when empty: ("", {"a", "", "b"}) gives ",a,b".
    for (const QString& part : rest)
        if (!part.isEmpty())
            first += QLatin1Char(',') + part;
    return first;
}

QString jobLineStart(int key, const QString& orderID) {
    // Key 12 with order "A7" gives "PK12A7", with no separator between key and order.
    return QStringLiteral("PK") + QString::number(key) + orderID;
}

// Whether the line's job is stored with it: a job held, or none where the description
// would be read as a job's.
bool storesJob(const InvoiceLine& line) {
    // Job 0 is stored only for a description that reads as a job's, such as "PK5-x", so that
    // reading it back gives 0 rather than the description's 5.
    return line.job && (*line.job != 0 || JobKeyOf(line.description) != 0);
}

// The job of a stored fifth field: its digits; nothing for any other text.
std::optional<int> storedJob(const QString& field) {
    // At most 9 digits, so toInt cannot pass the largest int.
    if (field.isEmpty() || field.size() > 9)
        return std::nullopt;
    for (const QChar c : field)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return field.toInt();
}

// A cell's figure; a signed amount, as a discount line's figures are below 0, or a quantity.
HeldFigure cellFigure(const QString& text, FigureKind kind = FigureKind::SignedAmount) {
    return ReadHeldFigure(text, kind);
}

double product(const HeldFigure& qty, const HeldFigure& price) {
    // Counted is 0 for a figure that is not read, so such a cell makes the product 0.
    return qty.Counted() * price.Counted();
}

} // namespace

double Amount(const QString& text) {
    return ReadFigure(text, FigureKind::SignedAmount).value;
}

InvoiceLine LineOf(const QString& description, const QString& qty, const QString& price,
                   const QString& total) {
    // The quantity is read as a quantity, while the price and total are read as signed amounts.
    return {description, cellFigure(qty, FigureKind::Quantity), cellFigure(price), cellFigure(total)};
}

InvoiceLine EnteredLine(const QString& description, const QString& qty, const QString& price) {
    InvoiceLine line = LineOf(description, qty, price, QString());
    // The price is shown as it is worked with, to the penny.
    if (const std::optional<FigureValue>& value = line.price.Value())
        line.price = HeldNumber(value->Number(), FigureKind::SignedAmount);
    line.total = LineTotal(line.qty, line.price);
    return line;
}

QStringList CellsOf(const InvoiceLine& line) {
    return {line.description, ShownFigure(line.qty, FigureForm::Plain),
            ShownFigure(line.price, FigureForm::Fixed), ShownFigure(line.total, FigureForm::Fixed)};
}

HeldFigure LineTotal(const HeldFigure& qty, const HeldFigure& price) {
    const HeldFigure total = HeldNumber(product(qty, price), FigureKind::SignedAmount);
    // A product that cannot be held comes back empty and is held as 0 instead.
    return total.Empty() ? HeldNumber(0, FigureKind::SignedAmount) : total;
}

QString RateText(const QString& rate) {
    const Figure figure = ReadFigure(rate, FigureKind::Rate);
    // A rate outside 0 to 100 keeps its trimmed text, so the box shows it and it is refused.
    return figure.usable() ? db::NumberText(figure.value) : rate.trimmed();
}

QString WriteLines(const QList<InvoiceLine>& lines) {
    QString text;
    for (const InvoiceLine& l : lines) {
        QStringList cells = CellsOf(l);
        if (storesJob(l))
            cells << QString::number(*l.job);
        // The column count follows the cells, 4 or 5, so a line without a job gets no empty fifth
        // field.
        text += joblines::Write({cells}, int(cells.size()));
    }
    return text;
}

QList<InvoiceLine> ReadLines(const QString& text) {
    QList<InvoiceLine> lines;
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(QLatin1Char('\n')); end >= 0;
         start = end + 1, end = text.indexOf(QLatin1Char('\n'), start)) {
        QString line = text.mid(start, end - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList f = line.split(QLatin1Char('|'));
        InvoiceLine read = LineOf(f.value(0), f.value(1), f.value(2), f.value(3));
        // Each field is followed by "|", so four cells split into 5 parts and five cells into 6;
        // only a written fifth field makes more than 5.
        if (f.size() > 5)
            read.job = storedJob(f[4]);
        lines.append(read);
    }
    return lines;
}

int JobKeyOf(const QString& description) {
    if (!description.startsWith(QLatin1String("PK")))
        return 0;
    QString digits;
    // With no "-", left(-1) gives the whole text, so all its digits count: "PK12A7" gives 127 and
    // "PK12-3" gives 12.
    for (const QChar c : description.left(description.indexOf(QLatin1Char('-'))))
        if (c.isDigit())
            digits += c;
    return digits.left(9).toInt();
}

QString JobLineDescription(int key, const QString& orderID, const QString& name, const QString& cusID,
                           const QString& description) {
    return joinFilled(jobLineStart(key, orderID), {name, cusID, description});
}

bool IsJobLine(const QString& description, int key, const QString& orderID) {
    // Key 0 never matches, so a line that holds no job is never a job's line.
    return key != 0 && description.startsWith(jobLineStart(key, orderID));
}

QString CatalogueLineDescription(const QString& supplier, const QString& nameCode, const QString& category) {
    return joinFilled(supplier, {nameCode, category});
}

QList<UnreadFigure> UnreadCells(const QList<InvoiceLine>& lines) {
    QList<UnreadFigure> unread;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].total.Unread())
            unread.append(
                {QStringLiteral("Total"), QStringLiteral("line %1").arg(i + 1), lines[i].total.UnreadText()});
    return unread;
}

double SubTotalOf(const QList<InvoiceLine>& lines) {
    double sum = 0;
    for (const InvoiceLine& l : lines)
        sum += l.total.Counted();
    return sum;
}

LineSums SumsWith(const QList<InvoiceLine>& others, const InvoiceLine& line) {
    const double amount = product(line.qty, line.price);
    // Within range the subtotal adds the line's total as shown, to the penny.
    const bool shown = CheckFigure(amount, FigureKind::SignedAmount) == FigureFault::None;
    return {amount, SubTotalOf(others) + (shown ? line.total.Counted() : amount)};
}

Totals ComputeTotals(const QList<InvoiceLine>& lines, const QString& rate) {
    const double sum = SubTotalOf(lines);
    Totals t;
    t.subTotal = FormatMoney(sum);
    t.discountAmount = FormatMoney(sum * ReadFigure(rate, FigureKind::Rate).value / 100);
    // The total is worked from the rounded texts: a sum of 100 at rate 2.5 gives "100.00", "2.50"
    // and "97.50".
    t.total = FormatMoney(Amount(t.subTotal) - Amount(t.discountAmount));
    return t;
}

VatSplit SplitVat(const QString& total, const QString& rate) {
    const double t = Amount(total);
    const double net = vat::NetOf(t, rate);
    // VAT is the total less the rounded net, so the two always add up to the total.
    return {FormatMoney(net), FormatMoney(t - net)};
}

QString InvoiceNumber(const QDate& date, int pk) {
    return DatedNumber(QStringLiteral("INV"), date, pk);
}

QString FullAddress(const QString& address, const QString& address1, const QString& address2,
                    const QString& postCode) {
    return joinFilled(address, {address1, address2, postCode});
}

QStringList Kinds() {
    return {QStringLiteral("INVOICE"), QStringLiteral("ESTIMATE"), QStringLiteral("QUOTE"),
            QStringLiteral("PRO-FORMA"), QStringLiteral("OPEN")};
}

KindRules RulesFor(const QString& kind, bool posted) {
    // Any other kind, or an invoice already posted, may be printed but not posted.
    if (kind == QLatin1String("INVOICE") && !posted)
        return {true, false, QStringLiteral("Post INVOICE to customers account before printing")};
    return {false, true, QStringLiteral("Print Document")};
}

} // namespace invoice

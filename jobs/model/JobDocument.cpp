#include "jobs/model/JobDocument.h"

#include "core/model/Values.h"
#include "core/model/Vat.h"
#include "jobs/model/JobLines.h"
#include "platform/runtime/VbFormat.h"

namespace {

constexpr int kPriceField = 0;  // of an item line
constexpr int kAmountField = 3; // of a product line
const QString kTwoDecimals = QStringLiteral("0.00");

// A figure of a line as its check reads it (ReadFigure): a text the check refuses counts 0.
double figure(const QString& text) {
    return ReadFigure(text, FigureKind::SignedAmount).value;
}

bool validRow(const QList<QStringList>& lines, int row) {
    return row >= 1 && row <= lines.size();
}

// Exactly `fields` fields: missing ones empty, more than that dropped.
QStringList sized(QStringList line, int fields) {
    while (line.size() > fields)
        line.removeLast();
    while (line.size() < fields)
        line.append(QString());
    return line;
}

} // namespace

namespace jobmoney {

// Both to the penny first, so that the paid-to-date and the balance shown add up to the total
// shown even when an amount was stored with a fraction of a penny.
double Balance(double grandTotal, double paidToDate) {
    return rt::RoundTo(rt::RoundTo(grandTotal, 2) - rt::RoundTo(paidToDate, 2), 2);
}

QString RateText(const QString& rate) {
    return rt::Format(Rate(rate), QStringLiteral("0.0"));
}

QString LineAmount(const QString& quantity, const QString& unitPrice) {
    return rt::Format(figure(quantity) * figure(unitPrice), kTwoDecimals);
}

// Checked before it is formatted: a refused price stays as typed, for its refusal to quote.
QString PriceText(const QString& unitPrice) {
    const Figure price = ReadFigure(unitPrice, FigureKind::SignedAmount);
    return price.usable() ? rt::Format(price.value, kTwoDecimals) : unitPrice;
}

FireTreatment TreatAgainstFire(const QString& quantity, const QString& unitPrice, const QString& surcharge) {
    const double qty = figure(quantity);
    // The extra is counted as it is shown, to one decimal.
    const double extra = figure(rt::Format(qty * 5 / 100, QStringLiteral("0.0")));
    const double perUnit = figure(surcharge);
    return {rt::Format(extra, QStringLiteral("0.0")), QString::number(qty + extra),
            rt::Format(figure(unitPrice) + perUnit, kTwoDecimals), rt::Format(extra + perUnit, kTwoDecimals)};
}

} // namespace jobmoney

void JobDocument::Load(const JobRecord& record) {
    m_record = record;
    SetItemText(record.itemLines.value_or(QString()));
    SetProductText(record.productLines.value_or(QString()));
    // A stored rate that is no figure stays the document's rate as stored, for its check to refuse.
    SetVatRate(ShownFigure(record.vatRate, FigureForm::Value));
    SetPaidToDate(record.paidToDate.Value() ? record.paidToDate.Value()->Number() : 0);
}

namespace {

// The lines as the document writes them, or the stored text itself while it still reads as
// exactly those lines: an unchanged job is written back as it was read.
QString linesText(const JobRecord::Text& stored, const QList<QStringList>& lines, int fields,
                  int recordField) {
    const QString written = joblines::Write(lines, fields, recordField);
    if (!stored)
        return written;
    QString upgraded = *stored;
    if (fields == joblines::kItemFields && joblines::UpgradeOldItems(upgraded))
        return written;
    return joblines::Write(joblines::Read(*stored, fields), fields, recordField) == written ? *stored
                                                                                            : written;
}

} // namespace

JobRecord JobDocument::Saved(JobRecord record) const {
    record.itemLines =
        linesText(m_record.itemLines, m_items, joblines::kItemFields, joblines::kItemRecordField);
    record.productLines = linesText(m_record.productLines, m_products, joblines::kProductFields, -1);
    const JobTotals t = Totals();
    // A total past the largest figure is none: the editor refuses it before it saves.
    record.totalPrice = HeldNumber(t.grandTotal, FigureKind::SignedAmount);
    record.paidToDate = HeldNumber(t.paidToDate, FigureKind::SignedAmount);
    record.balance = HeldNumber(t.balance, FigureKind::SignedAmount);
    return record;
}

// --- Item lines ---------------------------------------------------------------------------

bool JobDocument::SetItemText(const QString& text) {
    QString read = text;
    const bool upgraded = joblines::UpgradeOldItems(read);
    m_items = joblines::Read(read, joblines::kItemFields);
    return upgraded;
}

QString JobDocument::ItemText() const {
    return joblines::Write(m_items, joblines::kItemFields, joblines::kItemRecordField);
}

void JobDocument::SetItems(const QList<QStringList>& lines) {
    m_items.clear();
    for (const QStringList& line : lines)
        m_items.append(sized(line, joblines::kItemFields));
}

bool JobDocument::RemoveItem(int row) {
    if (!validRow(m_items, row))
        return false;
    m_items.removeAt(row - 1);
    return true;
}

int JobDocument::ItemCount() const {
    return int(m_items.size());
}

QStringList JobDocument::ItemLine(int row) const {
    return validRow(m_items, row) ? m_items[row - 1] : QStringList();
}

void JobDocument::AddItemLine(const QStringList& fields) {
    m_items.append(sized(fields, joblines::kItemFields));
    itemsChanged();
}

bool JobDocument::ReplaceItemLine(int row, const QStringList& fields) {
    if (!validRow(m_items, row))
        return false;
    m_items[row - 1] = sized(fields, joblines::kItemFields);
    itemsChanged();
    return true;
}

void JobDocument::SetItemListener(std::function<void()> listener) {
    m_itemListener = std::move(listener);
}

void JobDocument::itemsChanged() {
    if (m_itemListener)
        m_itemListener();
}

// --- Product lines ------------------------------------------------------------------------

void JobDocument::SetProductText(const QString& text) {
    m_products = joblines::Read(text, joblines::kProductFields);
}

QString JobDocument::ProductText() const {
    return joblines::Write(m_products, joblines::kProductFields);
}

void JobDocument::AddProduct(const QStringList& fields) {
    m_products.append(sized(fields, joblines::kProductFields));
}

bool JobDocument::ReplaceProduct(int row, const QStringList& fields) {
    if (!validRow(m_products, row))
        return false;
    m_products[row - 1] = sized(fields, joblines::kProductFields);
    return true;
}

bool JobDocument::RemoveProduct(int row) {
    if (!validRow(m_products, row))
        return false;
    m_products.removeAt(row - 1);
    return true;
}

bool JobDocument::MarkOrdered(int row) {
    if (!validRow(m_products, row) || m_products[row - 1][0].startsWith(QLatin1Char('*')))
        return false;
    m_products[row - 1][0].prepend(QLatin1Char('*'));
    return true;
}

QList<QStringList> JobDocument::ProductEstimatingLines(const QString& businessRate, int fields) const {
    QList<QStringList> lines;
    for (qsizetype i = 0; i < m_products.size(); ++i) {
        const QStringList& p = m_products[i];
        QStringList line = {i % 20 == 0 ? QStringLiteral("NP") : QString(),
                            QStringLiteral("1"),
                            p[0],
                            p[1],
                            kTwoDecimals,
                            p[1],
                            FormatMoney(vat::NetOf(figure(p[2]), businessRate)),
                            p[3]};
        while (line.size() < fields - 2)
            line << kTwoDecimals;
        line << QStringLiteral("Accessory Item") << QStringLiteral("1500");
        lines << line;
    }
    return lines;
}

// --- Money --------------------------------------------------------------------------------

void JobDocument::SetVatRate(const QString& rate) {
    m_vatRate = rate;
}

void JobDocument::SetPaidToDate(double paid) {
    m_paid = paid;
}

JobTotals JobDocument::Totals() const {
    JobTotals t;
    t.items = joblines::Total(m_items, kPriceField);
    t.products = joblines::Total(m_products, kAmountField);
    // The rate as its check reads it: one the check refuses adds no VAT (and is not saved).
    t.vat = vat::On(t.items + t.products, ReadFigure(m_vatRate, FigureKind::Rate).value);
    t.grandTotal = t.items + t.products + t.vat;
    t.paidToDate = m_paid;
    t.balance = jobmoney::Balance(t.grandTotal, t.paidToDate);
    return t;
}

double JobDocument::Deposit(const QString& percent) const {
    return Totals().grandTotal * vat::Rate(percent) / 100;
}

#include "jobs/model/JobDocument.h"

#include "core/model/Values.h"
#include "core/model/Vat.h"
#include "jobs/model/JobLines.h"
#include "platform/runtime/VbFormat.h"

namespace {

const QString kTwoDecimals = QStringLiteral("0.00");

template <class Line> bool validRow(const QList<Line>& lines, int row) {
    return row >= 1 && row <= lines.size();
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

double LineAmount(const HeldFigure& quantity, const HeldFigure& unitPrice) {
    return quantity.Counted() * unitPrice.Counted();
}

QString LineAmount(const QString& quantity, const QString& unitPrice) {
    return rt::Format(LineAmount(joblines::ReadLineFigure(quantity, FigureKind::Quantity),
                                 joblines::ReadLineFigure(unitPrice)),
                      kTwoDecimals);
}

// Checked before it is formatted: a refused price stays as typed, for its refusal to quote.
QString PriceText(const QString& unitPrice) {
    const HeldFigure price = joblines::ReadLineFigure(unitPrice);
    return price.Unread() ? unitPrice : rt::Format(price.Counted(), kTwoDecimals);
}

FireTreatment TreatAgainstFire(const HeldFigure& quantity, const HeldFigure& unitPrice,
                               const HeldFigure& surcharge) {
    const double qty = quantity.Counted();
    // The extra is counted as it is shown, to one decimal.
    const double extra = rt::RoundTo(qty * 5 / 100, 1);
    const double perUnit = surcharge.Counted();
    return {rt::Format(extra, QStringLiteral("0.0")), QString::number(qty + extra),
            rt::Format(unitPrice.Counted() + perUnit, kTwoDecimals),
            rt::Format(extra + perUnit, kTwoDecimals)};
}

const QStringList& PaymentLabels() {
    static const QStringList labels{QStringLiteral("Description"), QStringLiteral("Date")};
    return labels;
}

QList<UnreadFigure> UnreadPayments(const QList<UnreadAmount>& unread) {
    QList<UnreadFigure> out;
    for (const UnreadAmount& a : unread) {
        // The date as the payments list shows it, without a time of day.
        const QString date = a.labels.value(1).left(10);
        out.append(
            {a.column, QStringLiteral("the payment \"%1\" of %2").arg(a.labels.value(0), date), a.text});
    }
    return out;
}

} // namespace jobmoney

void JobDocument::Load(const JobRecord& record) {
    m_record = record;
    SetItemText(record.itemLines.value_or(QString()));
    SetProductText(record.productLines.value_or(QString()));
    // A stored rate that is no figure stays the document's rate as stored, for its check to refuse.
    SetVatRate(ShownFigure(record.vatRate, FigureForm::Value));
    SetPaidToDate(record.paidToDate.Counted());
    m_loadedItems = ItemText();
    m_loadedProducts = ProductText();
    m_loadedRate = m_vatRate;
}

namespace {

// The text the document writes of its lines (`written`), or the stored text itself while it
// still reads as exactly those lines (`reread` writes what was stored as the document would):
// an unchanged job is written back as it was read.
QString linesText(const JobRecord::Text& stored, const QString& written,
                  const std::function<std::optional<QString>(const QString&)>& reread) {
    return stored && reread(*stored) == written ? *stored : written;
}

} // namespace

JobRecord JobDocument::Saved(JobRecord record) const {
    record.itemLines = linesText(m_record.itemLines, ItemText(), [](const QString& stored) {
        QString upgraded = stored;
        // A text of an earlier release is written in today's form.
        return joblines::UpgradeOldItems(upgraded)
                   ? std::nullopt
                   : std::optional<QString>(joblines::WriteItems(joblines::ReadItems(stored)));
    });
    record.productLines = linesText(m_record.productLines, ProductText(), [](const QString& stored) {
        return std::optional<QString>(joblines::WriteProducts(joblines::ReadProducts(stored)));
    });
    // A total that would count a stored non-figure as 0 is never written: a job saved with its
    // lines as read keeps the totals it was stored with (the editor refuses any other).
    if (!UnreadFigures().isEmpty() && MoneyAsLoaded()) {
        record.totalPrice = m_record.totalPrice;
        record.paidToDate = m_record.paidToDate;
        record.balance = m_record.balance;
        return record;
    }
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
    m_items = joblines::ReadItems(read);
    return upgraded;
}

QString JobDocument::ItemText() const {
    return joblines::WriteItems(m_items);
}

void JobDocument::SetItems(const QList<JobItemLine>& lines) {
    m_items = lines;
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
    return validRow(m_items, row) ? m_items[row - 1].Fields() : QStringList();
}

void JobDocument::AddItemLine(const QStringList& fields) {
    m_items.append(JobItemLine::Of(fields));
    itemsChanged();
}

bool JobDocument::ReplaceItemLine(int row, const QStringList& fields) {
    if (!validRow(m_items, row))
        return false;
    m_items[row - 1] = JobItemLine::Of(fields);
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
    m_products = joblines::ReadProducts(text);
}

QString JobDocument::ProductText() const {
    return joblines::WriteProducts(m_products);
}

void JobDocument::AddProduct(const JobProductLine& line) {
    m_products.append(line);
}

bool JobDocument::ReplaceProduct(int row, const JobProductLine& line) {
    if (!validRow(m_products, row))
        return false;
    m_products[row - 1] = line;
    return true;
}

bool JobDocument::RemoveProduct(int row) {
    if (!validRow(m_products, row))
        return false;
    m_products.removeAt(row - 1);
    return true;
}

bool JobDocument::MarkOrdered(int row) {
    if (!validRow(m_products, row) || m_products[row - 1].description.startsWith(QLatin1Char('*')))
        return false;
    m_products[row - 1].description.prepend(QLatin1Char('*'));
    return true;
}

QList<QStringList> JobDocument::ProductEstimatingLines(const QString& businessRate, int fields) const {
    QList<QStringList> lines;
    for (qsizetype i = 0; i < m_products.size(); ++i) {
        const JobProductLine& p = m_products[i];
        const QString quantity = joblines::LineFigureText(p.quantity);
        QStringList line = {i % 20 == 0 ? QStringLiteral("NP") : QString(),
                            QStringLiteral("1"),
                            p.description,
                            quantity,
                            kTwoDecimals,
                            quantity,
                            FormatMoney(vat::NetOf(p.unitPrice.Counted(), businessRate)),
                            joblines::LineFigureText(p.amount)};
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

QString JobDocument::RateRefusal() const {
    return FigureRefusal(QStringLiteral("VAT"), m_vatRate, FigureKind::Rate);
}

void JobDocument::SetPaidToDate(double paid, const QList<UnreadFigure>& unreadPayments) {
    m_paid = paid;
    m_unreadPayments = unreadPayments;
}

QList<UnreadFigure> JobDocument::UnreadItems() const {
    QList<UnreadFigure> unread;
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].price.Unread())
            unread.append({QStringLiteral("Price"), QStringLiteral("item line %1").arg(i + 1),
                           m_items[i].price.UnreadText()});
    return unread;
}

QList<UnreadFigure> JobDocument::UnreadProducts() const {
    QList<UnreadFigure> unread;
    for (qsizetype i = 0; i < m_products.size(); ++i) {
        const JobProductLine& line = m_products[i];
        const std::pair<const HeldFigure*, const char*> fields[] = {
            {&line.quantity, "Qty"}, {&line.unitPrice, "Unit Price"}, {&line.amount, "Sub Total"}};
        for (const auto& [figure, caption] : fields)
            if (figure->Unread())
                unread.append({QString::fromLatin1(caption), QStringLiteral("product line %1").arg(i + 1),
                               figure->UnreadText()});
    }
    return unread;
}

QList<UnreadFigure> JobDocument::UnreadFigures() const {
    return UnreadItems() + UnreadProducts() + m_unreadPayments;
}

bool JobDocument::MoneyAsLoaded() const {
    // The rate as it counts: an empty one filled in with the company's 0 is the rate as read.
    const auto counted = [](const QString& rate) -> std::optional<double> {
        const Figure read = ReadFigure(rate, FigureKind::Rate);
        return read.usable() ? std::optional<double>(read.value) : std::nullopt;
    };
    return ItemText() == m_loadedItems && ProductText() == m_loadedProducts &&
           counted(m_vatRate) == counted(m_loadedRate);
}

JobTotals JobDocument::Totals() const {
    JobTotals t;
    for (const JobItemLine& line : m_items)
        t.items += line.price.Counted();
    for (const JobProductLine& line : m_products)
        t.products += line.amount.Counted();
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

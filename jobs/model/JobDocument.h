#pragma once

#include "core/model/AccountTotals.h"
#include "core/model/Vat.h"
#include "jobs/model/IJobItemSink.h"
#include "jobs/model/JobLines.h"
#include "jobs/model/JobRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The money of a job: what its lines add up to, the VAT on them at the job's own rate,
// what has been paid and what is still owed.
struct JobTotals {
    double items = 0;    // the wizard items' prices
    double products = 0; // the product lines' amounts
    double vat = 0;      // on items and products together, to the penny
    double grandTotal = 0;
    double paidToDate = 0;
    double balance = 0;
};

// The job's sums that other places need without a whole job at hand.
namespace jobmoney {

// What is still owed: the grand total less what has been paid.
double Balance(double grandTotal, double paidToDate);
// A rate text as its number; the company's rate is kept as text.
using vat::Rate;
// A rate as the job records the company's rate when it is made: "0.0".
QString RateText(const QString& rate);
// A product line's amount, quantity × unit price; a figure that is empty or none counts 0.
// The amount itself may lie past the largest figure: the line's check refuses it then.
double LineAmount(const HeldFigure& quantity, const HeldFigure& unitPrice);
// The same of two typed boxes, "0.00", each read as its check reads it (ReadFigure).
QString LineAmount(const QString& quantity, const QString& unitPrice);
// A unit price as a product line keeps it: "0.00"; a price its check refuses stays as typed.
QString PriceText(const QString& unitPrice);

// A product line treated against fire: 5 % more quantity (to one decimal) and a surcharge
// on each unit.
struct FireTreatment {
    QString extraQuantity; // "0.0"
    QString quantity;      // the quantity with the extra
    QString unitPrice;     // "0.00", the surcharge added
    QString added;         // the extra quantity plus the surcharge, "0.00"
};
FireTreatment TreatAgainstFire(const HeldFigure& quantity, const HeldFigure& unitPrice,
                               const HeldFigure& surcharge);

// The columns a payment of a job (tbl_AR_PaymentAccounts) is named by when its AmtPaid is no
// figure, and the payments so named: "AmtPaid" of the payment "Cash" of 2026-03-15.
const QStringList& PaymentLabels();
QList<UnreadFigure> UnreadPayments(const QList<UnreadAmount>& unread);

} // namespace jobmoney

// One job as a document: its record, its wizard item lines, its product lines and what has
// been paid on it. It works out the sub-totals, the
// VAT at the job's rate, the grand total, the deposit and the balance; the job editor's
// grids and boxes show it. Wizards hand their items to it as the job's item sink; whoever
// shows the items is told through the item listener. Rows are numbered from 1.
class JobDocument : public IJobItemSink {
public:
    // The job as read: its lines, its own VAT rate and the amount paid it was stored with.
    void Load(const JobRecord& record);
    const JobRecord& Record() const { return m_record; }
    // The record with the document's lines and money in it, as a save writes it.
    JobRecord Saved(JobRecord record) const;

    // --- Item lines --------------------------------------------------------------------
    // A stored item text; one in the five-field form of earlier releases is brought to six
    // fields. True when it was.
    bool SetItemText(const QString& text);
    QString ItemText() const;
    const QList<JobItemLine>& Items() const { return m_items; }
    // The lines as a whole, without telling the item listener (the editor's own changes).
    void SetItems(const QList<JobItemLine>& lines);
    // False for a row outside 1..ItemCount().
    bool RemoveItem(int row);
    // IJobItemSink: each change tells the item listener.
    int ItemCount() const override;
    QStringList ItemLine(int row) const override;
    void AddItemLine(const QStringList& fields) override;
    bool ReplaceItemLine(int row, const QStringList& fields) override;
    void SetItemListener(std::function<void()> listener);

    // --- Product lines -----------------------------------------------------------------
    void SetProductText(const QString& text);
    QString ProductText() const;
    const QList<JobProductLine>& Products() const { return m_products; }
    void AddProduct(const JobProductLine& line);
    // False for a row outside 1..the last product line.
    bool ReplaceProduct(int row, const JobProductLine& line);
    bool RemoveProduct(int row);
    // The line's description marked "*" (passed to a purchase order); false when there is
    // no such row or it was marked already.
    bool MarkOrdered(int row);
    // Each product line as an estimating-page line (`fields` fields): its unit price without
    // the tax of `businessRate`, a new page at the first line and every twentieth after it.
    QList<QStringList> ProductEstimatingLines(const QString& businessRate, int fields) const;

    // --- Money ---------------------------------------------------------------------------
    void SetVatRate(const QString& rate);
    const QString& VatRate() const { return m_vatRate; }
    // The refusal of the rate as typed, naming its box "VAT"; "" when it can be used. While there
    // is one, nothing worked from the rate (VAT, grand total, balance, deposit) is to be shown.
    QString RateRefusal() const;
    // What the job's payments add up to, with those whose amount is stored as no figure.
    void SetPaidToDate(double paid, const QList<UnreadFigure>& unreadPayments = {});
    // What the totals count as 0 because it is stored as no figure: each item line's price, each
    // product line's quantity, unit price and sub total, and each payment's amount, with where it
    // stands. Nothing is printed or saved from a total worked from them (the editor refuses it).
    QList<UnreadFigure> UnreadItems() const;
    QList<UnreadFigure> UnreadProducts() const;
    const QList<UnreadFigure>& UnreadPayments() const { return m_unreadPayments; }
    QList<UnreadFigure> UnreadFigures() const;
    // Whether the lines and the rate are those the job was read with: a save of such a job
    // leaves its stored totals as they were while an unread figure would count 0 in them.
    bool MoneyAsLoaded() const;
    JobTotals Totals() const;
    // The deposit asked for: `percent` of the grand total, the percentage read as a rate
    // (0 to 100, "50%" is 50); one that is no rate asks for none.
    double Deposit(const QString& percent) const;

    // --- On paper ------------------------------------------------------------------------
    // A priced document of the job has gone out on paper while it is open: leaving it then
    // takes a save.
    void MarkPricedPrinted() { m_pricedPrinted = true; }
    bool PricedPrinted() const { return m_pricedPrinted; }

private:
    void itemsChanged();

    JobRecord m_record;
    QList<JobItemLine> m_items;
    QList<JobProductLine> m_products;
    QString m_vatRate;
    double m_paid = 0;
    QList<UnreadFigure> m_unreadPayments;
    // The lines and rate as read (Load), in the form the document writes them.
    QString m_loadedItems;
    QString m_loadedProducts;
    QString m_loadedRate;
    std::function<void()> m_itemListener;
    bool m_pricedPrinted = false;
};

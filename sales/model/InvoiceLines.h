#pragma once

#include "core/model/HeldFigure.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The sales document's lines and sums, without widgets. A line holds its quantity, price and
// total as figures, each read by the one reader as an amount that may be below 0 (a discount
// line); a cell holding no figure ("abc", "1e400") is held as its text, shown and stored as it
// is and counted 0. The sums are texts as the editor shows them, "#,##0.00".

struct InvoiceLine {
    QString description;
    HeldFigure qty;   // as entered; empty on a free line
    HeldFigure price; // "0.00"; empty on a free line
    HeldFigure total; // "0.00"
    // The job the line was picked as (0: none), whatever its description reads like, so
    // that a changed text never makes the line hold another job. Nothing for a line stored
    // before lines kept their job: the job its description reads as (JobKeyOf) is the one
    // it holds, while the text still begins as that job's line (InvoiceStore::PickedJobs).
    std::optional<int> job = std::nullopt;
    bool operator==(const InvoiceLine&) const = default;
};

namespace invoice {

// The caption the subtotal is shown and refused by.
inline const QString kSubTotalCaption = QStringLiteral("Sub Total Inc Vat/Tax");

// An amount of a sum as a number, below 0 allowed; 0 when it cannot be used.
double Amount(const QString& text);
// The line of the texts of its cells, as stored or shown in the grid, each figure read by the
// one reader; a figure cell keeps its text as written.
InvoiceLine LineOf(const QString& description, const QString& qty, const QString& price,
                   const QString& total);
// The line the entry boxes make: the quantity as typed, the price "0.00" (as typed when it is
// empty or no figure) and the total worked out (LineTotal).
InvoiceLine EnteredLine(const QString& description, const QString& qty, const QString& price);
// The texts of the line's cells: description, quantity, price and total.
QStringList CellsOf(const InvoiceLine& line);
// quantity × price to the penny; 0 when either is no figure or the product is past the largest
// amount.
HeldFigure LineTotal(const HeldFigure& qty, const HeldFigure& price);
// The totals of the lines that hold no figure ("Total" of "line 2"), in order: the sums are
// worked from the totals and would count them 0, so nothing is saved or printed from the sums
// while there is one.
QList<UnreadFigure> UnreadCells(const QList<InvoiceLine>& lines);
// A rate as the rate box shows it: the plain number ("2.5"), or the text as it is when it is
// no rate from 0 to 100, so that it is refused rather than taken as another rate.
QString RateText(const QString& rate);

// The stored line text: each line's four cells followed by "|", CR LF after each line;
// the cells are cleaned as every line text's fields are (joblines::CleanField), so a "|"
// typed into a quantity or a description cannot shift the fields read back. A line that
// holds a job, or whose description reads like a job's line, gets a fifth field: the key
// of the job it holds, "0" for none. Readers of the four cells pass over it.
QString WriteLines(const QList<InvoiceLine>& lines);
// Reads the stored line text: a line ends at LF (a CR before it is dropped), its first
// four "|" fields are taken, text after the last LF is ignored; a fifth field of digits is
// the job the line holds.
QList<InvoiceLine> ReadLines(const QString& text);

// The key of the job a line was made from: the digits of the text before the first "-"
// when the description begins with "PK"; 0 when there is none ("PKx-1", "Plain-line").
int JobKeyOf(const QString& description);

// The line of a job: "PK" + key + order number, then "," + name, customer code and
// description, each only when not empty.
QString JobLineDescription(int key, const QString& orderID, const QString& name, const QString& cusID,
                           const QString& description);
// True when `description` is the line of job `key` with order number `orderID`: it begins
// as JobLineDescription begins it.
bool IsJobLine(const QString& description, int key, const QString& orderID);
// The line of a catalogue product: supplier, then "," + product name and code and
// category, each only when not empty.
QString CatalogueLineDescription(const QString& supplier, const QString& nameCode, const QString& category);

struct Totals {
    QString subTotal;       // "#,##0.00"
    QString discountAmount; // "#,##0.00"
    QString total;          // "#,##0.00"
};
// The sum of the line totals, the discount at `rate` percent of it (rounded to cents; a rate
// that cannot be used counts 0) and what remains.
Totals ComputeTotals(const QList<InvoiceLine>& lines, const QString& rate);
// The sum of the line totals.
double SubTotalOf(const QList<InvoiceLine>& lines);
// What `line` adds up to among the document's `others`: its own amount (quantity × price) and
// the subtotal with its total, for the check against the largest amount.
struct LineSums {
    double amount;
    double subTotal;
};
LineSums SumsWith(const QList<InvoiceLine>& others, const InvoiceLine& line);

// The VAT contained in a total that includes it, at `rate` percent (vat::NetOf: a rate of
// 0 or less is none): net = total × 100 / (100 + rate) rounded to cents, VAT = total − net,
// both "#,##0.00".
struct VatSplit {
    QString net;
    QString vat;
};
VatSplit SplitVat(const QString& total, const QString& rate);

// "INV" + yyyymmdd + "-" + key.
QString InvoiceNumber(const QDate& date, int pk);
// Address, then "," + each of the other lines that is not empty.
QString FullAddress(const QString& address, const QString& address1, const QString& address2,
                    const QString& postCode);

// The document kinds in the order the kind box offers them.
QStringList Kinds();

// What the kind and the posted flag allow: only an unposted "INVOICE" may be posted, and
// it may not be printed before.
struct KindRules {
    bool postEnabled;
    bool printEnabled;
    QString printCaption;
};
KindRules RulesFor(const QString& kind, bool posted);

} // namespace invoice

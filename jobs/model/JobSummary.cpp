/*
 * Turns a job's wizard items and product lines into summary-grid rows and estimating-page lines,
 * and formats the prices they show. Each list function walks its input once, in order, and keeps
 * nothing between calls. A price that holds no figure passes through as the job keeps it.
 */
#include "jobs/model/JobSummary.h"

#include "core/model/Values.h"
#include "core/model/Vat.h"
#include "jobs/model/JobLines.h"
#include "platform/runtime/VbFormat.h"

namespace jobsummary {

namespace {

// What the estimating pages say of a curtain item: its own information, or a reminder
// that there is none yet. Other items have no note.
QString curtainNote(const GridItem& item) {
    // Only items whose number starts with "C" get a note: "C12" with empty extra gets the update
    // reminder.
    if (!item.itemNo.startsWith(QLatin1Char('C')))
        return QString();
    if (item.extra.isEmpty())
        return QStringLiteral(" ******* NOTE: For more information about this estimate please update.");
    return QStringLiteral("# Start Main Information - ") + item.extra;
}

} // namespace

QList<SummaryRow> CompileRows(const QList<JobItemLine>& items, const QList<JobProductLine>& products) {
    using joblines::LineFigureText;
    QList<SummaryRow> rows;
    for (const JobItemLine& item : items)
        rows.append({item.description, item.itemNo, QStringLiteral("1"), LineFigureText(item.price)});
    // Products are numbered from 1 on their own, so the second product is "Product 2" however many
    // items precede it.
    int p = 0;
    for (const JobProductLine& product : products)
        rows.append({QLatin1Char('[') + product.supplier + QStringLiteral("] - ") + product.description,
                     QStringLiteral("Product %1").arg(++p), LineFigureText(product.quantity),
                     LineFigureText(product.amount)});
    return rows;
}

QString NetPrice(const HeldFigure& price, double rate) {
    if (!price.Value())
        return joblines::LineFigureText(price);
    return FormatMoney(vat::NetOf(price.Value()->Number(), rate));
}

HeldFigure PlainPrice(const HeldFigure& price) {
    if (!price.Value())
        return price;
    // Writing the number as "0.00" and reading it back drops the separators: 1234.5 becomes
    // "1234.50".
    return joblines::ReadLineFigure(rt::Format(price.Value()->Number(), QStringLiteral("0.00")));
}

QList<QStringList> EstimatingLines(const QList<GridItem>& items, double rate) {
    QList<QStringList> lines;
    int k = 0;
    for (const GridItem& item : items) {
        // k runs 1, 2, 3, 1, 2, 3, so items 3, 6, 9 and so on get "NP".
        k = k == 3 ? 1 : k + 1;
        QStringList line = {k == 3 ? QStringLiteral("NP") : QString(),
                            QStringLiteral("7"),
                            item.itemNo + QLatin1Char(' ') + item.description + curtainNote(item),
                            QStringLiteral("1.00"),
                            QStringLiteral("0.00"),
                            item.description,
                            NetPrice(item.price, rate),
                            item.tag};
        // Eight fields, nine zeros and the two appended next make the 19 of kEstimatingFields.
        for (int i = 0; i < 9; ++i)
            line << QStringLiteral("0.00");
        line << item.tag << QStringLiteral("1500");
        lines << line;
    }
    return lines;
}

} // namespace jobsummary

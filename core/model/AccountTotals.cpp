/*
 * Sums the amount columns of transaction rows read on CN, reading each value through
 * ReadHeldFigure so that an amount that is no figure goes into an unread list instead of a total.
 * count does the work for one row and one column, adding to a total or recording the row's labels.
 * Both functions run inside db::Try, so a database error gives no value and fills error.
 */
#include "core/model/AccountTotals.h"

#include "core/model/HeldFigure.h"
#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace {

// The row's amount in `column` added to `total`, or kept apart in `unread` when it is no figure.
void count(db::Recordset& rs, const QString& table, const QString& column, const QStringList& labelColumns,
           double& total, QList<UnreadAmount>& unread) {
    // ColumnKind tells ReadHeldFigure how this table's column stores its amounts.
    const HeldFigure amount = ReadHeldFigure(rs.Fields(column).Value(), ColumnKind(table, column));
    if (!amount.Unread()) {
        total += amount.Counted();
        return;
    }
    QStringList labels;
    // The label texts are read only for an unread amount, in the order of labelColumns.
    for (const QString& label : labelColumns)
        labels << rs.Fields(label).Value().Text();
    unread.append({labels, column, amount.UnreadText()});
}

} // namespace

std::optional<AccountTotals> SumAccount(const QString& table, const QString& idColumn, const QString& id,
                                        rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        // Summed here rather than in SQL: old rows hold the amounts as formatted text.
        rs.Open(QStringLiteral("SELECT TransactionNo, CreditAmount, DebtAmount FROM %1 WHERE %2 = ?")
                    .arg(table, idColumn),
                CN, {id});
        AccountTotals totals;
        const QStringList labels{QStringLiteral("TransactionNo")};
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // Both columns of each row share one unread list, so one row can add two entries; for
            // example, credits 10 and debts 25 give a balance of 15.
            count(rs, table, QStringLiteral("CreditAmount"), labels, totals.credits, totals.unread);
            count(rs, table, QStringLiteral("DebtAmount"), labels, totals.debts, totals.unread);
        }
        return totals;
    });
}

std::optional<SummedAmounts> SumAmounts(const QString& table, const QString& amountColumn,
                                        const QString& idColumn, const QString& id,
                                        const QStringList& labelColumns, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        // The label columns are selected ahead of the amount; with none given, an unread entry has
        // empty labels.
        QStringList columns = labelColumns;
        columns << amountColumn;
        rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                    .arg(columns.join(QStringLiteral(", ")), table, idColumn),
                CN, {id});
        SummedAmounts sum;
        for (; !rs.IsEOF(); rs.MoveNext())
            count(rs, table, amountColumn, labelColumns, sum.total, sum.unread);
        return sum;
    });
}

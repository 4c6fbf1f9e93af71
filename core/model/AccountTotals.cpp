#include "core/model/AccountTotals.h"

#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

std::optional<AccountTotals> SumAccount(const QString& table, const QString& idColumn, const QString& id,
                                        rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        // Summed here rather than in SQL: old rows hold the amounts as formatted text.
        rs.Open(QStringLiteral("SELECT CreditAmount, DebtAmount FROM %1 WHERE %2 = ?").arg(table, idColumn),
                CN, {id});
        AccountTotals totals;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            totals.credits += MoneyValue(rs.Fields(0).Value());
            totals.debts += MoneyValue(rs.Fields(1).Value());
        }
        return totals;
    });
}

std::optional<double> SumAmounts(const QString& table, const QString& amountColumn, const QString& idColumn,
                                 const QString& id, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(amountColumn, table, idColumn), CN,
                {id});
        double total = 0;
        for (; !rs.IsEOF(); rs.MoveNext())
            total += MoneyValue(rs.Fields(0).Value());
        return total;
    });
}

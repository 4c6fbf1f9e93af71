#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// An amount stored in a transaction that is no figure of its column (a text such as "nan", a
// number out of range such as 1e300 or Inf): it is counted nowhere, and whoever shows a sum it
// belongs to says which row and column hold it. `labels` are the texts of the row's label
// columns, as stored.
struct UnreadAmount {
    QStringList labels;
    QString column;
    QString text;
};

// What an account's transactions add up to: the credits (paid), the debts (owed) and the
// balance still owed; with the amounts that could not be counted.
struct AccountTotals {
    double credits = 0;
    double debts = 0;
    QList<UnreadAmount> unread;
    double balance() const { return debts - credits; }
};

// Every transaction in `table` whose `idColumn` equals `id` (bound), its CreditAmount and
// DebtAmount each read as a figure of its column (empty or null counts 0; one that is no figure
// is kept apart in `unread`, labelled by the row's TransactionNo). `table` and `idColumn` are the
// program's own names, never user text. Nothing, with the database's error in `error`, when the
// table cannot be read.
std::optional<AccountTotals> SumAccount(const QString& table, const QString& idColumn, const QString& id,
                                        rt::ErrorInfo* error = nullptr);

// The amounts of `amountColumn` of every row of `table` whose `idColumn` equals `id` (bound),
// read as above; an unread one is labelled by the row's `labelColumns`. Names and failure as for
// SumAccount.
struct SummedAmounts {
    double total = 0;
    QList<UnreadAmount> unread;
};
std::optional<SummedAmounts> SumAmounts(const QString& table, const QString& amountColumn,
                                        const QString& idColumn, const QString& id,
                                        const QStringList& labelColumns = {}, rt::ErrorInfo* error = nullptr);

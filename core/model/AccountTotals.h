#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <optional>

// What an account's transactions add up to: the credits (paid), the debts (owed) and the
// balance still owed.
struct AccountTotals {
    double credits = 0;
    double debts = 0;
    double balance() const { return debts - credits; }
};

// Every transaction in `table` whose `idColumn` equals `id` (bound), its CreditAmount and
// DebtAmount each read as a number (empty, null or not a number counts 0). `table` and
// `idColumn` are the program's own names, never user text. Nothing, with the database's
// error in `error`, when the table cannot be read.
std::optional<AccountTotals> SumAccount(const QString& table, const QString& idColumn, const QString& id,
                                        rt::ErrorInfo* error = nullptr);

// The amounts of `amountColumn` of every row of `table` whose `idColumn` equals `id`
// (bound), each read as a number as above. Names and failure as for SumAccount.
std::optional<double> SumAmounts(const QString& table, const QString& amountColumn, const QString& idColumn,
                                 const QString& id, rt::ErrorInfo* error = nullptr);

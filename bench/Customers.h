#pragma once

// A main database with 100,000 customers, shared by the benchmarks.
#include "core/data/DatabaseFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdlib>

namespace bench {

constexpr int kCustomers = 100000;

inline void CreateCustomers(const QString& file) {
    if (!db::CreateDatabase(file, MainDatabaseSchema()))
        std::abort();
    db::Connection conn;
    conn.Open(file);
    db::Transaction tx(conn);
    for (int pk = 1; pk <= kCustomers; ++pk)
        conn.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Title, Name, Address1, Address2, "
                           "PostCode, ContactNo, Email, Status, Balance, TotalDebt, PrevPaid, Discount, "
                           "DateAdded, AddedByFK) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {pk, QStringLiteral("C%1").arg(pk, 5, 10, QLatin1Char('0')), QStringLiteral("Mrs"),
             QStringLiteral("Customer %1").arg(pk * 7919 % kCustomers),
             QStringLiteral("%1 High Street").arg(pk), QStringLiteral("Northtown"),
             QStringLiteral("NT%1 4AB").arg(pk % 90), QStringLiteral("01234 567890"),
             QStringLiteral("c%1@example.com").arg(pk), QStringLiteral("New"), pk % 500 * 1.25, 100.0, 0.0,
             2.5, QDateTime(QDate(2009, 3, 1), QTime(10, 30)), 1});
    tx.Commit();
}

} // namespace bench

#pragma once

#include "core/model/modADO.h"
#include "platform/db/Variant.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppPath.h"
#include "tests/support/QueryColumn.h"

#include <QFileInfo>
#include <QString>

namespace test {

// Customer rows on CN, for the customer tests with and without windows.
struct CustomerRows {
    // One column (or expression) of one customer as text.
    static QString stored(int pk, const QString& expression) {
        const QStringList v = QueryColumn(
            QStringLiteral("SELECT %1 FROM tbl_AR_Customer WHERE PK = %2").arg(expression).arg(pk));
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    static void setNextCustomerNumber(int next) {
        CN.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = ? WHERE TableName = 'tbl_AR_Customer'"),
                   {next});
    }
    static void addUser(int pk, const QString& completeName) {
        CN.Execute(QStringLiteral("INSERT INTO tbl_SM_Users (PK, UserID, CompleteName) VALUES (?, ?, ?)"),
                   {pk, completeName.section(' ', 0, 0), completeName});
    }
    // A customer with the columns the lists show.
    static void addCustomer(int pk, const QString& name, const db::Variant& balance = db::Variant(),
                            const QString& status = QStringLiteral("Old")) {
        CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Customer (PK, CustomerID, Name, Balance, Status) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {pk, QStringLiteral("C%1").arg(pk, 5, 10, QLatin1Char('0')), name, balance, status});
    }
};

// Job rows on CN and a job's in-use marker, for the job tests with and without windows.
struct JobRows {
    // One column (or expression) of one job as text; "<null>" for Null.
    static QString job(int pk, const QString& expression) {
        const QStringList v = QueryColumn(
            QStringLiteral("SELECT %1 FROM tbl_AR_Curtains WHERE PK = %2").arg(expression).arg(pk));
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    static void setNextJobNumber(int next) {
        CN.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = ? WHERE TableName = 'tbl_AR_Curtains'"),
                   {next});
    }
    // A job with the columns the list shows.
    static void addJob(int pk, const QString& name, const QString& totalPrice = QStringLiteral("0.00"),
                       const db::Variant& posted = QStringLiteral("N")) {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Curtains (PK, OrderID, Name, TotalPrice, Posted, Status) "
                           "VALUES (?, ?, ?, ?, ?, 'JOB LIVE')"),
            {pk, QStringLiteral("OR-%1").arg(pk, 5, 10, QLatin1Char('0')), name, totalPrice, posted});
    }
    static void setJob(int pk, const QString& column, const db::Variant& value) {
        CN.Execute(QStringLiteral("UPDATE tbl_AR_Curtains SET \"%1\" = ? WHERE PK = ?").arg(column),
                   {value, pk});
    }
    // The check-list mark of the job's in-use marker; "<none>" without a marker.
    static QString marker(const QString& orderID) {
        const QString file = rt::AppPath() + QStringLiteral("/inuse/") + orderID + QStringLiteral(".ini");
        if (!QFileInfo::exists(file))
            return QStringLiteral("<none>");
        return ReadINI(QStringLiteral("CheckList"), QStringLiteral("CheckList1"), file);
    }
};

} // namespace test

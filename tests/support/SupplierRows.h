#pragma once

#include "core/model/DatabaseFiles.h"
#include "core/model/modADO.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/runtime/AppPath.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace test {

// Supplier rows and price books on CN, for the supplier tests with and without windows.
struct SupplierRows {
    // One column of a query as texts ("<null>" for Null).
    static QStringList column(const QString& sql, const QList<db::Variant>& params = {}) {
        db::Recordset rs;
        rs.Open(sql, CN, params);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << (rs.Fields(0).Value().IsNull() ? QStringLiteral("<null>") : rs.Fields(0).Value().Text());
        return out;
    }
    // One column of one supplier as text.
    static QString supplier(int pk, const QString& expression) {
        const QStringList v =
            column(QStringLiteral("SELECT %1 FROM tbl_AP_Supplier WHERE PK = ?").arg(expression), {pk});
        return v.isEmpty() ? QStringLiteral("<no row>") : v.first();
    }
    static void setNextNumber(const QString& counter, int next) {
        CN.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = ? WHERE TableName = ?"),
                   {next, counter});
    }
    // A supplier with the columns the lists show.
    static void addSupplier(int pk, const QString& name, const db::Variant& balance = db::Variant()) {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AP_Supplier (PK, SupplierID, Name, Balance) VALUES (?, ?, ?, ?)"),
            {pk, QStringLiteral("SUP-%1").arg(pk, 5, 10, QLatin1Char('0')), name, balance});
    }
    // `count` suppliers named "Supplier 0001" on, keys from `firstPK`, all with `balance`.
    static void addSuppliers(int count, int firstPK = 1, const db::Variant& balance = db::Variant()) {
        CN.Execute(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                           "INSERT INTO tbl_AP_Supplier (PK, Name, Balance) "
                           "SELECT ? + i, printf('Supplier %04d', ? + i), ? FROM n"),
            {count, firstPK, firstPK, balance});
    }
    // A ledger transaction of supplier `suppliersID`.
    static void addEntry(int pk, const QString& suppliersID, const QString& credit, const QString& debt,
                         const QString& paidBy = QString()) {
        CN.Execute(
            QStringLiteral("INSERT INTO SuppliersPaymentAccounts (PK, TransactionNo, Date, SuppliersName, "
                           "SuppliersID, InvoiceNo, PaidBy, CreditAmount, DebtAmount) "
                           "VALUES (?, ?, '2026-03-01 00:00:00', 'Silks Ltd', ?, ?, ?, ?, ?)"),
            {pk, QStringLiteral("TRA20260301-%1").arg(pk), suppliersID, QStringLiteral("INV%1").arg(pk),
             paidBy, credit, debt});
    }

    // A supplier's price book "companies/acme.mdb": its business row (online ordering on
    // "http://s/x" as `zellCode`) and three products, two of them in book 12.
    static QString priceBookFile(const QString& zellCode) {
        QDir().mkpath(rt::AppPath() + QStringLiteral("/companies"));
        const QString path = rt::AppPath() + QStringLiteral("/companies/acme.mdb");
        QFile::remove(path);
        rt::ErrorInfo error;
        EXPECT_TRUE(db::CreateDatabase(path, PriceBookSchema(), &error)) << error.description.toStdString();
        db::Connection c;
        c.Open(path);
        c.Execute(
            QStringLiteral("INSERT INTO TBL_BUSINESS_INFO VALUES ('Acme Fabrics', '0113 1', 'acme.test', "
                           "'sales@acme.test', ?, 'http://s/x')"),
            {zellCode});
        c.Execute(QStringLiteral(
            "INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, ProductReference, SuppliersRRP, "
            "DesignName, Category, Collection, Book0012) VALUES "
            "(2, 'Acme', 'Velvet', 'V-2', 20, 'Plain', 'Fabric', 'Winter', '0012-45'), "
            "(1, 'Acme', 'Silk', 'S-1', 9, 'Stripe', 'Fabric', 'Summer', '0012-45'), "
            "(3, 'Acme', 'Linen', 'L-3', 5, 'Check', 'Lining', 'Basic', '0012-46')"));
        c.Close();
        return path;
    }
};

} // namespace test

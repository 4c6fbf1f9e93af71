/*
 * Test fixture for the product windows. SetUp opens the main database on CN, registers the product
 * forms, starts the main window, and seeds the signed-in user, the VAT rate and two number
 * counters, so every test starts from the same numbers. The static helpers work directly on CN:
 * they insert product rows before a window opens and read columns back after a save. This lets a
 * test check the table itself rather than what the window shows.
 */
#pragma once

#include "core/Main.h"
#include "core/model/CurrentUser.h"
#include "core/model/DatabaseFiles.h"
#include "core/model/modADO.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/StatusBar.h"
#include "products/ProductsForms.h"
#include "tests/support/MainDatabase.h"
#include "tests/support/MainFixture.h"
#include "tests/support/ProgramDatabases.h"

namespace test {

// The main database open on CN, the main window started and the product windows registered
// in place of their placeholders.
class ProductsFixture : public MainFixture, protected MainDatabaseQueries {
protected:
    void SetUp() override {
        // Each step asserts that no fatal failure occurred, so a failed base setup or database
        // open ends the test before any form is registered or the main window starts.
        ASSERT_NO_FATAL_FAILURE(MainFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(openMainDatabase());
        registerForms(RegisterProductsForms, {"frmCategories", "frmExcel", "frmProduct", "FrmProductsEA"});
        start();
        CurrentUser.PK = 3;
        BusinessInfo.SetVatRate(QStringLiteral("20"));
        // Both counters are fixed here, so any number a save draws from them is the same in every
        // run; the names match the TableName column of TBL_GENERATOR.
        setNextNumber("tbl_AR_Products", 7);
        setNextNumber("YourCode", 12);
    }
    static QString stored(int pk, const QString& column) {
        db::Recordset rs;
        // The column name is formatted into the SQL text while the PK is bound as a parameter, so
        // column must be a real column name of tbl_AR_Products.
        rs.Open(QStringLiteral("SELECT %1 FROM tbl_AR_Products WHERE PK = ?").arg(column), CN, {pk});
        // A missing row gives "<no row>" and a NULL value gives "<null>", so a test can tell a
        // deleted product from a blank field.
        if (rs.IsEOF())
            return QStringLiteral("<no row>");
        return rs.Fields(0).Value().IsNull() ? QStringLiteral("<null>") : rs.Fields(0).Value().Text();
    }
    static void setNextNumber(const char* counter, int next) {
        CN.Execute(QStringLiteral("UPDATE TBL_GENERATOR SET NextNo = ? WHERE TableName = ?"),
                   {next, QString::fromLatin1(counter)});
    }
    static void addProduct(int pk, const QString& supplier, const QString& nameCode, const QString& reference,
                           const QString& price, const QString& description = QString()) {
        // YourCode is written as '0001' on every row; all other columns come from the arguments.
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Products (PK, SName, ProductNameCode, ProductReference, "
                           "SellingPrice, Description, YourCode) VALUES (?, ?, ?, ?, ?, ?, '0001')"),
            {pk, supplier, nameCode, reference, price, description});
    }
    QStringList messages() { return prompts().messages(); }
};

} // namespace test

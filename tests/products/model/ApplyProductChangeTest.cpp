// Applying a product change to the ticked rows without a window, while another copy of
// the program saves.
#include "products/model/ProductChange.h"
#include "tests/support/ModelDatabaseTest.h"
#include "tests/support/ShortWriteLock.h"

#include <gtest/gtest.h>

namespace {

using ApplyProductChangeTest = test::ModelDatabaseTest;

// The change reads each row before it writes: it still waits for another copy's short
// save, as a single statement does, instead of failing with "database is locked".
TEST_F(ApplyProductChangeTest, AChangeWaitsForAnotherCopysShortSave) {
    CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (PK, SName, Category) VALUES (1, 'Acme', 'Net')"));
    ChangeInputs in;
    in.category = QStringLiteral("Voile");
    {
        const test::ShortWriteLock lock(DbPath);
        const ChangeResult result =
            ApplyProductChange(ChangeOption::Category, in, {PageRow{1, true, {}}}, QString(), 1);
        EXPECT_EQ(result.status, ChangeStatus::Done) << result.error.description.toStdString();
    }
    EXPECT_EQ(column(QStringLiteral("SELECT Category FROM tbl_AR_Products WHERE PK = 1")),
              QStringList{"Voile"});
}

} // namespace

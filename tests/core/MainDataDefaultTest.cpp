// The main window's database steps against a real main database.
#include "core/MainData.h"
#include "core/model/BusinessInfo.h"
#include "tests/support/MainDatabaseTest.h"

using MainDataDefaultTest = test::MainDatabaseTest;

// Stored text comes back as it is, and a NULL Address comes back as an empty QString instead of
// the value the record already held.
TEST_F(MainDataDefaultTest, LoadsTheBusinessDetailsWithNullsAsEmptyText) {
    CN.Execute(QStringLiteral(
                   "UPDATE TBL_BUSINESS_INFO SET CompanyName = ?, VatTaxRate = ?, Ext2 = ?, Address = NULL"),
               {QStringLiteral("Tarn Drapes"), QStringLiteral("20"), QStringLiteral("£")});
    // The record is primed with "stale" so the test can show that loading overwrites a field and
    // does not keep an old value.
    BusinessInfoRecord info;
    info.Address = QStringLiteral("stale");
    ASSERT_TRUE(DefaultMainData()->LoadBusinessInfo(info));
    EXPECT_EQ(info.CompanyName, QStringLiteral("Tarn Drapes"));
    EXPECT_EQ(info.VatRateText(), QStringLiteral("20"));
    EXPECT_EQ(info.Ext2, QStringLiteral("£"));
    EXPECT_EQ(info.Address, QString());
}

// Three customers are inserted with statuses "new", "Old" and "new". The filter "Status ='New'" is
// expected to count 2, so the database compares this text without regard to case. No filter counts
// all 3.
TEST_F(MainDataDefaultTest, CountsRowsForTheAdvisoryPage) {
    for (int pk = 1; pk <= 3; ++pk)
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_AR_Customer (PK, Name, Status) VALUES (?, ?, ?)"),
            {pk, QStringLiteral("C%1").arg(pk), pk == 2 ? QStringLiteral("Old") : QStringLiteral("new")});
    auto data = DefaultMainData();
    EXPECT_EQ(data->CountRecords(QStringLiteral("tbl_AR_Customer"), QStringLiteral("WHERE Status ='New'")),
              2);
    EXPECT_EQ(data->CountRecords(QStringLiteral("tbl_AR_Customer"), QString()), 3);
    // A table that is not there counts as none rather than failing the start-up.
    EXPECT_EQ(data->CountRecords(QStringLiteral("tbl_Missing"), QString()), 0);
}

// The salesperson store on the main database, without a window: every column of the
// record goes to its own column and comes back.
#include "sales/model/SalesmanStore.h"
#include "tests/support/ModelDatabaseTest.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using SalesmanStoreTest = test::ModelDatabaseTest;

// A salesperson whose every column holds a value of its own: a column listed twice or
// under another member would bring back a neighbour's value.
TEST_F(SalesmanStoreTest, EveryColumnIsWrittenAndReadBackUnderItsOwnName) {
    SalesmanRecord written;
    written.pk = 4;
    for (const SalesmanColumn& c : kSalesmanColumns) {
        const QString value = QStringLiteral("v-") + QLatin1String(c.name);
        c.text ? void(written.*c.text = value) : void(written.*c.optional = value);
    }
    SalesmanStore store;
    ASSERT_TRUE(store.Open(4));
    ASSERT_EQ(store.Save(written, true, 7).status, SaveStatus::Saved);
    for (const SalesmanColumn& c : kSalesmanColumns)
        EXPECT_EQ(
            column(
                QStringLiteral("SELECT \"%1\" FROM tbl_AR_Salesman WHERE PK = 4").arg(QLatin1String(c.name))),
            QStringList{QStringLiteral("v-") + QLatin1String(c.name)});

    SalesmanStore again;
    ASSERT_TRUE(again.Open(4));
    const std::optional<SalesmanRecord> read = again.Read();
    ASSERT_TRUE(read);
    for (const SalesmanColumn& c : kSalesmanColumns)
        EXPECT_EQ(c.text ? (*read).*c.text : ((*read).*c.optional).value_or(QString()),
                  QStringLiteral("v-") + QLatin1String(c.name))
            << c.name;

    // The code stays as it was first written; a Null wage reads as unset.
    SalesmanRecord changed = *read;
    changed.salesmanID = QStringLiteral("SM-99999");
    ASSERT_EQ(again.Save(changed, false, 7).status, SaveStatus::Saved);
    CN.Execute(QStringLiteral("UPDATE tbl_AR_Salesman SET Memo1 = NULL WHERE PK = 4"));
    ASSERT_TRUE(again.Open(4));
    EXPECT_EQ(again.Read()->salesmanID, "v-SalesmanID");
    EXPECT_EQ(again.Read()->memo1, std::nullopt);
}

} // namespace

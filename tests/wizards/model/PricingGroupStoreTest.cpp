// The pricing groups' store on the main database, without a window.
#include "wizards/model/PricingGroupStore.h"
#include "tests/support/ModelDatabaseTest.h"

#include <gtest/gtest.h>

namespace {

using PricingGroupStoreTest = test::ModelDatabaseTest;

// A stored default is read as its figure and written back as it was written; one that is no
// figure of 0 or more is kept, and saving the group's other columns leaves it as stored.
TEST_F(PricingGroupStoreTest, StoredDefaultsAreWrittenBackAsWrittenAndNonFiguresAreKept) {
    const struct {
        const char* stored;
        bool kept;
    } cases[] = {{"abc", true}, {"1e400", true}, {"1,250.00", false},
                 {"-1", true},  {"inf", true},   {"0.50", false}};
    int pk = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CN.Execute(QStringLiteral(
                       "INSERT INTO tbl_AP_Database1 (PK, Reference, Ext2, Ext7) VALUES (?, 'Old', ?, 'ON')"),
                   {++pk, QString::fromLatin1(c.stored)});
        PricingGroupStore store;
        ASSERT_TRUE(store.Open(pk));
        std::optional<PricingGroupRecord> r = store.Read();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->figures[1].Unread(), c.kept);
        EXPECT_TRUE(r->figures[0].Empty());
        EXPECT_EQ(r->roundUp, "ON");
        r->description = "changed";
        ASSERT_EQ(store.Save(*r, false, 1).status, SaveStatus::Saved);
        EXPECT_EQ(
            column(QStringLiteral("SELECT Ext2 || '|' || Description || '|' || Ext7 FROM tbl_AP_Database1 "
                                  "WHERE PK = %1")
                       .arg(pk)),
            QStringList(QStringLiteral("%1|changed|ON").arg(c.stored)));
    }
}

} // namespace

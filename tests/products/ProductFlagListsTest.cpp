// The three online-store flag lists: what each lists, and the ticked rows they change.
#include "products/ProductFlagLists.h"
#include "tests/support/HeldWriteLock.h"
#include "tests/support/MainDatabaseTest.h"

#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "core/model/modADO.h"

#include "platform/ui/ListView.h"

#include <memory>

namespace {

class ProductFlagListsTest : public test::MainDatabaseTest {
protected:
    static void add(int pk, const QString& inStore) {
        CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Products (PK, SName, InStoreOnline) VALUES (?, ?, ?)"),
                   {pk, QStringLiteral("P%1").arg(pk), inStore});
    }
    static QStringList keys(const ListWindow& list) {
        QStringList out;
        for (int i = 1; i <= list.lvList->ListItems().Count(); ++i)
            out << list.lvList->ListItems().Item(i)->Text();
        return out;
    }
};

// Ten products are flagged "YES", one carries "No" and one has no flag, so this test shows that
// "No" puts a product in the not-in-store list and that an empty flag puts it in neither list.
TEST_F(ProductFlagListsTest, TakingThreeOutMovesThemToTheNotInStoreList) {
    for (int pk = 1; pk <= 10; ++pk)
        add(pk, QStringLiteral("YES"));
    add(11, QStringLiteral("No")); // as the compile writes it
    add(12, QString());            // in neither list
    frmProductsInOnlineStore in;
    EXPECT_EQ(in.lvList->ListItems().Count(), 10);
    EXPECT_EQ(in.lvList->ColumnHeaders().Count(), 8);
    // Rows are seeded in PK order, so ticking rows 2, 5 and 9 ticks products 2, 5 and 9, as the
    // keys checked below confirm.
    for (int row : {2, 5, 9})
        in.lvList->ListItems().Item(row)->SetChecked(true);
    // Answers are queued in the order the command asks: Yes to the confirmation, then OK to the
    // done message.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    in.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(
        prompts().shown()[0].prompt,
        "NOTE: This action will only toggle the items checked in these records onscreen now.\r\n\r\n"
        "Are you sure that you want to take all the checked records out of your online store?\r\n\r\n"
        "NOTE: This will clear all the checked records in this list and the products will on longer be in "
        "your online store.\r\n\r\nYou will need to compile this new list and upload it to your web site.");
    EXPECT_EQ(prompts().shown()[1].prompt,
              "Record has been successfully taken out of your online store\r\n\r\n"
              "NOTE: You will need to compile this new list and upload to your web "
              "site.");
    EXPECT_EQ(prompts().shown()[1].title, "Confirm");
    // Ten listed rows less the three ticked leaves seven.
    EXPECT_EQ(keys(in), (QStringList{"1", "3", "4", "6", "7", "8", "10"}));

    FrmProductsNOTInOnlineStore out;
    // The three moved products appear, plus product 11 with its "No" flag; product 12, with no
    // flag, does not.
    EXPECT_EQ(keys(out), (QStringList{"2", "5", "9", "11"}));
    out.CommandPass(QStringLiteral("New")); // "Check All"
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    // All four are ticked, so all four go back into the store.
    out.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages().back(),
              "Record has been successfully Added to your online store\r\n\r\n"
              "NOTE: You will need to compile this new list and upload to your web "
              "site.");
    EXPECT_TRUE(keys(out).isEmpty());
    in.RefreshRecords();
    // The in-store list only shows the change after a reload: seven left plus four added gives 11.
    EXPECT_EQ(in.lvList->ListItems().Count(), 11);
}

// Answering No writes nothing; answering Yes sets Cleared to 'Y' only on the ticked product, and
// both products stay listed.
TEST_F(ProductFlagListsTest, ProductManagerClearsTickedRowsWhichStayListed) {
    add(1, QStringLiteral("YES"));
    add(2, QStringLiteral("YES"));
    frmProductManager manager;
    manager.lvList->ListItems().Item(2)->SetChecked(true);
    prompts().answerMsg(vb::vbNo);
    manager.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM tbl_AR_Products WHERE Cleared = 'Y'")),
              QStringList{"0"});
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    manager.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(column(QStringLiteral("SELECT PK FROM tbl_AR_Products WHERE Cleared = 'Y'")), QStringList{"2"});
    EXPECT_EQ(prompts().messages().back(), "Record has been successfully cleared");
    EXPECT_EQ(keys(manager), (QStringList{"1", "2"}));
}

// Each window on an empty table refuses Delete with its own message and asks nothing; the product
// manager says "clear" where the two store lists say "Change".
TEST_F(ProductFlagListsTest, EmptyPagesAndNothingTickedAreRefused) {
    struct Case {
        std::function<ListWindow*()> make;
        const char* empty;
    };
    const Case cases[] = {
        {[] { return new frmProductsInOnlineStore; }, "No record to Change."},
        {[] { return new FrmProductsNOTInOnlineStore; }, "No record to Change."},
        {[] { return new frmProductManager; }, "No record to clear."},
    };
    for (const Case& c : cases) {
        // Each window is deleted at the end of its pass, before the next one is made.
        std::unique_ptr<ListWindow> list(c.make());
        prompts().answerMsg(vb::vbOK);
        list->CommandPass(QStringLiteral("Delete"));
        EXPECT_EQ(prompts().messages().back(), QString::fromLatin1(c.empty));
    }
    // With one row listed but none ticked, a different refusal is shown.
    add(1, QStringLiteral("YES"));
    frmProductsInOnlineStore in;
    prompts().answerMsg(vb::vbOK);
    in.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages().back(), "Nothing to do! Have you ticked a product?");
}

// Another copy's change of a ticked product's flag between the listing and the apply is named
// and asked about inside the write: No re-loads the list and writes nothing, Yes sets the flag
// from what is stored now. A product the other copy deleted is passed over, and every product
// set records the date and the user, as every save does.
TEST_F(ProductFlagListsTest, AFlagAnotherCopyChangedSinceListingIsAskedAboutAndTheChangeRecorded) {
    // This copy writes as user 7, and the other copy's change carries user 9, so the rows show
    // which copy wrote each flag.
    for (int pk = 1; pk <= 3; ++pk)
        add(pk, QStringLiteral("NO"));
    CurrentUser.PK = 7;
    // Runs one statement on a second connection to the same file and closes it, so the change is
    // already stored when this window applies its own.
    const auto otherCopy = [](const char* sql) {
        db::Connection other;
        other.Open(DbPath);
        other.Execute(QString::fromLatin1(sql));
        other.Close();
    };
    // Builds the expected conflict prompt, with the lines that name the changes put in place of
    // %1.
    const auto changed = [](const char* values) {
        return QStringLiteral(
                   "Some values of the listed products have been changed and saved by another user "
                   "since the list was read:\r\n\r\n%1\r\n\r\nApply the change to the products as "
                   "they are now?\r\n(No re-loads the list and changes nothing.)")
            .arg(QLatin1String(values));
    };
    // Gives one "PK flag user dated" string per product in PK order, with '-' for no last user and
    // 1 once DateModified is set, e.g. "2 YES 9 0".
    const auto rows = [] {
        return column(
            QStringLiteral("SELECT PK || ' ' || InStoreOnline || ' ' || IFNULL(LastUserFK, '-') || ' ' || "
                           "(DateModified IS NOT NULL) FROM tbl_AR_Products ORDER BY PK"));
    };
    FrmProductsNOTInOnlineStore out;
    out.CommandPass(QStringLiteral("New")); // "Check All"
    // Between ticking all rows and Delete, product 2 is flagged by the other copy and product 3 is
    // deleted.
    otherCopy("UPDATE tbl_AR_Products SET InStoreOnline = 'YES', LastUserFK = 9 WHERE PK = 2");
    otherCopy("DELETE FROM tbl_AR_Products WHERE PK = 3");
    // Yes to the confirmation, then No to the conflict prompt.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbNo);
    out.CommandPass(QStringLiteral("Delete"));
    // Only product 2 is named; deleted product 3 is not.
    EXPECT_EQ(prompts().messages().value(1), changed("Product 2: InStoreOnline was \"NO\", now \"YES\""));
    // Nothing was written: product 1 is still "NO" with no user or date, and product 2 is as the
    // other copy left it.
    EXPECT_EQ(rows(), (QStringList{"1 NO - 0", "2 YES 9 0"}));
    // After the reload only product 1 is still not in the store.
    EXPECT_EQ(keys(out), QStringList{"1"}); // re-loaded

    // Clearing the prompts makes the message indexes below start again from 0.
    prompts().clear();
    out.CommandPass(QStringLiteral("New"));
    // A change from "NO" to "No" differs only in case, yet it is still reported as a change.
    otherCopy("UPDATE tbl_AR_Products SET InStoreOnline = 'No' WHERE PK = 1"); // as the compile writes it
    prompts().answerMsg(vb::vbYes);
    // The second Yes applies the change, and OK answers the success message.
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    out.CommandPass(QStringLiteral("Delete"));
    EXPECT_EQ(prompts().messages().value(1), changed("Product 1: InStoreOnline was \"NO\", now \"No\""));
    EXPECT_EQ(prompts().messages().value(2),
              "Record has been successfully Added to your online store\r\n\r\nNOTE: You will need to compile "
              "this new list and upload to your web site.");
    // Product 1 is now "YES" with user 7 and a modified date, while product 2 keeps user 9 and no
    // date because this copy did not write it.
    EXPECT_EQ(rows(), (QStringList{"1 YES 7 1", "2 YES 9 0"}));
    EXPECT_TRUE(keys(out).isEmpty());
}

// A database busy with another copy's save is said to be busy, not refused as a delete.
TEST_F(ProductFlagListsTest, ABusyDatabaseIsSaidToBeBusyAndNothingChanges) {
    add(1, QStringLiteral("YES"));
    frmProductsInOnlineStore in;
    in.CommandPass(QStringLiteral("New")); // "Check All"
    prompts().answerMsg(vb::vbYes);
    prompts().answerMsg(vb::vbOK);
    {
        // The lock is held only inside this block, so Delete runs while another connection holds
        // the write.
        const test::HeldWriteLock lock(DbPath);
        in.CommandPass(QStringLiteral("Delete"));
    }
    EXPECT_EQ(prompts().messages().back(), msg::kDatabaseBusy);
    // The flag is still "YES", so nothing was written.
    EXPECT_EQ(column(QStringLiteral("SELECT InStoreOnline FROM tbl_AR_Products")), QStringList{"YES"});
}

} // namespace

// A name picked from a list is checked inside the save's write: a save goes through only while
// the name still names a record, and a list that cannot be read fails the save with the
// database's reason, as a value.
#include "core/model/PickedName.h"
#include "core/model/modADO.h"
#include "tests/support/ModelDatabaseTest.h"
#include "tests/support/QueryColumn.h"

namespace {

using PickedNameTest = test::ModelDatabaseTest;

TEST_F(PickedNameTest, ASaveGoesThroughOnlyWhileEveryPickStands) {
    CN.Execute(QStringLiteral("INSERT INTO tbl_IC_Category (PK, CategoryName) VALUES (7, 'Poles')"));
    const QString gone =
        QStringLiteral("The category \"Rails\" is no longer in the list; another user may have "
                       "renamed or deleted it. Choose it again.");
    const struct {
        const char* what;
        QList<PickedName> picked;
        bool unreadable; // the categories cannot be read
        SaveStatus status;
        long long number;
        QString description; // "" for the database's own
    } cases[] = {
        {"none picked", {}, false, SaveStatus::Saved, 0, QString()},
        // Compared as the relations compare names: without case and surrounding blanks.
        {"held", {PickedName::Category(QStringLiteral(" POLES "))}, false, SaveStatus::Saved, 0, QString()},
        {"a name typed that named nothing is not checked",
         {PickedName::Category(QStringLiteral("  "))},
         false,
         SaveStatus::Saved,
         0,
         QString()},
        {"gone",
         {PickedName::Category(QStringLiteral("Poles")), PickedName::Category(QStringLiteral("Rails"))},
         false,
         SaveStatus::Failed,
         kPickedNameGone,
         gone},
        {"unreadable",
         {PickedName::Category(QStringLiteral("Poles"))},
         true,
         SaveStatus::Failed,
         0,
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CN.Execute(QStringLiteral("DELETE FROM tbl_AR_Salesman"));
        if (c.unreadable)
            CN.Execute(QStringLiteral("ALTER TABLE tbl_IC_Category RENAME TO tbl_IC_Category_Away"));
        rt::ErrorInfo error;
        const std::optional<rt::ErrorInfo> refusal = PickedNameRefusal(c.picked, &error);
        EXPECT_EQ(refusal.has_value(), c.number == kPickedNameGone);
        EXPECT_EQ(error.description.isEmpty(), !c.unreadable) << error.description.toStdString();

        const SaveResult result = SaveCheckingPicked(c.picked, [] {
            CN.Execute(QStringLiteral("INSERT INTO tbl_AR_Salesman (PK, Name) VALUES (1, 'Fitter')"));
            return SaveResult{};
        });
        EXPECT_EQ(result.status, c.status);
        if (c.unreadable) {
            EXPECT_TRUE(result.error.description.contains(QStringLiteral("tbl_IC_Category")))
                << result.error.description.toStdString();
            EXPECT_EQ(result.error.description, error.description);
        } else {
            EXPECT_EQ(result.error.number, c.number);
            EXPECT_EQ(result.error.description, c.description);
            EXPECT_EQ(refusal.value_or(rt::ErrorInfo{}).description, c.description);
        }
        // Refused, nothing of the save is kept.
        EXPECT_EQ(test::QueryColumn(QStringLiteral("SELECT COUNT(*) FROM tbl_AR_Salesman")),
                  QStringList{c.status == SaveStatus::Saved ? QStringLiteral("1") : QStringLiteral("0")});
        if (c.unreadable)
            CN.Execute(QStringLiteral("ALTER TABLE tbl_IC_Category_Away RENAME TO tbl_IC_Category"));
    }
}

} // namespace

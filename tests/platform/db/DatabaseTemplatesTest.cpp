// The test programs' database templates when the processes of one build all start on a
// template root that holds nothing yet (threads stand in for the processes).
#include "tests/support/DatabaseTemplates.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <QDir>
#include <QFileInfo>
#include <latch>
#include <thread>
#include <vector>

namespace {

using K = db::ColumnKind;

class DatabaseTemplatesTest : public test::ProgramFolderBaseTest {
protected:
    static db::SchemaDef schema() {
        db::SchemaDef s;
        s.tables.append({QStringLiteral("people"), {{"PK", K::Key}, {"Name", K::Text}}});
        s.rows.append({QStringLiteral("people"), {"PK", "Name"}, {1, "first"}});
        return s;
    }

    // The names in `people`, or the error that opening the file gave.
    static QString names(const QString& file) {
        try {
            db::Connection c;
            c.Open(file);
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT group_concat(Name) FROM people"), c);
            return rs.Fields(0).Value().Text();
        } catch (const db::DbError& e) {
            return e.description;
        }
    }
};

TEST_F(DatabaseTemplatesTest, ProcessesStartingTogetherEachGetTheirDatabase) {
    constexpr int kProcesses = 8;
    for (int round = 0; round < 25; ++round) {
        const QString root = path(QStringLiteral("round%1/db-templates").arg(round));
        // A folder an earlier build left behind goes; the folders of other programs stay.
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/test_x-1")));
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/test_x_other-1")));
        std::latch start(kProcesses);
        std::vector<std::thread> processes;
        for (int i = 0; i < kProcesses; ++i)
            processes.emplace_back([&, i] {
                start.arrive_and_wait();
                const QString folder =
                    test::detail::PrepareTemplateFolder(root, QStringLiteral("test_x"), QStringLiteral("2"));
                test::detail::CopyTemplateFrom(folder, schema(),
                                               path(QStringLiteral("round%1/p%2/Db.mdb").arg(round).arg(i)));
            });
        for (std::thread& t : processes)
            t.join();
        for (int i = 0; i < kProcesses; ++i)
            EXPECT_EQ(names(path(QStringLiteral("round%1/p%2/Db.mdb").arg(round).arg(i))),
                      QStringLiteral("first"))
                << "round " << round << ", process " << i;
        EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("test_x-2"), QStringLiteral("test_x_other-1")}));
        // Only the template is left in the folder: no temporary file of any process.
        EXPECT_EQ(QDir(root + QStringLiteral("/test_x-2")).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "round " << round;
    }
}

// A template that cannot be copied (here a folder stands in its place) does not keep a
// process from its database: it builds the file itself.
TEST_F(DatabaseTemplatesTest, ATemplateThatCannotBeCopiedIsBuiltAgain) {
    const QString folder = test::detail::PrepareTemplateFolder(path(QStringLiteral("db-templates")),
                                                               QStringLiteral("test_x"), QStringLiteral("1"));
    ASSERT_TRUE(QDir().mkpath(folder + QLatin1Char('/') + test::detail::SchemaFingerprint(schema()) +
                              QStringLiteral(".db")));
    for (const char* name : {"a.db", "b.db"}) {
        ASSERT_NO_FATAL_FAILURE(
            test::detail::CopyTemplateFrom(folder, schema(), path(QString::fromLatin1(name))));
        EXPECT_EQ(names(path(QString::fromLatin1(name))), QStringLiteral("first")) << name;
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace

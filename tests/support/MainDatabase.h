#pragma once

#include "core/model/DatabaseFiles.h"
#include "core/model/Session.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/AppPath.h"
#include "tests/support/ErrorNumberOf.h"
#include "tests/support/ProgramDatabases.h"

#include <functional>
#include <gtest/gtest.h>

namespace test {

// Every database file in the program folder and CN open on the main one, for as long as it
// lives; then CN is closed and the session forgotten. Needs a program folder in place.
class MainDatabase {
public:
    MainDatabase() { open(); }
    ~MainDatabase() {
        CloseMainConnection();
        DbPath.clear();
        CurrentSession().Reset();
    }
    MainDatabase(const MainDatabase&) = delete;
    MainDatabase& operator=(const MainDatabase&) = delete;

    static QString File() { return rt::ResolvePath(QStringLiteral("JobsData\\MainData\\Db.mdb")); }
    // The name as the main window forms it: the program folder, then "\\JobsData\\MainData\\Db.mdb".
    static QString Name() { return rt::AppPath() + QStringLiteral("\\JobsData\\MainData\\Db.mdb"); }

private:
    // A function of its own: a fatal failure returns from it.
    void open() {
        ASSERT_NO_FATAL_FAILURE(CopyProgramDatabases());
        DbPath = Name();
        ASSERT_TRUE(OpenMainConnection());
        ASSERT_EQ(SchemaTables(CN.Schema()), SchemaTables(&MainDatabaseSchema()));
    }
};

// What the tests on the main database ask of it, as members of their fixtures.
struct MainDatabaseQueries {
    static QString mainFile() { return MainDatabase::File(); }

    // One column of a query as texts ("<null>" for Null).
    static QStringList column(const QString& sql, db::Connection& conn = CN) {
        db::Recordset rs;
        rs.Open(sql, conn);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.append(rs.Fields(0).Value().IsNull() ? QStringLiteral("<null>")
                                                     : rs.Fields(0).Value().Text());
        return out;
    }

    // The rows holding `code`, counted in each table's column and joined by "|": "1|2".
    static QString countsHolding(const QString& code, const QList<std::pair<QString, QString>>& columns) {
        QStringList counts;
        for (const auto& [table, column] : columns) {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), CN, {code});
            counts.append(rs.Fields(0).Value().Text());
        }
        return counts.join(QLatin1Char('|'));
    }

    static long long errorOf(const std::function<void()>& f) { return ErrorNumberOf(f); }
};

} // namespace test

#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "tests/support/DatabaseTemplates.h"
#include "tests/support/ErrorNumberOf.h"
#include "tests/support/ProgramFolderBaseTest.h"

#include <functional>

namespace test {

// A program folder with one small database: `people` has a column of every kind. `Base` is
// the program-folder fixture beneath it (ProgramFolderTest where prompts are scripted).
template <class Base> class DbTestOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        using K = db::ColumnKind;
        db::SchemaDef s;
        s.tables.append({QStringLiteral("people"),
                         {{"PK", K::Key},
                          {"Name", K::Text},
                          {"Balance", K::Currency},
                          {"Discount", K::Double},
                          {"Joined", K::DateTime},
                          {"Active", K::YesNo},
                          {"Notes", K::Memo}}});
        ASSERT_NO_FATAL_FAILURE(CopyDatabaseTemplate(s, file()));
        conn.Open(QStringLiteral("Provider=x;Data Source=") + file() + QStringLiteral(";Password=secret"));
    }

    QString file() const { return this->path(QStringLiteral("test.db")); }

    void addPerson(int pk, const QString& name, const db::Variant& balance = db::Variant(),
                   const db::Variant& joined = db::Variant()) {
        conn.Execute(
            QStringLiteral("INSERT INTO people (PK, Name, Balance, Joined, Active) VALUES (?,?,?,?,0)"),
            {pk, name, balance, joined});
    }

    static long long errorOf(const std::function<void()>& f) { return ErrorNumberOf(f); }

    db::Connection conn;
};

using DbTest = DbTestOn<ProgramFolderBaseTest>;

} // namespace test

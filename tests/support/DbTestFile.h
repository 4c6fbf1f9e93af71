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
        db::SchemaDef s;
        s.tables.append(people());
        ASSERT_NO_FATAL_FAILURE(CopyDatabaseTemplate(s, file()));
        conn.Open(QStringLiteral("Provider=x;Data Source=") + file() + QStringLiteral(";Password=secret"));
    }

    QString file() const { return this->path(QStringLiteral("test.db")); }

    static db::TableDef people() {
        using K = db::ColumnKind;
        return {QStringLiteral("people"),
                {{"PK", K::Key},
                 {"Name", K::Text},
                 {"Balance", K::Currency},
                 {"Discount", K::Double},
                 {"Joined", K::DateTime},
                 {"Active", K::YesNo},
                 {"Notes", K::Memo}}};
    }

    // The file made again of `people` and `schema`'s tables, with the keys of its keyed names,
    // and `conn` open on it with the schema.
    void remake(db::SchemaDef schema) {
        conn.Close();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(file() + QLatin1String(suffix));
        schema.tables.prepend(people());
        schema.steps = {db::KeyedNamesStep(schema.keyedNames)};
        rt::ErrorInfo error;
        ASSERT_TRUE(db::CreateDatabase(file(), schema, &error)) << error.description.toStdString();
        ASSERT_TRUE(db::OpenDatabase(conn, file(), schema, &error)) << error.description.toStdString();
    }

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

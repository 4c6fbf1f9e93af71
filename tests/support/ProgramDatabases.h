#pragma once

#include "core/model/DatabaseFiles.h"
#include "platform/runtime/AppPath.h"
#include "tests/support/DatabaseTemplates.h"

namespace test {

// Every database file of the program folder, as CreateMissingDatabases makes them,
// copied from the test program's templates.
inline void CopyProgramDatabases() {
    for (const DatabaseFile& f : ProgramDatabaseFiles())
        ASSERT_NO_FATAL_FAILURE(CopyDatabaseTemplate(*f.schema, rt::ResolvePath(f.name)));
}

// The tables a connection's schema declares, which tell the kinds of file apart; "<none>"
// for a connection opened without one. (A connection keeps a copy of the schema.)
inline QStringList SchemaTables(const db::SchemaDef* schema) {
    if (!schema)
        return {QStringLiteral("<none>")};
    QStringList names;
    for (const db::TableDef& t : schema->tables)
        names.append(t.name);
    return names;
}

// Upgrade steps added after a kind of file's shipped ones while a test runs.
class ScopedSchemaSteps {
public:
    ScopedSchemaSteps(const db::SchemaDef& schema, const QList<db::SchemaStep>& steps) : m_schema(schema) {
        SetExtraSchemaSteps(schema, steps);
    }
    ~ScopedSchemaSteps() { SetExtraSchemaSteps(m_schema, {}); }
    ScopedSchemaSteps(const ScopedSchemaSteps&) = delete;
    ScopedSchemaSteps& operator=(const ScopedSchemaSteps&) = delete;

private:
    const db::SchemaDef& m_schema;
};

// A later version of the main database, for tests only: a new table and a new column.
inline db::SchemaStep TestMainStep() {
    db::SchemaStep step;
    step.tables.append(
        {QStringLiteral("tbl_Test_Added"),
         {{QStringLiteral("PK"), db::ColumnKind::Key}, {QStringLiteral("Note"), db::ColumnKind::Text}}});
    step.columns.append(
        {QStringLiteral("tbl_AR_Customer"), {QStringLiteral("TestNote"), db::ColumnKind::Text}});
    return step;
}

} // namespace test

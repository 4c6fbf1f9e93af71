#pragma once

// Database files for tests, built once and copied. CTest runs every test in a process
// of its own, so each kind of file is built once per build of a test program into a
// template folder beside it, shared by all its processes, and a test gets a copy: a
// file copy instead of building every table again (and waiting for the disk to sync
// each file). Needs QtCore and the db layer only.

#include "platform/db/Schema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace test {

namespace detail {

// Tells kinds of files apart: everything a schema builds goes into the digest.
inline QString SchemaFingerprint(const db::SchemaDef& schema) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&](const QString& text) {
        hash.addData(text.toUtf8());
        hash.addData(QByteArrayView("\x1f", 1));
    };
    const auto addStep = [&](const db::SchemaStep& step) {
        add(QStringLiteral("step"));
        for (const db::TableDef& t : step.tables)
            add(db::CreateTableSql(t));
        for (const db::AddedColumn& c : step.columns)
            add(c.table + QLatin1Char('.') + c.column.name + QLatin1Char(' ') +
                QString::number(int(c.column.kind)));
        for (const db::ViewDef& v : step.views)
            add(v.name + QLatin1Char(' ') + v.select);
        for (const db::SeedRow& r : step.rows) {
            add(r.table + QLatin1Char(' ') + r.columns.join(QLatin1Char(',')));
            for (const db::Variant& v : r.values)
                add(QString::number(int(v.Kind())) + QLatin1Char(' ') +
                    (v.Kind() == db::VariantKind::Binary ? QString::fromLatin1(v.ToBytes().toHex())
                                                         : v.Text()));
        }
        for (const QString& s : step.statements)
            add(s);
    };
    addStep({schema.tables, {}, schema.views, schema.rows, {}});
    for (const db::SchemaStep& step : schema.steps)
        addStep(step);
    return QString::fromLatin1(hash.result().toHex());
}

// The template folder of this build of the test program; folders of earlier builds
// (whose schemas may differ) are removed when a new build first makes its own.
inline QString TemplateFolder() {
    static const QString folder = [] {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        QDir root(program.absolutePath() + QStringLiteral("/db-templates"));
        const QString name = program.fileName() + QLatin1Char('-') +
                             QString::number(program.lastModified().toMSecsSinceEpoch());
        if (!root.exists(name)) {
            for (const QString& old : root.entryList({program.fileName() + QStringLiteral("-*")}, QDir::Dirs))
                QDir(root.filePath(old)).removeRecursively();
            root.mkpath(name);
        }
        return root.filePath(name);
    }();
    return folder;
}

} // namespace detail

// Puts a database file of `schema`'s kind at `file` (folders included, readable by its
// owner only), as db::CreateDatabase makes it, copied from the template. A file that is
// already there is left as it is.
inline void CopyDatabaseTemplate(const db::SchemaDef& schema, const QString& file) {
    const QString source = detail::TemplateFolder() + QLatin1Char('/') + detail::SchemaFingerprint(schema) +
                           QStringLiteral(".db");
    // Several test processes may build the same template at once; CreateDatabase lets
    // one of them put its file in place and the others find it.
    QString error;
    if (!QFileInfo::exists(source)) {
        ASSERT_TRUE(db::CreateDatabase(source, schema, &error)) << error.toStdString();
    }
    if (QFileInfo::exists(file))
        return;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    ASSERT_TRUE(QFile::copy(source, file)) << file.toStdString();
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                QFile::WriteUser));
}

} // namespace test

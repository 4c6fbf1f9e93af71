#pragma once

// Database files for tests, built once and copied. CTest runs each test program as a few
// processes at once (shards). The first test that needs a kind of file (every table, view,
// row and upgrade step of its schema) builds it in its own place and leaves a copy as the
// template, in the folder of this build of the test program that all its processes share
// (db-templates/<program>-<modification time> beside it; the folders of other builds are
// removed). Later tests get a file copy instead of building every table again (and waiting
// for the disk to sync each file). Processes that find no template at the same moment each
// build the file; the last whole copy put in place stays. Needs QtCore, the db layer and
// GoogleTest only.

#include "platform/db/Schema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstdio>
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

// Makes the template folder `program`-`build` under `root` and removes the folders of
// other builds of the program (whose schemas may differ). The processes of one build start
// together, so the folder of this build is never removed, and a folder or file that another
// process removes or makes meanwhile is no fault.
inline QString PrepareTemplateFolder(const QString& root, const QString& program, const QString& build) {
    const QString name = program + QLatin1Char('-') + build;
    QDir dir(root);
    dir.mkpath(name);
    for (const QString& other :
         dir.entryList({program + QStringLiteral("-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (other != name)
            QDir(dir.filePath(other)).removeRecursively();
    }
    return dir.filePath(name);
}

// The template folder of this build of the test program, beside it.
inline QString TemplateFolder() {
    static const QString folder = [] {
        const QFileInfo program(QCoreApplication::applicationFilePath());
        return PrepareTemplateFolder(program.absolutePath() + QStringLiteral("/db-templates"),
                                     program.fileName(),
                                     QString::number(program.lastModified().toMSecsSinceEpoch()));
    }();
    return folder;
}

// CopyDatabaseTemplate with the templates in `folder`.
inline void CopyTemplateFrom(const QString& folder, const db::SchemaDef& schema, const QString& file) {
    if (QFileInfo::exists(file))
        return;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    const QString source = folder + QLatin1Char('/') + SchemaFingerprint(schema) + QStringLiteral(".db");
    if (!QFile::copy(source, file)) {
        // No template yet (or it vanished, or cannot be read): build the file itself, then
        // put a copy in place for the others under a name of this process and thread. The
        // rename replaces atomically, so a process copying the template reads a whole file.
        rt::ErrorInfo error;
        ASSERT_TRUE(db::CreateDatabase(file, schema, &error)) << error.description.toStdString();
        const QString own = QStringLiteral("%1.%2-%3")
                                .arg(source)
                                .arg(QCoreApplication::applicationPid())
                                .arg(quintptr(QThread::currentThreadId()));
        QFile::remove(own);
        if (!QFile::copy(file, own) ||
            std::rename(QFile::encodeName(own).constData(), QFile::encodeName(source).constData()) != 0)
            QFile::remove(own);
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                QFile::WriteUser));
}

} // namespace detail

// Puts a database file of `schema`'s kind at `file` (folders included, readable by its
// owner only), as db::CreateDatabase makes it, copied from the template. A file that is
// already there is left as it is.
inline void CopyDatabaseTemplate(const db::SchemaDef& schema, const QString& file) {
    detail::CopyTemplateFrom(detail::TemplateFolder(), schema, file);
}

} // namespace test

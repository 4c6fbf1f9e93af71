/*
 * Reads and writes the two places a key-code formula is kept. SecurityLockFile keeps it in the
 * Security table of the separate lock file, over its own connection, which Open must set up before
 * Formula or SetFormula. AccessLockStore keeps it in the REG row of the main connection CN,
 * together with a question and a hashed answer. Both store the formula as six numbered box
 * columns, read by boxesOf and written by writeBoxes. Database errors are caught and returned as
 * ErrorInfo.
 */
#include "core/model/KeyCodeStore.h"

#include "core/model/DatabaseFiles.h"
#include "core/model/KeyCodeChallenge.h"
#include "core/model/PasswordHash.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/runtime/AppPath.h"

#include <QFileInfo>
#include <functional>

namespace {

// Reads the columns prefix+first through prefix+first+5, such as "Code1" to "Code6"; a Null column
// reads as an empty box.
QStringList boxesOf(const db::Recordset& rs, const QString& prefix, int first) {
    QStringList boxes;
    for (int i = 0; i < 6; ++i) {
        const db::Variant v = rs.Fields(prefix + QString::number(first + i)).Value();
        boxes.append(v.IsNull() ? QString() : v.Text());
    }
    return boxes;
}

void writeBoxes(db::Recordset& rs, const QString& prefix, int first, const QStringList& boxes) {
    for (int i = 0; i < 6; ++i)
        rs.Fields(prefix + QString::number(first + i)) = boxes.value(i);
}

} // namespace

bool SecurityLockFile::Open(rt::ErrorInfo* error) {
    const QString path = rt::ResolvePath(QStringLiteral("Dat\\Vsecurity.mdb"));
    // A missing lock file is refused here, with its path named in the error.
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error =
                db::DbError(db::kGeneralFailure, QStringLiteral("The file %1 is missing.").arg(path)).Info();
        return false;
    }
    // The lock file's password is a setting kept for the connection text; SQLite ignores it.
    const QString connection =
        QStringLiteral("Data Source=") + path + QStringLiteral(";pwd=") + LockPassword();
    return db::OpenDatabase(m_db, connection, SecurityLockSchema(), error);
}

void SecurityLockFile::Close() {
    m_db = db::Connection();
}

std::optional<QStringList> SecurityLockFile::Formula(rt::ErrorInfo* error) {
    try {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Security"), m_db);
        // An empty table gives nothing and leaves `error` untouched, which is how a caller can
        // tell "none stored" from a failed read.
        if (rs.IsEOF())
            return std::nullopt;
        return boxesOf(rs, QStringLiteral("Code"), 1);
    } catch (const db::DbError& e) {
        if (error)
            *error = e.Info();
        return std::nullopt;
    }
}

bool SecurityLockFile::SetFormula(const QStringList& boxes, rt::ErrorInfo* error) {
    try {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Security"), m_db);
        // Only the first row read is changed; one is added when the table has none.
        if (rs.IsEOF())
            rs.AddNew();
        writeBoxes(rs, QStringLiteral("Code"), 1, boxes);
        rs.Update();
        return true;
    } catch (const db::DbError& e) {
        if (error)
            *error = e.Info();
        return false;
    }
}

AccessLockRow AccessLockStore::Read() {
    AccessLockRow row;
    try {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM REG"), CN);
        if (rs.IsEOF())
            return row;
        // `exists` is set only when a row with a PK is found; with no row, the default row comes
        // back.
        row.exists = !rs.Fields(QStringLiteral("PK")).Value().IsNull();
        row.formula = boxesOf(rs, QStringLiteral("Ext"), 1);
        row.question = rs.Fields(QStringLiteral("Ext10")).Value().Text();
        // The hash is kept as Latin-1 text and read back as bytes, matching how Save writes it.
        row.answerHash = rs.Fields(QStringLiteral("Ext11")).Value().Text().toLatin1();
    } catch (const db::DbError&) {
        // An unreadable row leaves what was read so far; the lock then uses its default.
    }
    return row;
}

namespace {

bool writeReg(const std::function<void(db::Recordset&)>& write, rt::ErrorInfo* error) {
    try {
        db::Recordset rs;
        // Save and ResetFormula both go through here and so share the single row with PK 1, which
        // is created when it is missing.
        rs.Open(QStringLiteral("SELECT * FROM REG WHERE PK = 1"), CN);
        if (rs.IsEOF()) {
            rs.AddNew();
            rs.Fields(QStringLiteral("PK")) = 1;
        }
        write(rs);
        rs.Update();
        return true;
    } catch (const db::DbError& e) {
        if (error)
            *error = e.Info();
        return false;
    }
}

} // namespace

bool AccessLockStore::Save(const QStringList& boxes, const QString& question, const QString& answer,
                           rt::ErrorInfo* error) {
    // The answer is hashed before anything is written, so an answer that cannot be hashed leaves
    // the row unchanged.
    const QByteArray hash = HashPassword(answer);
    if (hash.isEmpty()) {
        if (error)
            *error =
                db::DbError(db::kGeneralFailure, QStringLiteral("The answer could not be hashed.")).Info();
        return false;
    }
    return writeReg(
        [&](db::Recordset& rs) {
            writeBoxes(rs, QStringLiteral("Ext"), 1, boxes);
            rs.Fields(QStringLiteral("Ext10")) = question;
            rs.Fields(QStringLiteral("Ext11")) = QString::fromLatin1(hash);
        },
        error);
}

// Changes only the Ext box columns, keeping the stored question and answer hash.
bool AccessLockStore::ResetFormula(const QString& formula, rt::ErrorInfo* error) {
    return writeReg(
        [&](db::Recordset& rs) {
            writeBoxes(rs, QStringLiteral("Ext"), 1, KeyCodeChallenge::Boxes(formula));
        },
        error);
}

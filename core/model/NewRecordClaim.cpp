#include "core/model/NewRecordClaim.h"

#include "core/model/HeldFigure.h"
#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/OwnerOnly.h"

#include <QDir>

namespace {

// At most so many rows are named in the question; "..." stands for the others.
constexpr int kNamed = 5;

// The rows of `held` under a code while no record of `kind` has it: the WHERE condition,
// whose two parameters are the code.
QString unsavedRows(const NewRecordKind& kind, const HeldRowsKind& held) {
    QString where = QStringLiteral("WHERE %1 = ? AND NOT EXISTS (SELECT 1 FROM %2 WHERE %3 = ?)")
                        .arg(held.column, kind.table, kind.codeColumn);
    if (!held.condition.isEmpty())
        where += QStringLiteral(" AND (%1)").arg(held.condition);
    return where;
}

bool isCodeOf(const NewRecordKind& kind, const QString& code) {
    if (!code.startsWith(kind.prefix) || code.size() == kind.prefix.size())
        return false;
    for (qsizetype i = kind.prefix.size(); i < code.size(); ++i)
        if (!code[i].isDigit())
            return false;
    return true;
}

// Whether a record of `kind` has `code`; nothing when that cannot be read.
std::optional<bool> isSaved(const NewRecordKind& kind, const QString& code, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(kind.table, kind.codeColumn), CN, {code});
        return !rs.IsEOF();
    });
}

// "a", "a and b", "a, b and c".
QString inWords(const QStringList& parts) {
    if (parts.size() < 2)
        return parts.join(QString());
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + parts.last();
}

} // namespace

NewRecordClaim::NewRecordClaim(const NewRecordKind& kind, const QString& code)
    : m_kind(kind), m_code(code), m_awaited(CN, kind.table, code) {
    const QString path = InUsePath(code, QStringLiteral(".lock"));
    if (path.isEmpty())
        return;
    rt::MakeOwnerOnlyPath(InUseFolder());
    m_lock = std::make_unique<HeldFileLock>(path);
}

// A claim not closed (its editor went without closing) keeps its lock file: the lock goes
// with the claim, and the next start tells that the record was left.
NewRecordClaim::~NewRecordClaim() = default;

std::optional<QList<HeldRows>> NewRecordClaim::Held(rt::ErrorInfo* error) const {
    return db::Try(error, [&] {
        QList<HeldRows> out;
        for (const HeldRowsKind& h : m_kind.held) {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT %1, %2 FROM %3 ")
                            .arg(h.label, h.amount.isEmpty() ? QStringLiteral("NULL") : h.amount, h.table) +
                        unsavedRows(m_kind, h) + QStringLiteral(" ORDER BY PK"),
                    CN, {m_code, m_code});
            HeldRows rows{&h, {}, 0};
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const db::Variant label = rs.Fields(0).Value();
                rows.labels << (label.IsNull() ? QString() : label.Text().trimmed());
                if (!h.amount.isEmpty())
                    rows.amount +=
                        ReadHeldFigure(rs.Fields(1).Value(), ColumnKind(h.table, h.amount)).Counted();
            }
            if (!rows.labels.isEmpty())
                out.append(rows);
        }
        return out;
    });
}

QString NewRecordClaim::Question() const {
    const std::optional<QList<HeldRows>> held = Held();
    if (!held || held->isEmpty())
        return QString();
    QStringList parts, nouns;
    for (const HeldRows& rows : *held) {
        const qsizetype n = rows.labels.size();
        const QString& noun = n == 1 ? rows.kind->noun : rows.kind->nouns;
        QString part = QString::number(n) + QLatin1Char(' ') + noun;
        if (!rows.kind->amount.isEmpty())
            part += QStringLiteral(" of ") + FormatMoney(rows.amount);
        QStringList named = rows.labels.mid(0, kNamed);
        named.removeAll(QString());
        if (n > kNamed)
            named << QStringLiteral("...");
        if (!named.isEmpty())
            part += QStringLiteral(" (%1)").arg(named.join(QStringLiteral(", ")));
        parts << part;
        nouns << noun;
    }
    return QStringLiteral("This new %1 holds %2. Save the %1, discard it with its %3, or go back?")
        .arg(m_kind.noun, inWords(parts), inWords(nouns));
}

bool NewRecordClaim::Close(rt::ErrorInfo* error) {
    const std::optional<bool> saved = isSaved(m_kind, m_code, error);
    if (!saved || (!*saved && !DiscardUnsaved(m_kind, m_code, error)))
        return false;
    if (!*saved && m_kind.discarded)
        m_kind.discarded(m_code);
    if (m_lock)
        m_lock->RemoveFile();
    return true;
}

QString NewRecordClaim::InUseFolder() {
    return QDir(rt::AppPath()).filePath(QStringLiteral("inuse"));
}

QString NewRecordClaim::InUsePath(const QString& code, const QString& suffix) {
    // A code is generated ("OR-00012"); anything that names another folder is refused.
    if (code.isEmpty() || code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('\\')) ||
        code.startsWith(QLatin1Char('.')))
        return QString();
    return QDir(InUseFolder()).filePath(code + suffix);
}

bool NewRecordClaim::DiscardUnsaved(const NewRecordKind& kind, const QString& code, rt::ErrorInfo* error) {
    if (code.trimmed().isEmpty())
        return true;
    return db::Try(error, [&] {
        // Nothing is written (and no lock taken) when there is nothing to remove.
        QList<const HeldRowsKind*> found;
        for (const HeldRowsKind& h : kind.held) {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT COUNT(*) FROM %1 ").arg(h.table) + unsavedRows(kind, h), CN,
                    {code, code});
            if (rs.Fields(0).Value().ToLong() > 0)
                found << &h;
        }
        if (found.isEmpty())
            return;
        db::Transaction transaction(CN);
        for (const HeldRowsKind* h : std::as_const(found))
            CN.Delete(h->table, unsavedRows(kind, *h), {code, code});
        transaction.Commit();
    });
}

void NewRecordClaim::DiscardAbandoned(const NewRecordKind& kind, const QStringList& more) {
    QStringList claims;
    for (const QString& file : QDir(InUseFolder()).entryList({QStringLiteral("*.lock")}, QDir::Files))
        if (isCodeOf(kind, file.chopped(5)))
            claims << file.chopped(5);
    QStringList codes = claims;
    for (const QString& code : more)
        if (isCodeOf(kind, code) && !codes.contains(code))
            codes << code;
    for (const QString& code : std::as_const(codes)) {
        rt::ErrorInfo error;
        const std::optional<bool> saved = isSaved(kind, code, &error);
        // A saved record's own files are not the claim's; a failed read is tried again at the
        // next start.
        if (!saved || (*saved && !claims.contains(code)))
            continue;
        // Held: another copy's editor has the record open.
        HeldFileLock lock(InUsePath(code, QStringLiteral(".lock")));
        if (!lock.Held())
            continue;
        if (*saved) {
            lock.RemoveFile(); // left by a copy that ended after saving it
        } else if (DiscardUnsaved(kind, code, &error)) {
            if (kind.discarded)
                kind.discarded(code);
            lock.RemoveFile();
        }
    }
}

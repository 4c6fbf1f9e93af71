/*
 * Builds DbError values and sorts failures by cause. kGeneralFailure covers several causes, so
 * IsInUse tells an in-use refusal by the source InUseRefusal gives it, while IsLocked, IsDiskFull
 * and IsReadOnly go by the provider's description text.
 */
#include "platform/db/DbError.h"
#include "platform/db/ReadOnlyFile.h"

namespace db {

DbError::DbError(long long n, const QString& text, const QString& src)
    : rt::ErrorInfo{n, text, src}, m_what(QStringLiteral("%1 (%2)").arg(text).arg(n).toStdString()) {}

QString DbError::defaultSource() {
    return QStringLiteral("SQLite");
}

namespace {
const QString kInUseSource = QStringLiteral("Related records");
}

DbError InUseRefusal(const QString& description) {
    return DbError(kGeneralFailure, description, kInUseSource);
}

bool IsInUse(const rt::ErrorInfo& error) {
    return error.number == kGeneralFailure && error.source == kInUseSource;
}

bool IsLocked(const rt::ErrorInfo& error) {
    return error.number == kGeneralFailure &&
           error.description.contains(QLatin1String("locked"), Qt::CaseInsensitive);
}

bool IsDiskFull(const rt::ErrorInfo& error) {
    return error.number == kGeneralFailure &&
           error.description.contains(QLatin1String("disk is full"), Qt::CaseInsensitive);
}

bool IsReadOnly(const rt::ErrorInfo& error, QString* file) {
    static const QString kReadOnly = QStringLiteral("attempt to write a readonly database");
    if (error.number != kGeneralFailure || !error.description.startsWith(kReadOnly))
        return false;
    // When `file` is given, it gets the text after the first ": " that follows the fixed prefix.
    // It is left empty when the description has no such suffix.
    if (file) {
        // "attempt to write a readonly database: <file>" (ThrowSqlite).
        const qsizetype at = error.description.indexOf(QLatin1String(": "), kReadOnly.size());
        *file = at < 0 ? QString() : error.description.mid(at + 2);
    }
    return true;
}

} // namespace db

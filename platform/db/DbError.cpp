#include "platform/db/DbError.h"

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

} // namespace db

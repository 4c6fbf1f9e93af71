#include "platform/db/Quote.h"

#include "platform/db/DbError.h"
#include "platform/db/Variant.h"

namespace db {

QString Quote(const QString& value) {
    QString out = value;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString LikeContains(const QString& text) {
    const QLatin1Char escape('\\');
    QString pattern;
    bool escaped = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == escape) {
            pattern += escape;
            escaped = true;
        }
        pattern += c;
    }
    const QString like = Quote(QLatin1Char('%') + pattern + QLatin1Char('%'));
    return escaped ? like + QStringLiteral(" ESCAPE '\\'") : like;
}

QString NumberLiteral(const QString& value) {
    double d = 0;
    if (!ParseNumber(value, d))
        throw DbError(kTypeMismatch, QStringLiteral("Data type mismatch in criteria expression."));
    return NumberText(d);
}

QString QuoteName(const QString& name) {
    QString out = name;
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace db

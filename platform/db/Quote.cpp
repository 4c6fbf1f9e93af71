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

QString MySqlEscape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case 0:
            out += QLatin1String("\\0");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case 0x1a:
            out += QLatin1String("\\Z");
            break;
        case '\\':
        case '\'':
        case '"':
            out += QLatin1Char('\\');
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString QuoteName(const QString& name) {
    QString out = name;
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace db

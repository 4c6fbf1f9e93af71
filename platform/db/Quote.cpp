/*
 * Builds pieces of SQL text from values: quoted string and name literals, a LIKE pattern for
 * "contains", a checked number literal, and a text literal that keeps control characters outside
 * the quotes.
 */
#include "platform/db/Quote.h"

#include "platform/db/DbError.h"
#include "platform/db/Variant.h"

#include <QStringList>

namespace db {

QString Quote(const QString& value) {
    QString out = value;
    // Single quotes are doubled, so O'Brien becomes 'O''Brien'.
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString LikeContains(const QString& text) {
    const QLatin1Char escape('\\');
    QString pattern;
    bool escaped = false;
    for (const QChar c : text) {
        // %, _ and the backslash itself get a backslash before them, and ESCAPE '\' is added only
        // when one was needed: "5%" gives '%5\%%' ESCAPE '\'.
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

QString StoreSqlValue(const QString& value) {
    QStringList parts;
    QString run;
    for (const QChar c : value) {
        // A backslash, CR, LF, NUL and 0x1a each become CHAR(code) between quoted runs: "a\nb"
        // gives CONCAT('a', CHAR(10), 'b').
        switch (c.unicode()) {
        case '\\':
        case '\r':
        case '\n':
        case 0:
        case 0x1a:
            if (!run.isEmpty())
                parts.append(Quote(run));
            run.clear();
            parts.append(QStringLiteral("CHAR(%1)").arg(c.unicode()));
            break;
        default:
            run += c;
        }
    }
    // An empty value still yields '' here.
    if (!run.isEmpty() || parts.isEmpty())
        parts.append(Quote(run));
    // A value with no special characters comes back as just its quoted form, with no CONCAT.
    return parts.size() == 1 ? parts.first()
                             : QStringLiteral("CONCAT(%1)").arg(parts.join(QStringLiteral(", ")));
}

QString QuoteName(const QString& name) {
    QString out = name;
    // Double quotes in an identifier are doubled, as single quotes are in Quote.
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace db

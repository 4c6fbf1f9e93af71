#include "platform/db/Quote.h"

#include "platform/db/DbError.h"
#include "platform/db/Variant.h"

namespace db {

QString Quote(const QString& value) {
    QString out = value;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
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

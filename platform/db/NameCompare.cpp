#include "platform/db/NameCompare.h"

#include <algorithm>
#include <sqlite3.h>

namespace db {

namespace {

bool ascii(const char* text, int bytes) {
    for (int i = 0; i < bytes; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

int collate(void*, int aBytes, const void* aData, int bBytes, const void* bData) {
    const auto* a = static_cast<const char*>(aData);
    const auto* b = static_cast<const char*>(bData);
    // Plain ASCII orders as its folded UTF-16 would, without the conversion.
    if (ascii(a, aBytes) && ascii(b, bBytes)) {
        const int n = std::min(aBytes, bBytes);
        for (int i = 0; i < n; ++i)
            if (const int d = int(lower(a[i])) - int(lower(b[i])); d != 0)
                return d < 0 ? -1 : 1;
        return aBytes == bBytes ? 0 : (aBytes < bBytes ? -1 : 1);
    }
    return CompareNames(QString::fromUtf8(a, aBytes), QString::fromUtf8(b, bBytes));
}

} // namespace

int CompareNames(const QString& a, const QString& b) {
    const int c = a.toCaseFolded().compare(b.toCaseFolded(), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool SameName(const QString& a, const QString& b) {
    return CompareNames(a.trimmed(), b.trimmed()) == 0;
}

int RegisterNameCollation(sqlite3* db) {
    return sqlite3_create_collation_v2(db, kNameCollation, SQLITE_UTF8, nullptr, collate, nullptr);
}

QString NameSql(const QString& column) {
    return QStringLiteral("TRIM(%1) COLLATE %2").arg(column, QLatin1String(kNameCollation));
}

} // namespace db

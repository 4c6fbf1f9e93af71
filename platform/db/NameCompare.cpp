#include "platform/db/NameCompare.h"

#include <QChar>

namespace db {

namespace {

// Raised whenever NameKey's own rules change, so that every file is keyed again.
constexpr int kNameKeyRules = 1;

} // namespace

QString NameKey(const QString& name) {
    return name.trimmed().toCaseFolded();
}

bool SameName(const QString& a, const QString& b) {
    return NameKey(a) == NameKey(b);
}

QString NameFold() {
    return QStringLiteral("trimmed, case folded (rules %1, Unicode tables %2)")
        .arg(kNameKeyRules)
        .arg(int(QChar::currentUnicodeVersion()));
}

QString KeyColumn(const QString& column) {
    return column + QStringLiteral("Key");
}

} // namespace db

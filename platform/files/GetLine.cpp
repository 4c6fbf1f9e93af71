#include "platform/files/GetLine.h"

#include <QStringList>

QString GetLine(const QString& text, int n) {
    if (n < 1)
        return QString();
    QString joined = text;
    joined.replace(QLatin1String("\r\n"), QLatin1String("/"));
    // The part after the last "/" is a line too, even when empty.
    const QStringList lines = joined.split(QLatin1Char('/'));
    return n <= lines.size() ? lines.at(n - 1) : QString();
}

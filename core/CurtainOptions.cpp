#include "core/CurtainOptions.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/TextFile.h"
#include "platform/runtime/VbFormat.h"

namespace curtain_options {

namespace {

QString path() {
    return rt::ResolvePath(QStringLiteral("Options.dat"));
}

} // namespace

std::optional<QStringList> Load() {
    QStringList lines;
    if (!rt::ReadTextLines(path(), lines))
        return std::nullopt;
    lines = lines.mid(0, kLines);
    while (lines.size() < kLines)
        lines.append(QString());
    return lines;
}

bool Save(const QStringList& values, rt::ErrorInfo* error) {
    QStringList lines = values.mid(0, kLines);
    while (lines.size() < kLines)
        lines.append(QString());
    for (QString& line : lines)
        line = rt::OneLine(line);
    return rt::WriteTextLines(path(), lines, error);
}

QString Centimetres(const QString& inches) {
    // Rounded away from binary error: 8 × 2.54 is 20.32, not 20.320000000000000284.
    return QString::number(rt::RoundTo(rt::Val(inches) * 2.54, 10), 'g', 15);
}

} // namespace curtain_options

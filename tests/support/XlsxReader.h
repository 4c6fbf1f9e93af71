#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace test {

// One part of an .xlsx file ("xl/worksheets/sheet1.xml"), read with unzip; "" when the
// file or the part is missing.
inline QString XlsxPart(const QString& file, const QString& part) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, part});
    if (!unzip.waitForFinished() || unzip.exitCode() != 0)
        return {};
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The texts of the first worksheet, row by row ("A1" first), looked up in the shared
// strings; a cell without a value reads "".
inline QList<QStringList> XlsxRows(const QString& file) {
    QStringList shared;
    const QRegularExpression sharedItem(QStringLiteral("<si><t[^>]*>([^<]*)</t></si>"));
    for (const auto& m : sharedItem.globalMatch(XlsxPart(file, QStringLiteral("xl/sharedStrings.xml"))))
        shared << m.captured(1)
                      .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                      .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                      .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    QList<QStringList> rows;
    const QString sheet = XlsxPart(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QRegularExpression row(QStringLiteral("<row [^>]*>(.*?)</row>"));
    const QRegularExpression cell(QStringLiteral("<c r=\"([A-Z]+)\\d+\"[^>]*?(/>|>(?:<v>(\\d+)</v>)?</c>)"));
    for (const auto& r : row.globalMatch(sheet)) {
        QStringList texts;
        for (const auto& c : cell.globalMatch(r.captured(1))) {
            const int column = c.captured(1).at(0).unicode() - 'A';
            while (texts.size() < column)
                texts << QString();
            const QString index = c.captured(3);
            texts << (index.isEmpty() ? QString() : shared.value(index.toInt()));
        }
        rows << texts;
    }
    return rows;
}

} // namespace test

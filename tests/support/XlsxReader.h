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

// A shared string's text as a spreadsheet shows it: XML entities, and each "_xHHHH_" read as
// the character it stands for ("_x005F_" an underscore).
inline QString XlsxShownText(QString xml) {
    xml.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString shown;
    qsizetype at = 0;
    for (const auto& m : escape.globalMatch(xml)) {
        shown += xml.mid(at, m.capturedStart() - at) + QChar(m.captured(1).toUShort(nullptr, 16));
        at = m.capturedEnd();
    }
    return shown + xml.mid(at);
}

// The texts of the first worksheet, row by row ("A1" first), looked up in the shared
// strings and read as a spreadsheet shows them; a cell without a value reads "".
inline QList<QStringList> XlsxRows(const QString& file) {
    QStringList shared;
    const QRegularExpression sharedItem(QStringLiteral("<si><t[^>]*>([^<]*)</t></si>"));
    for (const auto& m : sharedItem.globalMatch(XlsxPart(file, QStringLiteral("xl/sharedStrings.xml"))))
        shared << XlsxShownText(m.captured(1));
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

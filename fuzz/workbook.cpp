// The workbook writer on any sheet name and cell texts: it writes a whole .xlsx file or
// reports a failure, and a failure keeps the earlier file and leaves nothing beside it.
// A cell's text is kept whole when it fits a cell, and is written so that a spreadsheet
// reading its escapes shows it as given.

#include "platform/office/Workbook.h"
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cctype>

namespace {

// A cell's text as a spreadsheet shows it: each "_xHHHH_" read as its character.
QString Shown(const QString& xml) {
    const auto hex = [](QChar c) { return std::isxdigit(c.unicode() < 128 ? int(c.unicode()) : 0) != 0; };
    QString shown;
    for (qsizetype i = 0; i < xml.size(); ++i) {
        if (i + 6 < xml.size() && xml[i] == u'_' && xml[i + 1] == u'x' && xml[i + 6] == u'_' &&
            hex(xml[i + 2]) && hex(xml[i + 3]) && hex(xml[i + 4]) && hex(xml[i + 5])) {
            shown += QChar(xml.mid(i + 2, 4).toUShort(nullptr, 16));
            i += 6;
        } else {
            shown += xml[i];
        }
    }
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartQt();
    static QTemporaryDir dir;
    const QList<QByteArray> fields = fuzz::Fields(data, size, 40);
    office::Workbook book(QString::fromUtf8(fields.value(0)));
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QByteArray& field = fields[i];
        const uint8_t style = field.isEmpty() ? 0 : uint8_t(field[0]);
        const office::CellFormat format{bool(style & 1), (style >> 1) % 60, bool(style & 0x80)};
        const QString text = QString::fromUtf8(field.mid(1));
        const QString kept = office::FittedCellText(text);
        const bool fits = text.size() <= office::kCellTextLimit &&
                          office::CellXml(text).toUcs4().size() <= office::kCellTextLimit;
        if (!text.startsWith(kept) || fits != (kept == text))
            fuzz::Fail("a text is cut that fits, or kept whole that does not", text.left(80));
        if (Shown(office::CellXml(text)) != text)
            fuzz::Fail("a text does not show as given", text.left(80));
        if (book.SetCell(int(i - 1) / 6 + 1, int(i - 1) % 6 + 1, text, format) != (kept == text))
            fuzz::Fail("SetCell does not say that it cut a text", text.left(80));
    }
    book.FitColumns();

    const QString file = dir.filePath(QStringLiteral("book.xlsx"));
    QFile::remove(file);
    {
        QFile earlier(file);
        if (!earlier.open(QIODevice::WriteOnly) || earlier.write("earlier") != 7)
            fuzz::Fail("cannot prepare", file);
    }
    rt::ErrorInfo error;
    const bool saved = book.Save(file, &error);
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly))
        fuzz::Fail("no file after saving", error.description);
    const QByteArray head = written.read(4);
    if (saved && head != QByteArray("PK\x03\x04", 4))
        fuzz::Fail("saved, but not a workbook", QString::fromLatin1(head.toHex()));
    constexpr QFileDevice::Permissions kOthers =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    if (saved && (written.permissions() & kOthers))
        fuzz::Fail("saved for others to read", QString::number(int(written.permissions()), 16));
    if (!saved && (error.description.isEmpty() || head != QByteArray("earl")))
        fuzz::Fail("a failed save lost the earlier file", error.description);
    if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() != 1)
        fuzz::Fail("a temporary file was left",
                   QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' '));
    return 0;
}

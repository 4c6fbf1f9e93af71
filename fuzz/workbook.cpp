// The workbook writer on any sheet name and cell texts: it writes a whole .xlsx file or
// reports a failure, and a failure keeps the earlier file and leaves nothing beside it.

#include "platform/office/Workbook.h"
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartQt();
    static QTemporaryDir dir;
    const QList<QByteArray> fields = fuzz::Fields(data, size, 40);
    office::Workbook book(QString::fromUtf8(fields.value(0)));
    for (qsizetype i = 1; i < fields.size(); ++i) {
        const QByteArray& field = fields[i];
        const uint8_t style = field.isEmpty() ? 0 : uint8_t(field[0]);
        const office::CellFormat format{bool(style & 1), (style >> 1) % 60, bool(style & 0x80)};
        book.SetCell(int(i - 1) / 6 + 1, int(i - 1) % 6 + 1, QString::fromUtf8(field.mid(1)), format);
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
    if (!saved && (error.description.isEmpty() || head != QByteArray("earl")))
        fuzz::Fail("a failed save lost the earlier file", error.description);
    if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() != 1)
        fuzz::Fail("a temporary file was left",
                   QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' '));
    return 0;
}

#include "products/modExcel.h"

#include "core/data/modFunction.h"
#include "platform/office/Workbook.h"
#include "platform/runtime/VbFormat.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

#include <QFile>

namespace {

// The numbers the export's failures are known by: a list without the columns the sheet
// takes, a file that cannot be written or opened.
constexpr int kIndexOutOfBounds = 35600;
constexpr int kFileAccessError = 75;

constexpr int kHeadings = 7;
constexpr int kPaletteHeading = 33;
// The longest file name the file system takes, in bytes.
constexpr qsizetype kFileNameBytes = 255;
// How much of a long text names a row in a message, and how many cut cells are named.
constexpr qsizetype kNamedLength = 40;
constexpr qsizetype kNamedCells = 10;

void ShowExportError(int number, const QString& text) {
    MsgBox(QStringLiteral("An error has occurred! \n\n%1:%2 ").arg(number).arg(text), vb::vbExclamation);
}

QString PriceText(const QString& text) {
    // As "0.00" when it is a number; any other text as it stands.
    if (const Figure price = ReadFigure(text, FigureKind::SignedAmount);
        !text.trimmed().isEmpty() && price.usable())
        return QStringLiteral("\u00a3") + rt::Format(price.value, QStringLiteral("0.00"));
    return QStringLiteral("\u00a3") + text;
}

QString Shortened(const QString& text) {
    return text.size() > kNamedLength ? text.left(kNamedLength - 3) + QStringLiteral("...") : text;
}

// The longest start of `text` whose file-name bytes fit in `bytes`; a character is never split.
QString LeftBytes(const QString& text, qsizetype bytes) {
    qsizetype used = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype step =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        used += QFile::encodeName(text.mid(i, step)).size();
        if (used > bytes)
            return text.left(i);
        i += step;
    }
    return text;
}

QString FileNameSafe(QString name) {
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 ||
            QStringLiteral(":*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name;
}

} // namespace

bool BuildExportWorkbook(const ExportList& list, bool supplierList, office::Workbook& book,
                         rt::ErrorInfo* error, QStringList* cut) {
    if (list.headers.size() < kHeadings + 1)
        return rt::Fail(error,
                        QStringLiteral("Index out of bounds: the list has %1 columns, the export takes 8.")
                            .arg(list.headers.size()));
    const office::CellFormat heading{true, kPaletteHeading, true};
    for (int c = 1; c <= kHeadings; ++c)
        book.SetCell(1, c, list.headers.at(c), heading);
    // A product is known by its code, a supplier by its ID.
    const int named = supplierList ? 1 : 2;
    int row = 2;
    for (const QStringList& item : list.rows) {
        for (int c = 1; c <= kHeadings; ++c) {
            const QString text =
                c < kHeadings || supplierList ? item.value(c) : PriceText(item.value(kHeadings));
            if (!book.SetCell(row, c, text) && cut)
                cut->append(
                    QStringLiteral("row %1 (%2 \"%3\"): %4")
                        .arg(row)
                        .arg(list.headers.at(named), Shortened(item.value(named)), list.headers.at(c)));
        }
        ++row;
    }
    book.FitColumns();
    return true;
}

QString ProposedExportFileName(const QString& title, const QString& first, const QDate& day) {
    const QString head = FileNameSafe(QString(title).remove(QLatin1Char(' ')) + QLatin1Char('_'));
    const QString tail =
        QLatin1Char('_') + rt::FormatDate(day, QStringLiteral("ddmm")) + QStringLiteral(".xlsx");
    const qsizetype room = kFileNameBytes - QFile::encodeName(head + tail).size();
    return head + LeftBytes(FileNameSafe(first), std::max<qsizetype>(0, room)) + tail;
}

bool ExportListToExcel(const ExportList& list, bool supplierList, const QString& fileName,
                       const QString& title, const QString& reopen) {
    ui::WaitCursor hourglass;
    office::Workbook book(title);
    rt::ErrorInfo error;
    QStringList cut;
    if (!BuildExportWorkbook(list, supplierList, book, &error, &cut)) {
        ShowExportError(kIndexOutOfBounds, error.description);
        return false;
    }
    if (!book.Save(fileName, &error)) {
        ShowExportError(kFileAccessError, error.description);
        return false;
    }
    if (!cut.isEmpty()) {
        QStringList named = cut.mid(0, kNamedCells);
        if (cut.size() > kNamedCells)
            named.append(QStringLiteral("and %1 more.").arg(cut.size() - kNamedCells));
        MsgBox(QStringLiteral("%1 has been saved, but a spreadsheet cell holds at most 32,767 characters: "
                              "these cells were cut to that length.\n\n%2")
                   .arg(fileName, named.join(QLatin1Char('\n'))),
               vb::vbExclamation);
    }
    if (reopen == QLatin1String("YES") && !shell::OpenDocument(fileName, &error)) {
        ShowExportError(kFileAccessError, error.description);
        return false;
    }
    return true;
}

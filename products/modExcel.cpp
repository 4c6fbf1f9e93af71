#include "products/modExcel.h"

#include "core/data/modFunction.h"
#include "platform/office/Workbook.h"
#include "platform/runtime/VbFormat.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

namespace {

// The numbers the export's failures are known by: a list without the columns the sheet
// takes, a file that cannot be written or opened.
constexpr int kIndexOutOfBounds = 35600;
constexpr int kFileAccessError = 75;

constexpr int kHeadings = 7;
constexpr int kPaletteHeading = 33;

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

} // namespace

bool BuildExportWorkbook(const ExportList& list, bool supplierList, office::Workbook& book,
                         rt::ErrorInfo* error) {
    if (list.headers.size() < kHeadings + 1)
        return rt::Fail(error,
                        QStringLiteral("Index out of bounds: the list has %1 columns, the export takes 8.")
                            .arg(list.headers.size()));
    const office::CellFormat heading{true, kPaletteHeading, true};
    for (int c = 1; c <= kHeadings; ++c)
        book.SetCell(1, c, list.headers.at(c), heading);
    int row = 2;
    for (const QStringList& item : list.rows) {
        for (int c = 1; c < kHeadings; ++c)
            book.SetCell(row, c, item.value(c));
        const QString seventh = item.value(kHeadings);
        book.SetCell(row, kHeadings, supplierList ? seventh : PriceText(seventh));
        ++row;
    }
    book.FitColumns();
    return true;
}

QString ProposedExportFileName(const QString& title, const QString& first, const QDate& day) {
    QString name = QString(title).remove(QLatin1Char(' ')) + QLatin1Char('_') + first + QLatin1Char('_') +
                   rt::FormatDate(day, QStringLiteral("ddmm")) + QStringLiteral(".xlsx");
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 ||
            QStringLiteral(":*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name;
}

bool ExportListToExcel(const ExportList& list, bool supplierList, const QString& fileName,
                       const QString& title, const QString& reopen) {
    ui::WaitCursor hourglass;
    office::Workbook book(title);
    rt::ErrorInfo error;
    if (!BuildExportWorkbook(list, supplierList, book, &error)) {
        ShowExportError(kIndexOutOfBounds, error.description);
        return false;
    }
    if (!book.Save(fileName, &error)) {
        ShowExportError(kFileAccessError, error.description);
        return false;
    }
    if (reopen == QLatin1String("YES") && !shell::OpenDocument(fileName, &error)) {
        ShowExportError(kFileAccessError, error.description);
        return false;
    }
    return true;
}

#include "platform/office/Workbook.h"

#include "platform/runtime/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>
#include <xlsxwriter.h>

namespace office {

namespace {

// The classic spreadsheet palette, indexes 1 to 56.
constexpr std::array<int, 56> kPalette{
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// A width in character units that shows the whole text, bold a little wider.
double FittedWidth(const QString& text, bool bold) {
    return text.size() * (bold ? 1.1 : 1.0) + 2;
}

// Why the file could not be written. When the writer failed at a file operation, the
// system's reason (a full disk) is in errno; its own text ("Zip generic error ZIP_ERRNO")
// says nothing a user can act on.
QString ErrorText(lxw_error error, int systemError) {
    switch (error) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        if (systemError != 0)
            return QString::fromLocal8Bit(std::strerror(systemError));
        break;
    default:
        break;
    }
    return QString::fromUtf8(lxw_strerror(error));
}

bool IsHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// An underscore that begins "_xHHHH_", which the file format reads as one character.
bool StartsEscape(const QString& text, qsizetype at) {
    if (at + 6 >= text.size() || text[at] != u'_' || text[at + 1] != u'x' || text[at + 6] != u'_')
        return false;
    for (qsizetype i = at + 2; i < at + 6; ++i)
        if (!IsHex(text[i]))
            return false;
    return true;
}

const QString kEscapedUnderscore = QStringLiteral("_x005F");

} // namespace

int PaletteColor(int colorIndex) {
    return colorIndex >= 1 && colorIndex <= int(kPalette.size()) ? kPalette[size_t(colorIndex - 1)] : -1;
}

QString CellXml(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each such underscore, also one that ends an escape before it ("_x0041_x0042_").
        if (StartsEscape(text, i))
            out += kEscapedUnderscore;
        out += text[i];
    }
    return out;
}

QString FittedCellText(const QString& text) {
    // Both what a cell shows (in UTF-16 units) and what the writer is given (in characters,
    // escapes included) must stay within the limit.
    qsizetype written = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype step =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const qsizetype cost = StartsEscape(text, i) ? kEscapedUnderscore.size() + 1 : 1;
        if (i + step > kCellTextLimit || written + cost > kCellTextLimit)
            return text.left(i);
        written += cost;
        i += step;
    }
    return text;
}

Workbook::Workbook(QString sheetName) : m_sheet(std::move(sheetName)) {}

bool Workbook::SetCell(int row, int column, const QString& text, const CellFormat& format) {
    if (row < 1 || column < 1)
        return true;
    const QString fitted = FittedCellText(text);
    m_cells[{row, column}] = {fitted, format};
    return fitted.size() == text.size();
}

QString Workbook::Cell(int row, int column) const {
    const auto found = m_cells.find({row, column});
    return found == m_cells.end() ? QString() : found->second.text;
}

void Workbook::FitColumns() {
    for (const auto& [at, cell] : m_cells) {
        double& width = m_widths[at.second];
        width = std::max(width, FittedWidth(cell.text, cell.format.bold));
    }
}

bool Workbook::Save(const QString& fileName, rt::ErrorInfo* error) const {
    const auto fail = [&](const QString& why) { return rt::Fail(error, why); };
    const QFileInfo target(fileName);
    // The workbook is written under a temporary name in the target's folder, so that a
    // failure leaves any earlier file of that name as it was; a short name of its own, as
    // the target's may already be as long as a name can be.
    QTemporaryFile temporary(target.dir().filePath(QStringLiteral(".workbook-XXXXXX.xlsx")));
    if (!temporary.open())
        return fail(QStringLiteral("%1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(fileName), temporary.errorString()));
    temporary.close();
    const QByteArray temporaryName = QFile::encodeName(temporary.fileName());
    const QByteArray tmpdir = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    lxw_workbook* workbook = workbook_new_opt(temporaryName.constData(), &options);
    if (!workbook)
        return fail(QStringLiteral("%1 cannot be written.").arg(QDir::toNativeSeparators(fileName)));
    const QByteArray sheetName = m_sheet.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.constData());
    if (!sheet) {
        workbook_close(workbook);
        return fail(QStringLiteral("\"%1\" is not a valid worksheet name.").arg(m_sheet));
    }
    std::vector<std::pair<CellFormat, lxw_format*>> formats;
    const auto formatOf = [&](const CellFormat& wanted) -> lxw_format* {
        if (wanted == CellFormat())
            return nullptr;
        for (const auto& [known, format] : formats)
            if (known == wanted)
                return format;
        lxw_format* format = workbook_add_format(workbook);
        if (wanted.bold)
            format_set_bold(format);
        if (const int rgb = PaletteColor(wanted.fillColorIndex); rgb >= 0) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, lxw_color_t(rgb));
        }
        if (wanted.border)
            format_set_border(format, LXW_BORDER_THIN);
        formats.push_back({wanted, format});
        return format;
    };
    lxw_error failure = LXW_NO_ERROR;
    for (const auto& [column, width] : m_widths)
        if (failure == LXW_NO_ERROR)
            failure =
                worksheet_set_column(sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr);
    for (const auto& [at, cell] : m_cells) {
        if (failure != LXW_NO_ERROR)
            break;
        const QByteArray text = CellXml(cell.text).toUtf8();
        failure = worksheet_write_string(sheet, lxw_row_t(at.first - 1), lxw_col_t(at.second - 1),
                                         text.constData(), formatOf(cell.format));
    }
    errno = 0;
    const lxw_error closed = workbook_close(workbook);
    const int systemError = errno;
    if (failure == LXW_NO_ERROR)
        failure = closed;
    if (failure != LXW_NO_ERROR)
        return fail(QStringLiteral("%1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(fileName), ErrorText(failure, systemError)));
    // The owner's alone, as every file the program writes (customers' names, prices), then
    // in place of any earlier file of the name in one step.
    if (!QFile::setPermissions(temporary.fileName(), rt::kOwnerOnlyFile))
        return fail(
            QStringLiteral("%1 cannot be written: %2")
                .arg(QDir::toNativeSeparators(fileName), QStringLiteral("its permissions cannot be set.")));
    if (std::rename(temporaryName.constData(), QFile::encodeName(fileName).constData()) != 0)
        return fail(
            QStringLiteral("%1 cannot be written: %2")
                .arg(QDir::toNativeSeparators(fileName), QString::fromLocal8Bit(std::strerror(errno))));
    temporary.setAutoRemove(false);
    return true;
}

} // namespace office

#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>

#include <map>
#include <utility>

// A workbook of one worksheet, written as an .xlsx file: what the program's exports ask of
// a spreadsheet (cell texts, bold, a fill from the spreadsheet's classic 56-colour palette,
// a thin border, columns fitted to their contents).
namespace office {

struct CellFormat {
    bool bold = false;
    int fillColorIndex = 0; // 1..56 of the classic palette; 0 for no fill
    bool border = false;    // a thin line around the cell

    bool operator==(const CellFormat&) const = default;
};

// The RGB of a classic palette index (1..56); -1 for any other index.
int PaletteColor(int colorIndex);

// The most characters a spreadsheet cell holds.
inline constexpr int kCellTextLimit = 32767;

// The longest start of `text` a cell holds whole as it is written (see CellXml): the text
// itself when it fits. A character is never split.
QString FittedCellText(const QString& text);

// `text` as a cell's text is written in the file: an underscore that would make the file
// format read "_x0041_" as the escape of "A" is itself written as its escape ("_x005F_"),
// so that the cell shows what was written. A spreadsheet reads it back as `text`.
QString CellXml(const QString& text);

class Workbook {
public:
    explicit Workbook(QString sheetName);

    // Rows and columns from 1, as the program names cells. Every value is written as text
    // and shows as given. A text longer than a cell holds is cut to what it holds
    // (FittedCellText): false then, so that the caller can say so.
    bool SetCell(int row, int column, const QString& text, const CellFormat& format = {});
    QString Cell(int row, int column) const;

    // Each used column as wide as its longest text.
    void FitColumns();

    // Writes the file whole or not at all: the workbook is built beside it and put in
    // place when complete, readable and writable by its owner alone. False with a reason
    // when it cannot be written (a full disk gives the system's own words for it).
    bool Save(const QString& fileName, rt::ErrorInfo* error = nullptr) const;

private:
    struct Entry {
        QString text;
        CellFormat format;
    };
    QString m_sheet;
    std::map<std::pair<int, int>, Entry> m_cells;
    std::map<int, double> m_widths;
};

} // namespace office

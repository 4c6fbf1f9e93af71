#pragma once

#include "core/model/Values.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The estimating pages of a job (its Memo3 text) and their arithmetic, without a window.
//
// The text holds one line a grid row: the cells of grid columns 1 to 18, then the row's
// height in twips, each of these 19 fields followed by "|", each line ended by CR LF.
// There is no escape character, so every write turns "|", CR, LF and TAB inside a cell
// into a blank; the text then always reads back as the grid it came from.
namespace estimate {

// Grid columns; column 0 is the row number and is never stored.
enum Column : int {
    kRowNo = 0,
    kPageCmd = 1,
    kFontCmd = 2,
    kDescription = 3,
    kRequiredQty = 4,
    kWaste = 5,
    kTotalQty = 6,
    kUnitPrice = 7,
    kNetAmount = 8,
    kVat = 9,
    kTotalPrice = 10,
    kProfit = 11,
    kLabour = 12,
    kMarkUp = 13,
    kWizard = 17,
    kInfo = 18,
    kColumns = 19,
};

inline const QString kNewPage = QStringLiteral("NP");

struct Line {
    std::array<QString, kColumns> cell; // by grid column; cell[0] unused
    std::optional<int> height;          // twips; none when the stored text is no number
};

// The kind of figure a typed cell takes: the quantity, the waste (a percentage), the unit price
// and the mark-up (a percentage that may pass 100); none for a cell of text or a worked one.
std::optional<FigureKind> TypedFigure(int col);
// A typed figure as its cell keeps it, "#,##0.00"; an empty text, or one that is no figure of
// the column's kind, as it is.
QString TypedCell(int col, const QString& text);

// The stored cells that are no figure among those the printout prints or works its sums from
// (Required Qty to Total Price): each named by its heading and its line ("line 3"). The sums
// count such a cell as 0, so no total is printed while one is left.
QList<UnreadFigure> UnreadCells(const QList<Line>& lines, const QStringList& headings);

// A cell as it may be stored, cleaned as every field of a line text (joblines::CleanField).
QString Sanitize(QString cell);

// The lines of a stored text. A line with fewer than 19 fields reads those present
// (the rest empty, no height); fields after the 19th are ignored.
QList<Line> Read(const QString& text);
// The stored text of the lines (sanitized); a line without a height stores "".
QString Write(const QList<Line>& lines);

// The window's single line for a job without estimating pages.
Line StarterLine();

// Pages the printout makes: 1 and one more for each page mark after the first line.
int CountPages(const QList<Line>& lines);

// The style a font command gives the description; none for a command other than
// "1" to "7", which leaves the style as it is.
struct FontStyle {
    bool bold = false;
    bool underline = false;
    QColor color;
};
std::optional<FontStyle> StyleFor(const QString& fontCmd);
// The font command `step` away, kept within 1..7; an empty or unreadable command
// becomes 1 going down and 7 going up.
QString StepFontCmd(const QString& fontCmd, int step);

// The row height for a description of `length` characters; none at 40 or fewer.
std::optional<int> HeightForLength(qsizetype length);

// The address text cut at ",", its first four parts (the address lines of the letter).
std::array<QString, 4> SplitAddress(const QString& address);

// The four sums of the estimate, "0.00" (no thousands separator).
struct Totals {
    QString net = QStringLiteral("0.00");
    QString vat = QStringLiteral("0.00");
    QString total = QStringLiteral("0.00");
    QString profit = QStringLiteral("0.00");
};

// Recalculates: the defaults of line `current` (0-based; -1 none) when it has a
// quantity, the computed cells of every line with a quantity, and the sums. Bad
// numbers never stop it: a quantity that is no number leaves its total quantity as it
// was, other cells that are no number count as 0.
Totals Calculate(QList<Line>& lines, int current, const QString& vatRate, const QString& defaultMarkUp);

// A product of the catalogue as the picker lists it.
struct Product {
    QString shown; // the picker's own text
    QString supplier;
    QString code;
    QString category;
    QString sellingPrice;
    QString profit;
    QString discountRate;
};
// Fills a line from a product: its selling price split into net and VAT at `vatRate`.
// Returns the height the line takes for its new description, if any.
std::optional<int> FillFromProduct(Line& line, const Product& product, const QString& vatRate);

} // namespace estimate

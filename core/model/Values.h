#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/Variant.h"
#include "platform/runtime/ErrorInfo.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// Values without widgets: list-row tags, record codes, money texts, and single
// values read through CN. Values reach SQL bound or through db::Quote; a read that
// fails gives nothing, with the database's error in `error`.

// "1042*~~~~~*76" → "1042" and "76". A text without the separator is all key.
QString TagKey(const QString& tag);
QString TagRow(const QString& tag);
// The tag they split: key + "*~~~~~*" + row.
QString JoinTag(const QString& key, const QString& row);

// prefix + the key padded with the mask's zeros: ("42", "OR-", "00000") → "OR-00042";
// a key as long as the mask or longer is not cut.
QString FormatCode(const QString& number, const QString& prefix, const QString& mask);

// A stored or worked money text as a number, read by the one reader (ReadFigure, signed):
// "1,234.50" → 1234.5, "" → 0, and a text that is no figure ("12abc", "1,0,0", "inf") → 0.
// With zeroBelowOne = -1 a result below 1 is 0.
double MoneyVal(const QString& text, int zeroBelowOne = 0);

// The largest amount or quantity any box takes, 1,000,000,000,000.00: the money formats show
// every figure up to it to the penny, and the sums of many stay far inside a double's range.
inline constexpr double kLargestFigure = 1e12;

// The one reading of a typed figure, for its check, its price and its record alike. A figure
// is an optional sign, digits with or without thousands commas in threes ("1,250.50"), an
// optional decimal part and exponent; an empty text is 0. An Amount is 0 or more, a
// SignedAmount may be below 0, a Rate (a percentage) runs from 0 to 100. None is endless,
// spelled ("inf", "nan"), a word, a number with letters after it ("12abc", "0x10"), or
// further from 0 than kLargestFigure; such a figure is refused and its value is 0. A rate may
// end in one "%", as it is written: "17.5%" is 17.5. A Quantity of a line (metres, units) may
// be below 0, as a discount line's is, and keeps every place it is written with ("2.375").
enum class FigureKind { Amount, SignedAmount, Rate, Quantity };
enum class FigureFault { None, NotANumber, BelowZero, TooLarge };
struct Figure {
    double value = 0;
    FigureFault fault = FigureFault::None;
    bool usable() const { return fault == FigureFault::None; }
};
Figure ReadFigure(const QString& text, FigureKind kind = FigureKind::Amount);
FigureFault CheckFigure(const QString& text, FigureKind kind = FigureKind::Amount);
// A worked figure (a line's quantity × price, a total) against the same range.
FigureFault CheckFigure(double value, FigureKind kind = FigureKind::Amount);
// The message refusing the figure of the box named `caption`, or "" when it can be used; the
// typed text is quoted, shortened when long.
QString FigureRefusal(const QString& caption, const QString& text, FigureKind kind = FigureKind::Amount);
// The message refusing a worked figure shown as `caption` ("" when within range).
QString FigureRefusal(const QString& caption, double value, FigureKind kind = FigureKind::Amount);

// A stored figure that is no figure (UnreadText of a HeldFigure: "abc", "1e400", "1e+300"): the
// field that holds it ("Price"), where that field stands ("item line 1") and the text as stored.
// Nothing is worked from it until it is put right.
struct UnreadFigure {
    QString field;
    QString where;
    QString text;
    // Where it stands, for a box too narrow for the refusal: "item line 1 "Price": "abc"".
    QString Note() const;
    // The message refusing a total worked from it, naming the field and the text (shortened
    // when long).
    QString Refusal() const;
};

// A money amount, quantity or rate that has been read and checked: it is made only by the one
// reader (MakeFigure) or from a number within the kind's range (FigureValue::Of), so a record
// holding one cannot hold a figure nobody checked. Amounts are kept to the penny, as every
// money format shows them; a rate and a quantity are kept as read.
struct MadeFigure;
class FigureValue {
public:
    FigureValue() = default; // 0
    // Nothing when the number is not a figure of the kind (endless, below 0 or out of range).
    static std::optional<FigureValue> Of(double number, FigureKind kind = FigureKind::SignedAmount);
    double Number() const { return m_value; }
    FigureKind Kind() const { return m_kind; }
    // The one way a figure is shown: an amount "#,##0.00" ("1,250.50"), a rate or a quantity
    // with as few places as it needs ("17.5", "20").
    QString Text() const;
    bool operator==(const FigureValue&) const = default;

private:
    FigureValue(double value, FigureKind kind);
    friend MadeFigure MakeFigure(const QString&, const QString&, FigureKind);
    friend std::optional<FigureValue> StoredFigure(const db::Variant&, FigureKind);
    double m_value = 0;
    FigureKind m_kind = FigureKind::SignedAmount;
};

// What a box's text made: the figure, or the refusal naming the box (FigureRefusal).
struct MadeFigure {
    std::optional<FigureValue> value;
    QString refusal;
};
// The figure typed into the box named `caption` (an empty text is 0).
MadeFigure MakeFigure(const QString& caption, const QString& text,
                      FigureKind kind = FigureKind::SignedAmount);

// The money, quantity and rate columns of a table, with the kind each holds. A store refuses
// to write one that is not such a figure (StoredFigureRefusal), whichever window it came from.
struct FigureColumn {
    QString column;
    FigureKind kind;
};
const QList<FigureColumn>& FigureColumns(const QString& table);
// The refusal of a value about to be written to a figure column ("" when it is a figure: Null,
// an empty text, a number or a text read by ReadFigure within range).
QString StoredFigureRefusal(const FigureColumn& column, const db::Variant& value);

// The error number of a write refused because a figure it would store is none (the refusal is
// the error's description, shown to the user as it is).
inline constexpr long long kFigureRefused = 3421;

// The write check of every kind of database file the program keeps (db::SchemaDef::writeCheck):
// each cell written to a column the schema marks as holding a figure, and each marked field of
// a line column, must be a figure of its sort (else false, with kFigureRefused and the refusal),
// and is stored in its column's form: the number itself in a number column, else the column's
// format ("#,##0.00", "0.00") or the number with the places it needs. Null and an empty text or
// field stay as they are.
bool CheckWrittenFigures(const db::SchemaDef& schema, const QString& table, QList<db::WrittenCell>& cells,
                         rt::ErrorInfo& refusal);

// A figure as a record reads it from its column: a stored number, or a text read by the one
// reader ("1,250.00", "17.5%"); Null and "" are 0. Nothing when what is stored is no figure of
// the kind (a text such as "abc" or "1e400", or a number out of range): the record keeps that
// apart, shows it, and never writes over it unasked.
std::optional<FigureValue> StoredFigure(const db::Variant& value, FigureKind kind);
// The kind of figure the table's column holds (FigureColumns); nothing for a column of text.
std::optional<FigureKind> FigureKindOf(const QString& table, const QString& column);

// An amount as stored: a number, or a text such as "1,250.00"; Null, and a text that is no
// figure, are 0.
double MoneyValue(const db::Variant& value);

// The first line of a postal address as documents print it: the house number before the
// street ("7", "Heather Lane" → "7 Heather Lane"), either alone when the other is empty.
QString StreetLine(const QString& houseNo, const QString& address1);

// "#,##0.00"; a text that is no number is returned as it is.
QString FormatMoney(const QString& text);
QString FormatMoney(double value);

// "Y" ↔ "1", "N" ↔ "0"; any other text → "".
QString YesNoToggle(const QString& text);

// Whether "Select * From <table> Where <field> = <value>" finds a row; the value is
// quoted when isText is non-zero, else it must be a number (kTypeMismatch otherwise).
std::optional<bool> RecordExists(const QString& table, const QString& field, const QString& value, int isText,
                                 rt::ErrorInfo* error = nullptr);

// The named field of the statement's first row as text; "" when there is no row.
// A Null value fails with "Invalid use of Null" (94). `params` are bound to its ?s.
std::optional<QString> LookupValue(const QString& sql, const QString& fieldName,
                                   const QList<db::Variant>& params = {}, rt::ErrorInfo* error = nullptr);

// "SELECT COUNT(PK) as TCount FROM <table> <condition>" as text, "#,##0" when
// formatted = -1. The condition holds its own WHERE; `params` are bound to its ?s.
std::optional<QString> CountRecords(const QString& table, const QString& condition, int formatted,
                                    const QList<db::Variant>& params = {}, rt::ErrorInfo* error = nullptr);

// The sum of `field` over the table (grouped and filtered when given).
std::optional<double> SumField(const QString& table, const QString& field, db::Connection& connection,
                               const QString& groupFields = QString(),
                               const QString& havingCondition = QString(), rt::ErrorInfo* error = nullptr);

// The key code of a digit, backspace or "."; 0 for any other key.
int NumericKeyFilter(int keyCode);

// Days of the date's month, February by the leap-year rule.
int DaysInMonth(const QDate& date);

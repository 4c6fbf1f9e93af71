#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace rt {

// Number formats in the style the program uses: "#,##0.00", "0.00", "#,##0", "0.0",
// "00000". A "," in the integer part groups thousands; the "0"s before the point give
// the least number of integer digits, those after it the number of decimals.
// Rounding is RoundTo's. A value that is no finite number gives "".
QString Format(double value, const QString& format);

// Date formats, with English month and day names whatever the locale:
// yyyy yy mmmm mmm mm m dddd ddd dd d hh h nn n ss s AMPM AM/PM am/pm.
// Letters are not case-sensitive (but "am/pm" stays lower case); "mm"/"m" after an
// hour token, with only literals between, means minutes. Any other character is
// copied. An invalid date gives "".
QString FormatDate(const QDateTime& value, const QString& format);
QString FormatDate(const QDate& value, const QString& format);

// Parses dates written by FormatDate("dd-MMM-yyyy") and the ISO forms the database
// keeps ("yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss"); also "d/m/yyyy". A two-digit year is
// 1930-2029; a longer one is taken as written and must be 100 or later. Invalid when
// none fits or the day or time does not exist.
QDateTime ParseDate(const QString& text);

// VB's Val: the leading number of the text, blanks (any white space) ignored; 0 when
// there is none.
double Val(const QString& text);

// VB's IsNumeric for typed text: an optional sign, digits with optional thousands
// commas, an optional decimal part and exponent, blanks around, within the range of
// a double. Val of such a text without its commas is its number.
bool IsNumeric(const QString& text);

// The one rounding rule: half away from zero, after removing binary error, so that
// RoundTo(1.005, 2) is 1.01 and RoundTo(-2.5, 0) is -3.
double RoundTo(double value, int digits);

// English month abbreviation, 1-based ("Jan".."Dec").
QString MonthAbbrev(int month);

} // namespace rt

#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <variant>

namespace db {

enum class VariantKind { Null, Integer, Double, Text, Date, Boolean, Binary };

// A value as the windows see it, with VB's conversion rules:
// - Null is its own kind; every conversion of Null but Text() raises "Invalid use of
//   Null" (94); Text() gives "" as `value & ""` does.
// - True is -1 as a number; a number is True when it is not 0.
// - Text converts to a number when it reads as one, thousands commas allowed
//   ("1,250.00" → 1250); otherwise "Type mismatch" (13).
// - A date is a day number from 30 Dec 1899 when used as a number; a number that
//   names no date gives "Type mismatch" as a date.
// - ToLong rounds halves to even, as CLng does.
// Conversions throw DbError.
class Variant {
public:
    Variant() = default;
    Variant(int v) : m_value(static_cast<long long>(v)) {}
    Variant(long v) : m_value(static_cast<long long>(v)) {}
    Variant(long long v) : m_value(v) {}
    Variant(double v) : m_value(v) {}
    Variant(bool v) : m_value(v) {}
    Variant(const QString& v) : m_value(v) {}
    Variant(const char* v) : m_value(QString::fromUtf8(v)) {}
    Variant(QLatin1String v) : m_value(QString(v)) {}
    Variant(const QDate& v) : m_value(DateTime{v, QTime(0, 0)}) {}
    Variant(const QDateTime& v) : m_value(DateTime{v.date(), v.time()}) {}
    Variant(const QDate& date, const QTime& time) : m_value(DateTime{date, time}) {}
    Variant(const QByteArray& v) : m_value(v) {}

    static Variant Null() { return Variant(); }

    VariantKind Kind() const { return static_cast<VariantKind>(m_value.index()); }
    bool IsNull() const { return Kind() == VariantKind::Null; }
    bool IsNumber() const { return Kind() == VariantKind::Integer || Kind() == VariantKind::Double; }

    long long ToLong() const;   // CLng
    double ToDouble() const;    // CDbl
    bool ToBool() const;        // CBool
    QDateTime ToDate() const;   // CDate
    QString ToString() const;   // CStr: Null raises 94
    QString Text() const;       // value & "": Null gives ""
    QByteArray ToBytes() const; // the raw bytes of a Binary value, else the text as UTF-8

    // Same kind and same value (Text compared exactly).
    bool operator==(const Variant& other) const;

private:
    struct DateTime {
        QDate date;
        QTime time;
        bool operator==(const DateTime&) const = default;
    };
    // The order matches VariantKind.
    std::variant<std::monostate, long long, double, QString, DateTime, bool, QByteArray> m_value;
};

// The text of a number as VB's CStr writes it: up to 15 significant digits, no
// trailing zeros, "1E+16" for large ones.
QString NumberText(double value);

// A date as a day number from 30 Dec 1899 (the fraction is the time) and back. A day
// number outside 1 Jan 100 to 31 Dec 9999 gives an invalid date.
double DateToSerial(const QDateTime& value);
QDateTime SerialToDate(double serial);

// Reads a number typed by a person: blanks around, a sign, thousands commas, a
// decimal part, an exponent. False when the text is no number.
bool ParseNumber(const QString& text, double& value);

} // namespace db

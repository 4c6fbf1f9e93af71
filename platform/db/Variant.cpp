#include "platform/db/Variant.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/VbFormat.h"

#include <cmath>
#include <limits>

namespace db {

namespace {

// Day 0 of the day numbers: 31 Dec 1899 is 1, and 1 Jan 1900 is 2.
const QDate kSerialBase(1899, 12, 30);

[[noreturn]] void typeMismatch() {
    throw DbError(kVbTypeMismatch, QStringLiteral("Type mismatch"), QString());
}
[[noreturn]] void invalidNull() {
    throw DbError(kVbInvalidUseOfNull, QStringLiteral("Invalid use of Null"), QString());
}

double textToNumber(const QString& text) {
    double v = 0;
    if (!ParseNumber(text, v))
        typeMismatch();
    return v;
}

} // namespace

bool ParseNumber(const QString& text, double& value) {
    if (!rt::IsNumeric(text))
        return false;
    // IsNumeric has already accepted the text; the commas are removed so that rt::Val reads
    // "1,250.00" as 1250.
    value = rt::Val(QString(text).remove(QLatin1Char(',')));
    return true;
}

QString NumberText(double value) {
    if (value == 0)
        return QStringLiteral("0");
    // Fifteen significant digits in 'g' form, so 0.1 + 0.2 reads "0.3"; a very large or small
    // value comes out with a lower-case e, which is rewritten below.
    QString s = QString::number(value, 'g', 15);
    const int e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // "1e+16" → "1E+16", "1.5e-07" → "1.5E-07"
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        const QChar sign = exp.at(0);
        exp = exp.mid(1);
        while (exp.size() < 2)
            exp.prepend(QLatin1Char('0'));
        s = mant + QLatin1Char('E') + sign + exp;
    }
    return s;
}

double DateToSerial(const QDateTime& value) {
    const double days = double(kSerialBase.daysTo(value.date()));
    // The time is the fraction of a day: 1 Jan 1900 at 18:00 is 2 + 64800000 / 86400000 = 2.75.
    return days + value.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime SerialToDate(double serial) {
    // The day numbers of 1 Jan 100 to 31 Dec 9999, the dates a day number can name;
    // checked before any conversion to an integer (NaN fails the test too).
    static const double first = double(kSerialBase.daysTo(QDate(100, 1, 1)));
    static const double last = double(kSerialBase.daysTo(QDate(9999, 12, 31)));
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(serial >= first && serial < last + 1))
        return QDateTime();
    double whole = std::floor(serial);
    // For example, 2.75 gives whole 2 and ms 64800000, which is 1 Jan 1900 at 18:00.
    qint64 ms = std::llround((serial - whole) * 86400000.0);
    // A fraction that rounds to a whole day is midnight of the next day.
    if (ms >= 86400000) {
        whole += 1;
        ms -= 86400000;
    }
    // Rounding up to the next day can pass 31 Dec 9999 even when the range test above held.
    if (whole > last)
        return QDateTime();
    return QDateTime(kSerialBase.addDays(qint64(whole)), QTime(0, 0).addMSecs(int(ms)));
}

long long Variant::ToLong() const {
    double d = 0;
    switch (Kind()) {
    case VariantKind::Null:
        invalidNull();
    case VariantKind::Integer:
        return std::get<long long>(m_value);
    case VariantKind::Boolean:
        return std::get<bool>(m_value) ? -1 : 0;
    case VariantKind::Binary:
        typeMismatch();
    default:
        d = ToDouble();
    }
    // CLng rounds a half to the even neighbour.
    const double r = std::nearbyint(d);
    // 9.2e18 lies just under the largest long long, so the cast below cannot overflow; NaN and
    // infinities fail the test too.
    if (!(std::fabs(r) < 9.2e18))
        throw DbError(kVbOverflow, QStringLiteral("Overflow"), QString());
    return static_cast<long long>(r);
}

double Variant::ToDouble() const {
    switch (Kind()) {
    case VariantKind::Null:
        invalidNull();
    case VariantKind::Integer:
        return double(std::get<long long>(m_value));
    case VariantKind::Double:
        return std::get<double>(m_value);
    case VariantKind::Text:
        return textToNumber(std::get<QString>(m_value));
    case VariantKind::Date:
        return DateToSerial(ToDate());
    case VariantKind::Boolean:
        return std::get<bool>(m_value) ? -1.0 : 0.0;
    case VariantKind::Binary:
        break;
    }
    typeMismatch();
}

bool Variant::ToBool() const {
    switch (Kind()) {
    case VariantKind::Null:
        invalidNull();
    case VariantKind::Boolean:
        return std::get<bool>(m_value);
    case VariantKind::Text: {
        // Text is "True" or "False" in any case after trimming; otherwise it is read as a number.
        // So " 0 " is false, "-1" is true, and any other text raises 13.
        const QString t = std::get<QString>(m_value).trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        return textToNumber(t) != 0;
    }
    default:
        return ToDouble() != 0;
    }
}

QDateTime Variant::ToDate() const {
    switch (Kind()) {
    case VariantKind::Null:
        invalidNull();
    case VariantKind::Date: {
        const auto& d = std::get<DateTime>(m_value);
        return QDateTime(d.date, d.time);
    }
    case VariantKind::Text: {
        const QDateTime d = rt::ParseDate(std::get<QString>(m_value));
        if (!d.isValid())
            typeMismatch();
        return d;
    }
    case VariantKind::Binary:
        typeMismatch();
    default: {
        // Integers, doubles and booleans are read as day numbers: True, which is -1, becomes 29
        // Dec 1899.
        const QDateTime d = SerialToDate(ToDouble());
        if (!d.isValid())
            typeMismatch();
        return d;
    }
    }
}

QString Variant::ToString() const {
    switch (Kind()) {
    case VariantKind::Null:
        invalidNull();
    case VariantKind::Integer:
        return QString::number(std::get<long long>(m_value));
    case VariantKind::Double:
        return NumberText(std::get<double>(m_value));
    case VariantKind::Text:
        return std::get<QString>(m_value);
    case VariantKind::Boolean:
        return std::get<bool>(m_value) ? QStringLiteral("True") : QStringLiteral("False");
    case VariantKind::Binary:
        return rt::FromCp1252(std::get<QByteArray>(m_value));
    case VariantKind::Date: {
        // The short date of the workroom's locale (day first), with the time when
        // there is one, as a date reads in a text box.
        const auto& d = std::get<DateTime>(m_value);
        const bool hasTime = d.time != QTime(0, 0);
        // A time on the base day is a time alone and shows without its date; midnight on that day
        // still shows as "30/12/1899".
        if (d.date == kSerialBase && hasTime)
            return rt::FormatDate(QDateTime(d.date, d.time), QStringLiteral("hh:nn:ss"));
        return rt::FormatDate(QDateTime(d.date, d.time),
                              hasTime ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : QStringLiteral("dd/mm/yyyy"));
    }
    }
    return QString();
}

QString Variant::Text() const {
    return IsNull() ? QString() : ToString();
}

QByteArray Variant::ToBytes() const {
    if (Kind() == VariantKind::Binary)
        return std::get<QByteArray>(m_value);
    // Null gives empty bytes, through Text().
    return Text().toUtf8();
}

bool Variant::operator==(const Variant& other) const {
    // std::variant compares the kind first, so Integer 1 and Double 1.0 differ.
    return m_value == other.m_value;
}

} // namespace db

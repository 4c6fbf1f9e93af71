/*
 * Converts numbers and dates to and from text in VB style. Format rounds with RoundTo and then
 * lays the digits out by a pattern, while FormatDate walks a date pattern token by token.
 * ParseDate reads back a few fixed date forms, and Val and IsNumeric read numbers from typed text,
 * with IsNumeric using Val for its range check. MonthAbbrev serves both FormatDate and ParseDate,
 * so the month names written and read are the same. The only shared state is the name tables and
 * regular expressions built once.
 */
#include "platform/runtime/VbFormat.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
// kMonths is indexed by month minus one; kDays by Qt's dayOfWeek minus one, where Monday is 1.
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Zero-padded to two places but never cut: 7 gives "07", 123 gives "123".
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

// 9 gives "Sep"; 0 or 13 gives "".
QString MonthAbbrev(int month) {
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(kMonths[month - 1]).left(3);
}

// NaN and infinities come back unchanged.
double RoundTo(double value, int digits) {
    if (!std::isfinite(value))
        return value;
    // A negative digit count rounds left of the point: RoundTo(1234, -2) scales to 12.34, rounds
    // to 12 and gives 1200.
    const double scale = std::pow(10.0, digits);
    // Printing to 15 significant digits drops the binary error (1.005 * 100 is
    // 100.49999999999999, which prints as 100.5).
    // A value this large has no decimals a double could hold: scaling it would overflow.
    if (!std::isfinite(value * scale))
        return value;
    // The scaled value is printed and read back, and only then rounded half away from zero.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value * scale);
    const double scaled = std::strtod(buf, nullptr);
    return std::round(scaled) / scale;
}

QString Format(double value, const QString& format) {
    // No pattern shows these, and "inf." would read back as 0.
    if (!std::isfinite(value))
        return QString();
    // Only the first section before ';' is used, so a negative value takes that section plus a
    // '-'.
    QString fmt = format;
    const int semicolon = fmt.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        fmt = fmt.left(semicolon);
    const int point = fmt.indexOf(QLatin1Char('.'));
    const QString intPart = point >= 0 ? fmt.left(point) : fmt;
    const QString decPart = point >= 0 ? fmt.mid(point + 1) : QString();
    // For "#,##0.00" the grouping flag is set, minInt is 1, decimals is 2 and minDecimals is 2;
    // 1234.5 then gives "1234.50", which becomes "1,234.50".
    const bool group = intPart.contains(QLatin1Char(','));
    const int minInt = int(intPart.count(QLatin1Char('0')));
    const int decimals = int(decPart.count(QLatin1Char('0')) + decPart.count(QLatin1Char('#')));
    const int minDecimals = int(decPart.count(QLatin1Char('0')));

    const double rounded = RoundTo(value, decimals);
    const bool negative = rounded < 0;
    // With decimals 0 the text has no point, and whole takes all of it.
    QString digits = QString::number(std::fabs(rounded), 'f', decimals);
    QString whole = digits;
    QString frac;
    const int dot = digits.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        whole = digits.left(dot);
        frac = digits.mid(dot + 1);
    }
    // A '#' decimal is optional: "0.0#" with 2.50 gives frac "50", chopped to "5" because
    // minDecimals is 1.
    while (frac.size() > minDecimals && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    // With no '0' before the point the lone zero goes: "#.00" with 0.5 gives ".50".
    if (whole == QLatin1String("0") && minInt == 0)
        whole.clear();
    while (whole.size() < minInt)
        whole.prepend(QLatin1Char('0'));
    // Commas are inserted from the right: "1234567" becomes "1234,567", then "1,234,567".
    if (group) {
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char(','));
    }
    QString out = whole;
    // A pattern ending in a bare point keeps it: "0." with 3 gives "3.".
    if (!frac.isEmpty() || (point >= 0 && minDecimals > 0))
        out += QLatin1Char('.') + frac;
    else if (point >= 0 && decimals == 0 && decPart.isEmpty())
        out += QLatin1Char('.');
    // A value that rounds to zero shows no sign.
    if (negative && std::any_of(out.cbegin(), out.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; }))
        out.prepend(QLatin1Char('-'));
    return out;
}

QString FormatDate(const QDate& value, const QString& format) {
    // Midnight is used, so "h:nn AMPM" gives "12:00 AM".
    return FormatDate(QDateTime(value, QTime(0, 0)), format);
}

QString FormatDate(const QDateTime& value, const QString& format) {
    // An empty date shows as nothing, as VB formats Null.
    if (!value.date().isValid())
        return QString();
    const QDate d = value.date();
    const QTime t = value.time();
    const bool twelveHour = format.contains(QLatin1String("AMPM"), Qt::CaseInsensitive) ||
                            format.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive);
    // 12-hour form whenever any AM/PM token appears: hour 0 shows 12, hour 13 shows 1 and hour 12
    // shows 12.
    const int hour = twelveHour ? (t.hour() % 12 == 0 ? 12 : t.hour() % 12) : t.hour();
    QString out;
    // "m"/"mm" mean minutes when the last token before them was an hour.
    bool afterHour = false;
    int i = 0;
    // take tests the token at position i and moves past it on a match; longer tokens are tried
    // first, so "mmmm" is never read as "mm" twice.
    auto take = [&](const char* token, Qt::CaseSensitivity cs = Qt::CaseInsensitive) {
        const QLatin1String tok(token);
        if (QStringView(format).mid(i).startsWith(tok, cs)) {
            i += int(tok.size());
            return true;
        }
        return false;
    };
    while (i < format.size()) {
        const bool minutes = afterHour;
        const int start = i;
        // Tried case-sensitively first so that only the exact lower-case form gives "am"/"pm";
        // "Am/Pm" falls through to the upper-case branch.
        if (take("am/pm", Qt::CaseSensitive)) {
            out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
        } else if (take("AMPM") || take("AM/PM")) {
            out += t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
        } else if (take("yyyy")) {
            out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        } else if (take("yy")) {
            out += twoDigits(d.year() % 100);
        } else if (take("mmmm")) {
            out += QString::fromLatin1(kMonths[d.month() - 1]);
        } else if (take("mmm")) {
            out += MonthAbbrev(d.month());
        } else if (take("mm")) {
            // In "hh:mm" the hour sets afterHour, the ':' leaves it set, and "mm" gives minutes;
            // in "mm/dd" it gives the month.
            out += minutes ? twoDigits(t.minute()) : twoDigits(d.month());
        } else if (take("m")) {
            out += QString::number(minutes ? t.minute() : d.month());
        } else if (take("dddd")) {
            out += QString::fromLatin1(kDays[d.dayOfWeek() - 1]);
        } else if (take("ddd")) {
            out += QString::fromLatin1(kDays[d.dayOfWeek() - 1]).left(3);
        } else if (take("dd")) {
            out += twoDigits(d.day());
        } else if (take("d")) {
            out += QString::number(d.day());
        } else if (take("hh")) {
            out += twoDigits(hour);
        } else if (take("h")) {
            out += QString::number(hour);
        } else if (take("nn")) {
            out += twoDigits(t.minute());
        } else if (take("n")) {
            out += QString::number(t.minute());
        } else if (take("ss")) {
            out += twoDigits(t.second());
        } else if (take("s")) {
            out += QString::number(t.second());
        } else {
            // A literal such as ":" between the hour and "mm" keeps them together.
            out += format.at(i++);
            // continue skips the afterHour update, so a literal keeps an hour linked to the
            // minutes after it.
            continue;
        }
        // True only after "h" or "hh", because every other token starts with a different letter.
        afterHour = format.at(start).toLower() == u'h';
    }
    return out;
}

// The forms are tried as ISO, then "dd-Mon-yyyy", then day/month/year, and the first match
// decides.
QDateTime ParseDate(const QString& input) {
    const QString text = input.trimmed();
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    static const QRegularExpression vb(
        QStringLiteral(
            R"(^(\d{1,2})[- ]([A-Za-z]{3,})[- ](\d{2,4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*(AM|PM)?)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression slash(
        QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{2,4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    // Two digits name a year of 1930-2029; more are the year as written. Years before
    // 100 are refused: no day number names them, and "0008" would not read back.
    auto year4 = [](const QString& digits) {
        // "29" gives 2029 and "30" gives 1930; "0099" gives 0, which QDate refuses, so the parse
        // is invalid.
        const int y = digits.toInt();
        if (digits.size() <= 2)
            return y < 30 ? 2000 + y : 1900 + y;
        return y < 100 ? 0 : y; // 0: there is no such year
    };
    // h is the capture holding the hour, with minutes at h+1 and seconds at h+2 (empty reads 0);
    // ampm 0 means the form has no AM/PM group.
    auto time = [](const QRegularExpressionMatch& m, int h, int ampm) {
        if (m.captured(h).isEmpty())
            return QTime(0, 0);
        int hour = m.captured(h).toInt();
        if (ampm > 0 && !m.captured(ampm).isEmpty()) {
            if (hour < 1 || hour > 12)
                return QTime();
            const bool pm = m.captured(ampm).compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
            // "12 AM" gives hour 0, "12 PM" gives 12 and "1 PM" gives 13.
            hour = hour % 12 + (pm ? 12 : 0);
        }
        return QTime(hour, m.captured(h + 1).toInt(), m.captured(h + 2).toInt());
    };
    // Qt would take an invalid time as midnight; a text such as "25:00" is no date.
    auto make = [](const QDate& date, const QTime& clock) {
        return date.isValid() && clock.isValid() ? QDateTime(date, clock) : QDateTime();
    };
    if (auto m = iso.match(text); m.hasMatch())
        return make(QDate(year4(m.captured(1)), m.captured(2).toInt(), m.captured(3).toInt()), time(m, 4, 0));
    if (auto m = vb.match(text); m.hasMatch()) {
        // Only three letters are compared, so "Sep", "Sept" and "September" all match; an unknown
        // name gives an invalid result without trying the slash form.
        const QString mon = m.captured(2).left(3);
        for (int i = 1; i <= 12; ++i)
            if (MonthAbbrev(i).compare(mon, Qt::CaseInsensitive) == 0)
                return make(QDate(year4(m.captured(3)), i, m.captured(1).toInt()), time(m, 4, 7));
        return QDateTime();
    }
    if (auto m = slash.match(text); m.hasMatch())
        return make(QDate(year4(m.captured(3)), m.captured(2).toInt(), m.captured(1).toInt()), time(m, 4, 0));
    return QDateTime();
}

double Val(const QString& input) {
    // Every blank IsNumeric allows around a number (those trimmed() removes) is passed
    // over, so that what IsNumeric accepts reads as its number.
    QString s;
    // All white space is removed, even inside: "1 2 3" reads as 123 and "- 5" as -5.
    for (QChar c : input)
        if (!c.isSpace())
            s.append(c);
    int i = 0;
    QString num;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        num += s[i++];
    bool digits = false;
    // isDigit also accepts digits of other scripts, which the < 128 test excludes.
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        num += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        num += s[i++];
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            num += s[i++];
            digits = true;
        }
    }
    // A sign or point with no digits, such as "-" or ".", reads as 0; ".5" reads as 0.5.
    if (!digits)
        return 0.0;
    // VB's 'D' exponent is rewritten as 'e', so "1D3" gives 1000; an exponent letter with no
    // digits is dropped, so "2e" gives 2.
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') || s[i] == QLatin1Char('d') ||
                         s[i] == QLatin1Char('D'))) {
        QString exp = QStringLiteral("e");
        int j = i + 1;
        if (j < s.size() && (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+')))
            exp += s[j++];
        bool expDigits = false;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            exp += s[j++];
            expDigits = true;
        }
        if (expDigits)
            num += exp;
    }
    // Only the leading number is read, so "12abc" gives 12.
    return num.toDouble();
}

bool IsNumeric(const QString& input) {
    // The digits before the exponent are required, and only ASCII ones count: Val
    // reads no others, so nothing else may pass as a number.
    static const QRegularExpression re(QStringLiteral(
        R"(^[-+]?(?:(?:[0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][-+]?[0-9]+)?$)"));
    // Commas must be groups of three: "1,234" passes and "12,34" does not. They are removed before
    // Val, so "1,234.5" is read as 1234.5. A bare "." fails, while "5." passes.
    const QString text = input.trimmed();
    // A number beyond the range of a double is no number.
    return re.match(text).hasMatch() && std::isfinite(Val(QString(text).remove(QLatin1Char(','))));
}

} // namespace rt

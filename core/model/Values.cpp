#include "core/model/Values.h"

#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Quote.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbFormat.h"

#include <QLocale>
#include <cmath>

namespace {
const QString kTagSeparator = QStringLiteral("*~~~~~*");
}

QString TagKey(const QString& tag) {
    const int at = tag.indexOf(kTagSeparator);
    return at < 0 ? tag : tag.left(at);
}

QString TagRow(const QString& tag) {
    const int at = tag.indexOf(kTagSeparator);
    return at < 0 ? QString() : tag.mid(at + kTagSeparator.size());
}

QString JoinTag(const QString& key, const QString& row) {
    return key + kTagSeparator + row;
}

QString FormatCode(const QString& number, const QString& prefix, const QString& mask) {
    const int pad = int(mask.size() - number.size());
    return prefix + (pad > 0 ? mask.left(pad) : QString()) + number;
}

QString StreetLine(const QString& houseNo, const QString& address1) {
    return (houseNo + QLatin1Char(' ') + address1).trimmed();
}

double MoneyVal(const QString& text, int zeroBelowOne) {
    if (text.isEmpty())
        return 0;
    const double v = rt::Val(QString(text).remove(QLatin1Char(',')));
    return zeroBelowOne == -1 && v < 1 ? 0 : v;
}

FigureFault CheckFigure(const QString& text, FigureKind kind) {
    double value = MoneyVal(text);
    // Words count as nothing, but "inf" or "nan" would be taken for a number by a multiplication.
    bool spelled = false;
    if (const double word = QLocale::c().toDouble(text.trimmed(), &spelled); spelled && !std::isfinite(word))
        value = word;
    if (kind == FigureKind::Amount && (value < 0 || std::isnan(value)))
        return FigureFault::BelowZero;
    if (!(std::fabs(value) <= kLargestFigure))
        return kind == FigureKind::SignedAmount || std::isfinite(value) ? FigureFault::TooLarge
                                                                        : FigureFault::BelowZero;
    return FigureFault::None;
}

QString FigureRefusal(const QString& caption, const QString& text, FigureKind kind) {
    switch (CheckFigure(text, kind)) {
    case FigureFault::None:
        return QString();
    case FigureFault::BelowZero:
        return QStringLiteral("The amount in \"%1\" must be a number of 0 or more: \"%2\" cannot be used.")
            .arg(caption, text);
    case FigureFault::TooLarge:
        break;
    }
    const QString largest = FormatMoney(kLargestFigure);
    const QString from = kind == FigureKind::SignedAmount ? QLatin1Char('-') + largest : QStringLiteral("0");
    return QStringLiteral("The amount in \"%1\" must be a number from %2 to %3: \"%4\" cannot be used.")
        .arg(caption, from, largest, text);
}

double MoneyValue(const db::Variant& value) {
    if (value.IsNull())
        return 0;
    return value.IsNumber() ? value.ToDouble() : MoneyVal(value.Text());
}

QString FormatMoney(const QString& text) {
    double v = 0;
    return db::ParseNumber(text, v) ? FormatMoney(v) : text;
}

QString FormatMoney(double value) {
    return rt::Format(value, QStringLiteral("#,##0.00"));
}

QString YesNoToggle(const QString& text) {
    if (text == QLatin1String("Y"))
        return QStringLiteral("1");
    if (text == QLatin1String("N"))
        return QStringLiteral("0");
    if (text == QLatin1String("1"))
        return QStringLiteral("Y");
    if (text == QLatin1String("0"))
        return QStringLiteral("N");
    return QString();
}

std::optional<bool> RecordExists(const QString& table, const QString& field, const QString& value, int isText,
                                 rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Where ") + field +
                    QStringLiteral(" = ") + (isText != 0 ? db::Quote(value) : db::NumberLiteral(value)),
                CN);
        return rs.RecordCount() > 0;
    });
}

std::optional<QString> LookupValue(const QString& sql, const QString& fieldName,
                                   const QList<db::Variant>& params, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(sql, CN, params);
        if (rs.IsEOF())
            return QString();
        return rs.Fields(fieldName).Value().ToString();
    });
}

std::optional<QString> CountRecords(const QString& table, const QString& condition, int formatted,
                                    const QList<db::Variant>& params, rt::ErrorInfo* error) {
    QString sql = QStringLiteral("SELECT COUNT(PK) as TCount FROM ") + table;
    if (!condition.isEmpty())
        sql += QLatin1Char(' ') + condition;
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(sql, CN, params);
        const long long count = rs.Fields(QStringLiteral("TCount")).Value().ToLong();
        return formatted == -1 ? rt::Format(double(count), QStringLiteral("#,##0")) : QString::number(count);
    });
}

std::optional<double> SumField(const QString& table, const QString& field, db::Connection& connection,
                               const QString& groupFields, const QString& havingCondition,
                               rt::ErrorInfo* error) {
    QString sql = QStringLiteral("SELECT Sum(%1.%2) AS fTotal").arg(table, field);
    if (!groupFields.isEmpty())
        sql += QLatin1Char(',') + groupFields;
    sql += QStringLiteral(" FROM ") + table;
    if (!havingCondition.isEmpty())
        sql += QStringLiteral(" GROUP BY %1 HAVING(%2)").arg(groupFields, havingCondition);
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(sql, connection);
        double total = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const db::Variant& v = rs.Fields(QStringLiteral("fTotal")).Value();
            if (!v.IsNull())
                total += v.ToDouble();
        }
        return total;
    });
}

int NumericKeyFilter(int keyCode) {
    const bool digit = keyCode >= 48 && keyCode <= 57;
    return digit || keyCode == 8 || keyCode == 46 ? keyCode : 0;
}

int DaysInMonth(const QDate& date) {
    // By the leap-year rule whatever the locale: February 1900 has 28 days, 2000 has 29.
    return QDate(date.year(), date.month(), 1).daysInMonth();
}

#include "core/model/Values.h"

#include "core/model/DatabaseFiles.h"

#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Quote.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbFormat.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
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
    const double v = ReadFigure(text, FigureKind::SignedAmount).value;
    return zeroBelowOne == -1 && v < 1 ? 0 : v;
}

namespace {
// The largest typed text quoted whole in a refusal; a longer one is cut and marked.
constexpr int kQuotedLength = 24;

QString Quoted(const QString& text) {
    return text.size() <= kQuotedLength ? text : text.left(kQuotedLength - 3) + QStringLiteral("...");
}

FigureFault RangeFault(double value, FigureKind kind) {
    if (std::isnan(value))
        return FigureFault::NotANumber;
    if (kind != FigureKind::SignedAmount && kind != FigureKind::Quantity && value < 0)
        return FigureFault::BelowZero;
    const double largest = kind == FigureKind::Rate ? 100.0 : kLargestFigure;
    return std::fabs(value) <= largest ? FigureFault::None : FigureFault::TooLarge;
}
} // namespace

Figure ReadFigure(const QString& text, FigureKind kind) {
    // The same shapes IsNumeric takes: commas only between groups of three digits.
    static const QRegularExpression shape(QStringLiteral(
        R"(^[-+]?(?:(?:[0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][-+]?[0-9]+)?$)"));
    QString typed = text.trimmed();
    if (kind == FigureKind::Rate && typed.endsWith(QLatin1Char('%')))
        typed = typed.chopped(1).trimmed();
    if (typed.isEmpty())
        return {};
    if (!shape.match(typed).hasMatch())
        return {0, FigureFault::NotANumber};
    const QString plain = QString(typed).remove(QLatin1Char(','));
    bool ok = false;
    double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value)) {
        // The shape is a number, so only its size failed: too small to hold is 0, else endless.
        const qsizetype e = plain.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
        const bool tiny = e > 0 && plain.at(e + 1) == QLatin1Char('-');
        if (!tiny)
            return {0, FigureFault::TooLarge};
        value = 0;
    }
    const FigureFault fault = RangeFault(value, kind);
    return {fault == FigureFault::None ? value : 0, fault};
}

FigureFault CheckFigure(const QString& text, FigureKind kind) {
    return ReadFigure(text, kind).fault;
}

FigureFault CheckFigure(double value, FigureKind kind) {
    return RangeFault(value, kind);
}

namespace {
QString Refusal(const QString& caption, const QString& quoted, FigureFault fault, FigureKind kind) {
    const QString noun = kind == FigureKind::Rate       ? QStringLiteral("rate")
                         : kind == FigureKind::Quantity ? QStringLiteral("quantity")
                                                        : QStringLiteral("amount");
    switch (fault) {
    case FigureFault::None:
        return QString();
    case FigureFault::NotANumber:
        return QStringLiteral("The %1 in \"%2\" must be a number: \"%3\" cannot be used.")
            .arg(noun, caption, quoted);
    case FigureFault::BelowZero:
        if (kind != FigureKind::Rate)
            return QStringLiteral("The %1 in \"%2\" must be a number of 0 or more: \"%3\" cannot be used.")
                .arg(noun, caption, quoted);
        break;
    case FigureFault::TooLarge:
        break;
    }
    QString from = QStringLiteral("0");
    QString to = QStringLiteral("100");
    if (kind != FigureKind::Rate) {
        to = FormatMoney(kLargestFigure);
        if (kind == FigureKind::SignedAmount || kind == FigureKind::Quantity)
            from = QLatin1Char('-') + to;
    }
    return QStringLiteral("The %1 in \"%2\" must be a number from %3 to %4: \"%5\" cannot be used.")
        .arg(noun, caption, from, to, quoted);
}
} // namespace

QString UnreadFigure::Note() const {
    return QStringLiteral("%1 \"%2\": \"%3\"").arg(where, field, Quoted(text));
}

QString UnreadFigure::Refusal() const {
    return QStringLiteral("\"%1\" of %2 holds \"%3\", which is not a figure that can be counted. "
                          "Put it right before a total worked from it is saved or printed.")
        .arg(field, where, Quoted(text));
}

QString FigureRefusal(const QString& caption, const QString& text, FigureKind kind) {
    return Refusal(caption, Quoted(text.trimmed()), CheckFigure(text, kind), kind);
}

QString FigureRefusal(const QString& caption, double value, FigureKind kind) {
    const FigureFault fault = CheckFigure(value, kind);
    if (fault == FigureFault::None)
        return QString();
    return Refusal(caption, Quoted(FormatMoney(value)), fault, kind);
}

FigureValue::FigureValue(double value, FigureKind kind)
    : m_value(kind == FigureKind::Rate || kind == FigureKind::Quantity ? value : rt::RoundTo(value, 2)),
      m_kind(kind) {
    if (m_value == 0)
        m_value = 0; // no "-0.00"
}

std::optional<FigureValue> FigureValue::Of(double number, FigureKind kind) {
    if (CheckFigure(number, kind) != FigureFault::None)
        return std::nullopt;
    return FigureValue(number, kind);
}

QString FigureValue::Text() const {
    if (m_kind == FigureKind::Rate || m_kind == FigureKind::Quantity)
        return QString::number(m_value, 'g', 15);
    return FormatMoney(m_value);
}

MadeFigure MakeFigure(const QString& caption, const QString& text, FigureKind kind) {
    const Figure read = ReadFigure(text, kind);
    if (!read.usable())
        return {std::nullopt, FigureRefusal(caption, text, kind)};
    return {FigureValue(read.value, kind), QString()};
}

namespace {
FigureKind KindHeld(db::Holds holds) {
    switch (holds) {
    case db::Holds::Rate:
        return FigureKind::Rate;
    case db::Holds::SignedAmount:
        return FigureKind::SignedAmount;
    default:
        return FigureKind::Amount;
    }
}

// The stored figures by table, as the schema marks them where the tables are declared.
const QHash<QString, QList<FigureColumn>>& figureTables() {
    static const QHash<QString, QList<FigureColumn>> tables = [] {
        QHash<QString, QList<FigureColumn>> out;
        for (const db::TableDef& table : MainDatabaseSchema().tables)
            for (const db::ColumnDef& column : table.columns)
                if (column.holds != db::Holds::Text)
                    out[table.name].append({column.name, KindHeld(column.holds)});
        return out;
    }();
    return tables;
}
} // namespace

const QList<FigureColumn>& FigureColumns(const QString& table) {
    static const QList<FigureColumn> none;
    const auto& tables = figureTables();
    const auto it = tables.constFind(table);
    return it == tables.cend() ? none : *it;
}

QString StoredFigureRefusal(const FigureColumn& column, const db::Variant& value) {
    const QString& caption = column.column;
    if (value.IsNull())
        return QString();
    if (value.IsNumber())
        return FigureRefusal(caption, value.ToDouble(), column.kind);
    return FigureRefusal(caption, value.Text(), column.kind);
}

std::optional<FigureValue> StoredFigure(const db::Variant& value, FigureKind kind) {
    if (value.IsNull())
        return FigureValue::Of(0, kind);
    if (value.IsNumber())
        return FigureValue::Of(value.ToDouble(), kind);
    const Figure read = ReadFigure(value.Text(), kind);
    if (!read.usable())
        return std::nullopt;
    return FigureValue(read.value, kind);
}

std::optional<FigureKind> FigureKindOf(const QString& table, const QString& column) {
    for (const FigureColumn& c : FigureColumns(table))
        if (c.column.compare(column, Qt::CaseInsensitive) == 0)
            return c.kind;
    return std::nullopt;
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

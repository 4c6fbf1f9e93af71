/*
 * Gathers the program's value helpers: tags that join a key and a row, code padding, small
 * queries, and above all reading, checking and storing figures. Typed text goes through
 * ReadFigure. It checks the number's shape, parses it in the C locale and applies RangeFault's
 * limits for its FigureKind. FigureRefusal turns a fault into a message naming the box, and
 * FigureValue holds an accepted figure, rounded as its kind needs. CheckWrittenFigures uses the
 * schema's column declarations to turn each cell about to be written into its stored form, or to
 * refuse the write. The queries run on CN or on a given connection, inside db::Try, and give
 * nullopt when it catches an error.
 */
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
    // Text without the separator is all key and no row: "A*~~~~~*5" gives key "A" and row "5",
    // while "A" gives key "A" and row "".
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
    // The first characters of the mask fill the gap up to the mask's length. Number "42", prefix
    // "INV" and mask "00000" give "INV00042"; a number as long as the mask or longer gets no
    // padding.
    const int pad = int(mask.size() - number.size());
    return prefix + (pad > 0 ? mask.left(pad) : QString()) + number;
}

QString StreetLine(const QString& houseNo, const QString& address1) {
    // Trimmed so that an empty house number leaves no leading blank.
    return (houseNo + QLatin1Char(' ') + address1).trimmed();
}

double MoneyVal(const QString& text, int zeroBelowOne) {
    const double v = ReadFigure(text, FigureKind::SignedAmount).value;
    // With zeroBelowOne set to -1, any value under 1 becomes 0, negatives included: "0.75" gives
    // 0. A text that ReadFigure refuses already reads as 0.
    return zeroBelowOne == -1 && v < 1 ? 0 : v;
}

namespace {
// The largest typed text quoted whole in a refusal; a longer one is cut and marked.
constexpr int kQuotedLength = 24;

QString Quoted(const QString& text) {
    return text.size() <= kQuotedLength ? text : text.left(kQuotedLength - 3) + QStringLiteral("...");
}

FigureFault RangeFault(double value, FigureKind kind) {
    // NaN is tested first, because each comparison below is false for it.
    if (std::isnan(value))
        return FigureFault::NotANumber;
    // Only SignedAmount and Quantity may be negative: "-5" as an Amount is BelowZero.
    if (kind != FigureKind::SignedAmount && kind != FigureKind::Quantity && value < 0)
        return FigureFault::BelowZero;
    // Rates run from 0 to 100, and everything else up to kLargestFigure on either side: "150" as a
    // Rate is TooLarge.
    const double largest = kind == FigureKind::Rate ? 100.0 : kLargestFigure;
    return std::fabs(value) <= largest ? FigureFault::None : FigureFault::TooLarge;
}
} // namespace

Figure ReadFigure(const QString& text, FigureKind kind) {
    // The same shapes IsNumeric takes: commas only between groups of three digits.
    static const QRegularExpression shape(QStringLiteral(
        R"(^[-+]?(?:(?:[0-9]{1,3}(?:,[0-9]{3})+|[0-9]+)(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][-+]?[0-9]+)?$)"));
    QString typed = text.trimmed();
    // A rate may carry a trailing percent sign: "12.5 %" loses the sign and the blank before it,
    // and reads as 12.5.
    if (kind == FigureKind::Rate && typed.endsWith(QLatin1Char('%')))
        typed = typed.chopped(1).trimmed();
    if (typed.isEmpty())
        return {};
    if (!shape.match(typed).hasMatch())
        return {0, FigureFault::NotANumber};
    // Commas are removed only after the shape check: "1,234.5" becomes "1234.5".
    const QString plain = QString(typed).remove(QLatin1Char(','));
    bool ok = false;
    // The C locale makes '.' the decimal point and no character a group separator, whatever the
    // system locale.
    double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value)) {
        // The shape is a number, so only its size failed: too small to hold is 0, else endless.
        const qsizetype e = plain.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
        // The shape guarantees a sign or a digit after 'e', so at(e + 1) is in range. "1e-400"
        // counts as tiny and reads as 0, while "1e400" is TooLarge.
        const bool tiny = e > 0 && plain.at(e + 1) == QLatin1Char('-');
        if (!tiny)
            return {0, FigureFault::TooLarge};
        value = 0;
    }
    const FigureFault fault = RangeFault(value, kind);
    // The value is kept only when there is no fault; a refused figure reads as 0.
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
        // A negative rate falls through to the range message "from 0 to 100", not the "0 or more"
        // one.
        if (kind != FigureKind::Rate)
            return QStringLiteral("The %1 in \"%2\" must be a number of 0 or more: \"%3\" cannot be used.")
                .arg(noun, caption, quoted);
        break;
    case FigureFault::TooLarge:
        break;
    }
    // The range named depends on the kind: 0 to 100 for a Rate, 0 to the largest figure for an
    // Amount, and minus to plus the largest figure for SignedAmount and Quantity.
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
    // The quote shows the trimmed text, the same text ReadFigure checks after it trims.
    return Refusal(caption, Quoted(text.trimmed()), CheckFigure(text, kind), kind);
}

QString FigureRefusal(const QString& caption, double value, FigureKind kind) {
    const FigureFault fault = CheckFigure(value, kind);
    if (fault == FigureFault::None)
        return QString();
    // A number is quoted in money form, with two places, whatever its kind.
    return Refusal(caption, Quoted(FormatMoney(value)), fault, kind);
}

FigureValue::FigureValue(double value, FigureKind kind)
    : m_value(kind == FigureKind::Rate || kind == FigureKind::Quantity ? value : rt::RoundTo(value, 2)),
      m_kind(kind) {
    // Since -0.0 == 0 holds, this stores a plain 0 in place of a negative zero.
    if (m_value == 0)
        m_value = 0; // no "-0.00"
}

std::optional<FigureValue> FigureValue::Of(double number, FigureKind kind) {
    // Unlike the constructor, Of checks the range first and gives nothing for a refused number.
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
    // Every other value maps to Amount, including Text, which callers filter out first.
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
    // Built once, on first use, from the schema's tables list only (its steps are not read),
    // keeping each non-text column with its kind.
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
    // An unknown table gets a static empty list, so a reference can still be returned.
    static const QList<FigureColumn> none;
    const auto& tables = figureTables();
    const auto it = tables.constFind(table);
    return it == tables.cend() ? none : *it;
}

QString StoredFigureRefusal(const FigureColumn& column, const db::Variant& value) {
    const QString& caption = column.column;
    // Null is never refused; the column name serves as the caption.
    if (value.IsNull())
        return QString();
    // A stored number is range-checked as a number; any other value is read as text.
    if (value.IsNumber())
        return FigureRefusal(caption, value.ToDouble(), column.kind);
    return FigureRefusal(caption, value.Text(), column.kind);
}

namespace {

// The column as the schema declares it, in its first version or a later step; nothing for a
// table or column it does not know.
const db::ColumnDef* declaredColumn(const db::SchemaDef& schema, const QString& table,
                                    const QString& column) {
    const auto inTable = [&](const db::TableDef& t) -> const db::ColumnDef* {
        // Table and column names match without regard to letter case.
        if (t.name.compare(table, Qt::CaseInsensitive) != 0)
            return nullptr;
        for (const db::ColumnDef& c : t.columns)
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return &c;
        return nullptr;
    };
    // The first-version tables are searched first, then each step in order; the first match is
    // returned.
    for (const db::TableDef& t : schema.tables)
        if (const db::ColumnDef* c = inTable(t))
            return c;
    for (const db::SchemaStep& step : schema.steps) {
        for (const db::TableDef& t : step.tables)
            if (const db::ColumnDef* c = inTable(t))
                return c;
        for (const db::AddedColumn& added : step.columns)
            if (added.table.compare(table, Qt::CaseInsensitive) == 0 &&
                added.column.name.compare(column, Qt::CaseInsensitive) == 0)
                return &added.column;
    }
    return nullptr;
}

// A figure as a text column keeps it: in the format, or with the places it needs ("7",
// "17.5", never "1e-07" or "-0").
QString storedText(double value, const QString& format) {
    // With a format, the figure is rounded to two places and a rounded zero is made positive:
    // -0.001 shows as 0 in the format.
    if (!format.isEmpty()) {
        const double shown = rt::RoundTo(value, 2);
        return rt::Format(shown == 0 ? 0.0 : shown, format);
    }
    // With no format, the figure gets ten places, then loses trailing zeros and a bare point. 17.5
    // becomes "17.5000000000" and then "17.5"; 1e-07 becomes "0.0000001".
    QString text = QString::number(value, 'f', 10);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative such as -1e-12 trims down to "-0", which is stored as "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The figure of a text (a whole column or a field of a line) in its stored form ("" for a
// blank one); nothing, with the refusal naming `caption`, when it is no figure of its sort.
std::optional<QString> storedFigureText(const QString& text, db::Holds holds, const QString& format,
                                        const QString& caption, QString& refusal) {
    // A blank text stays blank instead of being refused.
    if (text.trimmed().isEmpty())
        return QString();
    const FigureKind kind = KindHeld(holds);
    const Figure read = ReadFigure(text, kind);
    if (!read.usable()) {
        refusal = FigureRefusal(caption, text, kind);
        return std::nullopt;
    }
    return storedText(read.value, format);
}

// A column of lines with each marked field in its stored form; the lines, their ends and
// their other fields stay as written. A line the column held as read (`asRead`) is kept as
// stored, figure or not: only what the write changes is checked.
std::optional<QString> storedLines(const QString& text, const QString& asRead, const db::ColumnDef& column,
                                   QString& refusal) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // Both texts are split on '\n' only, so a '\r' stays at the end of each line and is handled
    // below.
    const QStringList readLines = asRead.split(QLatin1Char('\n'));
    for (qsizetype l = 0; l < lines.size(); ++l) {
        QString line = lines[l];
        // A line equal to any line of the text as read is kept, wherever it stood before.
        if (readLines.contains(line))
            continue;
        const bool cr = line.endsWith(QLatin1Char('\r'));
        if (cr)
            line.chop(1);
        QStringList fields = line.split(QLatin1Char('|'));
        // What follows the last bar is no field.
        const qsizetype count = std::min(fields.size() - 1, column.lineFields.size());
        for (qsizetype f = 0; f < count; ++f) {
            if (column.lineFields[f] == db::Holds::Text)
                continue;
            const std::optional<QString> field = storedFigureText(
                fields[f], column.lineFields[f], column.lineFormats.value(f),
                QStringLiteral("%1 line %2 field %3").arg(column.name).arg(l + 1).arg(f + 1), refusal);
            if (!field)
                return std::nullopt;
            fields[f] = *field;
        }
        // The fields are joined back with bars, and a '\r' that ended the line is put back.
        lines[l] = fields.join(QLatin1Char('|')) + (cr ? QStringLiteral("\r") : QString());
    }
    return lines.join(QLatin1Char('\n'));
}

bool numberColumn(db::ColumnKind kind) {
    return kind == db::ColumnKind::Currency || kind == db::ColumnKind::Double || kind == db::ColumnKind::Long;
}

// The value in the column's stored form; nothing, with the refusal, when it is no figure of
// the column's sort.
std::optional<db::Variant> storedValue(const db::ColumnDef& column, const db::Variant& value,
                                       const db::Variant& asRead, QString& refusal) {
    if (!column.lineFields.isEmpty()) {
        // A number written to a lines column is passed on unchanged.
        if (value.IsNumber())
            return value;
        const std::optional<QString> lines =
            storedLines(value.Text(), asRead.IsNull() ? QString() : asRead.Text(), column, refusal);
        return lines ? std::optional<db::Variant>(*lines) : std::nullopt;
    }
    if (column.holds == db::Holds::Text)
        return value;
    const FigureKind kind = KindHeld(column.holds);
    if (value.IsNumber()) {
        const double number = value.ToDouble();
        // A number is range-checked; a number column then gets it with its sign of zero cleared,
        // and a text column gets its stored text.
        refusal = FigureRefusal(column.name, number, kind);
        if (!refusal.isEmpty())
            return std::nullopt;
        if (numberColumn(column.kind))
            return db::Variant(number == 0 ? 0.0 : number);
        return db::Variant(storedText(number, column.format));
    }
    if (numberColumn(column.kind)) {
        // Text written to a number column is read as a figure and stored as a number.
        const Figure read = ReadFigure(value.Text(), kind);
        if (!read.usable()) {
            refusal = FigureRefusal(column.name, value.Text(), kind);
            return std::nullopt;
        }
        return db::Variant(read.value == 0 ? 0.0 : read.value);
    }
    // A text column that holds a figure gets the figure's stored text, using the column's format
    // when it has one.
    const std::optional<QString> text =
        storedFigureText(value.Text(), column.holds, column.format, column.name, refusal);
    return text ? std::optional<db::Variant>(*text) : std::nullopt;
}

} // namespace

bool CheckWrittenFigures(const db::SchemaDef& schema, const QString& table, QList<db::WrittenCell>& cells,
                         rt::ErrorInfo& refusal) {
    for (db::WrittenCell& cell : cells) {
        // Null cells and columns the schema does not declare are passed through untouched.
        if (cell.value.IsNull())
            continue;
        const db::ColumnDef* column = declaredColumn(schema, table, cell.column);
        if (!column)
            continue;
        QString why;
        const std::optional<db::Variant> stored = storedValue(*column, cell.value, cell.asRead, why);
        // The first refusal stops the check. Cells before it have already been rewritten in place.
        if (!stored)
            return rt::Fail(&refusal, why, kFigureRefused);
        cell.value = *stored;
    }
    return true;
}

std::optional<FigureValue> StoredFigure(const db::Variant& value, FigureKind kind) {
    // A Null stored figure counts as 0 of its kind.
    if (value.IsNull())
        return FigureValue::Of(0, kind);
    if (value.IsNumber())
        return FigureValue::Of(value.ToDouble(), kind);
    const Figure read = ReadFigure(value.Text(), kind);
    if (!read.usable())
        return std::nullopt;
    // Text that ReadFigure accepts has passed the range check already, so the constructor is used
    // directly.
    return FigureValue(read.value, kind);
}

std::optional<FigureKind> FigureKindOf(const QString& table, const QString& column) {
    // The column name matches without regard to letter case; a column the schema lists as text
    // gives nothing.
    for (const FigureColumn& c : FigureColumns(table))
        if (c.column.compare(column, Qt::CaseInsensitive) == 0)
            return c.kind;
    return std::nullopt;
}

double MoneyValue(const db::Variant& value) {
    if (value.IsNull())
        return 0;
    // A Null is 0, a number is taken as it is, and text goes through MoneyVal with its default.
    return value.IsNumber() ? value.ToDouble() : MoneyVal(value.Text());
}

QString FormatMoney(const QString& text) {
    double v = 0;
    // A text that does not parse as a number is returned as it was.
    return db::ParseNumber(text, v) ? FormatMoney(v) : text;
}

QString FormatMoney(double value) {
    // For example, 1234.5 gives "1,234.50".
    return rt::Format(value, QStringLiteral("#,##0.00"));
}

QString YesNoToggle(const QString& text) {
    // Maps "Y" to "1", "N" to "0" and back again; any other text gives "".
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
        // isText chooses whether the value is quoted as text or put in as a number literal.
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
        // When there is no row, the result is "" rather than nothing, so it cannot be told apart
        // from an empty value.
        if (rs.IsEOF())
            return QString();
        return rs.Fields(fieldName).Value().ToString();
    });
}

std::optional<QString> CountRecords(const QString& table, const QString& condition, int formatted,
                                    const QList<db::Variant>& params, rt::ErrorInfo* error) {
    QString sql = QStringLiteral("SELECT COUNT(PK) as TCount FROM ") + table;
    // The condition is added after a single space as written, so it must carry its own keyword,
    // such as "WHERE ...".
    if (!condition.isEmpty())
        sql += QLatin1Char(' ') + condition;
    return db::Try(error, [&] {
        db::Recordset rs;
        rs.Open(sql, CN, params);
        const long long count = rs.Fields(QStringLiteral("TCount")).Value().ToLong();
        // With formatted set to -1, a count of 1234 gives "1,234"; otherwise it gives "1234".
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
        // The totals of all groups are added together and a Null sum is skipped; with no rows the
        // total is 0.
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const db::Variant& v = rs.Fields(QStringLiteral("fTotal")).Value();
            if (!v.IsNull())
                total += v.ToDouble();
        }
        return total;
    });
}

int NumericKeyFilter(int keyCode) {
    // ASCII codes 48 to 57 are the digits; 8 and 46 also pass, and any other key becomes 0.
    const bool digit = keyCode >= 48 && keyCode <= 57;
    return digit || keyCode == 8 || keyCode == 46 ? keyCode : 0;
}

int DaysInMonth(const QDate& date) {
    // By the leap-year rule whatever the locale: February 1900 has 28 days, 2000 has 29.
    return QDate(date.year(), date.month(), 1).daysInMonth();
}

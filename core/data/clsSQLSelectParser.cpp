/*
 * Assembles a SELECT from its six parts, and derives count and page statements from any statement
 * text. SaveStatement and RestoreStatement copy the parts to and from a private Parts value.
 * CountStatement and PageStatement are static and work on the text alone, and both first strip
 * closing semicolons and blanks.
 */
#include "core/data/clsSQLSelectParser.h"

namespace {

// The statement without a closing semicolon or blanks.
QString trimmedStatement(const QString& sql) {
    QString text = sql.trimmed();
    // Each closing semicolon is dropped in turn: "SELECT 1 ;;" becomes "SELECT 1 " before the
    // final trim.
    while (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    return text.trimmed();
}

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The position of the statement's own ORDER BY (not one inside quotes, brackets or a
// subquery); -1 when it has none.
qsizetype orderByAt(const QString& sql) {
    // Only the last match is kept, so with several top-level ORDER BY the final one wins.
    qsizetype found = -1;
    int depth = 0;
    QChar closing;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // Inside a quoted or bracketed run every character but its closer is skipped, parentheses
        // and words included; a doubled quote simply closes the run and opens it again.
        if (!closing.isNull()) {
            if (c == closing)
                closing = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            closing = c;
        else if (c == QLatin1Char('['))
            closing = QLatin1Char(']');
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && (i == 0 || !isWordChar(sql.at(i - 1))) &&
                 sql.mid(i, 5).compare(QLatin1String("ORDER"), Qt::CaseInsensitive) == 0) {
            qsizetype j = i + 5;
            // A longer word such as ORDERS is not the keyword.
            if (j < sql.size() && isWordChar(sql.at(j)))
                continue;
            while (j < sql.size() && sql.at(j).isSpace())
                ++j;
            // At least one blank must separate ORDER from BY, and BY must end its word.
            if (j > i + 5 && sql.mid(j, 2).compare(QLatin1String("BY"), Qt::CaseInsensitive) == 0 &&
                (j + 2 == sql.size() || !isWordChar(sql.at(j + 2))))
                found = i;
        }
    }
    return found;
}

} // namespace

QString clsSQLSelectParser::SQLStatement() const {
    QString sql = QStringLiteral("SELECT ") + Fields + QStringLiteral(" FROM ") + Tables;
    if (!wCondition.isEmpty())
        sql += QStringLiteral(" WHERE ") + wCondition;
    if (!GroupOrder.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + GroupOrder;
    if (!hCondition.isEmpty())
        sql += QStringLiteral(" HAVING ") + hCondition;
    if (!SortOrder.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + SortOrder;
    return sql;
}

void clsSQLSelectParser::SaveStatement() {
    m_saved = {Fields, Tables, wCondition, GroupOrder, hCondition, SortOrder};
}

void clsSQLSelectParser::RestoreStatement() {
    Fields = m_saved.fields;
    Tables = m_saved.tables;
    wCondition = m_saved.where;
    GroupOrder = m_saved.groupBy;
    hCondition = m_saved.having;
    SortOrder = m_saved.orderBy;
}

QString clsSQLSelectParser::CountStatement(const QString& sql) {
    QString rows = trimmedStatement(sql);
    const qsizetype orderBy = orderByAt(rows);
    if (orderBy >= 0)
        rows = rows.left(orderBy).trimmed();
    // The rows become a derived table: "SELECT a FROM t ORDER BY a" becomes "SELECT COUNT(*) FROM
    // (SELECT a FROM t)".
    return QStringLiteral("SELECT COUNT(*) FROM (") + rows + QStringLiteral(")");
}

QString clsSQLSelectParser::PageStatement(const QString& sql) {
    // The placeholders come LIMIT first, then OFFSET, so the caller binds the page size before the
    // offset.
    return trimmedStatement(sql) + QStringLiteral(" LIMIT ? OFFSET ?");
}

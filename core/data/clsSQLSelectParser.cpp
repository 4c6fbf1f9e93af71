#include "core/data/clsSQLSelectParser.h"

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

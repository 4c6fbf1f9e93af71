#pragma once

#include <QString>

// Builds a list window's SELECT statement from its parts, and keeps a copy of the
// parts (the window's base statement) that filters and refreshes start again from.
// The parts are joined as they stand: quoting values is the caller's business.
class clsSQLSelectParser {
public:
    QString Fields;     // the select list
    QString Tables;     // a table or a stored query
    QString wCondition; // WHERE, without the word
    QString GroupOrder; // GROUP BY list
    QString hCondition; // HAVING condition
    QString SortOrder;  // ORDER BY list, e.g. "Name ASC"

    // "SELECT " Fields " FROM " Tables, then each clause whose part is not "".
    QString SQLStatement() const;

    // A statement that counts the rows `sql` gives: its closing ORDER BY (outside
    // quotes, brackets and parentheses) dropped, since sorting cannot change a count
    // and would make the count read every row.
    static QString CountStatement(const QString& sql);
    // `sql` reading only some of its rows: LIMIT and OFFSET bound as the two parameters.
    static QString PageStatement(const QString& sql);

    // Copies the six parts aside; RestoreStatement copies them back, as often as
    // it is called (before any SaveStatement, it empties every part).
    void SaveStatement();
    void RestoreStatement();

private:
    struct Parts {
        QString fields, tables, where, groupBy, having, orderBy;
    };
    Parts m_saved;
};

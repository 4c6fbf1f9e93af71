#pragma once

#include <QString>

namespace db {

// The one way a value is spliced into SQL text when a statement must be built as text
// (search conditions, criteria): the value in apostrophes, each apostrophe inside
// doubled. "O'Brien" → 'O''Brien'. Everywhere else values are bound as parameters.
QString Quote(const QString& value);

// The quoted LIKE pattern that finds `text` literally anywhere in a value: '%text%'.
// A typed %, _ or \ is escaped and the pattern ends with ESCAPE '\', so "50%" finds
// "50%" and not "500"; text without them gives the plain pattern.
QString LikeContains(const QString& text);

// A number typed as text, checked and written back as a plain SQL number literal
// ("1,250.00" → 1250). Raises DbError kTypeMismatch when the text is no number, so no
// text can reach a statement unquoted.
QString NumberLiteral(const QString& value);

// A text as a value of the SQL text files made for a web store's server: in apostrophes,
// each apostrophe inside doubled, as Quote. Such a server reads a backslash inside a
// literal as an escape or as itself, depending on a setting of its own, so none is written
// there: a backslash, CR, LF, NUL or Ctrl-Z becomes CHAR(n) and the pieces are joined with
// CONCAT. The value reads the same whatever that setting, and stays on one line.
// "O'Neil" → 'O''Neil'; "a\b" → CONCAT('a', CHAR(92), 'b').
QString StoreSqlValue(const QString& value);

// An identifier for generated SQL, in double quotes ("Drop" is a keyword).
QString QuoteName(const QString& name);

} // namespace db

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

// A MySQL string literal's contents for SQL text files made for other servers: \, ',
// ", NUL, LF, CR and Ctrl-Z backslash-escaped, as MySQL's own escaping does. "O'Neil" →
// O\'Neil; the caller writes the surrounding apostrophes.
QString MySqlEscape(const QString& value);

// An identifier for generated SQL, in double quotes ("Drop" is a keyword).
QString QuoteName(const QString& name);

} // namespace db

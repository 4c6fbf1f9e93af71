#pragma once

#include <QString>
#include <functional>

namespace db {

// Rewrites the Jet forms the program's statements use into SQLite's:
// - #01-Mar-2009#, #3/1/2009# (month first), #2009-03-01 10:30# date literals become
//   '2009-03-01 00:00:00' text literals, the form dates are stored in, so they compare
//   in date order;
// - a & b joins texts with Null taken as "": IFNULL(a,'') || IFNULL(b,'');
// - a + b joins texts when both sides are text (a text literal, or a column that
//   `isTextColumn` names as text); Null stays Null, as Jet's + does;
// - a text column BETWEEN two date literals becomes CDate(column) BETWEEN ..., so
//   dates kept as text ("01-Mar-2009") compare in date order.
// A joined text compares without regard to case (COLLATE NOCASE), as columns do.
// Text in quotes, [brackets] and "double quotes" is never touched. A #...# that is no
// date is left as written, so the statement fails as a syntax error.
QString TranslateJet(const QString& sql, const std::function<bool(const QString&)>& isTextColumn = {});

// A LIKE match without regard to case or accents ("É" matches "e"): % any run of
// characters, _ any one character; `escape` (when not null) makes the next pattern
// character literal. The escape is matched as written (not folded), so any one
// character can serve, and the character it marks is folded like the rest.
bool JetLike(const QString& text, const QString& pattern, QChar escape = QChar());
// The same on UTF-8 texts, as SQLite hands them over.
bool JetLikeUtf8(const char* text, int textBytes, const char* pattern, int patternBytes,
                 QChar escape = QChar());

// A text folded for comparing without regard to case and accents.
QString FoldText(const QString& text);

} // namespace db

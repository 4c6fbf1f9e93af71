/*
 * Translates Jet-dialect SQL into SQLite SQL. The statement is split into tokens, Rewriter edits
 * each token's output text in place, and the outputs are joined. Matching always looks at a
 * token's kind and original text, so a rewrite never changes how later tokens are recognised. The
 * file also does LIKE matching without regard to case or accents: the pattern becomes a list of
 * literal, one-character and any-run items folded with FoldText, and likeMatch runs over them.
 * ASCII UTF-8 input takes a byte-wise path.
 */
#include "platform/db/JetSql.h"

#include "platform/runtime/VbFormat.h"

#include <QRegularExpression>
#include <vector>

namespace db {

namespace {

// Tokens cover the statement without gaps, so joining every orig gives back the input, and joining
// every out gives it back with only the rewrites applied.
struct Token {
    enum Kind { Space, Word, Bracket, DQuoted, String, DateLit, Punct } kind;
    QString orig; // as written; used for matching
    QString out;  // what is emitted
};

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// "3/1/2009" is March 1st, as Jet reads a literal; other forms as rt::ParseDate.
QDateTime parseJetDate(const QString& content) {
    // Month first, then day, then an optional time with optional AM/PM. A two-digit year below 30
    // is 20xx, otherwise 19xx: "3/1/09" is 2009-03-01 and "3/1/75" is 1975-03-01.
    static const QRegularExpression mdy(QStringLiteral(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{2,4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const auto m = mdy.match(content);
    if (!m.hasMatch())
        return rt::ParseDate(content);
    int year = m.captured(3).toInt();
    if (m.captured(3).size() <= 2)
        year += year < 30 ? 2000 : 1900;
    int hour = m.captured(4).toInt();
    // 12 AM becomes hour 0 and 12 PM stays 12 (12 % 12 + 12); 1 PM is 13.
    if (!m.captured(7).isEmpty())
        hour = hour % 12 + (m.captured(7).startsWith(QLatin1Char('P'), Qt::CaseInsensitive) ? 12 : 0);
    const QDate date(year, m.captured(1).toInt(), m.captured(2).toInt());
    const QTime time(hour, m.captured(5).toInt(), m.captured(6).toInt());
    // An impossible date such as 2/30/2009 gives an invalid QDateTime, which makes the tokenizer
    // leave the #...# as punctuation.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

std::vector<Token> tokenize(const QString& sql) {
    std::vector<Token> tokens;
    const int n = int(sql.size());
    int i = 0;
    // ']' has no doubled escape, so the first ']' ends a bracket name. A quote or bracket that is
    // never closed runs to the end of the statement.
    auto closing = [&](QChar close, int from) {
        // Returns the index just past the closing character; a doubled closer is an escape.
        int j = from + 1;
        while (j < n) {
            if (sql[j] == close) {
                if (close != QLatin1Char(']') && j + 1 < n && sql[j + 1] == close) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    };
    while (i < n) {
        const QChar c = sql[i];
        int end = i + 1;
        Token::Kind kind = Token::Punct;
        QString out;
        if (c.isSpace()) {
            while (end < n && sql[end].isSpace())
                ++end;
            kind = Token::Space;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (end < n && sql[end] != QLatin1Char('\n'))
                ++end;
            kind = Token::Space;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const int close = sql.indexOf(QLatin1String("*/"), i + 2);
            end = close < 0 ? n : close + 2;
            kind = Token::Space;
        } else if (c == QLatin1Char('\'')) {
            end = closing(c, i);
            kind = Token::String;
        } else if (c == QLatin1Char('"')) {
            end = closing(c, i);
            kind = Token::DQuoted;
        } else if (c == QLatin1Char('[')) {
            end = closing(QLatin1Char(']'), i);
            kind = Token::Bracket;
        } else if (c == QLatin1Char('#')) {
            // #...# is a date literal only when it holds something and parses. Otherwise end stays
            // i + 1, the lone '#' becomes a Punct token, and the text after it is tokenised as
            // usual.
            const int close = sql.indexOf(QLatin1Char('#'), i + 1);
            if (close > i + 1) {
                const QDateTime d = parseJetDate(sql.mid(i + 1, close - i - 1));
                if (d.isValid()) {
                    end = close + 1;
                    kind = Token::DateLit;
                    out = QLatin1Char('\'') + d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                          QLatin1Char('\'');
                }
            }
        } else if (isWordChar(c)) {
            // A word may start with a digit, so numbers are Word tokens too; isTextOperand tells
            // them apart by their first character.
            while (end < n && isWordChar(sql[end]))
                ++end;
            kind = Token::Word;
        } else if (i + 1 < n) {
            static const QStringList pairs = {QStringLiteral("||"), QStringLiteral("<="),
                                              QStringLiteral(">="), QStringLiteral("<>"),
                                              QStringLiteral("!="), QStringLiteral("==")};
            if (pairs.contains(sql.mid(i, 2)))
                end = i + 2;
        }
        Token t{kind, sql.mid(i, end - i), QString()};
        // Only a date literal emits something other than its original text before the rewriter
        // runs.
        t.out = kind == Token::DateLit ? out : t.orig;
        tokens.push_back(std::move(t));
        i = end;
    }
    return tokens;
}

// A joined text compares without regard to case, as text columns do.
const QLatin1String kNoCase(" COLLATE NOCASE");

// Edits the tokens' out texts in place. It keeps references to both constructor arguments, so it
// must not outlive the call that makes it.
class Rewriter {
public:
    Rewriter(std::vector<Token>& t, const std::function<bool(const QString&)>& isText)
        : m_t(t), m_isText(isText) {}

    // One pass, left to right. A rewrite only prepends or appends to out texts, so indexes stay
    // valid, and a token shared by two operators (the b of a & b & c) collects wrappers from both.
    void run() {
        for (int i = 0; i < int(m_t.size()); ++i) {
            const Token& tok = m_t[size_t(i)];
            if (tok.kind == Token::Word &&
                tok.orig.compare(QLatin1String("BETWEEN"), Qt::CaseInsensitive) == 0)
                betweenDates(i);
            if (tok.kind != Token::Punct)
                continue;
            if (tok.orig == QLatin1String("&"))
                joinNullAsEmpty(i);
            else if (tok.orig == QLatin1String("+"))
                joinIfText(i);
        }
    }

private:
    bool isName(int i) const {
        const auto k = m_t[size_t(i)].kind;
        return k == Token::Word || k == Token::Bracket || k == Token::DQuoted;
    }
    // Bounds-checked, so the -1 that prevSolid or nextSolid gives at either end simply does not
    // match.
    bool is(int i, const char* text) const {
        return i >= 0 && i < int(m_t.size()) && m_t[size_t(i)].kind == Token::Punct &&
               m_t[size_t(i)].orig == QLatin1String(text);
    }
    int prevSolid(int i) const {
        for (--i; i >= 0; --i)
            if (m_t[size_t(i)].kind != Token::Space)
                return i;
        return -1;
    }
    int nextSolid(int i) const {
        for (++i; i < int(m_t.size()); ++i)
            if (m_t[size_t(i)].kind != Token::Space)
                return i;
        return -1;
    }

    // The first token of the operand that ends just before the operator at `op`; -1 if none.
    int operandBefore(int op) const {
        // After a ')', it walks back to the matching '(' and takes in a word right before it, as
        // for a call: in "UCASE(x) & y" the operand starts at UCASE. Otherwise it takes a literal,
        // or a name with its dotted prefix: "t.[Name]" starts at t.
        int end = prevSolid(op);
        if (end < 0)
            return -1;
        if (is(end, ")")) {
            int depth = 0;
            for (int j = end; j >= 0; --j) {
                if (is(j, ")"))
                    ++depth;
                else if (is(j, "(") && --depth == 0) {
                    const int fn = prevSolid(j);
                    return fn >= 0 && m_t[size_t(fn)].kind == Token::Word ? fn : j;
                }
            }
            // An unbalanced ')' gives -1, and the operator is left as written.
            return -1;
        }
        const auto k = m_t[size_t(end)].kind;
        if (k == Token::String || k == Token::DateLit)
            return end;
        if (!isName(end))
            return -1;
        int start = end;
        while (is(prevSolid(start), ".") && prevSolid(prevSolid(start)) >= 0 &&
               isName(prevSolid(prevSolid(start))))
            start = prevSolid(prevSolid(start));
        return start;
    }

    // The last token of the operand that starts just after the operator at `op`; -1 if none.
    int operandAfter(int op) const {
        // The mirror of operandBefore: a parenthesised group, a literal, a word followed by a
        // group, or a dotted name. An unbalanced group gives -1.
        int start = nextSolid(op);
        if (start < 0)
            return -1;
        const auto group = [&](int open) {
            int depth = 0;
            for (int j = open; j < int(m_t.size()); ++j) {
                if (is(j, "("))
                    ++depth;
                else if (is(j, ")") && --depth == 0)
                    return j;
            }
            return -1;
        };
        if (is(start, "("))
            return group(start);
        const auto k = m_t[size_t(start)].kind;
        if (k == Token::String || k == Token::DateLit)
            return start;
        if (!isName(start))
            return -1;
        if (k == Token::Word && is(nextSolid(start), "("))
            return group(nextSolid(start));
        int end = start;
        while (is(nextSolid(end), ".") && nextSolid(nextSolid(end)) >= 0 && isName(nextSolid(nextSolid(end))))
            end = nextSolid(nextSolid(end));
        return end;
    }

    // Wraps each side at its outer tokens: a & b becomes IFNULL(a,'')||IFNULL(b,'') COLLATE
    // NOCASE. For UCASE(x), the IFNULL( goes before UCASE and the ,'') after the ')'. If either
    // side cannot be found, the & is left untouched.
    void joinNullAsEmpty(int op) {
        const int a = operandBefore(op);
        const int b = operandAfter(op);
        if (a < 0 || b < 0)
            return;
        const int aEnd = prevSolid(op);
        const int bStart = nextSolid(op);
        m_t[size_t(op)].out = QStringLiteral("||");
        m_t[size_t(a)].out.prepend(QLatin1String("IFNULL("));
        m_t[size_t(aEnd)].out.append(QLatin1String(",'')"));
        m_t[size_t(bStart)].out.prepend(QLatin1String("IFNULL("));
        m_t[size_t(b)].out.append(QLatin1String(",'')") + kNoCase);
    }

    // A single-token operand that is text: a text literal or a text column.
    bool isTextOperand(int first, int last) const {
        // A literal counts only when it is the whole operand. For a name, only the last token is
        // looked up, with brackets or double quotes stripped, so "t.[Name]" asks isText("Name").
        // Numbers, calls, operands that start with punctuation, and every name when no isText is
        // given, are not text.
        const Token& t = m_t[size_t(last)];
        if (t.kind == Token::String)
            return first == last;
        if (!m_isText || !isName(last) || m_t[size_t(first)].kind == Token::Punct)
            return false;
        if (t.kind == Token::Word && (t.orig.at(0).isDigit() || is(nextSolid(last), "(")))
            return false;
        QString name = t.orig;
        if (t.kind != Token::Word)
            name = name.mid(1, name.size() - 2);
        return m_isText(name);
    }

    // + becomes || only when both sides are text; any other pair stays arithmetic. Unlike &, Null
    // is not replaced, so Null + 'x' stays Null.
    void joinIfText(int op) {
        const int a = operandBefore(op);
        const int b = operandAfter(op);
        if (a < 0 || b < 0)
            return;
        if (isTextOperand(a, prevSolid(op)) && isTextOperand(nextSolid(op), b)) {
            m_t[size_t(op)].out = QStringLiteral("||");
            m_t[size_t(b)].out.append(kNoCase);
        }
    }

    // A text column BETWEEN two date literals compares as dates: its texts ("01-Mar-2009")
    // are read as dates first, so the order is the calendar's, not the alphabet's.
    void betweenDates(int op) {
        const int a = operandBefore(op);
        const int aEnd = prevSolid(op);
        const int low = nextSolid(op);
        const int joint = low < 0 ? -1 : nextSolid(low);
        const int high = joint < 0 ? -1 : nextSolid(joint);
        // The checks on high come first, so low and joint exist before they are indexed. The form
        // must be exactly NAME BETWEEN #date# AND #date#, with NAME a text column by
        // isTextOperand.
        if (a < 0 || high < 0 || !isName(aEnd) || !isTextOperand(a, aEnd))
            return;
        if (m_t[size_t(low)].kind != Token::DateLit || m_t[size_t(high)].kind != Token::DateLit ||
            m_t[size_t(joint)].kind != Token::Word ||
            m_t[size_t(joint)].orig.compare(QLatin1String("AND"), Qt::CaseInsensitive) != 0)
            return;
        m_t[size_t(a)].out.prepend(QLatin1String("CDate("));
        m_t[size_t(aEnd)].out.append(QLatin1Char(')'));
    }

    std::vector<Token>& m_t;
    const std::function<bool(const QString&)>& m_isText;
};

// Literal matches its own character, One matches any single character, and Any matches any run,
// the empty run included.
struct PatternItem {
    enum Kind { Literal, One, Any };
};

} // namespace

QString TranslateJet(const QString& sql, const std::function<bool(const QString&)>& isTextColumn) {
    // Most statements hold none of the forms: leave them as they are.
    if (!sql.contains(QLatin1Char('#')) && !sql.contains(QLatin1Char('&')) && !sql.contains(QLatin1Char('+')))
        return sql;
    // Only tokens outside quotes, brackets and comments can be Punct or Word. So an & or + inside
    // a text literal gets past the quick check but comes out unchanged.
    std::vector<Token> tokens = tokenize(sql);
    Rewriter(tokens, isTextColumn).run();
    QString out;
    out.reserve(sql.size() + 16);
    for (const Token& t : tokens)
        out += t.out;
    return out;
}

// Pure ASCII is only lowercased. Other text is decomposed with NFKD, its nonspacing marks are
// dropped and the rest is case folded: "É" becomes "e", and the ligature "ﬁ" becomes "fi".
QString FoldText(const QString& text) {
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 128) {
            ascii = false;
            break;
        }
    if (ascii)
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out.toCaseFolded();
}

namespace {

// c matters only for a Literal item.
template <typename Ch> struct LikeItem {
    PatternItem::Kind kind;
    Ch c;
};

// A pattern character outside an escape: % any run, _ any one, else itself.
template <typename Ch> LikeItem<Ch> wildItem(Ch c) {
    if (c == Ch('%'))
        return {PatternItem::Any, c};
    if (c == Ch('_'))
        return {PatternItem::One, c};
    return {PatternItem::Literal, c};
}

// The LIKE match of a text against pattern items already brought to one case; `lower`
// brings each text character to it.
template <typename Ch, typename Lower>
bool likeMatch(const Ch* s, size_t sn, const std::vector<LikeItem<Ch>>& items, Lower lower) {
    // Greedy match with one backtrack point: the last %.
    size_t si = 0, pi = 0, star = size_t(-1), mark = 0;
    // When a character fails after a %, the % takes one more text character and matching starts
    // again just after it. For "a%c" on "abc": a matches, % marks si = 1, c fails on b, and the
    // retry from mark 2 matches c.
    while (si < sn) {
        if (pi < items.size() && items[pi].kind != PatternItem::Any &&
            (items[pi].kind == PatternItem::One || items[pi].c == lower(s[si]))) {
            ++si;
            ++pi;
        } else if (pi < items.size() && items[pi].kind == PatternItem::Any) {
            star = pi++;
            mark = si;
        } else if (star != size_t(-1)) {
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    // A trailing % matches the empty rest, so "ab%" matches "ab".
    while (pi < items.size() && items[pi].kind == PatternItem::Any)
        ++pi;
    return pi == items.size();
}

bool isAscii(const char* text, int bytes) {
    for (int i = 0; i < bytes; ++i)
        if (static_cast<unsigned char>(text[i]) >= 128)
            return false;
    return true;
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

bool JetLike(const QString& text, const QString& pattern, QChar escape) {
    // The escape is found in the pattern as written, before folding: folded, it may
    // vanish (a combining mark) or become several characters (the ligature fi).
    std::vector<LikeItem<QChar>> items;
    items.reserve(size_t(pattern.size()));
    QString run; // pattern text since the last escaped character
    const auto flush = [&] {
        for (QChar c : FoldText(run))
            items.push_back(wildItem(c));
        run.clear();
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // An escape as the last pattern character has nothing to mark and is kept as an ordinary
        // character.
        if (escape.isNull() || pattern.at(i) != escape || i + 1 == pattern.size()) {
            run.append(pattern.at(i));
            continue;
        }
        flush();
        // A surrogate pair after the escape is taken whole as the marked character.
        const qsizetype n = pattern.at(i + 1).isHighSurrogate() && i + 2 < pattern.size() ? 2 : 1;
        for (QChar c : FoldText(pattern.mid(i + 1, n)))
            items.push_back({PatternItem::Literal, c});
        i += n;
    }
    flush();
    // The text is folded the same way as the pattern, so likeMatch needs no case mapping of its
    // own here.
    const QString s = FoldText(text);
    return likeMatch(s.constData(), size_t(s.size()), items, [](QChar c) { return c; });
}

bool JetLikeUtf8(const char* text, int textBytes, const char* pattern, int patternBytes, QChar escape) {
    // A non-ASCII byte in either input, or a non-ASCII escape, sends both through QString decoding
    // and full folding, so accents fold exactly as in JetLike.
    if (escape.unicode() >= 128 || !isAscii(text, textBytes) || !isAscii(pattern, patternBytes))
        return JetLike(QString::fromUtf8(text, textBytes), QString::fromUtf8(pattern, patternBytes), escape);
    // Most texts are plain ASCII: matched as they are, without making strings.
    const char e = char(escape.unicode());
    std::vector<LikeItem<char>> items;
    items.reserve(size_t(patternBytes));
    for (int i = 0; i < patternBytes; ++i) {
        // Only A–Z are lowercased, which is all FoldText changes in ASCII. An escape in the last
        // byte is an ordinary character, as in JetLike.
        if (!escape.isNull() && pattern[i] == e && i + 1 < patternBytes)
            items.push_back({PatternItem::Literal, asciiLower(pattern[++i])});
        else
            items.push_back(wildItem(asciiLower(pattern[i])));
    }
    return likeMatch(text, size_t(textBytes), items, asciiLower);
}

} // namespace db

// The Jet translation and the LIKE match behind it. A condition made only of the words
// the program's statements use runs on a small table, so the translated SQL reaches
// SQLite and the functions registered on the connection; any text is translated, and
// the LIKE match is checked against its fast path and against a pattern that matches
// the text literally.

#include "platform/db/JetSql.h"
#include "fuzz/FuzzDatabase.h"
#include "fuzz/FuzzSupport.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QRegularExpression>

namespace {

// No word that could make a statement run long or allocate much (a subquery, a
// recursive query, a blob function) gets through.
bool onlyConditionWords(const QString& sql) {
    static const QStringList words = QStringLiteral("and or not like escape between is null in cdate ifnull "
                                                    "name notes amount made collate nocase true false")
                                         .split(u' ');
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*"));
    for (auto it = word.globalMatch(sql); it.hasNext();)
        if (!words.contains(it.next().captured().toLower()))
            return false;
    return sql.size() <= 400;
}

// The pattern that matches `text` as it is: %, _ and the escape character escaped.
QString literalPattern(const QString& text, QChar escape) {
    QString pattern;
    for (QChar c : text) {
        if (c == u'%' || c == u'_' || c.toLower() == escape.toLower())
            pattern += escape;
        pattern += c;
    }
    return pattern;
}

bool isAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 128)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    db::Connection& cn = fuzz::Database();
    cn.Execute(QStringLiteral("CREATE TABLE t (Name TEXT COLLATE NOCASE, Notes TEXT COLLATE NOCASE, "
                              "Amount DOUBLE, Made DATETIME)"));
    cn.Execute(QStringLiteral("INSERT INTO t VALUES ('Ann', NULL, 12.5, '2009-03-01 00:00:00')"));
    cn.Execute(QStringLiteral("INSERT INTO t VALUES ('Émile', '01-Mar-2009', -3, NULL)"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> f = fuzz::Fields(data, size, 4);
    const QString sql = QString::fromUtf8(f[0]);
    db::TranslateJet(sql, [](const QString& name) { return name.startsWith(u'N', Qt::CaseInsensitive); });
    if (onlyConditionWords(sql)) {
        try {
            db::Recordset rs;
            rs.Open(QStringLiteral("SELECT Name FROM t WHERE ") + sql, fuzz::Database());
        } catch (const db::DbError&) {
            // A condition that is no SQL fails as a syntax error: that is expected.
        }
    }

    const QString text = QString::fromUtf8(f[1]);
    const QString pattern = QString::fromUtf8(f[2]);
    const QString escapeText = QString::fromUtf8(f[3]);
    const QChar escape = escapeText.isEmpty() ? QChar() : escapeText.at(0);
    const bool like = db::JetLike(text, pattern, escape);
    const QByteArray t8 = f[1];
    const QByteArray p8 = f[2];
    if (isAscii(text) && isAscii(pattern) && QString::fromUtf8(t8).toUtf8() == t8 &&
        QString::fromUtf8(p8).toUtf8() == p8) {
        const bool fast =
            db::JetLikeUtf8(t8.constData(), int(t8.size()), p8.constData(), int(p8.size()), escape);
        fuzz::Check(fast == like, "the fast LIKE agrees with the full one",
                    QStringLiteral("'%1' LIKE '%2' ESCAPE '%3'").arg(text, pattern, QString(escape)));
    }
    if (isAscii(text) && !escape.isNull() && escape.unicode() < 128 && escape != u'%' && escape != u'_')
        fuzz::Check(db::JetLike(text, literalPattern(text, escape), escape), "an escaped text matches itself",
                    QStringLiteral("'%1' ESCAPE '%2'").arg(text, QString(escape)));
    try {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT CDate(?), ? LIKE ? ESCAPE ?"), fuzz::Database(),
                {db::Variant(text), db::Variant(text), db::Variant(pattern), db::Variant(escapeText)});
    } catch (const db::DbError&) {
        // SQLite refuses an escape that is not one character.
    }
    return 0;
}

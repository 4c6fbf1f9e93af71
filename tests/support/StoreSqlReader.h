#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace test {

// The values of one "INSERT ... VALUES (...);" line of a web-store SQL file, read as a MySQL
// server reads them with backslash escapes on (its default) or off: quoted texts ('' for an
// apostrophe), CONCAT(...) of texts and CHAR(n), and NULL (read as ""). Nothing when the
// line is not one statement of such values: a value that ends the statement early, as an
// injected "'); DROP TABLE" would, makes the rest unreadable.
class StoreSqlReader {
public:
    StoreSqlReader(QString line, bool backslashEscapes) : m_s(std::move(line)), m_escapes(backslashEscapes) {}

    std::optional<QStringList> values() {
        const qsizetype start = m_s.indexOf(QStringLiteral(") VALUES ("));
        if (start < 0)
            return std::nullopt;
        m_at = start + 10;
        QStringList out;
        for (;;) {
            skipBlanks();
            const std::optional<QString> value = readValue();
            if (!value)
                return std::nullopt;
            out << *value;
            skipBlanks();
            if (eat(u','))
                continue;
            if (eat(u')') && eat(u';') && m_at == m_s.size())
                return out;
            return std::nullopt;
        }
    }

private:
    void skipBlanks() {
        while (m_at < m_s.size() && m_s[m_at] == u' ')
            ++m_at;
    }
    bool eat(QChar c) {
        if (m_at < m_s.size() && m_s[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    bool eatWord(const QString& word) {
        if (m_s.mid(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }
    std::optional<QString> readValue() {
        if (eatWord(QStringLiteral("NULL")))
            return QString();
        if (eatWord(QStringLiteral("CHAR("))) {
            const qsizetype end = m_s.indexOf(u')', m_at);
            bool ok = false;
            const int code = m_s.mid(m_at, end - m_at).toInt(&ok);
            if (end < 0 || !ok)
                return std::nullopt;
            m_at = end + 1;
            return QString(QChar(code));
        }
        if (eatWord(QStringLiteral("CONCAT("))) {
            QString text;
            do {
                skipBlanks();
                const std::optional<QString> part = readValue();
                if (!part)
                    return std::nullopt;
                text += *part;
                skipBlanks();
            } while (eat(u','));
            return eat(u')') ? std::optional<QString>(text) : std::nullopt;
        }
        if (!eat(u'\''))
            return std::nullopt;
        QString text;
        while (m_at < m_s.size()) {
            const QChar c = m_s[m_at++];
            if (c == u'\'') {
                if (!eat(u'\''))
                    return text;
                text += c;
            } else if (c == u'\\' && m_escapes && m_at < m_s.size()) {
                const QChar next = m_s[m_at++];
                switch (next.unicode()) {
                case '0':
                    text += QChar(0);
                    break;
                case 'n':
                    text += u'\n';
                    break;
                case 'r':
                    text += u'\r';
                    break;
                case 'Z':
                    text += QChar(0x1a);
                    break;
                default:
                    text += next;
                }
            } else {
                text += c;
            }
        }
        return std::nullopt; // never closed
    }

    QString m_s;
    bool m_escapes;
    qsizetype m_at = 0;
};

} // namespace test

#include "platform/files/Ini.h"

#include "platform/files/FileLock.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/OwnerOnly.h"
#include "platform/runtime/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>

namespace {

constexpr int kMaxValue = 254;
int lockWaitMs = 5000;

QString iniPath(const QString& fileName) {
    return rt::ResolvePath(fileName);
}

// "[name]" (blanks allowed around) → name; otherwise a null string.
QString sectionName(const QString& line) {
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']')))
        return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
    return QString();
}

bool keyMatches(const QString& line, const QString& key, QString* value = nullptr) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    if (line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

// A value as read: Windows drops one pair of enclosing quotes.
QString unquoted(const QString& value) {
    if (value.size() >= 2 && ((value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) ||
                              (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))))
        return value.mid(1, value.size() - 2);
    return value;
}

QString tableKey(const QString& section, const QString& key) {
    return section.trimmed().toCaseFolded() + QLatin1Char('\n') + key.trimmed().toCaseFolded();
}

} // namespace

namespace {

// The value of `key` in `[section]` of the lines; nothing when the key is not there.
std::optional<QString> findValue(const QStringList& lines, const QString& section, const QString& key) {
    bool inSection = false;
    for (const QString& line : lines) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            inSection = name.compare(section.trimmed(), Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        if (inSection && keyMatches(line, key, &value))
            return unquoted(value);
    }
    return std::nullopt;
}

} // namespace

QString IniValue(const QStringList& lines, const QString& section, const QString& key) {
    return findValue(lines, section, key).value_or(QString());
}

IniTable::IniTable(const QStringList& lines) {
    QString section;
    bool inSection = false;
    for (const QString& line : lines) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            section = name;
            inSection = true;
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // The first line of a key counts, as IniValue finds it first.
        if (!inSection || eq < 0)
            continue;
        const QString key = tableKey(section, line.left(eq));
        if (!m_values.contains(key))
            m_values.insert(key, unquoted(line.mid(eq + 1).trimmed()));
    }
}

QString IniTable::Value(const QString& section, const QString& key) const {
    return m_values.value(tableKey(section, key));
}

QString ReadINI(const QString& section, const QString& key, const QString& fileName) {
    QStringList lines;
    if (!rt::ReadTextLines(iniPath(fileName), lines))
        return QString();
    return IniValue(lines, section, key).left(kMaxValue);
}

namespace {

// Puts `key=value` into `[section]` of the lines, the key keeping the spelling it has there.
void editEntry(QStringList& lines, const QString& section, const QString& key, const QString& value) {
    const QString clean = rt::OneLine(value);
    int sectionStart = -1; // line of the header
    int sectionEnd = -1;   // first line after the section's last non-blank line
    for (int i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i]);
        if (!name.isNull()) {
            if (sectionStart >= 0)
                break;
            if (name.compare(section.trimmed(), Qt::CaseInsensitive) == 0) {
                sectionStart = i;
                sectionEnd = i + 1;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (keyMatches(lines[i], key)) {
            const QString stored = lines[i].left(lines[i].indexOf(QLatin1Char('='))).trimmed();
            lines[i] = stored + QLatin1Char('=') + clean;
            return;
        }
        if (!lines[i].trimmed().isEmpty())
            sectionEnd = i + 1;
    }
    const QString entry = key.trimmed() + QLatin1Char('=') + clean;
    if (sectionStart < 0) {
        lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        lines.append(entry);
    } else {
        lines.insert(sectionEnd, entry);
    }
}

} // namespace

void SetIniLockWait(int milliseconds) {
    lockWaitMs = milliseconds;
}

bool WriteINI(const QString& section, const QString& key, const QString& value, const QString& fileName,
              rt::ErrorInfo* error) {
    return WriteINIKeys(section, {{key, value}}, fileName, error);
}

namespace {

// Reads the file under its lock, lets `edit` change its lines and writes them back, whole or
// not at all, when they changed. A new file is made readable by its owner only, as the
// database files are (the settings file holds the staff password's hash); each rewrite keeps
// the file's mode.
bool rewrite(const QString& fileName, const std::function<void(QStringList&)>& edit, rt::ErrorInfo* error) {
    const QString path = iniPath(fileName);
    rt::MakeOwnerOnlyPath(QFileInfo(path).absolutePath());
    const std::unique_ptr<QLockFile> lock = LockForRewrite(path, lockWaitMs, error);
    if (!lock)
        return false;
    const bool created = !QFileInfo::exists(path);
    QStringList lines;
    if (!created && !rt::ReadTextLines(path, lines, error))
        return false;
    const QStringList before = lines;
    edit(lines);
    if (lines == before)
        return true;
    if (created) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, rt::kOwnerOnlyFile))
            return rt::Fail(error, file.errorString());
    }
    if (rt::WriteTextLines(path, lines, error))
        return true;
    if (created)
        QFile::remove(path);
    return false;
}

// A value as the file gives it back once written: on one line, trimmed, unquoted, cut.
QString asRead(const QString& value) {
    return unquoted(rt::OneLine(value).trimmed()).left(kMaxValue);
}

} // namespace

bool WriteINIKeys(const QString& section, const QList<std::pair<QString, QString>>& entries,
                  const QString& fileName, rt::ErrorInfo* error) {
    return rewrite(
        fileName,
        [&](QStringList& lines) {
            for (const auto& [key, value] : entries)
                editEntry(lines, section, key, value);
        },
        error);
}

bool WriteINIChanges(const QString& section, const QList<IniChange>& keys, const QString& fileName,
                     QStringList* stored, rt::ErrorInfo* error) {
    QStringList now;
    const bool written = rewrite(
        fileName,
        [&](QStringList& lines) {
            for (const IniChange& k : keys) {
                if (asRead(k.value) != asRead(k.read))
                    editEntry(lines, section, k.key, k.value);
                else if (!findValue(lines, section, k.key))
                    editEntry(lines, section, k.key, QString());
            }
            for (const IniChange& k : keys)
                now.append(IniValue(lines, section, k.key).left(kMaxValue));
        },
        error);
    if (written && stored)
        *stored = now;
    return written;
}

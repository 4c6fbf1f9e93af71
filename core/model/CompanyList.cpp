#include "core/model/CompanyList.h"

#include "platform/runtime/AppPath.h"
#include "platform/runtime/FileCopy.h"
#include "platform/runtime/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace companies {

QList<Entry> ParseList(const QString& text) {
    QList<Entry> entries;
    qsizetype start = 0;
    for (qsizetype lf = text.indexOf(QLatin1Char('\n')); lf >= 0;
         lf = text.indexOf(QLatin1Char('\n'), start)) {
        const QString line = text.mid(start, lf - start);
        start = lf + 1;
        const QStringList fields = line.left(line.size() - 1).split(QLatin1Char('|'));
        entries.append({fields.value(0), fields.value(1)});
    }
    return entries;
}

QString BuildList(const QList<Entry>& entries) {
    QString text;
    for (const Entry& e : entries)
        text += e.name + QLatin1Char('|') + e.folder + QStringLiteral("|\r\n");
    return text;
}

QString ListFolder(const QString& name) {
    return QStringLiteral("\\companies\\") + name;
}

namespace {
constexpr int kLongestFolderName = 255;
} // namespace

QString RefusalOf(const QString& name) {
    const QString trimmed = name.trimmed();
    // The list keeps the name as typed, blanks at its ends too, so the characters that
    // would break its line are looked for in the whole name: a line feed trimming drops
    // from the folder name would still end the list line.
    // Invisible format characters (a right-to-left override, a zero-width space) and line or
    // paragraph separators are refused with them: they make names that look alike.
    bool control = false;
    for (const QChar c : name)
        control = control || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                  c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
    if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String("..") ||
        trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char('|')) || control)
        return QStringLiteral(
                   "\"%1\" cannot be used as a company name: it must not be blank, \".\" or \"..\", "
                   "nor hold \"/\", \"\\\", \"|\" or control characters.")
            .arg(name.trimmed());
    // The name is its folder's name, which the file system holds to 255 bytes.
    if (QFile::encodeName(trimmed).size() > kLongestFolderName)
        return QStringLiteral("\"%1\" is too long for a company name: its folder name may hold at most %2 "
                              "letters (fewer of those outside the English alphabet).")
            .arg(trimmed)
            .arg(kLongestFolderName);
    return QString();
}

Created CreateCompany(const QString& name) {
    Created out;
    const QString companiesFolder = rt::ResolvePath(QStringLiteral("companies"));
    const QString folder = QDir(companiesFolder).filePath(name.trimmed());
    out.path = QDir::toNativeSeparators(folder);
    // An existing folder of any letter case is taken, as on the file systems the list
    // was first kept on.
    if (QFileInfo::exists(rt::ResolvePath(QStringLiteral("companies\\") + name.trimmed()))) {
        out.status = Created::FolderFailed;
        rt::Fail(&out.error, QStringLiteral("Path/File access error"));
        return out;
    }
    if (!rt::MakeOwnerOnlyPath(companiesFolder) || !QDir().mkdir(folder, rt::kOwnerOnlyFolder)) {
        out.status = Created::FolderFailed;
        rt::Fail(&out.error, QStringLiteral("Path not found"));
        return out;
    }
    const QString source = rt::ResolvePath(QStringLiteral("veltoradata\\Db.mdb"));
    if (!rt::CopyOwnerOnlyFile(source, QDir(folder).filePath(QStringLiteral("Db.mdb")), &out.error)) {
        QDir().rmdir(folder);
        out.status = Created::CopyFailed;
    }
    return out;
}

} // namespace companies

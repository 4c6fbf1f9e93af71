#include "platform/rtf/TagFiller.h"

#include <QTextCursor>
#include <QTextDocument>

namespace rtf {

int FillTag(QTextDocument& doc, const QString& tag, const QString& value) {
    if (tag.isEmpty())
        return 0;
    QString text = value;
    text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    text.replace(u'\r', QChar::LineSeparator).replace(u'\n', QChar::LineSeparator);
    int count = 0;
    QTextCursor found = doc.find(tag, 0, QTextDocument::FindCaseSensitively);
    while (!found.isNull()) {
        // The format of the tag's first character, not of the character before it.
        QTextCursor first(&doc);
        first.setPosition(found.selectionStart() + 1);
        found.insertText(text, first.charFormat());
        ++count;
        // Searching on after the value: a value holding the tag is not filled again.
        found = doc.find(tag, found.position(), QTextDocument::FindCaseSensitively);
    }
    return count;
}

int FillTags(QTextDocument& doc, const QList<std::pair<QString, QString>>& tags) {
    int count = 0;
    for (const auto& [tag, value] : tags)
        count += FillTag(doc, tag, value);
    return count;
}

} // namespace rtf

#pragma once

#include <QList>
#include <QString>
#include <utility>

class QTextDocument;

// Fills "#Tag#" placeholders of a document with plain values. Each value takes the
// format of the tag it replaces, and is inserted as text, never as RTF, so "{", "}"
// and "\" in a value stay as they are. A line end in a value becomes a line break
// inside the paragraph.
namespace rtf {

// Replaces every occurrence of `tag` (exact case); returns how many were replaced.
int FillTag(QTextDocument& doc, const QString& tag, const QString& value);

// The tags in the order given, each at every occurrence. A value that itself holds a
// later tag is filled in by that later tag too, as a run through the list would do.
int FillTags(QTextDocument& doc, const QList<std::pair<QString, QString>>& tags);

} // namespace rtf

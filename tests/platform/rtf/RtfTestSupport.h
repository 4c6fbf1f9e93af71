/*
 * Shared helpers for the RTF tests: they find text and its format in a QTextDocument, locate the
 * first table, encode a QImage as PNG bytes, and reduce a document to a list of lines. Reader,
 * writer and damaged-input tests compare two documents by comparing their Describe output, which
 * keeps only what RTF can hold, and they print QString values readably when an assertion fails.
 */
#pragma once

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace rtftest {

// The format of the first character of `needle` in the document.
inline QTextCharFormat FormatAt(const QTextDocument& doc, const QString& needle) {
    // Searches from position 0, so the first occurrence counts.
    const QTextCursor found = doc.find(needle, 0, QTextDocument::FindCaseSensitively);
    // Text that is not found gives an empty format, so checks on it fail rather than crash.
    if (found.isNull())
        return {};
    QTextCursor c(found);
    // QTextCursor::charFormat reports the character before the cursor, so the cursor is placed one
    // past the start of the match to get the match's first character.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

// When the text is missing, the null cursor's block is invalid, and its format is the default one.
inline QTextBlock BlockOf(const QTextDocument& doc, const QString& needle) {
    return doc.find(needle, 0, QTextDocument::FindCaseSensitively).block();
}

inline QString Family(const QTextCharFormat& f) {
    // The first family, or an empty string when the format names none.
    return f.fontFamilies().toStringList().value(0);
}

// Walks blocks in document order and returns the table around the first block that lies in one, or
// null.
inline QTextTable* FirstTable(const QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (QTextTable* t = QTextCursor(b).currentTable())
            return t;
    return nullptr;
}

// Writes PNG data into an in-memory buffer. If saving fails, the result is empty.
inline QByteArray PngBytes(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// What the reader and writer must keep, one line a run of equal formatting and one
// a paragraph, so that two documents compare in one assertion that shows the
// difference. Text without a font of its own is described in the default font.
inline QStringList Describe(const QTextDocument& doc) {
    // Used when a fragment has no family or point size of its own, so text in the default font and
    // text naming it explicitly describe the same.
    const QFont def = doc.defaultFont();
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        QStringList tabs;
        for (const QTextOption::Tab& t : bf.tabPositions())
            tabs << QStringLiteral("%1:%2").arg(t.position).arg(int(t.type));
        QTextTable* table = QTextCursor(b).currentTable();
        QString where;
        if (table) {
            // Row and column of the cell that holds the block's first position.
            const QTextTableCell cell = table->cellAt(b.position());
            where = QStringLiteral(" cell %1,%2").arg(cell.row()).arg(cell.column());
        }
        // Alignment keeps only the horizontal bits without AlignAbsolute and ORs in AlignLeft, so
        // an unset alignment (0) and AlignLeft both print 1. Centre (4) prints 5 and right (2)
        // prints 3.
        lines << QStringLiteral("P%1 align=%2 li=%3 ri=%4 fi=%5 sb=%6 sa=%7 lh=%8/%9 tabs=%10 page=%11")
                     .arg(where)
                     .arg(int(bf.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) | Qt::AlignLeft)
                     .arg(bf.leftMargin())
                     .arg(bf.rightMargin())
                     .arg(bf.textIndent())
                     .arg(bf.topMargin())
                     .arg(bf.bottomMargin())
                     .arg(bf.lineHeight())
                     .arg(bf.lineHeightType())
                     .arg(tabs.join(u','))
                     .arg(bool(bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            // Images are described by their display size only, not by their pixels or name.
            if (f.isImageFormat()) {
                const QTextImageFormat img = f.toImageFormat();
                lines << QStringLiteral("  image %1x%2").arg(img.width()).arg(img.height());
                continue;
            }
            // Weights from DemiBold up count as bold. An unset size (0) falls back to the default,
            // and a colour prints empty when there is no brush. The trailing " | " separates the
            // format from the text.
            const QString line =
                QStringLiteral("  %1 %2pt b=%3 i=%4 u=%5 s=%6 fg=%7 bg=%8 | ")
                    .arg(Family(f).isEmpty() ? def.family() : Family(f))
                    .arg(f.fontPointSize() > 0 ? f.fontPointSize() : def.pointSizeF())
                    .arg(f.fontWeight() >= QFont::DemiBold)
                    .arg(f.fontItalic())
                    .arg(f.fontUnderline())
                    .arg(f.fontStrikeOut())
                    .arg(f.foreground().style() == Qt::NoBrush ? QString() : f.foreground().color().name())
                    .arg(f.background().style() == Qt::NoBrush ? QString() : f.background().color().name());
            // Fragments split where formats differ in ways the file cannot hold: join them.
            if (!lines.isEmpty() && lines.last().startsWith(line))
                lines.last() += fr.text();
            else
                lines << line + fr.text();
        }
    }
    // Each paragraph line starts with "P", so runs are joined only within one block, never across
    // paragraphs.
    return lines;
}

} // namespace rtftest

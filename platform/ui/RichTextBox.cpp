/*
 * Wraps QTextEdit to read and write plain or RTF text, move the selection by character offsets,
 * and read or set the selection's formatting one property at a time. Incoming text is normalized
 * so that CR LF and lone CR become paragraph breaks, and outgoing selected text maps Qt's
 * separators back to "\n". Each Sel getter passes a per-format extractor to Uniform, which yields
 * a value only when every covered fragment agrees. Each Sel setter merges a one-property format
 * with mergeCurrentCharFormat. LoadFile and SaveFile add file reading and writing around
 * rtf::Read, rtf::Write and the runtime text-file helpers.
 */
#include "platform/ui/RichTextBox.h"

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/TextFile.h"

#include <QFile>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ui {

namespace {

// The one value that every part of the selection has, or nothing when they differ.
// With no selection: the caret's format.
template <typename T, typename Get> std::optional<T> Uniform(const QTextCursor& cursor, Get get) {
    if (!cursor.hasSelection())
        return get(cursor.charFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    std::optional<T> value;
    // Visits blocks from the one holding `start` while they begin before `end`, and skips
    // fragments lying wholly outside [start, end). With selection 3..7, a fragment at 0 of length
    // 3 ends at 3 and is skipped, and one starting at 7 is skipped too.
    for (QTextBlock block = cursor.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= start || f.position() >= end)
                continue;
            const T v = get(f.charFormat());
            // The first disagreement ends the walk with no value, so a mixed selection costs no
            // more fragments than it takes to find two different values.
            if (value && !(*value == v))
                return std::nullopt;
            value = v;
        }
    }
    // A selection of paragraph ends only.
    return value ? value : std::optional<T>(get(cursor.charFormat()));
}

QString Normalized(const QString& text) {
    QString out = text;
    // CR LF is replaced before lone CR, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
    return out.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        // Past QTextEdit's own refusal to leave on Tab while it keeps Tab as a character.
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // Calls the scroll area's version directly, skipping QTextEdit's override.
        QAbstractScrollArea::focusNextPrevChild(!back);
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

QFont RichTextBox::DefaultFont() const {
    return document()->defaultFont();
}

void RichTextBox::SetDefaultFont(const QFont& font) {
    // The widget's font is copied to the document on every font change, so both.
    setFont(font);
    document()->setDefaultFont(font);
}

QString RichTextBox::Text() const {
    return toPlainText();
}

void RichTextBox::SetText(const QString& text) {
    setPlainText(Normalized(text));
    // Clears the caret's format so that text typed afterwards carries no explicit properties and
    // falls back to the default font.
    setCurrentCharFormat(QTextCharFormat());
}

QString RichTextBox::TextRTF() const {
    // fromLatin1 turns each byte of the RTF output into one character of the same code.
    return QString::fromLatin1(rtf::Write(*document()));
}

void RichTextBox::SetTextRTF(const QString& rtf) {
    rtf::Read(rtf, *document());
    moveCursor(QTextCursor::Start);
}

QString RichTextBox::SelText() const {
    QString text = textCursor().selectedText();
    // selectedText marks paragraph ends with U+2029 and line breaks with U+2028. Both become "\n",
    // so the result lines up with Text and with SelStart offsets.
    return text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

void RichTextBox::SetSelText(const QString& text) {
    insertPlainText(Normalized(text));
}

int RichTextBox::length() const {
    // characterCount includes the document's closing paragraph separator. An empty box has a count
    // of 1, which gives 0.
    return qMax(0, document()->characterCount() - 1);
}

int RichTextBox::SelStart() const {
    return textCursor().selectionStart();
}

void RichTextBox::SetSelStart(int start) {
    QTextCursor cursor = textCursor();
    // Clamps to the text, so 50 in a 10-character box puts the caret at 10.
    cursor.setPosition(qBound(0, start, length()));
    setTextCursor(cursor);
}

int RichTextBox::SelLength() const {
    return textCursor().selectionEnd() - textCursor().selectionStart();
}

void RichTextBox::SetSelLength(int selLength) {
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    // Collapses to the selection start, then extends by a non-negative length clamped to the text.
    // With start 4, length 10 and a text length of 8, this selects 4..8. A negative length selects
    // nothing.
    cursor.setPosition(qBound(start, start + qMax(0, selLength), length()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

std::optional<bool> RichTextBox::SelBold() const {
    const int def = DefaultFont().weight();
    return Uniform<bool>(textCursor(), [def](const QTextCharFormat& f) {
        // A fragment without its own weight takes the default font's. DemiBold and heavier count
        // as bold.
        return (f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() : def) >= QFont::DemiBold;
    });
}

void RichTextBox::SetSelBold(bool on) {
    QTextCharFormat f;
    // Off sets Normal weight explicitly, which overrides a bold default font too.
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeCurrentCharFormat(f);
}

std::optional<bool> RichTextBox::SelItalic() const {
    const bool def = DefaultFont().italic();
    return Uniform<bool>(textCursor(), [def](const QTextCharFormat& f) {
        return f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : def;
    });
}

void RichTextBox::SetSelItalic(bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeCurrentCharFormat(f);
}

std::optional<bool> RichTextBox::SelUnderline() const {
    const bool def = DefaultFont().underline();
    return Uniform<bool>(textCursor(), [def](const QTextCharFormat& f) {
        return f.hasProperty(QTextFormat::TextUnderlineStyle) ? f.fontUnderline() : def;
    });
}

void RichTextBox::SetSelUnderline(bool on) {
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeCurrentCharFormat(f);
}

std::optional<QString> RichTextBox::SelFontName() const {
    const QString def = DefaultFont().family();
    return Uniform<QString>(textCursor(), [def](const QTextCharFormat& f) {
        // Only the first family in the list counts. An empty list means the default font's family.
        const QString family = f.fontFamilies().toStringList().value(0);
        return family.isEmpty() ? def : family;
    });
}

void RichTextBox::SetSelFontName(const QString& name) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    mergeCurrentCharFormat(f);
}

std::optional<double> RichTextBox::SelFontSize() const {
    const double def = DefaultFont().pointSizeF();
    return Uniform<double>(textCursor(), [def](const QTextCharFormat& f) {
        // A point size of 0 means the format sets none, so the default font's size stands.
        return f.fontPointSize() > 0 ? f.fontPointSize() : def;
    });
}

void RichTextBox::SetSelFontSize(double points) {
    // Non-positive sizes are ignored and the format is left unchanged.
    if (points <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeCurrentCharFormat(f);
}

std::optional<QColor> RichTextBox::SelColor() const {
    // The automatic colour prints black.
    return Uniform<QColor>(textCursor(), [](const QTextCharFormat& f) {
        // A fragment with no foreground brush reads as black.
        return f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
    });
}

void RichTextBox::SetSelColor(const QColor& color) {
    QTextCharFormat f;
    f.setForeground(color);
    mergeCurrentCharFormat(f);
}

std::optional<RichTextBox::Alignment> RichTextBox::SelAlignment() const {
    const QTextCursor cursor = textCursor();
    std::optional<Alignment> value;
    // Alignment belongs to paragraphs, so this walks from the block holding the selection start to
    // the block holding its end, both included.
    QTextBlock block = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    for (; block.isValid(); block = block.next()) {
        const Qt::Alignment a = block.blockFormat().alignment();
        // Centre is tested before right, and anything else, justified included, reads as left.
        const Alignment v = (a & Qt::AlignHCenter) ? rtfCenter : (a & Qt::AlignRight) ? rtfRight : rtfLeft;
        if (value && *value != v)
            return std::nullopt;
        value = v;
        if (block == last)
            break;
    }
    return value;
}

void RichTextBox::SetSelAlignment(Alignment alignment) {
    setAlignment(alignment == rtfCenter  ? Qt::AlignHCenter
                 : alignment == rtfRight ? Qt::AlignRight
                                         : Qt::AlignLeft);
}

bool RichTextBox::LoadFile(const QString& path, FileType type, rt::ErrorInfo* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rt::Fail(error, file.errorString());
    const QByteArray bytes = file.readAll();
    if (type == rtfText) {
        SetText(rt::DecodeTextFile(bytes));
        return true;
    }
    rtf::Read(bytes, *document());
    moveCursor(QTextCursor::Start);
    return true;
}

bool RichTextBox::SaveFile(const QString& path, FileType type, rt::ErrorInfo* error) const {
    if (type == rtfText)
        return rt::WriteTextFile(path, Text().replace(u'\n', QLatin1String("\r\n")), error);
    return rt::WriteTextFile(path, TextRTF(), error);
}

int RichTextBox::Find(const QString& text, int start, int end, int options) {
    if (text.isEmpty())
        return -1;
    // A negative start means SelStart and a negative end means the text's end. Values past the
    // text are clamped to its length.
    const int from = start < 0 ? SelStart() : qMin(start, length());
    const int to = end < 0 ? length() : qMin(end, length());
    QTextDocument::FindFlags flags;
    if (options & rtfMatchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (options & rtfWholeWord)
        flags |= QTextDocument::FindWholeWords;
    const QTextCursor hit = document()->find(text, from, flags);
    // The document searches forward from `from` with no upper bound. A hit that ends past `to` is
    // rejected, so only matches wholly inside the range count.
    if (hit.isNull() || hit.selectionEnd() > to)
        return -1;
    if (!(options & rtfNoHighlight))
        setTextCursor(hit);
    return hit.selectionStart();
}

} // namespace ui

#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextEdit>
#include <optional>

// The rich-text box the windows use: a QTextEdit with the members of the box they
// were written for. Positions are 0-based character offsets into Text, where a
// paragraph end counts as one character ("\n"). The Sel... members read the
// selection (or the caret's format when nothing is selected) and return nothing
// (the box's Null) when the selection mixes values; setting them formats the
// selection, or the text typed next. A letter box may keep Tab as a character; Ctrl+Tab
// (Ctrl+Shift+Tab) then leaves it for the next (previous) control.
namespace ui {

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    enum FileType { rtfRTF = 0, rtfText = 1 };
    enum Alignment { rtfLeft = 0, rtfRight = 1, rtfCenter = 2 };
    enum FindOptions { rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8 };

    explicit RichTextBox(QWidget* parent = nullptr);

    // The font of plain text set through Text, and of text that carries no font.
    QFont DefaultFont() const;
    void SetDefaultFont(const QFont& font);

    QString Text() const;
    // Replaces the contents with plain text in the default font ("\r\n" ends a line).
    void SetText(const QString& text);
    QString TextRTF() const;
    // RTF source replaces the contents; text that is not RTF is taken as plain text.
    void SetTextRTF(const QString& rtf);

    QString SelText() const;
    // Replaces the selection (inserts at the caret) in the caret's format.
    void SetSelText(const QString& text);
    int SelStart() const;
    // Puts the caret there, clearing the selection.
    void SetSelStart(int start);
    int SelLength() const;
    // Selects that many characters from SelStart.
    void SetSelLength(int length);

    std::optional<bool> SelBold() const;
    void SetSelBold(bool on);
    std::optional<bool> SelItalic() const;
    void SetSelItalic(bool on);
    std::optional<bool> SelUnderline() const;
    void SetSelUnderline(bool on);
    std::optional<QString> SelFontName() const;
    void SetSelFontName(const QString& name);
    std::optional<double> SelFontSize() const;
    void SetSelFontSize(double points);
    std::optional<QColor> SelColor() const;
    void SetSelColor(const QColor& color);
    std::optional<Alignment> SelAlignment() const;
    void SetSelAlignment(Alignment alignment);

    // Loads an RTF file (a file that is not RTF is shown as plain text) or a text
    // file. On failure returns false with the reason in `error`; the box keeps what
    // it held.
    bool LoadFile(const QString& path, FileType type = rtfRTF, rt::ErrorInfo* error = nullptr);
    // Writes the contents as RTF or as plain text (Windows-1252, CR LF); a failed
    // write leaves the old file as it was.
    bool SaveFile(const QString& path, FileType type = rtfRTF, rt::ErrorInfo* error = nullptr) const;

    // Finds `text` lying wholly within [start, end) and returns its position, or -1.
    // A start below 0 searches from SelStart, an end below 0 to the end of the text.
    // The hit is selected unless rtfNoHighlight is given.
    int Find(const QString& text, int start = -1, int end = -1, int options = 0);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int length() const;
};

} // namespace ui

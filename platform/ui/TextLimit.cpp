#include "platform/ui/TextLimit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace ui {

void LimitLength(QPlainTextEdit* box, int maxLength) {
    auto lastSize = std::make_shared<int>(int(box->toPlainText().size()));
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength, lastSize] {
        const int size = int(box->toPlainText().size());
        const int grown = size - *lastSize;
        // setPlainText switches undo off while it fills the box: the program's own text.
        const bool typed = box->document()->isUndoRedoEnabled();
        const int cut = typed ? std::min(size - maxLength, grown) : 0;
        if (cut <= 0) {
            *lastSize = size;
            return;
        }
        // The cursor ends an insertion, typed or pasted: its last characters go.
        QTextCursor cursor = box->textCursor();
        const int end = cursor.position();
        cursor.setPosition(std::max(0, end - cut));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        *lastSize = size - cut;
        cursor.removeSelectedText();
        box->setTextCursor(cursor);
    });
}

void LimitLength(QLineEdit* box, int maxLength) {
    // The length before a change: read from the box itself, since the change's own
    // textChanged still carries the uncut text after a cut.
    auto before = std::make_shared<int>(int(box->text().size()));
    QObject::connect(box, &QLineEdit::textChanged, box, [box, before] { *before = int(box->text().size()); });
    // textEdited comes only from typing or pasting, before textChanged.
    QObject::connect(box, &QLineEdit::textEdited, box, [box, maxLength, before](const QString& text) {
        const int allowed = std::max(maxLength, *before);
        const int cut = int(text.size()) - allowed;
        if (cut <= 0)
            return;
        // The cursor ends the insertion: its last characters go.
        const int end = box->cursorPosition();
        const int from = std::max(0, end - cut);
        QString kept = text;
        kept.remove(from, end - from);
        kept.truncate(allowed);
        box->setText(kept);
        box->setCursorPosition(from);
    });
}

} // namespace ui

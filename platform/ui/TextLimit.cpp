#include "platform/ui/TextLimit.h"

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

} // namespace ui

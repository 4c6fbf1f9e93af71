#include "platform/ui/TextLimit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <memory>

namespace ui {

namespace {

// The box checks every typed or pasted change with its validator, never the text set by
// the program; the change is cut from the end of the insertion, where the cursor stands.
class LengthLimit : public QValidator {
public:
    LengthLimit(QLineEdit* box, int maxLength) : QValidator(box), m_box(box), m_maxLength(maxLength) {}
    State validate(QString& input, int& pos) const override {
        const int allowed = std::max(m_maxLength, int(m_box->text().size()));
        const int cut = int(input.size()) - allowed;
        if (cut > 0) {
            const int from = std::max(0, pos - cut);
            input.remove(from, pos - from);
            pos = from;
            input.truncate(allowed);
        }
        return Acceptable;
    }

private:
    QLineEdit* m_box;
    int m_maxLength;
};

} // namespace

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
    box->setValidator(new LengthLimit(box, maxLength));
}

} // namespace ui

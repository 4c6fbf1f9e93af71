#include "platform/ui/EditableList.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

namespace {

// Takes the selection off before the list's box sees the key: with nothing selected the
// completer has nothing to replace, and the text stays as shown.
class ShownTextOnEnter : public QObject {
public:
    explicit ShownTextOnEnter(QLineEdit* box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                m_box->deselect();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* m_box;
};

} // namespace

void KeepShownTextOnEnter(QComboBox& list) {
    QLineEdit* box = list.lineEdit();
    if (!box)
        return;
    // The keys reach the list, which keeps the focus for its box, or the box when sent to it.
    auto* filter = new ShownTextOnEnter(box);
    list.installEventFilter(filter);
    box->installEventFilter(filter);
}

} // namespace ui

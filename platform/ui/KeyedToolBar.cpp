/*
 * Builds a fixed toolbar of keyed buttons with captions under 32-pixel icons. A click emits
 * ButtonClick with the key the button was created with. Each button keeps an image number, and its
 * picture comes from a shared number-to-icon map. SetImages can replace that map later and
 * re-dress every button from it. Buttons and separators share one list in insertion order, so the
 * 1-based indexes count separators too.
 */
#include "platform/ui/KeyedToolBar.h"

#include <QAction>

namespace ui {

namespace {
// Dynamic property that holds each button's image number, so that SetImages and SetImage can look
// its icon up again.
constexpr const char* kImageProperty = "ImageIndex";
}

KeyedToolBar::KeyedToolBar(QWidget* parent) : QToolBar(parent) {
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    setMovable(false);
    setFloatable(false);
}

void KeyedToolBar::SetImages(const QMap<int, QIcon>& images) {
    m_images = images;
    // Separators have no icon and are skipped. A number missing from the new map gets an empty
    // QIcon from value(), so that button shows no picture.
    for (QAction* a : std::as_const(m_buttons))
        if (!a->isSeparator())
            a->setIcon(m_images.value(a->property(kImageProperty).toInt()));
}

QAction* KeyedToolBar::AddButton(const QString& key, const QString& caption, int image,
                                 const QString& toolTip) {
    QAction* a = addAction(caption);
    a->setData(key);
    a->setObjectName(key);
    a->setToolTip(toolTip);
    a->setProperty(kImageProperty, image);
    a->setIcon(m_images.value(image));
    // The key is captured by value, so the signal carries the key given here even if the action's
    // data is changed later.
    connect(a, &QAction::triggered, this, [this, key] { Q_EMIT ButtonClick(key); });
    m_buttons.append(a);
    return a;
}

void KeyedToolBar::AddSeparator() {
    m_buttons.append(addSeparator());
}

QAction* KeyedToolBar::Button(int index) const {
    // 1-based, with separators counted: with three entries, index 1 is m_buttons[0], and index 0
    // or 4 gives nullptr.
    return index >= 1 && index <= m_buttons.size() ? m_buttons[index - 1] : nullptr;
}

QString KeyedToolBar::Key(int index) const {
    const QAction* a = Button(index);
    return a ? a->data().toString() : QString();
}

int KeyedToolBar::Image(int index) const {
    const QAction* a = Button(index);
    return a ? a->property(kImageProperty).toInt() : 0;
}

void KeyedToolBar::SetImage(int index, int image) {
    QAction* a = Button(index);
    if (!a || a->isSeparator())
        return;
    a->setProperty(kImageProperty, image);
    a->setIcon(m_images.value(image));
}

} // namespace ui

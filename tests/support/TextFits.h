#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>

namespace test {

// Whether a laid-out box is wide enough to show its whole text: the text as its font
// measures it, the box's 2-pixel side margins, its text margins and the style's frame.
inline bool ShowsWholeText(const QLineEdit& box) {
    const int frame =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
    const QMargins text = box.textMargins();
    return box.width() >=
           box.fontMetrics().horizontalAdvance(box.text()) + 2 * frame + 2 * 2 + text.left() + text.right();
}

// Whether a laid-out caption shows its whole text: on one line, as wide as the text; when it
// wraps, every word within its width and all its lines within its height.
inline bool ShowsWholeText(const QLabel& label) {
    const QRect room = label.contentsRect();
    const QFontMetrics metrics = label.fontMetrics();
    if (!label.wordWrap())
        return room.width() >= metrics.horizontalAdvance(label.text());
    for (const QString& word : label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > room.width())
            return false;
    return room.height() >= metrics.boundingRect(room, Qt::TextWordWrap, label.text()).height();
}

} // namespace test

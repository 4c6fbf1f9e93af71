#pragma once

#include <QLineEdit>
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

} // namespace test

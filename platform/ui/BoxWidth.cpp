#include "platform/ui/BoxWidth.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui {

void FitWidthToText(QLineEdit* box, const QString& widest) {
    // As QLineEdit works out its own size: the text, its 2-pixel side margins and the text
    // margins, then the frame the style draws round it.
    constexpr int kSideMargin = 2;
    const QMargins text = box->textMargins();
    const int inner = box->fontMetrics().horizontalAdvance(widest) + 2 * kSideMargin + text.left() +
                      text.right() + 1; // the cursor's width
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QSize outer = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                       QSize(inner, box->sizeHint().height()), box);
    box->setMinimumWidth(std::max(box->minimumWidth(), outer.width()));
}

} // namespace ui

/*
 * An etched separator made of two LineControls, laid across the widget's full width at
 * construction and again on every resize.
 */
#include "platform/ui/ctrlLiner.h"

#include "platform/ui/Twips.h"
#include "platform/ui/UserControl.h"

#include <QPalette>

namespace ui {

ctrlLiner::ctrlLiner(QWidget* parent)
    : QWidget(parent), Line1(new LineControl(this)), Line2(new LineControl(this)) {
    // Marking it as a user control keeps Line1 and Line2 out of the window's own control
    // enumeration.
    MarkUserControl(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line2->setObjectName(QStringLiteral("Line2"));
    Line1->SetBorderColor(palette().color(QPalette::Dark));
    Line2->SetBorderColor(palette().color(QPalette::Light));
    setFixedHeight(TwipsToPixels(30));
    layLines();
}

void ctrlLiner::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layLines();
}

void ctrlLiner::layLines() {
    // The pixel width is converted to twips, the unit of the line coordinates, where Line2 sits 20
    // twips below Line1.
    const int width = PixelsToTwips(this->width());
    Line1->SetPoints(0, 0, width, 0);
    Line2->SetPoints(0, 20, width, 20);
}

} // namespace ui

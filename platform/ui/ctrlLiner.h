#pragma once

#include "platform/ui/LineControl.h"

#include <QWidget>

namespace ui {

// An etched horizontal separator, 30 twips high: a shadow line over a highlight
// line, across the whole width, on the background of the window it sits on.
class ctrlLiner : public QWidget {
    Q_OBJECT
public:
    explicit ctrlLiner(QWidget* parent = nullptr);

    LineControl* Line1; // y 0, button shadow
    LineControl* Line2; // y 20 twips, button highlight

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layLines();
};

} // namespace ui

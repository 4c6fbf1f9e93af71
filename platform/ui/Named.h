#pragma once

#include <QString>

namespace ui {

// Gives a new control its name (its objectName) and returns it, so that a window makes
// and names each control in one line.
template <class W> W* Named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace ui

#pragma once

#include <QWidget>

// A user control is one control to the windows that hold it: its own inner widgets
// (named or not) are not controls of the window, so that layout code enumerating a
// window's controls leaves them to the user control.
namespace ui {

inline void MarkUserControl(QWidget* control) {
    control->setProperty("userControl", true);
}

inline bool IsUserControl(const QWidget* control) {
    return control->property("userControl").toBool();
}

} // namespace ui

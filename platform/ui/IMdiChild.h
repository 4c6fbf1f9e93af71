#pragma once

namespace ui {

// A child window of the main window that reacts when it becomes, or stops being, the
// active child. The main window calls these only when the active child really
// changes: a modal dialog opening over it or the program losing focus calls neither.
class IMdiChild {
public:
    virtual ~IMdiChild() = default;
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
};

} // namespace ui

#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace ui {

// The placement of a window when the engine first saw it, in twips. The inner size
// (scale height and width) is the reference every later resize scales against.
struct FormLayoutRec {
    QString name;
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    int scaleHeight = 0;
    int scaleWidth = 0;
};

// A control's place when its window was first seen, in twips within its container.
// Lines keep X1/Y1/X2/Y2 in left/top/width/height. A control parked off the window
// at a negative left is kept at left + 75000.
struct ControlLayoutRec {
    QString name;
    int index = -1; // control-array index; -1 for a control outside any array
    QString formName;
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

// The proportional resize engine: keeps every control of a window where it was,
// relative to the window's size when the engine first saw the window.
//
// A window's controls are its named widgets (not "qt_..." internals), nested ones
// included, without the inner widgets of user controls (MarkUserControl). A
// control's array index is its "Index" property when it has one. A window is a
// child window when it sits in an MDI subwindow; its outer placement is then the
// subwindow's. The records grow for the whole run and are never removed.
class ResizeEngine {
public:
    // Lays the window's controls out again for its current size; the windows call
    // it from their resize events. A call made while the engine is at work (a
    // resize event raised by moving controls) returns at once.
    void ResizeForm(QWidget* form);
    void PlaceControl(QWidget* control, QWidget* form);
    int RegisterForm(QWidget* form);
    int RegisterControl(QWidget* control, const QString& formName);
    int FindForm(QWidget* form) const;
    int FindControl(QWidget* control, const QString& formName) const;
    // The inner width (height) now, in percent of the recorded one; the window is
    // recorded first if it is not yet.
    int WidthPercent(QWidget* form);
    double HeightPercent(QWidget* form);
    void SaveFormPlacement(QWidget* form);
    void RestoreFormPlacement(QWidget* form);

    bool Busy() const { return m_busy; }
    const std::vector<FormLayoutRec>& Forms() const { return m_forms; }
    const std::vector<ControlLayoutRec>& Controls() const { return m_controls; }

private:
    // The window's record; the window is recorded first if it is not yet.
    const FormLayoutRec& recordOf(QWidget* form);

    std::vector<FormLayoutRec> m_forms;
    std::vector<ControlLayoutRec> m_controls;
    bool m_busy = false;
};

// The program's one engine.
ResizeEngine& LayoutEngine();
inline void ResizeForm(QWidget* form) {
    LayoutEngine().ResizeForm(form);
}

} // namespace ui

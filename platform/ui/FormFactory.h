#pragma once

#include <QString>
#include <functional>

class QWidget;

// How each window is made, by its name. The main window opens the windows of its menus,
// shortcut icons and "Opened Forms" entries by name through here, so a subsystem's
// window replaces its placeholder simply by registering a maker before the main window
// starts. A window shown modally must be a QDialog.
namespace ui {

using FormMaker = std::function<QWidget*()>;

// Names match without regard to case; a later maker for the same name replaces the
// earlier one; an empty maker removes it.
void SetFormFactory(const QString& name, FormMaker make);
bool HasFormFactory(const QString& name);
// The program's own maker for a window, unless one is registered already (a test's stays).
void SetDefaultFormFactory(const QString& name, FormMaker make);

// A new window from the registered maker, or nullptr when there is none.
QWidget* CreateForm(const QString& name);

} // namespace ui

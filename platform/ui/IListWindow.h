#pragma once

#include <QString>

namespace ui {

// A child window of the main window that takes the toolbar and "&Action" verbs
// ("New", "Edit", "Search", "Delete", "Refresh", "Print", "Close"). The main window
// finds it with dynamic_cast on the active child; a child without it ignores verbs.
class IListWindow {
public:
    virtual ~IListWindow() = default;
    virtual void CommandPass(const QString& srcPerformWhat) = 0;
};

} // namespace ui

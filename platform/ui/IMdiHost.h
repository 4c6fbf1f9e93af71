#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace ui {

class KeyedToolBar;

// The main window as its child windows see it: the verb toolbar, the "Opened Forms"
// list and the advisory page. The status bar is not among them: it only shows what the
// session holds, and nothing reads it back. The main window installs itself
// here, so windows in any layer can reach it; with no main window (a window tested on
// its own) MdiHost() is nullptr.
class IMdiHost {
public:
    virtual ~IMdiHost() = default;

    // Masks of up to seven characters for New, Edit, Search, Delete, Refresh, Print,
    // Close: "t" selects a verb, anything else leaves it as it is. With srcAllButton
    // every verb is selected.
    virtual void ShowTBButton(const QString& srcPatern, bool srcAllButton) = 0;
    virtual void HideTBButton(const QString& srcPatern, bool srcAllButton) = 0;

    // "Opened Forms": add an entry (a key already there is not added again), remove the
    // entry whose caption matches exactly, select the entry of a window by its name.
    virtual void AddToWin(const QString& srcDName, const QString& srcFormName) = 0;
    virtual void RemToWin(const QString& srcDName) = 0;
    virtual void SelectOpenForm(const QString& formName) = 0;

    // Shows a window as a maximised child; a window already open comes forward. A window
    // whose property "MinButton" is false gets a frame without a minimise button.
    virtual void ShowChild(QWidget* form) = 0;
    // Shows the window registered under `name` modally after `prepare`, then unloads it;
    // returns its result.
    virtual int ShowModalForm(const QString& name, const std::function<void(QWidget&)>& prepare = {}) = 0;

    virtual void UpdateInfoMsg() = 0;
    // Shows `text` in a panel of the status bar (panel 4: the level the session runs at).
    virtual void SetStatusPanel(int panel, const QString& text) = 0;

    // The verb toolbar (buttons 3 to 9 carry the verbs) and the "&Action" menu, which
    // list windows also pop up as their context menu.
    virtual KeyedToolBar* ToolBar() = 0;
    virtual QMenu* ActionMenu() = 0;
};

IMdiHost* MdiHost();
void SetMdiHost(IMdiHost* host);

} // namespace ui

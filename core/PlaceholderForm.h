#pragma once

#include "core/data/FormCatalog.h"
#include "platform/ui/IListWindow.h"
#include "platform/ui/IMdiChild.h"

#include <QDialog>

// Stands in for a window whose own code is not built yet: registered under the real
// name and caption, it says plainly that the window is not available yet. A list
// window's placeholder keeps the list-window protocol (its "Opened Forms" entry and its
// verb mask), so the main window behaves with it as it will with the real window.
class PlaceholderForm : public QDialog, public ui::IListWindow, public ui::IMdiChild {
    Q_OBJECT
public:
    explicit PlaceholderForm(const FormInfo& info, QWidget* parent = nullptr);

    const FormInfo& Info() const { return m_info; }
    bool IsListWindow() const { return !m_info.mask.isEmpty(); }

    // "Close" unloads the window; the other verbs are not available yet.
    void CommandPass(const QString& srcPerformWhat) override;
    void Form_Activate() override;
    void Form_Deactivate() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Form_Unload();

    FormInfo m_info;
    bool m_unloaded = false;
};

#pragma once

#include "platform/ui/IListWindow.h"
#include "platform/ui/IMdiChild.h"

#include <QIcon>
#include <QMap>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

// The shortcut window: a maximised child of the main window, open for the whole run,
// with large icons for the most used list windows. While it is the active child the
// toolbar's New and Edit buttons read "User's Guide" and "About".
class frmShortcuts : public QWidget, public ui::IListWindow, public ui::IMdiChild {
    Q_OBJECT
public:
    // List-view styles, numbered as the program stores them.
    enum ListViewStyle { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2 };

    explicit frmShortcuts(QWidget* parent = nullptr);

    QListWidget* lvMenu;
    QMap<int, QIcon> ImageList1; // pictures by number

    void SetView(ListViewStyle view);
    ListViewStyle View() const { return m_view; }
    // The entry's key (the window it opens) and its picture number.
    static QString EntryKey(const QListWidgetItem* item);
    static int EntryImage(const QListWidgetItem* item);

    void CommandPass(const QString& srcPerformWhat) override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void lvMenu_DblClick(QListWidgetItem* item);
    // Enter and the arrow keys in the list; true when the key was used here.
    bool lvMenu_KeyDown(int keyCode);
    void lvMenu_MouseUp(Qt::MouseButton button);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();

    ListViewStyle m_view = lvwSmallIcon;
};

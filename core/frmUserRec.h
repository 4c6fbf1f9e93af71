#pragma once

#include "platform/db/Recordset.h"

#include <QDialog>

class QAction;
class QMenu;
class QMenuBar;
namespace ui {
class KeyedToolBar;
class ListItem;
class ListView;
} // namespace ui

// "User Records": every user account in one list, with its own toolbar and "&File" menu
// (F1 to F6). The accounts "admin" and "user" are not edited from the toolbar or by a
// double-click, "admin" is never deleted, and a click on the rows "Veltora" and
// "TarnOakAdmin" takes the toolbar and the menu away.
class frmUserRec : public QDialog {
    Q_OBJECT
public:
    explicit frmUserRec(QWidget* parent = nullptr);

    ui::KeyedToolBar* tbMenu;
    QMenuBar* menuBar;
    QMenu* mnuFile;
    QAction* mnuFind;
    QAction* mnuNew;
    QAction* mnuEdit;
    QAction* mnuDelete;
    QAction* mnuRefresh;
    QAction* mnuClose;
    ui::ListView* lvList;

    void Form_Load();
    void LoadUserList();
    // 1 find, 2 new, 3 edit, 4 delete, 5 refresh, 6 close; any other number does nothing.
    void CommandPass(int IntCmd);

    void tbMenu_ButtonClick(const QString& key);
    void mnuFind_Click();
    void mnuNew_Click();
    void mnuEdit_Click();
    void mnuDelete_Click();
    void mnuRefresh_Click();
    void mnuClose_Click();
    void lvList_Click();
    void lvList_DblClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString selectedName() const;
    int selectedKey() const;
    void deleteCheck();
    void deleteSelected();
    // Whether the user working may still manage users; when their stored account no longer
    // gives them the rights, they have been told and the window closes.
    bool stillAdministrator();
    void removedByOtherUser();
    void refuseChange();
    void prepareEditor(QWidget& form, int state, int pk);
    void setCommandsShown(bool shown);

    db::Recordset m_rs;
    bool m_loaded = false;
};

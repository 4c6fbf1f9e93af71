#pragma once

#include "platform/ui/IListWindow.h"
#include "platform/ui/IMdiChild.h"

#include <QMap>
#include <QWidget>

class QPushButton;

namespace ui {
class RichTextBox;
}

// The help window: a child of the main window that shows the help documents of the
// program folder's HELP folder, one button each, beside buttons for the vendor's online
// help. While it is the active child the toolbar's New and Edit buttons read "User's
// Guide" and "About".
class frmHelpFiles : public QWidget, public ui::IListWindow, public ui::IMdiChild {
    Q_OBJECT
public:
    explicit frmHelpFiles(QWidget* parent = nullptr);

    QWidget* Picture1;
    ui::RichTextBox* RichTextBox2;
    QMap<int, QPushButton*> Command1; // indexes 0 to 12; there is no 7

    void CommandPass(const QString& srcPerformWhat) override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Command1_Click(int Index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    // Shows HELP\<file> in RichTextBox2; a document that cannot be read is replaced by a
    // message saying so, never left as an empty box.
    void showDocument(const QString& file);

    bool m_unloaded = false;
};

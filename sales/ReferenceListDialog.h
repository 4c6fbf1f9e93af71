#pragma once

#include "core/data/WindowOpenings.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/ErrorInfo.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;
class QToolButton;
namespace ui {
class ListItem;
class ListView;
} // namespace ui

// The build the post-code book and the bank list share: a modal list of every row of
// one statement (no pages), numbered in a "Sort" column, with Find, New, Edit, Delete
// and Refresh, and Select and Cancel when it is opened as a picker (OPEN_COMMAND 0).
// Opened to manage (OPEN_COMMAND 1) it hides Select and Cancel and a double click does
// nothing. A row is always known by its own key (a post code, a bank's PK), never by its
// position, so a header sort cannot make a verb act on another row.
class ReferenceListDialog : public QDialog, public IManagedList {
    Q_OBJECT
    Q_PROPERTY(int OPEN_COMMAND MEMBER OPEN_COMMAND)
public:
    int OPEN_COMMAND = 0; // 1 manages the list; 0 picks from it
    void OpenToManage() override { OPEN_COMMAND = 1; }

    QLabel* lblTitle;
    ui::ListView* lvList;
    QToolButton* cmdFind;
    QToolButton* cmdNew;
    QToolButton* cmdEdit;
    QToolButton* cmdDelete;
    QToolButton* cmdRefresh;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;
    // The statement's rows as last read.
    db::Recordset rs;

    // Sets the window up for its mode and fills the list; once only (the program calls
    // it when the window is first shown, after the caller has set its members).
    void Form_Load();
    // Reads the statement again and refills the list.
    void reload_rec();

    void cmdFind_Click();
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdRefresh_Click();
    void cmdSelect_Click();
    void cmdCancel_Click();
    void lvList_DblClick();

    // Tells the user that the record of a row is gone (titled "Unable To Edit") and
    // reads the list again.
    void reportGone();

protected:
    struct Setup {
        QString name;
        QString caption;
        QString pickTitle; // lblTitle when picking; the caption when managing
        QString statement;
        QList<QPair<QString, int>> columns; // caption, width in twips; "Sort" first
        QString tagField;                   // the row tag's field; "" for none
        QString goneMessage;                // the selected row's record is no longer there
    };
    ReferenceListDialog(const Setup& setup, QWidget* parent);

    // Opens the add (isNew) or edit dialog on the selected row.
    virtual void openEditor(bool isNew, const ui::ListItem* selected) = 0;
    // Deletes the selected row's record; false when it is gone, nothing (with the reason
    // in `error`) when the database refuses.
    virtual std::optional<bool> removeRecord(const ui::ListItem& selected, rt::ErrorInfo* error) = 0;
    // Keeps the selected row as what was picked, for the caller to read.
    virtual void pick(const ui::ListItem& selected) = 0;

    void showEvent(QShowEvent* event) override;

private:
    bool isEmpty() const;
    Setup m_setup;
    bool m_loaded = false;
};

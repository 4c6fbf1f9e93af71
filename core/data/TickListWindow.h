#pragma once

#include "core/data/ListWindow.h"

namespace ui {
class ListItem;
}

// The captions the main toolbar's New, Edit and Delete buttons and the matching "&Action"
// items carry while a tick list is active; the verbs sent stay "New", "Edit", "Delete".
struct TickFaces {
    QString apply;     // the Delete button ("Clear", "Toggle", "Apply Change")
    QString applyItem; // the Delete item ("Clear All Checked Records", ...)
};

// A list window whose rows carry tick boxes: "New" ticks every row of the page, "Edit"
// unticks them, "Delete" applies the window's change to the ticked rows (ApplyTicked),
// "Print" writes and deletes the report data-source file. A click on a row flips its
// tick when the page holds more than one row. While active the verb buttons show the tick
// captions; leaving or closing the window restores the usual ones.
class TickListWindow : public ListWindow {
    Q_OBJECT
public:
    void CommandPass(const QString& srcPerformWhat) override;
    void lvList_ItemClick(ui::ListItem* item);

    // The keys of the ticked rows of the page, first to last.
    QList<int> TickedKeys() const;
    void TickAll(bool ticked);

protected:
    TickListWindow(const ListConfig& config, const TickFaces& faces, QWidget* parent = nullptr);

    // The change of verb "Delete".
    virtual void ApplyTicked() = 0;
    // Sets `column` of the list's table to `value` in every ticked row of the page, all
    // together in one transaction (a row removed meanwhile changes nothing); then reloads
    // the list, updates the main window's message line and shows `done` titled "Confirm".
    // A change refused because other records use a row shows "Delete Operation Failed!";
    // any refusal changes nothing. `column` is the window's own name, never typed text.
    void SetTickedColumn(const QString& column, const QString& value, const QString& done);
};

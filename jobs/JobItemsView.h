#pragma once

#include "jobs/model/IJobItemSink.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

class JobDocument;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

// The job editor's page "Main W/Orders ": the item grid, the wizard buttons, "E&dit Item"
// and "Delete Item", and the boxes that show the selected item. It shows the job
// document's item lines and removes them; a wizard is opened through OpenWizard, which
// needs the editor's job and its modal running.
class JobItemsView : public QWidget {
public:
    JobItemsView(QWidget* parent, JobDocument& document);

    // The make-up wizard `window` for a new item or, with an opening, for the item it reopens.
    std::function<void(const QString& window, const ItemWizardOpening& opening)> OpenWizard;
    // "Delete Item" took a line out of the document: the editor shows the job again.
    std::function<void()> ItemRemoved;
    // The item number box got (true) or lost the focus: Enter there must not save the job.
    std::function<void(bool focused)> ItemNumberFocused;

    // Lines below a grid's header, numbered from 1 in column 0, each field in the next
    // column. The selected row stays, or becomes the last one when the grid got shorter.
    static void ShowLines(ui::FlexGrid& grid, const QList<QStringList>& lines);
    // The grid's selected row when it is a data row, else 0.
    static int DataRow(const ui::FlexGrid& grid);
    // Asks about the grid's selected data row, naming its first filled cell: true on Yes,
    // and at once for a row with no text at all.
    static bool AskToRemove(const ui::FlexGrid& grid);

    // The item lines in the grid; without items, "E&dit Item" and "Delete Item" are off.
    void ShowItems(const QList<QStringList>& items);
    // The boxes above the grid from an item line: the first five fields of its wizard
    // record (room, style, heading, track size, drop; a tie-back's fourth is its reference)
    // and its item number. Tie-backs show the reference instead of track size and drop.
    void ShowItem(const QStringList& line);
    // The selected item's leading wizard fields in the boxes above the grid.
    void ReadInformation();

    // A posted job: no item is added or removed, and "E&dit Item" becomes "View Only",
    // which opens an item's wizard to look at it.
    void ShowViewOnly();

    // A click in the grid: "E&dit Item" and "Delete Item" are usable on a data row.
    void MSFlexGrid2_Click();
    // "E&dit Item" (or a double click): the selected item's wizard reopens it.
    void Command8_Click();
    // "Delete Item": the selected item, once confirmed.
    void Command6_Click();
    // A wizard button: the wizard for a new item.
    void CmdAddItem_Click(int index);

    ui::FlexGrid* MSFlexGrid2;
    QGroupBox* Frame12; // "Add Item Using Wizard"
    std::array<QPushButton*, 7> CmdAddItem{};
    QPushButton* Command8; // "E&dit Item"
    QPushButton* Command6; // "Delete Item"
    QWidget* Frame5;       // track size and drop
    QLabel* LabelRefNo;
    // txtEntry(2) to (6), (8) and (9) of the editor; the others are not on this page.
    std::array<QLineEdit*, 10> txtEntry{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    JobDocument& m_document;
    bool m_viewOnly = false;
};

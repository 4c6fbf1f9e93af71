#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGrid;
}

// The job editor's page "Main W/Orders ": the item grid, the wizard buttons, "E&dit Item"
// and "Delete Item", and the boxes that show the selected item. It shows the job
// document's item lines; what the buttons do is the editor's.
class JobItemsView : public QWidget {
public:
    explicit JobItemsView(QWidget* parent);

    // Lines below a grid's header, numbered from 1 in column 0, each field in the next
    // column. The selected row stays, or becomes the last one when the grid got shorter.
    static void ShowLines(ui::FlexGrid& grid, const QList<QStringList>& lines);
    // The grid's selected row when it is a data row, else 0.
    static int DataRow(const ui::FlexGrid& grid);

    // The item lines in the grid; without items, "E&dit Item" and "Delete Item" are off.
    void ShowItems(const QList<QStringList>& items);
    // The boxes above the grid from an item line: the first five fields of its wizard
    // record (room, style, heading, track size, drop; a tie-back's fourth is its reference)
    // and its item number. Tie-backs show the reference instead of track size and drop.
    void ShowItem(const QStringList& line);

    ui::FlexGrid* MSFlexGrid2;
    QGroupBox* Frame12; // "Add Item Using Wizard"
    std::array<QPushButton*, 7> CmdAddItem{};
    QPushButton* Command8; // "E&dit Item"
    QPushButton* Command6; // "Delete Item"
    QWidget* Frame5;       // track size and drop
    QLabel* LabelRefNo;
    // txtEntry(2) to (6), (8) and (9) of the editor; the others are not on this page.
    std::array<QLineEdit*, 10> txtEntry{};
};

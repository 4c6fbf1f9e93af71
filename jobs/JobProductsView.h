#pragma once

#include <QWidget>
#include <array>

class JobProductEntryView;
class QPushButton;

namespace ui {
class FlexGrid;
class NSDataCombo;
} // namespace ui

// The job editor's page "S/Product Items": the product picker, the grid of the job
// document's product lines, "New Item", "Edit Item" and "Delete Item", and the product
// entry. What the buttons do is the editor's.
class JobProductsView : public QWidget {
public:
    explicit JobProductsView(QWidget* parent);

    QWidget* picPurchase; // the picker's panel, hidden for a posted job
    ui::NSDataCombo* nsdProduct;
    ui::FlexGrid* MSFlexGrid1;
    std::array<QPushButton*, 3> CmdRooms{}; // "New Item" (never shown), "Edit Item", "Delete Item"
    JobProductEntryView* Entry;
};

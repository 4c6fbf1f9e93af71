#pragma once

#include "core/data/ListWindow.h"
#include "suppliers/PurchaseOrderSheet.h"

#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
namespace ui {
class NSDataCombo;
}

// "Purchase Orders (Stock on Order)": every purchase order, 500 a page, opened for
// editing (orders are raised from jobs, so there is no "New"), with four quick searches
// and the supplier block that heads the printed purchase-order sheet.
class frmStockOnOrder : public ListWindow {
    Q_OBJECT
public:
    explicit frmStockOnOrder(QWidget* parent = nullptr);

    // The quick searches: "Reference:", "CustomerIDName:", "Suppliers Name:", "Status:".
    std::array<QLineEdit*, 4> txtQuick{};
    // The supplier block: name, three address lines, post code, telephone, fax, account ref.
    std::array<QLineEdit*, 8> txtSupplier{};
    QPushButton* cmdSearch; // "Search" beside the supplier name
    ui::NSDataCombo* nsdSupplier;
    QLabel* lblPicker; // "Get Suppliers details"
    QPushButton* cmdReset;
    QLabel* lblCompiling;       // "Compiling:", shown while the sheet is drawn
    QProgressBar* ProgressBar1; // the orders drawn, beside it

    void txtQuick_KeyPress(int index); // Enter
    void cmdSearch_Click();
    void nsdSupplier_Chosen();
    void cmdReset_Click();
    // The listed orders as the sheet prints them.
    PurchaseOrderSheet Sheet() const;
    void PrintReport2();

protected:
    // Asks for the administrator first, before an empty list is reported.
    void VerbDelete() override;
    void OpenEditor(int state, int pk) override;
    void PrintList() override;
};

#pragma once

#include "core/data/ListWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Supplier Records": every supplier by name, a page of 500 to 5000 rows, with the
// supplier editor behind New and Edit and a quick search by name. A supplier still owed
// money cannot be deleted. Two buttons no step shows export the rows on view to Excel
// and write the web store's category file from them.
class frmSupplier : public ListWindow {
    Q_OBJECT
public:
    explicit frmSupplier(QWidget* parent = nullptr);

    // The names of the rows on screen, in list order.
    QStringList NamesOnView() const;

    QComboBox* Combo1;      // rows a page: "500" to "5000"
    QPushButton* cmdGo;     // "Go"
    QLineEdit* Text3;       // quick search, "Suppliers Name:"
    QPushButton* CmdExport; // hidden: "Export"
    QPushButton* Command3;  // hidden: the category file

    void cmdGo_Click();
    void Text3_KeyPress(); // Enter
    void CmdExport_Click();
    void Command3_Click();

protected:
    void OpenEditor(int state, int pk) override;
    bool DeleteAllowed(int pk) override;
};

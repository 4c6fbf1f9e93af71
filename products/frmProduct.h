#pragma once

#include "core/data/ListWindow.h"
#include "products/ProductListReport.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Product List": the product catalogue by supplier name, a page of 500 to 20000 rows,
// with the product editor behind New and Edit (delete is for administrators), five quick
// searches, the selected product's picture and the export of the rows on view to Excel.
// Hidden buttons print the list and the "Your Code" sheets and write the web-store cart
// file Product-list.txt.
class frmProduct : public ListWindow {
    Q_OBJECT
public:
    explicit frmProduct(QWidget* parent = nullptr);

    // The rows on view, each the list's columns after the first (1 = SName ... 13 = PK).
    QList<QStringList> RowsOnView() const;

    QComboBox* Combo1;  // rows a page: "500" to "20000"
    QPushButton* cmdGo; // "Go"
    QLineEdit* Text1;   // quick search "Description:"
    QLineEdit* Text2;   // "Product Ref:" (emptied after its search)
    QLineEdit* Text3;   // "Suppliers Name:"
    QLineEdit* Text4;   // "Product Name:"
    QLineEdit* Text5;   // Your Code
    QLabel* Image1;     // "Product Image>"
    QPushButton* CmdExport;
    QPushButton* cmdPrintLarge; // hidden: "Print Your Code's Large"
    QPushButton* cmdPrintSmall; // hidden: "Print Your Code's Small"
    QPushButton* MakeFile;      // hidden: the cart export
    QLineEdit* TxtCat;          // hidden: the cart export's category number
    QLabel* lblCompiling;       // "Compiling:", shown while a printout is drawn
    QProgressBar* ProgressBar1; // the rows drawn, beside it

    void cmdGo_Click();
    void Text_KeyPress(int index); // Enter in Text1 to Text5
    void CmdExport_Click();
    void cmdPrintLarge_Click();
    void cmdPrintSmall_Click();
    void MakeFile_Click();
    // The list report ("Print").
    void PrintReport2();

protected:
    void OpenEditor(int state, int pk) override;
    void VerbDelete() override;
    void PrintList() override;
    void SelectionShown(const ui::ListItem* item) override;

private:
    void print(ProductPrintout printout);
};

// Opens the product editor modally: state 0 a new product, 1 product `pk`.
void OpenProductEditor(int state, int pk);
// Reloads an open product list (after the product editor saved).
void RefreshProductList();

#pragma once

#include "core/data/ListWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Orders": every job, 200 a page, with the job editor behind New and Edit, quick
// searches on the order number and the customer's name, the "Last order worked on" box
// the editor writes, and the total of the prices on screen. A job posted to an invoice
// cannot be deleted; only an administrator deletes jobs.
class FrmCurtains : public ListWindow {
    Q_OBJECT
public:
    explicit FrmCurtains(QWidget* parent = nullptr);

    void CommandPass(const QString& srcPerformWhat) override;
    void Form_Activate() override;
    // The sum of the TotalPrice column of the rows on screen into Text1.
    void Totals();
    // What the job editor hands back as it closes: its order id, into Text4.
    void TakeLastOrder(const QString& orderID);

    QLineEdit* Text1;      // hidden: "Total for Items on screen:"
    QLineEdit* Text2;      // "Quick Search Order ID"
    QLineEdit* Text3;      // "Customers Name"
    QLineEdit* Text4;      // "Last order worked on"
    QLineEdit* Text5;      // "Order ID" of the selected row
    QLabel* Label1;        // hidden caption of Text1
    QPushButton* Command1; // "Go"

    void Text2_KeyPress(int keyAscii);
    void Text3_KeyPress(int keyAscii);
    void Command1_Click();

protected:
    void OpenEditor(int state, int pk) override;
    bool DeleteAllowed(int pk) override;
    void PageShown() override;
    void SelectionShown(const ui::ListItem* item) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void quickSearch(const QString& field, const QString& value);
};

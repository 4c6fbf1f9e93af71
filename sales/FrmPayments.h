#pragma once

#include "core/data/ListWindow.h"

class QLabel;

// "Payment Database": every customer transaction, newest first, with the total of the
// amounts on screen. Only an administrator may open a transaction for correction or void
// it; new transactions are entered from the jobs' payments pages.
class FrmPayments : public ListWindow {
    Q_OBJECT
public:
    explicit FrmPayments(QWidget* parent = nullptr);

    QLabel* Label1;   // "Total Amount Paid on Screen: "
    QLabel* lblTotal; // the total

    // The on-screen total of the amounts, "#,##0.00".
    void Cal();

    void Form_Activate() override;

protected:
    void VerbEdit() override;
    void VerbDelete() override;
    void OpenEditor(int state, int pk) override;
    void PageShown() override;
};

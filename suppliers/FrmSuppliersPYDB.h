#pragma once

#include "core/data/ListWindow.h"

class QLineEdit;

// "Suppliers Payment Database (Reports)": every supplier's ledger transactions, newest
// first, with the credits, debts and balance of the rows on screen (recomputed on
// activation, after a search and after a refresh, not when paging). A double click
// opens the transaction for editing. Only Search, Refresh and Close act.
class FrmSuppliersPYDB : public ListWindow {
    Q_OBJECT
public:
    explicit FrmSuppliersPYDB(QWidget* parent = nullptr);

    void CommandPass(const QString& srcPerformWhat) override;
    void Form_Activate() override;
    // The three totals from the rows on screen.
    void Cal();

    QLineEdit* Text1; // "Credits: "
    QLineEdit* Text2; // "Debts: "
    QLineEdit* Text3; // "Your Account(s) Balance: "

protected:
    void OpenEditor(int state, int pk) override;
};

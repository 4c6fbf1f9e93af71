#pragma once

#include "core/data/BalanceListWindow.h"

// "Suppliers with OS Balance": the suppliers the workroom still owes (a stored balance
// above 0, compared as a number), with the total of the balances on the first page shown
// when the window opened.
class FrmSuppliersWB : public BalanceListWindow {
    Q_OBJECT
public:
    explicit FrmSuppliersWB(QWidget* parent = nullptr);

protected:
    void OpenEditor(int state, int pk) override;
};

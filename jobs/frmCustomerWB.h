#pragma once

#include "core/data/BalanceListWindow.h"

// "Customers with Balance": the customers who owe money, with the total owed by the
// customers on screen, which follows every page shown.
class frmCustomerWB : public BalanceListWindow {
    Q_OBJECT
public:
    explicit frmCustomerWB(QWidget* parent = nullptr);

protected:
    void OpenEditor(int state, int pk) override;
};

#pragma once

#include "core/data/ListWindow.h"

class QLineEdit;

// "Customers with Balance": the customers who owe money, with the total owed by the
// customers on screen. Only Edit, Search, Refresh and Close act; a search stays within
// the customers with a balance.
class frmCustomerWB : public ListWindow {
    Q_OBJECT
public:
    explicit frmCustomerWB(QWidget* parent = nullptr);

    void CommandPass(const QString& srcPerformWhat) override;
    void FilterRecord(const QString& srcCondition) override;
    // Text1 = the balances of the rows on screen added up, "#,##0.00".
    void Totals();

    QLineEdit* Text1 = nullptr; // "Total on screen With Balance:"

protected:
    void OpenEditor(int state, int pk) override;
    void PageShown() override;
};

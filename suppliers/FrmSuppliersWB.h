#pragma once

#include "core/data/ListWindow.h"

class QLineEdit;

// "Suppliers with OS Balance": the suppliers the workroom still owes (a stored balance
// above 0, compared as a number), 200 a page, with the total of the balances on the
// first page shown when the window opened. Only Edit, Search, Refresh and Close act; a
// search stays within these suppliers.
class FrmSuppliersWB : public ListWindow {
    Q_OBJECT
public:
    explicit FrmSuppliersWB(QWidget* parent = nullptr);

    void CommandPass(const QString& srcPerformWhat) override;
    void FilterRecord(const QString& srcCondition) override;
    // Text1 = the balances of the rows on screen added up, "#,##0.00".
    void Totals();

    QLineEdit* Text1; // "Total on screen With Balance:"

protected:
    void OpenEditor(int state, int pk) override;
};

#pragma once

#include "core/data/ListWindow.h"

class QLineEdit;

// What tells one "with balance" list from another.
struct BalanceListSpec {
    QString name;         // the window's name
    QString table;        // the accounts' table
    QString idField;      // its code column ("CustomerID")
    QString idCaption;    // that column's heading ("Customer ID")
    QString where;        // the condition for a balance above 0
    bool totalsEveryPage; // the total follows every page shown, or is taken once on opening
};

// A list of the accounts with a balance above 0, 200 a page, with the total of the
// balances on screen. Only Edit, Search, Refresh and Close act; a search stays within
// these accounts.
class BalanceListWindow : public ListWindow {
    Q_OBJECT
public:
    void CommandPass(const QString& srcPerformWhat) override;
    void FilterRecord(const QString& srcCondition) override;
    // Text1 = the balances of the rows on screen added up, "#,##0.00".
    void Totals();

    QLineEdit* Text1 = nullptr; // "Total on screen With Balance:"

protected:
    BalanceListWindow(const BalanceListSpec& spec, QWidget* parent);
    void PageShown() override;

private:
    bool m_totalsEveryPage;
};

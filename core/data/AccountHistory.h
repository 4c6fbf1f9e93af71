#pragma once

#include "core/model/AccountTotals.h"

#include <QDialog>

class ListWindow;
class QHBoxLayout;
class QLineEdit;
struct ListConfig;
namespace ui {
class ListView;
}

// What the account histories share: one account's transactions in a list that a search
// narrows but never widens to other accounts, and the totals of every one of the
// account's transactions (not only the page on screen) in Text1 (credits), Text2 (debts)
// and Text3 (balance), recomputed whenever the window is activated. A window derives from
// it, lays out TotalsRow() and its own buttons, opens the list once it knows its account,
// and says what "Close" does.
class AccountHistoryDialog : public QDialog {
    Q_OBJECT
public:
    // "Search" (within the account, the first two columns offered), "Refresh" or "Close";
    // anything else does nothing. A database failure is reported and the window stays open.
    void CommandPass(const QString& srcPerformWhat);
    // The account's transactions again, from page 1, and their totals.
    void Search();
    // The totals of all of the account's transactions into Text1 to Text3; "0.00" each
    // while no list is open. A total that would count an amount stored as no figure shows
    // which transaction and column hold what instead (its tip the whole message).
    void Calculate();
    // Whether every amount was counted: only such totals are handed back to an editor.
    bool TotalsCounted() const { return m_counted; }

    ListWindow* List = nullptr; // the list with its paging bar; null until opened
    ui::ListView* lvList = nullptr;
    QLineEdit* Text1; // "Credits: "
    QLineEdit* Text2; // "Debts: "
    QLineEdit* Text3; // "Account Balance: "

protected:
    // `table` holds the transactions, `idColumn` the account code they belong to.
    AccountHistoryDialog(const QString& name, const QString& table, const QString& idColumn, QWidget* parent);

    // The code of the account shown.
    virtual QString AccountID() const = 0;
    // "Close": hands the totals back and closes.
    virtual void CloseAndHandBack() = 0;

    // "Credits: ", "Debts: " and "Account Balance: " with their boxes.
    QHBoxLayout* TotalsRow();
    // Opens the list on the account (config's where is set here) at `position` of the
    // window's box layout, and computes the totals. Once only.
    void OpenList(ListConfig config, int position);

    bool event(QEvent* event) override;

private:
    QString m_table;
    QString m_idColumn;
    bool m_counted = true;
};

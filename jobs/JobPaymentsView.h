#pragma once

#include <QWidget>
#include <array>
#include <functional>

class ListWindow;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class ListView;
}

// The job editor's page "Payments": the list of the job's payments with its paging bar,
// the account captions and "Add Payment...", and the quick-payment slots with their date
// buttons (in a frame that is never shown). Taking a payment and working out what the job
// has been paid are the editor's: the view asks through TakePayment and AmountsChanged.
class JobPaymentsView : public QWidget {
public:
    // The quick-payment frame goes into `hidden`, with the editor's other unseen boxes.
    JobPaymentsView(QWidget* parent, QWidget* hidden);

    // "Add Payment...": the payment taken for the job; the list shows it afterwards.
    std::function<void()> TakePayment;
    // A slot's amount was left: the job's paid-to-date is worked out again.
    std::function<void()> AmountsChanged;

    // The payments of order `orderID`, made once (the load); errors of the list are
    // reported as `owner`'s own.
    void SetUpList(const QString& owner, const QString& orderID);
    // The payments that meet `srcCondition` (the payment rows' columns).
    void FilterRecord(const QString& srcCondition);
    // The whole statement for the list, from page 1.
    void ReloadRecords(const QString& srcSQL);
    // "Search": the job's payments again.
    void Command30_Click();
    void CmdPaymentHis_Click(int index);
    void TxtPaymentsAmount_LostFocus(int slot);
    // The date button of quick-payment slot `slot` (0 to 4): today's date, asked first when
    // the slot has a date.
    void PaymentDate_Click(int slot);

    // The list and its view; both made by SetUpList.
    ListWindow* PaymentsList = nullptr;
    ui::ListView* lvList = nullptr;
    QLabel* lblBalance;
    QLabel* lblTotalCredits;
    std::array<QPushButton*, 1> CmdPaymentHis{}; // "Add Payment..."
    QPushButton* Command30;                      // hidden
    QGroupBox* Frame21;                          // the quick-payment slots, never shown
    std::array<QLineEdit*, 5> TxtPaymentDate{};
    std::array<QLineEdit*, 5> TxtPaymentsAmount{};
    std::array<QLineEdit*, 5> TxtQuickPay{};
    // The date buttons of the slots 1 to 5.
    QPushButton* Command11;
    QPushButton* Command21;
    QPushButton* Command22;
    QPushButton* Command23;
    QPushButton* Command24;
};

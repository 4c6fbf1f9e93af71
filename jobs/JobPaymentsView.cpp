/*
 * Builds the Payments page. It holds the order's rows from the payments table, shown in a list
 * created once by SetUpList and inserted above the button row. It also holds five quick-payment
 * slots in a hidden group parented to another widget. "Add Payment" calls TakePayment, then
 * refreshes the list. Filter, reload and search reach the list only once it exists, and each is
 * skipped before that. A change to a quick amount is reported through AmountsChanged, and a date
 * button stamps today's date, asking first when a date is already there.
 */
#include "jobs/JobPaymentsView.h"

#include "core/data/EditorControls.h"
#include "core/data/ListWindow.h"
#include "core/model/Values.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used both as the query's tables and as the list's editing table.
const QString kPayments = QStringLiteral("tbl_AR_PaymentAccounts");

// The job's payments: the list framework inside the tab, on its bound order id. The main
// window's action menu acts on the active list window, not on this list, so a right
// click does not offer it.
class JobPaymentsList : public ListWindow {
public:
    JobPaymentsList(const ListConfig& config, QWidget* parent) : ListWindow(config, parent) {
        // Every connection from the list's MouseUp to this window is dropped.
        disconnect(lvList, &ui::ListView::MouseUp, this, nullptr);
        Form_Load();
    }

protected:
    // Amounts are kept as text, in whatever form they were saved: each is shown "#,##0.00"
    // when it reads as a figure, and as stored when it does not.
    void PageShown() override {
        // List items are numbered from 1, up to and including Count.
        for (int i = 1; i <= lvList->ListItems().Count(); ++i) {
            ui::ListItem* item = lvList->ListItems().Item(i);
            const QString stored = item->SubItems(kAmountColumn);
            const Figure amount = ReadFigure(stored, FigureKind::SignedAmount);
            // A blank amount stays blank even when it reads as a usable figure. Example: "1500"
            // becomes "1,500.00", while text that is no figure stays as stored.
            if (amount.usable() && !stored.trimmed().isEmpty())
                item->SetSubItems(kAmountColumn, FormatMoney(amount.value));
        }
    }

private:
    // Sub-item 0 is the first PK, shown as "No.", so AmtPaid, the sixth field, is sub-item 5.
    static constexpr int kAmountColumn = 5; // "AmtPaid"
};

} // namespace

// Frame21 is parented to `hidden`, so the quick-payment slots are not part of this page's layout.
JobPaymentsView::JobPaymentsView(QWidget* parent, QWidget* hidden) : QWidget(parent) {
    setObjectName(QStringLiteral("Frame20"));
    // The list comes with the load, above the account captions and the button.
    lblBalance = new QLabel(QStringLiteral("OS Account(s) Balance: "), this);
    lblBalance->setObjectName(QStringLiteral("lblBalance"));
    lblTotalCredits = new QLabel(QStringLiteral("Credits: "), this);
    lblTotalCredits->setObjectName(QStringLiteral("lblTotalCredits"));
    CmdPaymentHis[0] = NewButton(this, QStringLiteral("CmdPaymentHis"), QStringLiteral("Add &Payment..."));
    CmdPaymentHis[0]->setProperty("Index", 0);
    Command30 = NewButton(this, QStringLiteral("Command30"), QStringLiteral("Searc&h"));
    // Hidden, yet its handler is reused as the refresh after a payment.
    Command30->setVisible(false);
    auto* payments = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(CmdPaymentHis[0]);
    row->addStretch(1);
    row->addWidget(lblTotalCredits);
    row->addWidget(lblBalance);
    payments->addLayout(row);
    connect(Command30, &QPushButton::clicked, this, &JobPaymentsView::Command30_Click);
    connect(CmdPaymentHis[0], &QPushButton::clicked, this, [this] { CmdPaymentHis_Click(0); });

    // Quick-payment slots: a date button beside each.
    Frame21 = new QGroupBox(hidden);
    Frame21->setObjectName(QStringLiteral("Frame21"));
    Frame21->setVisible(false);
    auto* slots = new QGridLayout(Frame21);
    const char* const dateButtons[] = {"Command11", "Command21", "Command22", "Command23", "Command24"};
    // Pointers to the members let the loop assign each named date button in slot order.
    QPushButton** dates[] = {&Command11, &Command21, &Command22, &Command23, &Command24};
    for (int i = 0; i < 5; ++i) {
        const auto at = size_t(i);
        TxtPaymentDate[at] = NewTextBox(Frame21, QStringLiteral("TxtPaymentDate"), i);
        TxtPaymentsAmount[at] = NewTextBox(Frame21, QStringLiteral("TxtPaymentsAmount"), i);
        TxtPaymentsAmount[at]->setText(QStringLiteral("0.00"));
        TxtQuickPay[at] = NewTextBox(Frame21, QStringLiteral("TxtQuickPay"), i);
        *dates[i] = NewButton(Frame21, QString::fromLatin1(dateButtons[i]), QStringLiteral("..."));
        slots->addWidget(TxtQuickPay[at], i, 0);
        slots->addWidget(TxtPaymentDate[at], i, 1);
        slots->addWidget(TxtPaymentsAmount[at], i, 2);
        slots->addWidget(*dates[i], i, 3);
        connect(*dates[i], &QPushButton::clicked, this, [this, i] { PaymentDate_Click(i); });
        // editingFinished fires on Enter or when the box loses focus.
        connect(TxtPaymentsAmount[at], &QLineEdit::editingFinished, this,
                [this, i] { TxtPaymentsAmount_LostFocus(i); });
    }
}

void JobPaymentsView::SetUpList(const QString& owner, const QString& orderID) {
    // A second call returns here, so the list keeps its first owner and order id.
    if (PaymentsList)
        return;
    ListConfig config;
    config.name = owner;
    config.title = QStringLiteral("Payments received for this order");
    config.fields = QStringLiteral("PK,CustomersID, OrderID, Description, Date,AmtPaid, PK");
    config.tables = kPayments;
    // The order id is bound as a parameter, not pasted into the condition.
    config.where = QStringLiteral("OrderID = ?");
    config.whereParams = {orderID};
    config.sortOrder = QStringLiteral("PK DESC");
    config.pageSize = 75;
    config.columns = {{QStringLiteral("No."), 800},      {QStringLiteral("CustomersID"), 1400},
                      {QStringLiteral("OrderID"), 1400}, {QStringLiteral("Description"), 3000},
                      {QStringLiteral("Date"), 1400},    {QStringLiteral("AmtPaid"), 1400},
                      {QStringLiteral("PK"), 0}};
    config.table = kPayments;
    config.refreshAfterEditor = false;
    config.openedFormsEntry = false;
    config.minimumTwips = {6000, 3000};
    PaymentsList = new JobPaymentsList(config, this);
    PaymentsList->setObjectName(QStringLiteral("PaymentsList"));
    lvList = PaymentsList->ListControl();
    // Index 0 puts the list above the button row, and stretch 1 gives it the spare height. The
    // cast relies on the layout being the QVBoxLayout built in the constructor.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, PaymentsList, 1);
}

void JobPaymentsView::FilterRecord(const QString& srcCondition) {
    if (PaymentsList)
        PaymentsList->FilterRecord(srcCondition);
}

void JobPaymentsView::ReloadRecords(const QString& srcSQL) {
    if (PaymentsList)
        PaymentsList->ReloadRecords(srcSQL);
}

void JobPaymentsView::Command30_Click() {
    if (PaymentsList)
        PaymentsList->RefreshRecords();
}

void JobPaymentsView::CmdPaymentHis_Click(int index) {
    // Only slot 0 of CmdPaymentHis is created.
    if (index != 0)
        return;
    if (TakePayment)
        TakePayment();
    // The refresh runs after TakePayment returns, so a payment just added shows up.
    Command30_Click();
}

// The slot index is ignored; any amount box fires the same callback.
void JobPaymentsView::TxtPaymentsAmount_LostFocus(int) {
    if (AmountsChanged)
        AmountsChanged();
}

void JobPaymentsView::PaymentDate_Click(int slot) {
    QLineEdit* date = TxtPaymentDate[size_t(slot)];
    // An empty date is filled without asking. No is the default answer, and anything but Yes keeps
    // the date.
    if (!date->text().isEmpty() && MsgBox(QStringLiteral("Are you sure you want to change the payment date?"),
                                          vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation,
                                          QStringLiteral("Get a Date")) != vb::vbYes)
        return;
    date->setText(rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy")));
}

// The job editor's payments tab, the deposit, the check list and its settings dialogs,
// and the hidden exchange-file frame's hand-offs.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"

#include "core/data/ListWindow.h"
#include "core/data/PaymentEntry.h"
#include "core/data/ShowAndLogError.h"
#include "core/model/AccountTotals.h"
#include "jobs/FrmAdjustDeposit.h"
#include "jobs/FrmUpdateCheckList.h"
#include "jobs/JobExchangeView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobPaymentsView.h"
#include "jobs/JobProductsView.h"
#include "jobs/model/JobExchangeFile.h"
#include "platform/db/DbError.h"
#include "platform/files/Ini.h"
#include "platform/ui/DataCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

const QString kPayments = QStringLiteral("tbl_AR_PaymentAccounts");

} // namespace

void FrmCurtainsAE::buildPaymentControls(QWidget* hidden) {
    // The payments page goes in after the product page.
    Payments = new JobPaymentsView(SSTab1, hidden);
    SSTab1->insertTab(SSTab1->indexOf(Products) + 1, Payments, QStringLiteral("Payments"));
    Payments->TakePayment = [this] { TakePayment(); };
    Payments->AmountsChanged = [this] { CalPayments(); };

    connect(DataCombo1, &ui::DataCombo::Click, this, &FrmCurtainsAE::DataCombo1_Click);

    // Deposit: the default percentage, read when the estimate letter's tab opens (the tab
    // dispatch); its dialog hands a new default back through SetDepositPercent.
    EstimateLetter->AddDepositButton();
    EstimateLetter->ChangeDefaultDeposit = [this] {
        showModalForm(QStringLiteral("FrmAdjustDeposit"), [this](QWidget& window) {
            if (auto* dialog = qobject_cast<FrmAdjustDeposit*>(&window)) {
                dialog->srcEditor = this;
                dialog->Form_Load();
            }
        });
    };

    // Check list.
    TxtBookAccessData->setText(QStringLiteral("000000000000"));
    Details->AddCheckListButton();
    Details->UpdateCheckList = [this] {
        showModalForm(QStringLiteral("FrmUpdateCheckList"), [this](QWidget& window) {
            if (auto* dialog = qobject_cast<FrmUpdateCheckList*>(&window))
                dialog->srcEditor = this;
        });
    };

    // The exchange file.
    Exchange = new JobExchangeView(hidden, m_document);
    Exchange->JobDetails = [this] {
        return JobExchange{Details->txtEntry[0]->text(), Details->txtEntry[1]->text(),    txtCusCP->text(),
                           Details->TxtCusTN->text(),    Details->TxtFittingDate->text(), {}};
    };
    Exchange->ChangeDocument = [this](const std::function<void(JobDocument&)>& change) {
        ChangeDocument(change);
    };
    Exchange->LinesImported = [this] {
        cmdCancel->setEnabled(false);
        m_changed = true;
    };
}

// --- Payments ---------------------------------------------------------------------------

// Every payment of the job counts, not only the page on screen.
void FrmCurtainsAE::CalPayments() {
    SummedAmounts paid;
    const QString orderID = Details->txtEntry[0]->text().trimmed();
    // Payments taken outside a job have no order id: they are no job's.
    if (!orderID.isEmpty()) {
        rt::ErrorInfo error;
        if (const std::optional<SummedAmounts> sum =
                SumAmounts(kPayments, QStringLiteral("AmtPaid"), QStringLiteral("OrderID"), orderID,
                           jobmoney::PaymentLabels(), &error))
            paid = *sum;
        else
            ShowAndLogError(error, objectName(), QStringLiteral("CalPayments"));
    }
    m_document.SetPaidToDate(paid.total, jobmoney::UnreadPayments(paid.unread));
    CalGrandTotals();
}

void FrmCurtainsAE::TakePayment() {
    const JobPayment payment{Details->CusID->text(), Details->txtEntry[1]->text(),
                             Details->txtEntry[0]->text()};
    showModalForm(QStringLiteral("frmPaymentsDB"), [&payment](QWidget& window) {
        if (auto* entry = dynamic_cast<IPaymentEntry*>(&window))
            entry->TakeJobPayment(payment);
    });
    // The payment rewrote the job's stored paid-to-date and balance: those two are taken as
    // stored, so that this editor's save meets no conflict over them; whatever else someone
    // changed meanwhile still does.
    if (State == 1)
        m_store.RefreshPayments();
    cmdCancel->setEnabled(false);
    m_changed = true;
}

// --- Status list ------------------------------------------------------------------------

void FrmCurtainsAE::DataCombo1_Click() {
    Details->ChooseStatus(2, DataCombo1->Text());
}

// --- Deposit ----------------------------------------------------------------------------

QString FrmCurtainsAE::DepositPercent() const {
    return EstimateLetter->DepositPercent();
}

void FrmCurtainsAE::SetDepositPercent(const QString& percent) {
    EstimateLetter->SetDepositPercent(percent);
}

// --- Check list -------------------------------------------------------------------------

void FrmCurtainsAE::SaveCheckList() {
    TxtBookAccessData->setText(Details->Ticks());
}

// The ticks are kept as they stood at the last save: an activation ticks them again (it
// never unticks, so what was ticked since stays).
void FrmCurtainsAE::TickFromBookAccessData() {
    Details->AddTicks(TxtBookAccessData->text());
}

void FrmCurtainsAE::Check7_LostFocus(int index) {
    if (index != 1)
        return;
    WrightChecklist();
    ReadCheckList();
}

void FrmCurtainsAE::SetCheckListCaptions(const QStringList& captions) {
    Details->SetCheckListCaptions(captions);
}

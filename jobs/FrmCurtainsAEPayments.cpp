// The job editor's payments tab and quick-payment slots, the deposit, the check list and
// its settings dialogs, and the hidden exchange-file frame.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"

#include "core/data/ListWindow.h"
#include "core/data/PaymentEntry.h"
#include "core/data/ShowAndLogError.h"
#include "core/model/AccountTotals.h"
#include "jobs/FrmAdjustDeposit.h"
#include "jobs/FrmUpdateCheckList.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobPaymentsView.h"
#include "jobs/JobProductsView.h"
#include "jobs/model/JobExchangeFile.h"
#include "platform/db/DbError.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

const QString kPayments = QStringLiteral("tbl_AR_PaymentAccounts");
const QString kExchangeFolder = QStringLiteral("import-export");

QPushButton* newButton(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// The item lines of the item text up to the first empty one.
QStringList itemRows(const QString& items) {
    QStringList rows;
    for (const QString& line : items.split(QStringLiteral("\r\n"))) {
        if (line.isEmpty())
            break;
        rows << line;
    }
    return rows;
}

QString exchangeFolder() {
    const QString folder = rt::ResolvePath(kExchangeFolder);
    QDir().mkpath(folder);
    return folder;
}

} // namespace

void FrmCurtainsAE::buildPaymentControls(QWidget* hidden) {
    // The payments page goes in after the product page; it is made here so that its
    // button comes after the totals column in the focus order.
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
    auto* checks = findChild<QGroupBox*>(QStringLiteral("FrameCheckList"));
    CmdUpdateCheckList = newButton(checks, "CmdUpdateCheckList", "Update CheckList");
    static_cast<QGridLayout*>(checks->layout())->addWidget(CmdUpdateCheckList, 6, 0, 1, 2);
    connect(CmdUpdateCheckList, &QPushButton::clicked, this, &FrmCurtainsAE::CmdUpdateCheckList_Click);

    // The exchange file.
    Frame14 = new QGroupBox(QStringLiteral("Import and Export options"), hidden);
    Frame14->setObjectName(QStringLiteral("Frame14"));
    CmdExport = newButton(Frame14, "CmdExport", "Export .vel File");
    CmdImport = newButton(Frame14, "CmdImport", "Import .vel File");
    Command10 = newButton(Frame14, "Command10", "List");
    Text7 = new QLineEdit(Frame14);
    Text7->setObjectName(QStringLiteral("Text7"));
    List1 = new QListWidget(Frame14);
    List1->setObjectName(QStringLiteral("List1"));
    auto* exchange = new QGridLayout(Frame14);
    exchange->addWidget(CmdExport, 0, 0);
    exchange->addWidget(CmdImport, 0, 1);
    exchange->addWidget(Command10, 0, 2);
    exchange->addWidget(Text7, 1, 0, 1, 3);
    exchange->addWidget(List1, 2, 0, 1, 3);
    connect(CmdExport, &QPushButton::clicked, this, &FrmCurtainsAE::CmdExport_Click);
    connect(CmdImport, &QPushButton::clicked, this, &FrmCurtainsAE::CmdImport_Click);
    connect(Command10, &QPushButton::clicked, this, &FrmCurtainsAE::Command10_Click);
}

// --- Payments ---------------------------------------------------------------------------

// Every payment of the job counts, not only the page on screen.
void FrmCurtainsAE::CalPayments() {
    double paid = 0;
    const QString orderID = Details->txtEntry[0]->text().trimmed();
    // Payments taken outside a job have no order id: they are no job's.
    if (!orderID.isEmpty()) {
        rt::ErrorInfo error;
        if (const std::optional<double> sum =
                SumAmounts(kPayments, QStringLiteral("AmtPaid"), QStringLiteral("OrderID"), orderID, &error))
            paid = *sum;
        else
            ShowAndLogError(error, objectName(), QStringLiteral("CalPayments"));
    }
    m_document.SetPaidToDate(paid);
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

void FrmCurtainsAE::CmdUpdateCheckList_Click() {
    showModalForm(QStringLiteral("FrmUpdateCheckList"), [this](QWidget& window) {
        if (auto* dialog = qobject_cast<FrmUpdateCheckList*>(&window))
            dialog->srcEditor = this;
    });
}

// --- The exchange file ------------------------------------------------------------------

void FrmCurtainsAE::CmdExport_Click() {
    QString file = GetSaveFileName(QStringLiteral("Export File..."),
                                   QDir(exchangeFolder()).filePath(Details->txtEntry[0]->text()),
                                   QStringLiteral("Veltora File (*.vel)"));
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".vel");
    const JobExchange job{
        Details->txtEntry[0]->text(), Details->txtEntry[1]->text(),    txtCusCP->text(),
        Details->TxtCusTN->text(),    Details->TxtFittingDate->text(), itemRows(m_document.ItemText())};
    rt::ErrorInfo error;
    bool written = false;
    {
        ui::WaitCursor wait;
        written = jobexchange::Write(file, job, &error);
    }
    if (!written) {
        MsgBox(QStringLiteral("The file %1 could not be written.\r\n%2").arg(file, error.description),
               vb::vbExclamation);
        return;
    }
    Text7->setText(file);
}

// The lines are added after the job's own; the file's details never change the customer.
void FrmCurtainsAE::CmdImport_Click() {
    const QString file = GetOpenFileName(QStringLiteral("Import A Veltora .vel File.."), exchangeFolder(),
                                         QStringLiteral("Import Veltora File (*.vel)"));
    if (file.isEmpty())
        return;
    JobExchangeRows read;
    {
        ui::WaitCursor wait;
        read = jobexchange::Read(file);
    }
    if (!read.error.description.isEmpty()) {
        MsgBox(QStringLiteral("Error:  ") + read.error.description);
        return;
    }
    QString text = m_document.ItemText();
    for (const QString& row : read.rows)
        text += row + QStringLiteral("\r\n");
    // Rows of earlier releases gain their sixth field as they are read.
    ChangeDocument([&text](JobDocument& document) { document.SetItemText(text); });
    Text7->setText(file);
    if (!read.rows.isEmpty()) {
        cmdCancel->setEnabled(false);
        m_changed = true;
    }
    if (read.skipped > 0)
        MsgBox(QStringLiteral("%1 line(s) of the file were incomplete and have not been added.")
                   .arg(read.skipped),
               vb::vbExclamation);
}

void FrmCurtainsAE::Command10_Click() {
    List1->addItems(itemRows(m_document.ItemText()));
}

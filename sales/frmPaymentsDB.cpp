/*
 * A fixed-size dialog for entering or editing one payment or credit note on a customer account.
 * OpenFor and TakeJobPayment prepare a new entry: Form_Load takes a new key, and customer details
 * are copied into hidden boxes. Editing a stored entry swaps the date picker for a read-only date
 * loaded from the store. On save the amount, and for a posting the debt, are checked as figures,
 * and record() merges them with the loaded row. A posting is handed to the opener's callback, and
 * other modes write through m_store. done() refreshes the source list after a transaction save.
 */
#include "sales/frmPaymentsDB.h"

#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/ListWindow.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/UnsavedWorkGuard.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Choices of the hidden method box; picking "CREDIT NOTE" adds those words to TxtProDes.
const char* const kPaymentMethods[] = {"CREDIT NOTE",
                                       "CASH PAYMENT",
                                       "DEPOSIT CASH PAYMENT",
                                       "CREDIT CARD PAYMENT",
                                       "DEPOSIT CREDIT CARD PAYMENT",
                                       "CHEQUE PAYMENT",
                                       "DEPOSIT CHEQUE PAYMENT",
                                       "DEBT CARD PAYMENT",
                                       "DEPOSIT DEBT CARD PAYMENT",
                                       "ENTER OTHER"};

// Hidden boxes carry customer and posting details that the user never sees but record() writes.
QLineEdit* hiddenBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setVisible(false);
    return box;
}

} // namespace

frmPaymentsDB::frmPaymentsDB(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPaymentsDB"));
    // Parented to the dialog, as its constructor takes the dialog by reference.
    new ui::UnsavedWorkGuard(*this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Frame2 = new QGroupBox(QStringLiteral("Payment Information"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    const char* captions[] = {"Customers ID", "Order ID", " Date", "Payment Description and Ath Number etc.",
                              "Amount Paid"};
    // Labels holds the five captions; each gets its position as the "Index" property.
    for (size_t i = 0; i < Labels.size(); ++i) {
        Labels[i] = new QLabel(QString::fromLatin1(captions[i]), Frame2);
        Labels[i]->setObjectName(QStringLiteral("Labels"));
        Labels[i]->setProperty("Index", int(i));
    }
    // Read-only boxes are greyed and skipped by Tab, so typing starts in the description.
    auto readOnly = [this](const char* name) {
        auto* box = new QLineEdit(Frame2);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        box->setBackgroundRole(QPalette::Button);
        QPalette grey = box->palette();
        grey.setColor(QPalette::Base, grey.color(QPalette::Button));
        box->setPalette(grey);
        ui::SkipOnTab(box);
        return box;
    };
    CusID = readOnly("CusID");
    TxtOrderID = readOnly("TxtOrderID");
    txtDate = readOnly("txtDate");
    // txtDate and dtpDate share one grid cell; Form_Load shows one or the other.
    txtDate->setVisible(false);
    dtpDate = new QDateEdit(Frame2);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    // The C locale keeps the month names in English, whatever the system language.
    dtpDate->setLocale(QLocale::c());
    dtpDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpDate->setCalendarPopup(true);
    TxtDescriptionInfo = new QLineEdit(Frame2);
    TxtDescriptionInfo->setObjectName(QStringLiteral("TxtDescriptionInfo"));
    TxtDescriptionInfo->setMinimumWidth(300);
    TxtAmtPaid = new QLineEdit(Frame2);
    TxtAmtPaid->setObjectName(QStringLiteral("TxtAmtPaid"));
    TxtAmtPaid->setAlignment(Qt::AlignRight);
    ui::SetTag(TxtAmtPaid, QStringLiteral("Amount Paid"));
    // The filter catches the amount box's focus-out and reformats the amount.
    TxtAmtPaid->installEventFilter(this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    txtEntry1 = hiddenBox(this, "txtEntry");
    txtEntry1->setProperty("Index", 1);
    Address = hiddenBox(this, "Address");
    Address1 = hiddenBox(this, "Address1");
    Address2 = hiddenBox(this, "Address2");
    PostCode = hiddenBox(this, "PostCode");
    ContactName = hiddenBox(this, "ContactName");
    TxtDebt = hiddenBox(this, "TxtDebt");
    TxtProDes = hiddenBox(this, "TxtProDes");
    Label4 = new QLabel(QStringLiteral("Debt"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setVisible(false);
    cboPaymentMethod = new QComboBox(this);
    cboPaymentMethod->setObjectName(QStringLiteral("cboPaymentMethod"));
    cboPaymentMethod->setVisible(false);
    for (const char* method : kPaymentMethods)
        cboPaymentMethod->addItem(QString::fromLatin1(method));
    cboPaymentMethod->setPlaceholderText(QStringLiteral("Select"));
    // Index -1 leaves no method chosen, so the placeholder shows.
    cboPaymentMethod->setCurrentIndex(-1);

    auto* fields = new QGridLayout(Frame2);
    QWidget* boxes[] = {CusID, TxtOrderID, dtpDate, TxtDescriptionInfo, TxtAmtPaid};
    for (int i = 0; i < 5; ++i) {
        fields->addWidget(Labels[size_t(i)], i, 0);
        fields->addWidget(boxes[i], i, 1);
    }
    fields->addWidget(txtDate, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab runs from description to amount to the buttons, with the date last.
    ui::SetTabOrder({TxtDescriptionInfo, TxtAmtPaid, cmdSave, cmdCancel, dtpDate});
    TxtDescriptionInfo->setFocus();

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cboPaymentMethod, &QComboBox::activated, this, [this] { cboPaymentMethod_Click(); });
}

bool frmPaymentsDB::Form_Load() {
    dtpDate->setDate(QDate::currentDate());
    // State 0 loads as a new entry with key 0; any other State loads the stored row for PK.
    return LoadEditor(
        *this, m_store, State == 0 ? 0 : PK, State == 0,
        [this] {
            // Taken now: the key is used up even if the entry is cancelled.
            const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("Form_Load"));
            if (number)
                PK = *number;
            return number.has_value();
        },
        [this] {
            // An existing entry shows its stored date read-only.
            dtpDate->setVisible(false);
            txtDate->setVisible(true);
            m_loaded = m_store.Read();
            if (m_loaded) {
                TxtOrderID->setText(m_loaded->orderID);
                TxtDescriptionInfo->setText(m_loaded->description);
                // An amount stored as no figure is shown as stored, for the save to refuse.
                TxtAmtPaid->setText(ShownFigure(m_loaded->amtPaid, FigureForm::Decimal));
                txtDate->setText(rt::FormatDate(m_loaded->date, QStringLiteral("dd-mmm-yyyy")));
                CusID->setText(m_loaded->customersID);
            }
        });
}

bool frmPaymentsDB::OpenFor(const PaymentOpening& opening) {
    State = 0;
    if (!Form_Load())
        return false;
    // The mode is set only after a successful load, as callers drop the dialog on false.
    m_mode = opening.mode;
    const AccountHolderDetails& c = opening.customer;
    const std::pair<QLineEdit*, QString> boxes[] = {
        {CusID, c.code},        {txtEntry1, c.name},    {Address, c.address},        {Address1, c.address1},
        {Address2, c.address2}, {PostCode, c.postCode}, {ContactName, c.contactName}};
    for (const auto& [box, text] : boxes)
        box->setText(text);
    if (opening.mode == PaymentMode::Posting) {
        TxtDebt->setText(opening.debt);
        TxtProDes->setText(opening.invoiceNo);
        // A posting cannot be cancelled, and its record goes to the opener's post callback, not
        // straight to the store.
        cmdCancel->setEnabled(false);
        m_post = opening.post;
    }
    return true;
}

bool frmPaymentsDB::TakeJobPayment(const JobPayment& payment) {
    State = 0;
    const bool loaded = Form_Load();
    // Save stays disabled when the load failed, but the job's details are still filled in.
    cmdSave->setEnabled(loaded);
    TxtDebt->setVisible(false);
    Label4->setVisible(false);
    m_mode = PaymentMode::Payment;
    CusID->setText(payment.customerID);
    txtEntry1->setText(payment.customerName);
    TxtOrderID->setText(payment.orderID);
    return loaded;
}

RecordFigureBox frmPaymentsDB::amountBox() const {
    // Uses the tag "Amount Paid" as the caption, and the stored amount when editing.
    return {TxtAmtPaid, ui::Tag(TxtAmtPaid), FigureKind::SignedAmount,
            m_loaded ? m_loaded->amtPaid : HeldFigure()};
}

PaymentRecord frmPaymentsDB::record(const HeldFigure& amount, const HeldFigure& debt) const {
    // Starts from the loaded row, so fields this form does not show keep their stored values.
    PaymentRecord r = m_loaded.value_or(PaymentRecord{});
    r.pk = PK;
    r.description = TxtDescriptionInfo->text();
    r.amtPaid = amount;
    // A new entry is a debt entry only in posting mode; a stored one is a debt entry when it has a
    // debt amount.
    const bool debtEntry = State == 0 ? m_mode == PaymentMode::Posting : !r.debtAmount.Empty();
    // A debt entry counts what was paid towards it as a credit only when something was; a
    // credit stored as no figure is then left as stored.
    const bool paidNothing = amount.Value() && amount.Value()->Number() == 0;
    // For example, a posting with 20 paid stores a credit of 20, and one with 0 paid has its
    // credit cleared to an empty figure.
    if (!debtEntry || !paidNothing)
        r.creditAmount = amount;
    else if (!r.creditAmount.Unread())
        r.creditAmount = HeldFigure();
    // The identity fields are written only on a new entry; an edit changes description and amounts
    // only.
    if (State == 0) {
        r.date = dtpDate->date();
        r.orderID = TxtOrderID->text();
        r.customersID = CusID->text();
        // The transaction number is built from today's date and the key taken in Form_Load.
        r.transactionNo = PaymentStore::TransactionNo(QDate::currentDate(), PK);
        r.customersName = txtEntry1->text();
        r.salesPerson = CurrentUser.Name;
        if (debtEntry) {
            r.invoiceNo = TxtProDes->text();
            r.debtAmount = debt;
        }
    }
    return r;
}

void frmPaymentsDB::cmdSave_Click() {
    if (CusID->text().isEmpty()) {
        MsgBox(QStringLiteral("Customers ID need"), vb::vbExclamation);
        return;
    }
    if (TxtDescriptionInfo->text().isEmpty()) {
        MsgBox(QStringLiteral("Description need"), vb::vbExclamation);
        TxtDescriptionInfo->setFocus();
        return;
    }
    if (IsFieldEmpty(TxtAmtPaid, -1))
        return;
    // The balance of the account is summed from these amounts: a text that is no number
    // would count as nothing. The figure is kept to the penny however the save was reached
    // (Enter leaves the box unformatted), so what the job sums is what the account shows.
    // With a posting, the document's total it leaves owed.
    QList<RecordFigureBox> boxes = {amountBox()};
    // A posting also checks the debt box, captioned by Label4's text "Debt".
    const bool posting = State == 0 && m_mode == PaymentMode::Posting;
    if (posting)
        boxes.append({TxtDebt, Label4->text(), FigureKind::SignedAmount, HeldFigure()});
    if (!FiguresUsable(FiguresToCheck(boxes)))
        return;
    // The figures have passed the check, so an empty box reads as zero.
    const HeldFigure amount = BoxFigureOrZero(boxes[0]);
    const HeldFigure debt = posting ? BoxFigureOrZero(boxes[1]) : HeldFigure();
    // A minus is easily typed by mistake and takes the amount off the customer's payments.
    if (amount.Value() && amount.Value()->Number() < 0 &&
        MsgBox(
            QStringLiteral("The amount is below zero: it will reduce what the customer has paid. Save it?"),
            vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation) != vb::vbYes) {
        // Default is No, so pressing Enter keeps the dialog open with focus on the amount.
        TxtAmtPaid->setFocus();
        return;
    }
    if (State == 0 && m_mode == PaymentMode::Posting) {
        const PaymentRecord entry = record(amount, debt);
        // Written with the document before the dialog closes, so that a write that has to
        // wait keeps what was typed here for another try.
        if (m_post && !m_post(entry))
            return;
        m_posting = entry;
        accept();
        return;
    }
    const SaveResult result = m_store.Save(record(amount, debt), State == 0, CurrentUser.PK);
    if (!ReportSave(result, objectName()))
        return;
    // Transaction mode also marks the list for refresh, done after the dialog closes.
    if (m_mode != PaymentMode::Transaction) {
        MsgBox(QStringLiteral("Record has been successfully saved."), vb::vbInformation);
    } else {
        MsgBox(State == 0 ? msg::kNewSaved : msg::kChangesSaved, vb::vbInformation);
        m_refreshList = true;
    }
    accept();
}

void frmPaymentsDB::cmdCancel_Click() {
    reject();
}

// Checked before it is formatted: a figure the save would refuse stays as typed, for the
// refusal to quote; an empty box stays empty.
void frmPaymentsDB::TxtAmtPaid_LostFocus() {
    // Only text that reads as a figure is reformatted.
    const HeldFigure amount = ReadHeldFigure(TxtAmtPaid->text(), FigureKind::SignedAmount);
    if (amount.Value())
        TxtAmtPaid->setText(ShownFigure(amount, FigureForm::Decimal));
}

void frmPaymentsDB::cboPaymentMethod_Click() {
    if (cboPaymentMethod->currentText() != QLatin1String("CREDIT NOTE"))
        return;
    const QString note = QStringLiteral("CREDIT NOTE");
    // "CREDIT NOTE" alone when the box is empty; otherwise it is appended, so "INV12" becomes
    // "INV12 CREDIT NOTE".
    TxtProDes->setText(TxtProDes->text().isEmpty() ? note : TxtProDes->text() + QLatin1Char(' ') + note);
}

void frmPaymentsDB::done(int result) {
    // The list refresh runs once the dialog has finished, and the flag is cleared first so it runs
    // only once.
    QDialog::done(result);
    if (m_refreshList && srcList) {
        m_refreshList = false;
        srcList->RefreshRecords();
    }
}

bool frmPaymentsDB::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtAmtPaid && event->type() == QEvent::FocusOut)
        TxtAmtPaid_LostFocus();
    // The event still goes on to the base filter, so the focus change proceeds as normal.
    return QDialog::eventFilter(watched, event);
}

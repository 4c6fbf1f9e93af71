/*
 * Edits one supplier ledger entry, a payment, an invoice or both, depending on LedgerMode.
 * Form_Load runs once, from ShowModal or the first show event. For a new entry (State other than
 * 1) it takes a transaction number; otherwise it reads the stored entry and derives the mode from
 * it. For a new entry, OpenFor must come before loading, to set the mode and copy the supplier's
 * details. SetMode shows only the amount boxes the mode uses, and typedEntry reads the shown boxes
 * while keeping stored values for hidden ones on edit. cmdSave_Click checks required boxes,
 * amounts and number uniqueness, then saves and accepts.
 */
#include "suppliers/frmSuppliersPayments.h"

#include "core/data/EditorControls.h"
#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "jobs/ModificationHistory.h"
#include "platform/db/DbError.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/ModalRunner.h"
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
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A box whose tag names it in the required-field message.
QLineEdit* taggedBox(QWidget* parent, const QString& name, const QString& tag) {
    QLineEdit* e = NewTextBox(parent, name);
    ui::SetTag(e, tag);
    return e;
}

// The box's amount, once its check has passed; an empty box holds none.
HeldFigure amount(const FigureBox& box) {
    return ReadHeldFigure(FigureBoxText(box.box), box.kind);
}

} // namespace

// Nothing is read here; State and PK, or OpenFor, must be set before Form_Load runs.
frmSuppliersPayments::frmSuppliersPayments(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSuppliersPayments"));
    new ui::UnsavedWorkGuard(*this);
    setWindowTitle(QStringLiteral("Suppliers Payments"));
    buildControls();
}

frmSuppliersPayments::~frmSuppliersPayments() = default;

void frmSuppliersPayments::buildControls() {
    // Read-only: the number comes from GenerateSupplierTransactionNo or from the stored entry.
    txtEntry[0] = NewTextBox(this, QStringLiteral("txtEntry"), 0);
    txtEntry[0]->setReadOnly(true);
    txtEntry[1] = taggedBox(this, QStringLiteral("txtEntry"), QStringLiteral("Name"));
    // taggedBox makes the box without an index, so slot 1 gets its Index here, as slot 0 did from
    // NewTextBox.
    txtEntry[1]->setProperty("Index", 1);
    txtEntry[1]->setReadOnly(true);
    txtEntry[1]->setMaxLength(100);
    cmdGenerate = NewButton(this, QStringLiteral("cmdGenerate"), QStringLiteral("Generate"));
    // A new entry shows this picker; LoadSupplierTransaction hides it and shows the read-only
    // txtDate holding the stored date.
    dtpDate = new QDateEdit(QDate::currentDate(), this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    txtDate = NewTextBox(this, QStringLiteral("txtDate"));
    txtDate->setReadOnly(true);
    txtDate->setVisible(false);
    CusID = NewTextBox(this, QStringLiteral("CusID"));
    CusID->setReadOnly(true);
    Address = NewTextBox(this, QStringLiteral("Address"));
    Address1 = NewTextBox(this, QStringLiteral("Address1"));
    Address2 = NewTextBox(this, QStringLiteral("Address2"));
    PostCode = NewTextBox(this, QStringLiteral("PostCode"));
    // Hidden, yet filled by OpenFor and by the load, and written back by typedEntry.
    ContactName = NewTextBox(this, QStringLiteral("ContactName"));
    ContactName->setVisible(false);
    TxtProDes = taggedBox(this, QStringLiteral("TxtProDes"), QStringLiteral("Invoice Number"));
    TxtProDes->setMaxLength(65);
    lblCredit = new QLabel(QStringLiteral("Credit Amount Paid"), this);
    lblCredit->setObjectName(QStringLiteral("lblCredit"));
    TxtCredit = taggedBox(this, QStringLiteral("TxtCredit"), QStringLiteral("Credit Amount"));
    lblDebt = new QLabel(QStringLiteral("Debt Amount"), this);
    lblDebt->setObjectName(QStringLiteral("lblDebt"));
    TxtDebt = taggedBox(this, QStringLiteral("TxtDebt"), QStringLiteral("Debt Amount"));
    for (QLineEdit* money : {TxtCredit, TxtDebt})
        money->setAlignment(Qt::AlignRight);
    // Shown only when the mode includes a payment; choosing in Combo1 copies the method into
    // TxtOther, which is the text saved as paid-by.
    Frame3 = new QGroupBox(QStringLiteral("Payment Method"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Combo1 = new QComboBox(Frame3);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setPlaceholderText(QStringLiteral("Select"));
    TxtOther = taggedBox(Frame3, QStringLiteral("TxtOther"), QStringLiteral("Payment Method and Infomation"));
    auto* method = new QVBoxLayout(Frame3);
    method->addWidget(Combo1);
    method->addWidget(new QLabel(QStringLiteral("Payment Method and Infomation"), Frame3));
    method->addWidget(TxtOther);
    TxtSalesPerson = NewTextBox(this, QStringLiteral("TxtSalesPerson"));
    TxtSalesPerson->setReadOnly(true);
    cmdUsrHistory = NewButton(this, QStringLiteral("cmdUsrHistory"), QStringLiteral("Modification History"));
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdSave = NewButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setDefault(true);

    auto* form = new QGridLayout;
    int row = 0;
    // Each call fills one grid row: caption in column 0, box in column 1, optional extra in column
    // 2. A null caption leaves column 0 empty, as for the two extra address lines.
    auto add = [&](QWidget* caption, QWidget* box, QWidget* extra = nullptr) {
        if (caption)
            form->addWidget(caption, row, 0);
        form->addWidget(box, row, 1);
        if (extra)
            form->addWidget(extra, row, 2);
        ++row;
    };
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    // Row 0 holds only this caption, above column 2, where cmdGenerate sits on the next row.
    form->addWidget(label("Change Number"), row, 2);
    ++row;
    add(label("Transaction No"), txtEntry[0], cmdGenerate);
    auto* date = new QHBoxLayout;
    date->addWidget(dtpDate);
    date->addWidget(txtDate);
    form->addWidget(label(" Date"), row, 0);
    // The date row is a layout rather than one widget, so it bypasses add and advances row itself.
    form->addLayout(date, row++, 1);
    add(label("Name"), txtEntry[1], CusID);
    add(label("Address"), Address);
    add(nullptr, Address1);
    add(nullptr, Address2);
    add(label("Post Code"), PostCode);
    add(label("Invoice No"), TxtProDes);
    add(lblCredit, TxtCredit);
    add(lblDebt, TxtDebt);
    // The method group spans all three columns of its row.
    form->addWidget(Frame3, row++, 0, 1, 3);
    add(label("Sales Person"), TxtSalesPerson);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUsrHistory);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdSave);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);

    ui::SetTabOrder({txtEntry[0], cmdGenerate, dtpDate, txtEntry[1], CusID, Address, Address1, Address2,
                     PostCode, TxtProDes, TxtCredit, TxtDebt, Combo1, TxtOther, TxtSalesPerson, cmdUsrHistory,
                     cmdCancel, cmdSave});

    connect(cmdGenerate, &QPushButton::clicked, this, &frmSuppliersPayments::cmdGenerate_Click);
    connect(Combo1, &QComboBox::activated, this, &frmSuppliersPayments::Combo1_Click);
    connect(cmdUsrHistory, &QPushButton::clicked, this, &frmSuppliersPayments::cmdUsrHistory_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSuppliersPayments::cmdCancel_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmSuppliersPayments::cmdSave_Click);
    // Name and number boxes select their text on focus; the amount boxes are checked and formatted
    // when focus leaves.
    for (QWidget* w : {static_cast<QWidget*>(txtEntry[0]), static_cast<QWidget*>(txtEntry[1]),
                       static_cast<QWidget*>(TxtCredit), static_cast<QWidget*>(TxtDebt)})
        w->installEventFilter(this);
}

int frmSuppliersPayments::ShowModal() {
    if (!Form_Load())
        return QDialog::Rejected;
    return ui::ShowModal(*this);
}

// ShowModal calls this, and the show event that follows calls it again; m_loaded makes that second
// call return the first result unchanged. A new entry gets a transaction number, the current user
// as sales person and an empty method; otherwise the stored entry is loaded.
bool frmSuppliersPayments::Form_Load() {
    if (m_loaded)
        return m_numbered;
    m_loaded = true;
    Combo1->addItems({QStringLiteral("CASH"), QStringLiteral("CREDIT CARD"), QStringLiteral("CHEQUE"),
                      QStringLiteral("DEBT CARD"), QStringLiteral("ENTER OTHER")});
    // With index -1, no method appears chosen and the placeholder shows. activated does not fire
    // for this, so TxtOther is untouched.
    Combo1->setCurrentIndex(-1);
    dtpDate->setDate(QDate::currentDate());
    m_numbered = LoadEditor(
        *this, m_store, PK, State != 1,
        [this] {
            cmdUsrHistory->setEnabled(false);
            const bool numbered = GenerateSupplierTransactionNo();
            TxtSalesPerson->setText(CurrentUser.Name);
            TxtOther->clear();
            return numbered;
        },
        [this] { LoadSupplierTransaction(); }, OnOpenFailure::GoOn);
    return m_numbered;
}

// Payment shows credit, its label and the method group and hides debt; Invoice does the reverse;
// any other mode shows both.
void frmSuppliersPayments::SetMode(LedgerMode mode) {
    m_mode = mode;
    const bool payment = mode != LedgerMode::Invoice;
    const bool invoice = mode != LedgerMode::Payment;
    TxtCredit->setVisible(payment);
    lblCredit->setVisible(payment);
    Frame3->setVisible(payment);
    TxtDebt->setVisible(invoice);
    lblDebt->setVisible(invoice);
}

// State 0 makes Form_Load treat the entry as new; since Form_Load reads State only on its first
// run, this must come before it.
void frmSuppliersPayments::OpenFor(LedgerMode mode, const AccountHolderDetails& supplier) {
    State = 0;
    SetMode(mode);
    const std::pair<QLineEdit*, QString> boxes[] = {{CusID, supplier.code},
                                                    {txtEntry[1], supplier.name},
                                                    {Address, supplier.address},
                                                    {Address1, supplier.address1},
                                                    {Address2, supplier.address2},
                                                    {PostCode, supplier.postCode},
                                                    {ContactName, supplier.contactName}};
    for (const auto& [box, text] : boxes)
        box->setText(text);
}

// On failure PK and the number box are left as they were. Each Generate press takes another key
// and replaces the shown number.
bool frmSuppliersPayments::GenerateSupplierTransactionNo() {
    const std::optional<int> number =
        TakeNumber(m_store, objectName(), QStringLiteral("GenerateSupplierTransactionNo"));
    if (!number)
        return false;
    PK = *number;
    // The day the number is taken, whatever date the picker shows.
    txtEntry[0]->setText(SupplierLedgerStore::TransactionNo(QDate::currentDate(), PK));
    return true;
}

// The stored date is shown as text in place of the picker; an invalid stored date leaves that text
// empty.
void frmSuppliersPayments::LoadSupplierTransaction() {
    dtpDate->setVisible(false);
    txtDate->setVisible(true);
    m_read = m_store.Read();
    const std::optional<LedgerEntry>& e = m_read;
    if (!e)
        return;
    txtEntry[0]->setText(e->transactionNo);
    if (e->date.isValid())
        txtDate->setText(rt::FormatDate(QDateTime(e->date, QTime(0, 0)), QStringLiteral("dd-MMM-yyyy")));
    txtEntry[1]->setText(e->suppliersName);
    ContactName->setText(e->contactName);
    CusID->setText(e->suppliersID);
    Address->setText(e->address);
    Address1->setText(e->address1);
    Address2->setText(e->address2);
    PostCode->setText(e->postCode);
    TxtProDes->setText(e->invoiceNo);
    TxtOther->setText(e->paidBy);
    TxtCredit->setText(ShownFigure(e->creditAmount, FigureForm::Money));
    TxtDebt->setText(ShownFigure(e->debtAmount, FigureForm::Money));
    TxtSalesPerson->setText(e->salesPerson);
    // The kind is not stored: a payment is the entry with a credit amount. So an old
    // payment is saved again without asking for a debt amount.
    SetMode(SupplierLedgerStore::ModeOf(*e));
    // Taken after SetMode and after m_read is set, so the kept entry reflects the derived mode and
    // the stored amounts.
    m_store.KeepLoaded(typedEntry());
}

void frmSuppliersPayments::cmdGenerate_Click() {
    GenerateSupplierTransactionNo();
}

// activated fires only on a user choice; picking "CHEQUE" puts that word in TxtOther, where it can
// be extended.
void frmSuppliersPayments::Combo1_Click() {
    TxtOther->setText(Combo1->currentText());
}

namespace {
// "#,##0.00" for an amount its check takes; a refused one stays as typed, for its refusal to
// quote.
void formatAmount(QLineEdit* box) {
    // Using the pattern above, "1250.5" becomes "1,250.50"; text the check refuses is left as
    // typed.
    if (CheckFigure(box->text(), FigureKind::Amount) == FigureFault::None)
        box->setText(FormatMoney(box->text()));
}
} // namespace

void frmSuppliersPayments::TxtCredit_LostFocus() {
    formatAmount(TxtCredit);
}

void frmSuppliersPayments::TxtDebt_LostFocus() {
    formatAmount(TxtDebt);
}

void frmSuppliersPayments::cmdUsrHistory_Click() {
    ShowModificationHistory(m_store.Row());
}

void frmSuppliersPayments::cmdCancel_Click() {
    reject();
}

// The required boxes in the order the mode asks for them; the first empty one is
// reported and takes the focus.
bool frmSuppliersPayments::requiredFilled() {
    // The list depends on the mode. Payment asks for name, invoice number, method and credit.
    // Invoice asks for name, invoice number and debt. Any other mode asks for name, invoice
    // number, method and debt, but not credit.
    QList<QLineEdit*> required = {txtEntry[1], TxtProDes};
    if (m_mode != LedgerMode::Invoice)
        required.append(TxtOther);
    required.append(m_mode == LedgerMode::Payment ? TxtCredit : TxtDebt);
    for (QLineEdit* box : required)
        if (IsFieldEmpty(box, -1))
            return false;
    return true;
}

// Credit is element 0 and debt element 1, the order typedEntry relies on; the label text names
// each box in messages.
QList<FigureBox> frmSuppliersPayments::amountBoxes() const {
    return {{TxtCredit, lblCredit->text(), FigureKind::Amount},
            {TxtDebt, lblDebt->text(), FigureKind::Amount}};
}

// An amount the user typed must be a figure of 0 or more ("1,250.00" is one).
bool frmSuppliersPayments::amountsAreNumbers() {
    QList<FigureBox> shown = amountBoxes();
    // An amount the mode hides is not checked, so a stale value in it cannot block the save.
    shown.removeIf([this](const FigureBox& f) { return !f.box->isVisibleTo(this); });
    return FiguresUsable(shown);
}

LedgerEntry frmSuppliersPayments::typedEntry() const {
    LedgerEntry e;
    e.pk = PK;
    e.transactionNo = txtEntry[0]->text();
    e.date = dtpDate->date();
    e.suppliersName = txtEntry[1]->text();
    e.contactName = ContactName->text();
    e.invoiceNo = TxtProDes->text();
    e.suppliersID = CusID->text();
    e.address = Address->text();
    e.address1 = Address1->text();
    e.address2 = Address2->text();
    e.postCode = PostCode->text();
    // What the mode hides is not part of a new entry; an edited one keeps it as stored (a
    // row may hold both a credit and a debt), since the user could not change it.
    const LedgerEntry stored = State == 1 && m_read ? *m_read : LedgerEntry();
    // Editing a payment shows credit and the method but hides debt, so the typed credit and method
    // are saved while the stored debt is kept.
    const auto shownOr = [this](const QWidget* shown, const auto& typed, const auto& kept) {
        return shown->isVisibleTo(this) ? typed : kept;
    };
    e.paidBy = shownOr(Frame3, TxtOther->text(), stored.paidBy);
    e.creditAmount = shownOr(TxtCredit, amount(amountBoxes()[0]), stored.creditAmount);
    e.debtAmount = shownOr(TxtDebt, amount(amountBoxes()[1]), stored.debtAmount);
    // The sales person saved is always the current user, not the one loaded with the entry.
    e.salesPerson = CurrentUser.Name;
    return e;
}

void frmSuppliersPayments::cmdSave_Click() {
    if (!requiredFilled() || !amountsAreNumbers())
        return;
    // The number is empty when no key could be taken when the form loaded.
    if (txtEntry[0]->text().isEmpty()) {
        MsgBox(QStringLiteral("Please enter an Transaction number."), vb::vbExclamation);
        txtEntry[0]->setFocus();
        return;
    }
    const bool isNew = State != 1;
    if (isNew) {
        rt::ErrorInfo error;
        // An empty result means the lookup itself failed and is reported; true means the number is
        // in use. Only new entries are checked.
        const std::optional<bool> taken = SupplierLedgerStore::TransactionExists(txtEntry[0]->text(), &error);
        if (!taken) {
            ReportDatabaseError(error, objectName(), QStringLiteral("cmdSave_Click"));
            return;
        }
        if (*taken) {
            MsgBox(QStringLiteral("Transaction No. already exist.Please change it."), vb::vbExclamation);
            txtEntry[0]->setFocus();
            return;
        }
    }
    // A failure is told by its reason (the supplier deleted meanwhile, a refused figure, a full
    // disk, a busy database) and what was typed stays for another try; another copy's change of
    // the entry is kept both with, re-loaded or gone back to.
    const std::optional<SaveResult> result =
        SaveOverOtherCopies(m_store, typedEntry(), isNew, CurrentUser.PK, [this] {
            ReloadEditor(*this, m_store, PK, [this] { LoadSupplierTransaction(); });
        });
    // No result, or a save that ReportSave does not pass, leaves the dialog open with what was
    // typed.
    if (!result || !ReportSave(*result, objectName()))
        return;
    MsgBox(isNew ? QStringLiteral("Record has been successfully saved.") : msg::kChangesSaved,
           vb::vbInformation);
    accept();
}

// Loads even when the dialog is shown without ShowModal; after ShowModal this call changes
// nothing, and its result is not checked.
void frmSuppliersPayments::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
}

// The refusal message is shown before formatting, and formatAmount leaves refused text alone, so
// the message quotes what was typed.
bool frmSuppliersPayments::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == txtEntry[0] || watched == txtEntry[1]))
        SelectAllText(qobject_cast<QWidget*>(watched));
    else if (event->type() == QEvent::FocusOut && (watched == TxtCredit || watched == TxtDebt)) {
        // Checked as typed, before leaving the box formats it.
        for (const FigureBox& amount : amountBoxes())
            if (watched == amount.box)
                TellRefusalOnLeaving(amount, *event);
        watched == TxtCredit ? TxtCredit_LostFocus() : TxtDebt_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

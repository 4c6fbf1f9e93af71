/*
 * Edits one sales document. Customer, lines, printing options and remarks sit on tabs, with the
 * document kind and posted flag below them. Form_Load runs once: it either takes a new number or
 * reads the stored record through m_store, then applies the kind rules; ShowModal and showEvent
 * both act on its result. The customer comes from the picker or from a new customer made in
 * frmCustomerAE, and each line keeps the job it was picked as in m_rowJobs. Save and Post both
 * build the record with typedRecord, check it with storable and write it through m_store; a
 * successful close refreshes the invoice list.
 */
#include "sales/frmInvoiceDB.h"

#include "core/data/EditorControls.h"
#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/ModificationHistory.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "core/model/modADO.h"
#include "jobs/frmCustomerAE.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextLimit.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "platform/ui/WindowTeardown.h"
#include "sales/frmInvoice.h"
#include "sales/frmPaymentsDB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The texts that the Posted and Printed boxes show for the two flags.
const QString kYes = QStringLiteral("Y");
const QString kNo = QStringLiteral("N");

QLineEdit* readOnlyBox(QWidget* parent, const char* name) {
    QLineEdit* box = NewTextBox(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

QLineEdit* hiddenBox(QWidget* parent, const char* name) {
    QLineEdit* box = NewTextBox(parent, QString::fromLatin1(name));
    box->setVisible(false);
    return box;
}

QLabel* label(QWidget* parent, const char* caption) {
    return new QLabel(QString::fromLatin1(caption), parent);
}

} // namespace

// The close guard asks askToCancel on Esc or the close box only when its predicate reports a
// change, either m_changed or typing the guard saw.
frmInvoiceDB::frmInvoiceDB(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInvoiceDB"));
    // Esc and the close box ask as "&Cancel" does, about typing or the document's own changes.
    m_closeGuard = new ui::UnsavedWorkGuard(
        *this, [this] { return askToCancel(); },
        [this] { return m_changed || m_closeGuard->HasTypedChanges(); });
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
}

// The grid's and boxes' handlers read the store and the lines' jobs, which go before the window hides.
frmInvoiceDB::~frmInvoiceDB() {
    ui::BeginTeardown(*this);
}

void frmInvoiceDB::buildControls() {
    // The tab pages are built before the connections below, which use widgets the pages create,
    // such as nsdCustomer and cmdNewCustomer.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(customerPage(), QStringLiteral(" Customer Details"));
    SSTab1->addTab(linesPage(), QStringLiteral("Invoice Details"));
    SSTab1->addTab(printingPage(), QStringLiteral(" Printing Options"));
    auto* remarks = new QWidget;
    txtRemarks = new QPlainTextEdit(remarks);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setTabChangesFocus(true);
    ui::LimitLength(txtRemarks, 255);
    (new QVBoxLayout(remarks))->addWidget(txtRemarks);
    SSTab1->addTab(remarks, QStringLiteral("Remarks"));

    cboType = new QComboBox(this);
    cboType->setObjectName(QStringLiteral("cboType"));
    Text2 = readOnlyBox(this, "Text2");
    Text2->setMaximumWidth(40);
    cmdPost = NewButton(this, QStringLiteral("cmdPost"), QStringLiteral("Post Payment to Customers Account"));
    cmdPost->setToolTip(QStringLiteral("Select Doc Type Invoice and Post Payment to Customers Account"));
    cmdVatSummary = NewButton(this, QStringLiteral("cmdVatSummary"), QStringLiteral("Vat Summary"));
    cmdCheckAccount = NewButton(this, QStringLiteral("cmdCheckAccount"), QStringLiteral("Check Cus Account"));
    cmdHistory = NewButton(this, QStringLiteral("cmdHistory"), QStringLiteral("History"));
    cmdSave = NewButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    // Save is the default button; eventFilter takes that away while the remarks have focus.
    cmdSave->setDefault(true);
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));

    auto* kind = new QHBoxLayout;
    kind->addWidget(label(this, "Document Type"));
    kind->addWidget(cboType);
    kind->addWidget(label(this, "Posted"));
    kind->addWidget(Text2);
    kind->addWidget(cmdPost);
    kind->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdVatSummary, cmdCheckAccount, cmdHistory})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(kind);
    layout->addLayout(buttons);

    // activated fires only on a user's choice, so setting the kind in code does not rerun the
    // rules; code that sets it calls applyKindRules itself.
    connect(cboType, &QComboBox::activated, this, [this] { cboType_Click(); });
    connect(nsdCustomer, &ui::NSDataCombo::Chosen, this, [this] { nsdCustomer_Chosen(); });
    connect(cmdNewCustomer, &QPushButton::clicked, this, [this] { cmdNewCustomer_Click(); });
    connect(cmdResetCustomer, &QPushButton::clicked, this, [this] { cmdResetCustomer_Click(); });
    connect(cmdPost, &QPushButton::clicked, this, [this] { cmdPost_Click(); });
    connect(cmdCheckAccount, &QPushButton::clicked, this, [this] { cmdCheckAccount_Click(); });
    connect(cmdHistory, &QPushButton::clicked, this, [this] { cmdHistory_Click(); });
    connect(cmdVatSummary, &QPushButton::clicked, this, [this] { cmdVatSummary_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // The remarks filter only toggles the default button; eventFilter handles the other watched
    // boxes separately.
    txtRemarks->installEventFilter(this);
}

QWidget* frmInvoiceDB::customerPage() {
    auto* page = new QWidget;
    txtInvoiceNo = readOnlyBox(page, "txtInvoiceNo");
    ui::SetTag(txtInvoiceNo, QStringLiteral("Invoice No"));
    dtpDate = NewDatePicker(page, QStringLiteral("dtpDate"));
    // The C locale keeps the picker's month names independent of the system language.
    dtpDate->setLocale(QLocale::c());
    txtDate = NewTextBox(page, QStringLiteral("txtDate"));
    txtDate->setVisible(false);
    nsdCustomer = new ui::NSDataCombo(page);
    nsdCustomer->setObjectName(QStringLiteral("nsdCustomer"));
    lblGetCustomer = label(page, "Get Customers details");
    lblGetCustomer->setObjectName(QStringLiteral("lblGetCustomer"));
    cmdNewCustomer = NewButton(page, QStringLiteral("cmdNewCustomer"), QStringLiteral("Create New"));
    cmdResetCustomer = NewButton(page, QStringLiteral("cmdResetCustomer"),
                                 QStringLiteral("Reset and Change Customers Details"));
    InvoiceTo = NewTextBox(page, QStringLiteral("InvoiceTo"));
    InvoiceTo->setMaxLength(100);
    ui::SetTag(InvoiceTo, QStringLiteral("Invoice To"));
    ContactName = NewTextBox(page, QStringLiteral("ContactName"));
    Address = NewTextBox(page, QStringLiteral("Address"));
    Address1 = NewTextBox(page, QStringLiteral("Address1"));
    Address2 = NewTextBox(page, QStringLiteral("Address2"));
    PostCode = NewTextBox(page, QStringLiteral("PostCode"));
    OrderNumber = NewTextBox(page, QStringLiteral("OrderNumber"));
    OrderNumber->setMaxLength(25);
    CustomersID = readOnlyBox(page, "CustomersID");
    TxtCusPK = hiddenBox(page, "TxtCusPK");
    txtCusAdd = hiddenBox(page, "txtCusAdd");
    txtNCus = hiddenBox(page, "txtNCus");
    txtCusCP = hiddenBox(page, "txtCusCP");

    // The customer picker stands above the boxes it fills, where Tab meets it.
    auto* grid = new QGridLayout(page);
    int row = 0;
    // addRow puts a caption and its box on one row and advances row. The picker rows below are
    // added directly and advance row themselves.
    const auto addRow = [&](const char* caption, QWidget* box) {
        grid->addWidget(label(page, caption), row, 0);
        grid->addWidget(box, row++, 1);
    };
    addRow("Invoice No", txtInvoiceNo);
    addRow("Date", dtpDate);
    // txtDate sits in the picker's own cell, row 1 column 1. LoadInvoiceRecord hides the picker
    // and shows txtDate for a stored document.
    grid->addWidget(txtDate, 1, 1);
    auto* picker = new QHBoxLayout;
    picker->addWidget(lblGetCustomer);
    picker->addWidget(nsdCustomer, 1);
    picker->addWidget(cmdNewCustomer);
    grid->addLayout(picker, row++, 0, 1, 2);
    grid->addWidget(cmdResetCustomer, row++, 0, 1, 2);
    // Address1 and Address2 have empty captions and sit as continuation lines under Address.
    const std::pair<const char*, QWidget*> rows[] = {{"Invoice To", InvoiceTo},
                                                     {"Contact Name", ContactName},
                                                     {"Address", Address},
                                                     {"", Address1},
                                                     {"", Address2},
                                                     {"Post Code", PostCode},
                                                     {"Order Number", OrderNumber},
                                                     {"Customer ID", CustomersID}};
    for (const auto& [caption, box] : rows)
        addRow(caption, box);
    // The stretch row after the last box keeps all the rows at the top of the page.
    grid->setRowStretch(row, 1);
    return page;
}

// --- Opening ------------------------------------------------------------------------------

int frmInvoiceDB::ShowModal() {
    // A failed load rejects without ever showing the window.
    if (!Form_Load())
        return QDialog::Rejected;
    return ui::ShowModal(*this);
}

void frmInvoiceDB::showEvent(QShowEvent* event) {
    // Opened by name without a number for the new document: the user has been told.
    if (!Form_Load())
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    // The show goes on even after a failed load; the queued reject closes the window once this
    // event is done.
    QDialog::showEvent(event);
}

bool frmInvoiceDB::Form_Load() {
    // The body runs only once. Later calls, such as showEvent after ShowModal, return the first
    // result without reloading.
    if (m_loaded)
        return m_numbered;
    m_loaded = true;
    SSTab1->setCurrentIndex(0);
    // The flags are reset before LoadEditor so that a stored record's values, set in
    // LoadInvoiceRecord, replace them.
    setPosted(false);
    setPrinted(false);
    // The kinds are listed with none chosen. A new document then becomes "OPEN", while a stored
    // one takes its saved status.
    cboType->addItems(invoice::Kinds());
    cboType->setCurrentIndex(-1);
    dtpDate->setDate(QDate::currentDate());
    setUpPickers();
    // A State of 1 opens the stored document PK; any other state passes key 0. The first callback
    // prepares a new document and reports whether it got a number. The second marks the document
    // as stored and reads it.
    LoadEditor(
        *this, m_store, State == 1 ? PK : 0, State != 1,
        [this] {
            cboType->setCurrentText(QStringLiteral("OPEN"));
            cmdHistory->setEnabled(false);
            GenerateInvoiceNo();
            return m_numbered;
        },
        [this] {
            m_isNew = false;
            LoadInvoiceRecord();
        },
        OnOpenFailure::GoOn);
    // A document that already has a customer name hides the customer picker; Reset brings it back.
    if (!InvoiceTo->text().isEmpty()) {
        nsdCustomer->setVisible(false);
        cmdNewCustomer->setVisible(false);
        lblGetCustomer->setVisible(false);
    }
    // The job picker is shown only when a customer ID is present.
    showJobPicker(!CustomersID->text().isEmpty());
    LoadSingles();
    // The kind rules run last, once the status and posted flag are known.
    applyKindRules();
    return m_numbered;
}

void frmInvoiceDB::GenerateInvoiceNo() {
    // Taken now: a document that is never saved leaves a gap in the numbers.
    const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("GenerateInvoiceNo"));
    // m_numbered records the outcome and becomes Form_Load's result. With no number, PK and
    // txtInvoiceNo stay as they were.
    m_numbered = number.has_value();
    if (!number)
        return;
    PK = *number;
    // The shown number is derived from today's date and the key just taken.
    txtInvoiceNo->setText(invoice::InvoiceNumber(QDate::currentDate(), PK));
}

void frmInvoiceDB::LoadInvoiceRecord() {
    rt::ErrorInfo error;
    const std::optional<InvoiceRecord> r = m_store.Read(&error);
    if (!r) {
        // A read with no error number reports nothing and leaves the boxes as Form_Load set them.
        if (error.number != 0)
            ShowAndLogError(error, objectName(), QStringLiteral("LoadInvoiceRecord"));
        return;
    }
    // The stored date is shown as text in place of the picker.
    dtpDate->setVisible(false);
    txtDate->setVisible(true);
    txtDate->setText(rt::FormatDate(r->date, QStringLiteral("dd-mmm-yyyy")));
    // recordBoxes maps each box to its record member, so the same list fills the boxes here and
    // reads them back in typedRecord.
    for (const auto& [box, member] : recordBoxes())
        box->setText((*r).*member);
    txtRemarks->setPlainText(BoxLines(r->remarks));
    // TxtList keeps the raw line data, and the job list below is read from it.
    TxtList = r->memo1;
    cboType->setCurrentText(r->status);
    setPosted(r->posted);
    setPrinted(r->printed);
    // A sum or rate stored as no figure is shown as stored: the save refuses it where the user
    // can put it right, and keeps it where the box is out of reach.
    m_loadedRecord = *r;
    // m_loadedRecord must be set before figureBoxes is called, because each figure box carries the
    // value loaded from it.
    for (const auto& [box, member] : figureBoxes())
        box.box->setText(ShownFigure(box.loaded, FigureForm::Value));
    // Only the lines that came from the job picker hold their job.
    const QSet<int>& held = m_store.HeldJobs();
    // m_rowJobs gets one entry per stored line, in line order, so grid row r matches index r - 1.
    m_rowJobs.clear();
    for (const InvoiceLine& line : invoice::ReadLines(TxtList)) {
        // A line without its own job takes the job its description names. The entry is kept only
        // if the store holds that job, otherwise 0; for example, held {12} and lines naming 12 and
        // 30 give {12, 0}.
        const int job = line.job.value_or(invoice::JobKeyOf(line.description));
        m_rowJobs << (held.contains(job) ? job : 0);
    }
    // A posted document is locked right after loading, and cmdPost_Click locks it the same way
    // once a post succeeds.
    if (m_posted) {
        MsgBox(QStringLiteral("This invoice has been posted to the Customers account\r\n"
                              "and this is use for viewing the record only.\r\n\r\n"
                              "The only changes you can perform on this form are.\r\n"
                              "Re-Print the Invoice, Add a foot note and add Remarks.\r\n\r\n"
                              "Note: If you have made a mistake in adding this record then \r\n"
                              "issue a Credit Note and post it to the customers account."),
               vb::vbInformation);
        lockPosted();
    }
}

void frmInvoiceDB::lockPosted() {
    // Page 0 is the customer page, so disabling it freezes every customer box at once.
    SSTab1->widget(0)->setEnabled(false);
    cmdResetCustomer->setVisible(false);
    fraEntry->setVisible(false);
    cbDisc->setEnabled(false);
    cmdUpdateItem->setVisible(false);
    cmdDeleteItem->setVisible(false);
    // The kind is frozen so that the rules for a posted document stay in force.
    cboType->setEnabled(false);
}

void frmInvoiceDB::setPosted(bool posted) {
    m_posted = posted;
    // Text2 shows "Y" or "N", while the code reads m_posted for the flag.
    Text2->setText(posted ? kYes : kNo);
}

void frmInvoiceDB::setPrinted(bool printed) {
    m_printed = printed;
    Text1->setText(printed ? kYes : kNo);
}

void frmInvoiceDB::applyKindRules() {
    // RulesFor takes the kind and the posted flag. This runs after load, after a kind choice, when
    // Save forces "OPEN", and after posting.
    const invoice::KindRules rules = invoice::RulesFor(cboType->currentText(), m_posted);
    cmdPost->setEnabled(rules.postEnabled);
    cmdPrint->setEnabled(rules.printEnabled);
    cmdPrint->setText(rules.printCaption);
}

void frmInvoiceDB::cboType_Click() {
    applyKindRules();
}

// --- The customer ---------------------------------------------------------------------------

void frmInvoiceDB::nsdCustomer_Chosen() {
    // Nothing is taken unless the picker reports a row as chosen.
    if (!nsdCustomer->IsChosen())
        return;
    InvoiceTo->setText(nsdCustomer->Text());
    CustomersID->setText(nsdCustomer->Column(1));
    txtCusAdd->setText(invoice::FullAddress(nsdCustomer->Column(3), nsdCustomer->Column(4),
                                            nsdCustomer->Column(5), nsdCustomer->Column(6)));
    // Columns 3 to 6 fill Address, Address1, Address2 and PostCode in turn. An empty column leaves
    // its box as it was, while txtCusAdd is rebuilt from all four.
    QLineEdit* const lines[] = {Address, Address1, Address2, PostCode};
    for (int c = 3; c <= 6; ++c)
        if (const QString value = nsdCustomer->Column(c); !value.isEmpty())
            lines[c - 3]->setText(value);
    ContactName->setText(nsdCustomer->Column(7));
    TxtCusPK->setText(nsdCustomer->Column(11));
    // The rate is kept in m_customerRate so that takeRate can apply it, now or later.
    m_customerRate = invoice::RateText(nsdCustomer->Column(9));
    takeRate();
    afterCustomerPick();
}

void frmInvoiceDB::afterCustomerPick() {
    // Once a customer is set the picker is hidden; cmdResetCustomer shows it again.
    nsdCustomer->setVisible(false);
    cmdNewCustomer->setVisible(false);
    lblGetCustomer->setVisible(false);
    // The job picker appears only when there is a customer name; without one, the job combo's text
    // is cleared.
    showJobPicker(!InvoiceTo->text().isEmpty());
    if (InvoiceTo->text().isEmpty())
        NSDataCombo1->SetText(QString());
    // The rate box's leave handling runs as if focus had left it, so a rate set by the pick is
    // treated as entered.
    cbDisc_LostFocus();
}

void frmInvoiceDB::showJobPicker(bool shown) {
    NSDataCombo1->setVisible(shown);
    cmdResetJob->setVisible(shown);
}

// The rate box takes the chosen customer's discount, or "0" for a free line.
void frmInvoiceDB::takeRate() {
    // A ticked free box forces the rate to "0" and disables the box. Otherwise an empty customer
    // rate leaves the box's text as it is.
    if (ckFree->isChecked()) {
        cbDisc->setEditText(QStringLiteral("0"));
        cbDisc->setEnabled(false);
        return;
    }
    if (!m_customerRate.isEmpty())
        cbDisc->setEditText(m_customerRate);
    cbDisc->setEnabled(true);
}

void frmInvoiceDB::TakeNewCustomerKey(int key) {
    // m_newCustomer is the mark that cmdNewCustomer_Click reads after its editor closes.
    m_newCustomer = key;
    ui::SetTag(txtNCus, QString::number(key));
}

void frmInvoiceDB::TakeNewCustomerDefaults(const QString& displayAddr, const QString& contactPerson,
                                           const QString& discount) {
    // An empty address keeps the one already held, but the contact and discount are taken even
    // when empty.
    if (!displayAddr.isEmpty())
        txtCusAdd->setText(displayAddr);
    txtCusCP->setText(contactPerson);
    cbDisc->setEditText(discount);
}

// The customer editor hands back only the new customer's key; the document takes the
// customer over from its record.
void frmInvoiceDB::cmdNewCustomer_Click() {
    // Only a customer saved by this editor counts, not one made by an earlier "Create New".
    m_newCustomer = 0;
    frmCustomerAE editor(this);
    editor.OpenFor({2, 0, CustomerEditorMode::Plain, this, nullptr});
    editor.ShowModal();
    // In this file m_newCustomer is set only by TakeNewCustomerKey, so 0 here means no customer
    // was saved while the editor ran.
    if (m_newCustomer == 0)
        return;
    const int key = m_newCustomer;
    rt::ErrorInfo error;
    // The document takes the customer from the stored record rather than from the editor's boxes.
    const std::optional<InvoiceCustomer> customer = InvoiceStore::Customer(key, &error);
    if (!customer) {
        // A customer not found, with no error number, makes the method return quietly.
        if (error.number != 0)
            ShowAndLogError(error, objectName(), QStringLiteral("cmdNewCustomer_Click"));
        return;
    }
    const std::pair<QLineEdit*, QString> boxes[] = {{InvoiceTo, customer->name},
                                                    {CustomersID, customer->customerID},
                                                    {Address, customer->address},
                                                    {Address1, customer->address1},
                                                    {Address2, customer->address2},
                                                    {PostCode, customer->postCode},
                                                    {ContactName, customer->contactPerson},
                                                    {TxtCusPK, QString::number(key)}};
    for (const auto& [box, text] : boxes)
        box->setText(text);
    txtCusAdd->setText(
        invoice::FullAddress(customer->address, customer->address1, customer->address2, customer->postCode));
    // takeRate applies the stored discount unless the free box is ticked.
    m_customerRate = customer->discount;
    takeRate();
    nsdCustomer->SetHold(true);
    nsdCustomer->SetText(customer->name);
    nsdCustomer->SetHold(false);
    afterCustomerPick();
}

void frmInvoiceDB::cmdResetCustomer_Click() {
    // No is the default button, so pressing Enter keeps the customer.
    if (MsgBox(QStringLiteral("Deleting Customers Details  Are You Sure? \r\n"
                              "Putting in a new Customers Details could change a Jobs Estimate for this "
                              "customer."),
               vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation,
               QStringLiteral("Delete Item...")) != vb::vbYes)
        return;
    nsdCustomer->setVisible(true);
    cmdNewCustomer->setVisible(true);
    lblGetCustomer->setVisible(true);
    nsdCustomer->SetHold(true);
    nsdCustomer->Clear();
    nsdCustomer->SetHold(false);
    // The picker is cleared between SetHold calls, the same way cmdNewCustomer_Click sets its
    // text.
    for (QLineEdit* box :
         {CustomersID, InvoiceTo, txtCusAdd, Address, Address1, Address2, PostCode, ContactName})
        box->clear();
}

// --- Posting, saving, closing -----------------------------------------------------------------

bool frmInvoiceDB::requiredFilled() {
    // Either empty box fails the check, and the customer page, which holds both, is brought
    // forward.
    if (IsFieldEmpty(txtInvoiceNo, -1) || IsFieldEmpty(InvoiceTo, -1)) {
        SSTab1->setCurrentIndex(0);
        return false;
    }
    return true;
}

void frmInvoiceDB::cmdPost_Click() {
    if (!requiredFilled())
        return;
    // Row 0 is the grid's header, so a grid of one row has no lines.
    if (MSFlexGrid1->Rows() <= 1) {
        MsgBox(QStringLiteral("No Items found in invoice. Please check it!"), vb::vbExclamation);
        return;
    }
    if (!sumsUsable())
        return;
    // A document that could not be stored afterwards must not reach the account.
    if (!storable())
        return;
    // All the checks run before the confirmation, so the user is asked only about a document that
    // could be stored.
    if (MsgBox(QStringLiteral(
                   "Are You Sure? \r\n"
                   "Once Posted to the Customers account this document cannot be changed or deleted."),
               vb::vbYesNo | vb::vbDefaultButton2 | vb::vbInformation,
               QStringLiteral("Posting Document...")) != vb::vbYes)
        return;
    frmPaymentsDB payment(this);
    const AccountHolderDetails customer{CustomersID->text(), InvoiceTo->text(), Address->text(),
                                        Address1->text(),    Address2->text(),  PostCode->text(),
                                        ContactName->text()};
    // The entry, the document marked posted and its job marks are written together, from the
    // transaction dialog's Save: a failure leaves neither a debt nor a posted document, and a
    // busy database keeps the dialog open with what was typed, for Save again.
    bool posted = false;
    // The dialog calls post from its Save. Returning false, as after a locked database, keeps the
    // dialog open; true closes it after either a post or a conflict.
    const auto post = [this, &posted](const PaymentRecord& entry) {
        // The record is read from the boxes when the dialog's Save is pressed, not when posting
        // began.
        InvoiceRecord record = typedRecord();
        record.posted = true;
        const SaveResult result = m_store.Post(record, m_isNew, CurrentUser.PK, heldJobs(), entry);
        posted = reportStore(result);
        // After a conflict this editor closes; the dialog goes with it.
        return posted || result.status == SaveStatus::Conflict;
    };
    // If OpenFor fails, nothing has changed.
    if (!payment.OpenFor({PaymentMode::Posting, customer, txtInvoiceNo->text(), TxtTotal->text(), post}))
        return;
    // Without the account entry the document stays unposted and open to changes.
    if (ui::ShowModal(payment) != QDialog::Accepted || !posted)
        return;
    // Once posted the document is stored, so later saves update it. Cancel is disabled because the
    // document is now on the account.
    m_isNew = false;
    m_saved = true;
    setPosted(true);
    cmdCancel->setEnabled(false);
    lockPosted();
    applyKindRules();
    MsgBox(QStringLiteral("Record has been successfully saved."), vb::vbInformation);
    // The customer's account opens for checking straight after the post.
    cmdCheckAccount_Click();
}

void frmInvoiceDB::cmdCheckAccount_Click() {
    if (IsFieldEmpty(InvoiceTo, -1))
        return;
    bool whole = false;
    // toInt's flag rejects an empty or non-numeric key: "17" opens customer 17, while "" or "17a"
    // shows the message.
    const int key = TxtCusPK->text().toInt(&whole);
    if (!whole) {
        MsgBox(QStringLiteral("This customers account could not be updated or checked automatically. Please "
                              "update or check manually."),
               vb::vbQuestion, QStringLiteral("Account Update"));
        return;
    }
    frmCustomerAE editor(this);
    editor.OpenFor({1, key, CustomerEditorMode::AccountCheck, nullptr, nullptr});
    editor.ShowModal();
}

QList<InvoiceLine> frmInvoiceDB::gridLines() const {
    QList<InvoiceLine> lines;
    // Row 0 is skipped as the header, and entry r - 1 of the result comes from grid row r.
    // QList::value gives 0 for a row past the end of m_rowJobs, so such a row holds no job.
    for (int r = 1; r < MSFlexGrid1->Rows(); ++r) {
        lines.append(invoice::LineOf(MSFlexGrid1->TextMatrix(r, 1), MSFlexGrid1->TextMatrix(r, 2),
                                     MSFlexGrid1->TextMatrix(r, 3), MSFlexGrid1->TextMatrix(r, 4)));
        // A line holds the job it was picked as, whatever its text reads like once changed.
        lines.last().job = m_rowJobs.value(r - 1);
    }
    return lines;
}

QSet<int> frmInvoiceDB::heldJobs() const {
    // Zero marks a line without a job and is dropped: {12, 0, 12} gives {12}.
    QSet<int> jobs(m_rowJobs.begin(), m_rowJobs.end());
    jobs.remove(0);
    return jobs;
}

QList<std::pair<QLineEdit*, QString InvoiceRecord::*>> frmInvoiceDB::recordBoxes() const {
    return {{txtInvoiceNo, &InvoiceRecord::invoiceNo},  {InvoiceTo, &InvoiceRecord::customersName},
            {ContactName, &InvoiceRecord::contactName}, {Address, &InvoiceRecord::address},
            {Address1, &InvoiceRecord::address1},       {Address2, &InvoiceRecord::address2},
            {PostCode, &InvoiceRecord::postCode},       {txtCusAdd, &InvoiceRecord::fullAddress},
            {CustomersID, &InvoiceRecord::customersID}, {TxtCusPK, &InvoiceRecord::soldToPK},
            {OrderNumber, &InvoiceRecord::orderNumber}};
}

QList<std::pair<RecordFigureBox, HeldFigure InvoiceRecord::*>> frmInvoiceDB::figureBoxes() const {
    const auto sum = [this](QLineEdit* box, const QString& caption, HeldFigure InvoiceRecord::*member) {
        // Each sum box carries its loaded value. An unchanged box that still shows stored text
        // which is no figure can then keep that column as it was stored.
        return std::pair{RecordFigureBox{box, caption, FigureKind::SignedAmount, m_loadedRecord.*member},
                         member};
    };
    // The rate box is the combo's line edit, using the caption and kind of the rate check.
    return {sum(TxtSubTotal, invoice::kSubTotalCaption, &InvoiceRecord::subTotal),
            {rateBox(), &InvoiceRecord::discount},
            sum(TxtDisc, QStringLiteral("Discount"), &InvoiceRecord::discountAmount),
            sum(TxtTotal, QStringLiteral("Total Inc Vat/Tax Less any Discount"), &InvoiceRecord::total)};
}

RecordFigureBox frmInvoiceDB::rateBox() const {
    const FigureBox rate = rateFigure();
    return {cbDisc->lineEdit(), rate.caption, rate.kind, m_loadedRecord.discount};
}

InvoiceRecord frmInvoiceDB::typedRecord() const {
    InvoiceRecord r;
    // r.pk takes PK, which is either the key taken for a new document or the one that was opened.
    r.pk = PK;
    for (const auto& [box, member] : recordBoxes())
        r.*member = box->text();
    r.date = dtpDate->date();
    r.status = cboType->currentText();
    r.remarks = StoredLines(txtRemarks->toPlainText());
    r.memo1 = TxtList;
    // The flags come from the editor's state, which is why Post sets posted on its own copy
    // afterwards.
    r.posted = m_posted;
    r.printed = m_printed;
    // An empty box is 0; one keeping a stored text that is no figure leaves its column as it is.
    for (const auto& [box, member] : figureBoxes())
        r.*member = BoxFigureOrZero(box);
    return r;
}

bool frmInvoiceDB::storable() {
    rt::ErrorInfo error;
    // Only a new document checks its number; a stored one counts as not taken, with no query. A
    // failed query gives no value and is reported.
    const std::optional<bool> numberTaken =
        m_isNew ? InvoiceStore::NumberExists(txtInvoiceNo->text(), &error) : false;
    if (!numberTaken) {
        reportFailure(error);
        return false;
    }
    if (*numberTaken) {
        MsgBox(QStringLiteral("Invoice No. already exist.Please change it."), vb::vbExclamation);
        txtInvoiceNo->setFocus();
        return false;
    }
    // Any held job already taken by another document blocks storing, and the lines page, tab 1, is
    // shown.
    const std::optional<QList<int>> jobs = m_store.TakenJobs(heldJobs(), &error);
    if (!jobs) {
        reportFailure(error);
        return false;
    }
    if (!jobs->isEmpty()) {
        MsgBox(QStringLiteral("This Estimate/Order has already been posted to a customers Invoice"),
               vb::vbInformation);
        SSTab1->setCurrentIndex(1);
        return false;
    }
    return true;
}

void frmInvoiceDB::reportFailure(const rt::ErrorInfo& error) {
    ReportDatabaseError(error, objectName(), QStringLiteral("cmdSave_Click"));
}

bool frmInvoiceDB::reportStore(const SaveResult& result) {
    // A locked database is reported here and returns false without closing, so the user can try
    // again. Every other result goes to ReportSave.
    if (result.status == SaveStatus::Failed && db::IsLocked(result.error)) {
        reportFailure(result.error);
        return false;
    }
    if (ReportSave(result, objectName()))
        return true;
    // After a conflict the list is refreshed and this editor closes.
    if (result.status == SaveStatus::Conflict)
        closeAfterConflict();
    return false;
}

bool frmInvoiceDB::store() {
    if (!storable())
        return false;
    if (!reportStore(m_store.Save(typedRecord(), m_isNew, CurrentUser.PK, heldJobs())))
        return false;
    // m_isNew is cleared only after a successful write, so a failed first save is tried again as
    // new.
    m_isNew = false;
    return true;
}

void frmInvoiceDB::closeAfterConflict() {
    refreshList();
    reject();
}

void frmInvoiceDB::cmdSave_Click() {
    if (!requiredFilled() || !sumsUsable())
        return;
    // The "INVOICE" kind needs a post. An unposted one is saved as "OPEN", and the rules rerun for
    // that kind.
    if (cboType->currentText() == QLatin1String("INVOICE") && !m_posted) {
        MsgBox(
            QStringLiteral("Sorry cannot save this invoice it has not been posted to a customers account\r\n"
                           "I will save as an OPEN file"),
            vb::vbCritical, QStringLiteral("Information.."));
        cboType->setCurrentText(QStringLiteral("OPEN"));
        applyKindRules();
    }
    // This is captured before store clears m_isNew, so it can choose between the new and the
    // changed message.
    const bool isNew = m_isNew;
    if (!store())
        return;
    // m_saved makes done refresh the list once the dialog has closed.
    m_saved = true;
    MsgBox(isNew ? msg::kNewSaved : msg::kChangesSaved, vb::vbInformation);
    accept();
}

bool frmInvoiceDB::askToCancel() {
    // Only Yes cancels, and No is the default button.
    return MsgBox(QStringLiteral("This invoice as change do you wish to \r\n"
                                 "continue and cancel without saving your work"),
                  vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation,
                  QStringLiteral("Cancel withoout saving...")) == vb::vbYes;
}

void frmInvoiceDB::cmdCancel_Click() {
    // This button asks only about m_changed, whereas the close guard also counts typed changes.
    if (m_changed && !askToCancel())
        return;
    reject();
}

void frmInvoiceDB::cmdHistory_Click() {
    ShowModificationHistory(m_store.Row());
}

void frmInvoiceDB::refreshList() {
    // srcList is the list that opened this editor. Without it any open frmInvoice is refreshed,
    // and with neither, nothing is.
    ListWindow* list = srcList ? srcList.data() : ui::FindForm<frmInvoice>();
    if (list)
        list->RefreshRecords();
}

void frmInvoiceDB::done(int result) {
    QDialog::done(result);
    // The refresh follows the close. m_saved is reset so that a later done does not refresh again.
    if (m_saved) {
        m_saved = false;
        refreshList();
    }
}

bool frmInvoiceDB::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only focus changes are handled here; every other event passes through.
    if (type != QEvent::FocusIn && type != QEvent::FocusOut)
        return QDialog::eventFilter(watched, event);
    const bool in = type == QEvent::FocusIn;
    if (watched == txtRemarks) {
        // Enter starts a new line in the remarks rather than saving.
        cmdSave->setDefault(!in);
    } else if (watched == TxtTQty) {
        if (in) {
            SelectAllText(TxtTQty);
            // Entering the quantity box enables the add button.
            cmdAdd->setEnabled(true);
        } else {
            TellRefusalOnLeaving(qtyFigure(), *event);
        }
    } else if (watched == TxtSP) {
        if (in) {
            SelectAllText(TxtSP);
        } else {
            // Checked as typed; Cal formats only a price that can be used.
            TellRefusalOnLeaving(priceFigure(), *event);
            Cal();
        }
    } else if (watched == cbDisc && !in) {
        // The rate refusal is reported before cbDisc_LostFocus handles the rate.
        TellRefusalOnLeaving(rateFigure(), *event);
        cbDisc_LostFocus();
    } else if (in) {
        // Any other watched widget has its text selected when focus enters it.
        SelectAllText(static_cast<QWidget*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

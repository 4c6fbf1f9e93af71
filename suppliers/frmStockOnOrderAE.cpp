/*
 * Edits one purchase order in a two-page dialog: it loads the order once through Form_Load and
 * writes it back through cmdSave_Click. Form_Load opens the PurchaseOrderStore under PK. For an
 * edit it fills the boxes from the stored row; for a new order it stamps today as the creation
 * date and takes a fresh number. RaiseFromJob forces the new-order path and then overwrites the
 * boxes from a job line. The Ordered and Received buttons and both date pickers go through
 * setDate, which asks before replacing a date already shown. record() gathers the boxes into the
 * PurchaseOrderRecord that the save writes, either directly or through the job's saveWithMark
 * callback.
 */
#include "suppliers/frmStockOnOrderAE.h"

#include "core/data/EditorControls.h"
#include "core/data/EditorSave.h"
#include "core/data/ListWindow.h"
#include "core/data/UserRights.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "platform/ui/WindowTeardown.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One format serves every date the dialog writes itself: the creation date on a new order and each
// date setDate puts into the Ordered or Received box.
const QString kDateFormat = QStringLiteral("dd-MMM-yyyy");
const QString kChangeDate = QStringLiteral("This action will change the date. Do you want to processed?");

} // namespace

// The boxes' handlers read the order's store and stored figures, which go before the window hides.
frmStockOnOrderAE::~frmStockOnOrderAE() {
    ui::BeginTeardown(*this);
}

frmStockOnOrderAE::frmStockOnOrderAE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStockOnOrderAE"));
    // The guard is attached to the dialog for its whole life; no pointer to it is kept here.
    new ui::UnsavedWorkGuard(*this);
    setWindowTitle(QStringLiteral("Purchase Orders"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* details = new QWidget(SSTab1);
    // The seven line boxes are numbered by their Box index, and each gets the dialog's event
    // filter so that focusing one selects its text.
    for (int i = 0; i < int(txtEntry.size()); ++i) {
        txtEntry[size_t(i)] = NewTextBox(details, QStringLiteral("txtEntry"), i);
        txtEntry[size_t(i)]->installEventFilter(this);
    }
    // Qty and Received stay typeable; the Ordered box can still change because DTPicker1 and
    // cmdOrdered write it from code.
    for (int i : {Order, Customer, Product, Created, Ordered})
        txtEntry[size_t(i)]->setReadOnly(true);
    Text2 = NewTextBox(details, QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Combo1 = new QComboBox(details);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The combo is editable so that setEditText can show a stored or job-line status that is not
    // among Statuses(), and the user can type one.
    Combo1->setEditable(true);
    DTPicker1 = NewDatePicker(details, QStringLiteral("DTPicker1"));
    DTPicker2 = NewDatePicker(details, QStringLiteral("DTPicker2"));
    cmdOrdered = NewButton(details, QStringLiteral("cmdOrdered"), QStringLiteral("Ordered"));
    cmdReceived = NewButton(details, QStringLiteral("cmdReceived"), QStringLiteral("Received"));
    lblAdmin = new QLabel(QStringLiteral("Only admin can change this"), details);
    lblAdmin->setObjectName(QStringLiteral("lblAdmin"));
    auto* notes = new QWidget(SSTab1);
    txtNotes = new QPlainTextEdit(notes);
    // The notes box shares the line boxes' object name and takes Index 7, so eventFilter's name
    // check selects its text on focus too.
    txtNotes->setObjectName(QStringLiteral("txtEntry"));
    txtNotes->setProperty("Index", 7);
    // Tab moves focus on instead of inserting a tab, which keeps the Tab order below usable.
    txtNotes->setTabChangesFocus(true);
    txtNotes->installEventFilter(this);
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // As the default button, Save is pressed by Enter in any line box.
    cmdSave->setDefault(true);
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));

    auto* form = new QFormLayout(details);
    form->addRow(QStringLiteral("Order ID:"), txtEntry[Order]);
    form->addRow(QStringLiteral("Customer ID:"), txtEntry[Customer]);
    form->addRow(QStringLiteral("Suppliers Name"), Text2);
    form->addRow(QStringLiteral("Product Information"), txtEntry[Product]);
    auto* qty = new QHBoxLayout;
    qty->addWidget(txtEntry[Qty]);
    qty->addWidget(lblAdmin);
    form->addRow(QStringLiteral("Qty"), qty);
    form->addRow(QStringLiteral("Date Created"), txtEntry[Created]);
    auto* ordered = new QHBoxLayout;
    ordered->addWidget(txtEntry[Ordered]);
    ordered->addWidget(DTPicker1);
    ordered->addWidget(cmdOrdered);
    form->addRow(QStringLiteral("Date Ordered"), ordered);
    auto* received = new QHBoxLayout;
    received->addWidget(txtEntry[Received]);
    received->addWidget(DTPicker2);
    received->addWidget(cmdReceived);
    form->addRow(QStringLiteral("Date Received"), received);
    form->addRow(QStringLiteral("Status"), Combo1);
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->addWidget(txtNotes);
    SSTab1->addTab(details, QStringLiteral("Product Order Details"));
    SSTab1->addTab(notes, QStringLiteral("Notes"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    txtEntry[Product]->setMinimumWidth(360);
    // Tab goes down the form as it stands, along each date's row.
    ui::SetTabOrder({txtEntry[Order], txtEntry[Customer], Text2, txtEntry[Product], txtEntry[Qty],
                     txtEntry[Created], txtEntry[Ordered], DTPicker1, cmdOrdered, txtEntry[Received],
                     DTPicker2, cmdReceived, Combo1, txtNotes, cmdSave, cmdCancel});

    connect(cmdOrdered, &QPushButton::clicked, this, &frmStockOnOrderAE::cmdOrdered_Click);
    connect(cmdReceived, &QPushButton::clicked, this, &frmStockOnOrderAE::cmdReceived_Click);
    connect(DTPicker1, &QDateEdit::dateChanged, this, &frmStockOnOrderAE::DTPicker1_Change);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &frmStockOnOrderAE::DTPicker2_Change);
    connect(cmdSave, &QPushButton::clicked, this, &frmStockOnOrderAE::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Form_Load runs before the window exists, so a new order that got no number returns Rejected
// without ever appearing. The later call from showEvent then returns the cached outcome.
int frmStockOnOrderAE::ShowModal() {
    if (!Form_Load())
        return QDialog::Rejected;
    return ui::ShowModal(*this);
}

// Covers a dialog shown some other way than ShowModal. The reject is queued so it runs from the
// event loop after the show has finished.
void frmStockOnOrderAE::showEvent(QShowEvent* event) {
    // Opened by name for a new order that has no number: the user has been told.
    if (!Form_Load())
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    QDialog::showEvent(event);
}

bool frmStockOnOrderAE::Form_Load() {
    // Second and later calls return the first outcome without loading again. That lets ShowModal,
    // showEvent and RaiseFromJob each call it in any order.
    if (m_loaded)
        return m_numbered;
    m_loaded = true;
    // Only an administrator may type a quantity; everyone else sees lblAdmin in its place.
    const bool admin = AdminRightsHeld(AdminCheck::Level);
    txtEntry[Qty]->setEnabled(admin);
    lblAdmin->setVisible(!admin);
    SSTab1->setCurrentIndex(0);
    // The statuses are added once only, behind the m_loaded guard, so repeated calls never
    // duplicate the list.
    Combo1->addItems(PurchaseOrderStore::Statuses());
    Combo1->setCurrentIndex(0);
    {
        // Setting the pickers to today is no choice of the user: the date boxes stay as stored.
        const QSignalBlocker b1(DTPicker1), b2(DTPicker2);
        DTPicker1->setDate(QDate::currentDate());
        DTPicker2->setDate(QDate::currentDate());
    }
    // A row that cannot be read leaves the boxes as they are, as every step of the load.
    m_store.Open(PK);
    // State 0 means a new order; any other value edits the order stored under PK.
    if (State != 0) {
        setWindowTitle(QStringLiteral("Edit Entry"));
        if (const std::optional<PurchaseOrderRecord> r = m_store.Read())
            fill(*r);
    } else {
        setWindowTitle(QStringLiteral("Create New Entry"));
        // The creation date is stamped only into an empty box, so a date already present is kept.
        if (txtEntry[Created]->text().isEmpty())
            txtEntry[Created]->setText(rt::FormatDate(QDate::currentDate(), kDateFormat));
        // numberNewOrder sets PK and m_numbered and leaves Save disabled when no number can be
        // taken.
        numberNewOrder();
    }
    // The caret goes to the start so that the notes open at their top.
    txtNotes->moveCursor(QTextCursor::Start);
    return m_numbered;
}

void frmStockOnOrderAE::RaiseFromJob(const JobOrderLine& line) {
    // State is forced to 0 before loading so that Form_Load takes the new-order branch. If
    // Form_Load has already run, it is not repeated and its earlier branch stands.
    State = 0;
    Form_Load();
    m_saveWithMark = line.saveWithMark;
    const PurchaseOrderRecord r = PurchaseOrderStore::FromJobLine(line, QDate::currentDate());
    // m_fromJob sends the save through m_saveWithMark and makes a successful save close with the
    // new-order message, without refreshing the list.
    m_fromJob = true;
    cmdCancel->setEnabled(false);
    // The job line's values replace whatever the load put in the boxes, the creation date
    // included.
    txtEntry[Order]->setText(r.reference);
    txtEntry[Customer]->setText(r.customerIDName);
    Text2->setText(r.suppliersName);
    txtEntry[Product]->setText(r.product);
    txtEntry[Qty]->setText(ShownFigure(r.qty, FigureForm::Plain));
    txtEntry[Created]->setText(r.dateCreated);
    Combo1->setEditText(r.status);
}

void frmStockOnOrderAE::fill(const PurchaseOrderRecord& r) {
    txtEntry[Order]->setText(r.reference);
    Text2->setText(r.suppliersName);
    txtEntry[Customer]->setText(r.customerIDName);
    txtEntry[Product]->setText(r.product);
    // The figure is held so that qtyBox can pass the quantity as stored alongside the typed text.
    m_storedQty = r.qty;
    txtEntry[Qty]->setText(ShownFigure(r.qty, FigureForm::Plain));
    txtEntry[Created]->setText(PurchaseOrderStore::ShownDate(r.dateCreated));
    txtEntry[Ordered]->setText(PurchaseOrderStore::ShownDate(r.dateOrdered));
    txtEntry[Received]->setText(PurchaseOrderStore::ShownDate(r.dateReceived));
    // The stored memo is converted for the box by BoxLines; record() passes the box text back
    // through StoredLines.
    txtNotes->setPlainText(BoxLines(r.memo));
    Combo1->setEditText(r.status);
}

RecordFigureBox frmStockOnOrderAE::qtyBox() const {
    return {txtEntry[Qty], QStringLiteral("Qty"), FigureKind::Amount, m_storedQty};
}

bool frmStockOnOrderAE::numberNewOrder() {
    // When no number is taken, PK keeps its previous value and m_numbered turns false.
    const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("Form_Load"));
    m_numbered = number.has_value();
    if (number)
        PK = *number;
    // Save is usable exactly when the order has a number.
    cmdSave->setEnabled(m_numbered);
    return m_numbered;
}

PurchaseOrderRecord frmStockOnOrderAE::record() const {
    PurchaseOrderRecord r;
    r.pk = PK;
    r.reference = txtEntry[Order]->text();
    r.suppliersName = Text2->text();
    r.customerIDName = txtEntry[Customer]->text();
    r.product = txtEntry[Product]->text();
    r.qty = BoxFigure(qtyBox());
    r.dateCreated = txtEntry[Created]->text();
    r.dateOrdered = txtEntry[Ordered]->text();
    r.dateReceived = txtEntry[Received]->text();
    r.memo = StoredLines(txtNotes->toPlainText());
    // Because the combo is editable, currentText returns whatever status was typed or set.
    r.status = Combo1->currentText();
    return r;
}

// An empty box is filled without asking. A box that already holds a date is replaced only on Yes;
// any other answer returns false and leaves the box unchanged.
bool frmStockOnOrderAE::setDate(QLineEdit* box, const QDate& date) {
    if (!box->text().isEmpty() &&
        MsgBox(kChangeDate, vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2) != vb::vbYes)
        return false;
    // The date is written in the dialog's dd-MMM-yyyy form, the same as the creation date.
    box->setText(rt::FormatDate(date, kDateFormat));
    return true;
}

void frmStockOnOrderAE::stamp(bool received) {
    // stamp(true) targets the Received box and stamp(false) the Ordered box, always with today's
    // date.
    if (!setDate(txtEntry[received ? Received : Ordered], QDate::currentDate()))
        return;
    // The notes and the status change only after the date was accepted. The note lines go in at
    // the caret, not at the end.
    InsertAtCaret(txtNotes, PurchaseOrderStore::NoteLines(received, QDate::currentDate()));
    Combo1->setEditText(received ? PurchaseOrderStore::kReceived : PurchaseOrderStore::kOrdered);
    cmdCancel->setEnabled(false);
}

void frmStockOnOrderAE::cmdOrdered_Click() {
    stamp(false);
}

void frmStockOnOrderAE::cmdReceived_Click() {
    stamp(true);
}

void frmStockOnOrderAE::DTPicker1_Change() {
    // Declining the question leaves the box as it was; the picker keeps the newly chosen date.
    setDate(txtEntry[Ordered], DTPicker1->date());
}

void frmStockOnOrderAE::DTPicker2_Change() {
    setDate(txtEntry[Received], DTPicker2->date());
}

void frmStockOnOrderAE::cmdSave_Click() {
    // The quantity is checked before any number is taken or anything is written.
    if (!FiguresUsable(FiguresToCheck({qtyBox()})))
        return;
    // Never under key 0: a number is taken again, or the save refused as the load was.
    if (State == 0 && !m_numbered && !numberNewOrder())
        return;
    // The write is wrapped in a lambda so the same call can run directly or be handed to
    // saveWithMark to run inside its own step. Its second argument says whether to insert (State
    // 0) or update.
    const auto writeOrder = [this] { return m_store.Save(record(), State == 0, CurrentUser.PK); };
    SaveResult result;
    if (m_fromJob && m_saveWithMark) {
        // saveWithMark receives the order's key and the write; its outcome is Back, Refused, or a
        // completed attempt whose SaveResult is in marked.save.
        const OrderMarkResult marked = m_saveWithMark(PK, writeOrder);
        // Gone back from the question about another copy's change of the job: nothing is
        // stored, and the order stays as typed for another try.
        if (marked.outcome == OrderMark::Back)
            return;
        // The line cannot be ordered (the user has been told why): there is nothing to save.
        if (marked.outcome == OrderMark::Refused) {
            reject();
            return;
        }
        result = marked.save;
    } else {
        result = writeOrder();
    }
    // ReportSave tells the user the outcome and returns false for any failure.
    if (!ReportSave(result, objectName())) {
        // Any other failure (a database busy with another copy's save) keeps what was typed,
        // so the same save can be tried again; a conflict closes, as a stale order cannot
        // be saved.
        if (result.status != SaveStatus::Conflict)
            return;
        // Without the list open there is nothing to refresh.
        if (srcList)
            srcList->RefreshRecords();
        reject();
        return;
    }
    // An order raised from a job line is always new, so it gets the new-order message and no list
    // refresh.
    if (m_fromJob) {
        MsgBox(msg::kNewSaved, vb::vbInformation);
        accept();
        return;
    }
    // The dialog is accepted before the list refreshes, so the list reads the order that was just
    // written.
    MsgBox(State == 0 ? msg::kNewSaved : msg::kChangesSaved, vb::vbInformation);
    accept();
    if (srcList)
        srcList->RefreshRecords();
}

bool frmStockOnOrderAE::eventFilter(QObject* watched, QEvent* event) {
    // Every widget named txtEntry has its text selected on focus: the seven line boxes and the
    // notes box.
    if (event->type() == QEvent::FocusIn && watched->objectName() == QLatin1String("txtEntry"))
        SelectAllText(static_cast<QWidget*>(watched));
    return QDialog::eventFilter(watched, event);
}

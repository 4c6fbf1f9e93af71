/*
 * Edits one pattern book in a modal dialog. The constructor builds the boxes, the supplier combo,
 * the customer picker and the two date pickers. ShowModal runs Form_Load, which either takes a new
 * key or reads the stored book into the boxes. The pickers write formatted dates into read-only
 * boxes, and Book In Shop moves the current loan into the history text. Save gathers the boxes
 * through record(), writes them with BookStore, then clears the form for another book under a
 * fresh key. done refreshes the source list once when m_refreshList is set; that flag is only
 * handed to CloseAfterSave.
 */
#include "suppliers/frmSuppliersBookAE.h"

#include "core/data/EditorControls.h"
#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/ListWindow.h"
#include "core/data/ModificationHistory.h"
#include "core/data/PickerSources.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/UnsavedWorkGuard.h"

#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The format the picker handlers write into the date-out and date-back boxes.
const QString kDateFormat = QStringLiteral("dd-MMM-yyyy");

// The multi-line box is also named txtEntry, so eventFilter's name test selects its text on focus
// too; Tab moves focus instead of inserting a tab.
QPlainTextEdit* linesBox(QWidget* parent, int index) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("txtEntry"));
    box->setProperty("Index", index);
    box->setTabChangesFocus(true);
    return box;
}

} // namespace

frmSuppliersBookAE::frmSuppliersBookAE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSuppliersBookAE"));
    new ui::UnsavedWorkGuard(*this);
    setWindowTitle(QStringLiteral("Suppliers Book Information"));
    // Made in the order they stand, row by row, which Tab follows.
    const char* tags[] = {"Book Name",      "Description",      "Customers Information", "Remarks",
                          "Date Taken Out", "Date Needed back", "Location in shop"};
    // Creates the one-line box for Box slot i, tags it with tags[i] (Name gets "Book Name",
    // Location "Location in shop") and sends its focus events to eventFilter.
    const auto entry = [this, &tags](int i) {
        txtEntry[size_t(i)] = NewTextBox(this, QStringLiteral("txtEntry"), i);
        ui::SetTag(txtEntry[size_t(i)], QString::fromLatin1(tags[i]));
        txtEntry[size_t(i)]->installEventFilter(this);
    };
    entry(Name);
    cboSupplier = new ui::DataCombo(this);
    cboSupplier->setObjectName(QStringLiteral("cboSupplier"));
    txtDescription = linesBox(this, Description);
    entry(Customer);
    nsdCustomer = new ui::NSDataCombo(this);
    nsdCustomer->setObjectName(QStringLiteral("nsdCustomer"));
    entry(DateOut);
    DTPicker1 = NewDatePicker(this, QStringLiteral("DTPicker1"));
    entry(DateBack);
    DTPicker2 = NewDatePicker(this, QStringLiteral("DTPicker2"));
    entry(Location);
    txtHistory = linesBox(this, History);
    txtEntry[Name]->setMaxLength(100);
    txtEntry[Customer]->setMaxLength(100);
    txtEntry[Location]->setMaxLength(50);
    // Date boxes take their text only from the pickers, Form_Load or cmdInShop_Click, so a typed
    // date can never reach the record.
    for (int i : {DateOut, DateBack}) {
        txtEntry[size_t(i)]->setReadOnly(true);
        txtEntry[size_t(i)]->setStyleSheet(QStringLiteral("background-color: #ffffe1;"));
    }
    txtDescription->installEventFilter(this);
    txtHistory->installEventFilter(this);
    cmdInShop = NewButton(this, QStringLiteral("cmdInShop"), QStringLiteral("Book In Shop"));
    cmdUsrHistory = NewButton(this, QStringLiteral("cmdUsrHistory"), QStringLiteral("Modification History"));
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true);
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Book Name"), txtEntry[Name]);
    form->addRow(QStringLiteral("Suppliers Name"), cboSupplier);
    form->addRow(QStringLiteral("Description"), txtDescription);
    form->addRow(QStringLiteral("Customers Infomation"), txtEntry[Customer]);
    form->addRow(QStringLiteral("Get Infomation"), nsdCustomer);
    auto* out = new QHBoxLayout;
    out->addWidget(txtEntry[DateOut]);
    out->addWidget(DTPicker1);
    form->addRow(QStringLiteral("Date Taken Out"), out);
    auto* back = new QHBoxLayout;
    back->addWidget(txtEntry[DateBack]);
    back->addWidget(DTPicker2);
    form->addRow(QStringLiteral("Date Needed Back"), back);
    form->addRow(QStringLiteral("Location In Shop"), txtEntry[Location]);
    form->addRow(QStringLiteral("History"), txtHistory);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdInShop);
    buttons->addWidget(cmdUsrHistory);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    txtEntry[Name]->setMinimumWidth(360);

    nsdCustomer->SetUp(CN, pick::CustomersEvenColumns());

    connect(nsdCustomer, &ui::NSDataCombo::Chosen, this, &frmSuppliersBookAE::nsdCustomer_Chosen);
    // dateChanged fires on any change, including programmatic ones, which is why Form_Load blocks
    // these signals while setting today.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &frmSuppliersBookAE::DTPicker1_Change);
    connect(DTPicker2, &QDateEdit::dateChanged, this, &frmSuppliersBookAE::DTPicker2_Change);
    connect(cmdInShop, &QPushButton::clicked, this, &frmSuppliersBookAE::cmdInShop_Click);
    connect(cmdUsrHistory, &QPushButton::clicked, this, &frmSuppliersBookAE::cmdUsrHistory_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmSuppliersBookAE::cmdSave_Click);
    // Cancel goes through done, so a list refresh owed by an earlier save in this session still
    // happens.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSuppliersBookAE::fillSuppliers() {
    try {
        FillDataCombo(QStringLiteral("SELECT * FROM tbl_AP_Supplier"), QStringLiteral("Name"), *cboSupplier,
                      QStringLiteral("PK"), 0);
    } catch (const db::DbError&) {
        // Without the suppliers the name is typed.
    }
}

// Date-out shows the in-shop text before LoadEditor runs, so a new book starts in the shop and a
// stored book whose date-out is empty keeps it. LoadEditor gets State == 0 and two callbacks, the
// first suited to a new book, the second to a stored one.
bool frmSuppliersBookAE::Form_Load() {
    {
        // Setting the pickers to today is no choice of the user.
        const QSignalBlocker b1(DTPicker1), b2(DTPicker2);
        DTPicker1->setDate(QDate::currentDate());
        DTPicker2->setDate(QDate::currentDate());
    }
    txtEntry[DateOut]->setText(BookStore::kInShop);
    // A new key is taken now: it is used up even if the editor is cancelled.
    return LoadEditor(
        *this, m_store, PK, State == 0,
        [this] {
            fillSuppliers();
            cmdUsrHistory->setEnabled(false);
            return takeNumber();
        },
        [this] {
            fillSuppliers();
            if (const std::optional<BookRecord> r = m_store.Read()) {
                txtEntry[Name]->setText(r->bookName);
                cboSupplier->SetText(r->suppliersName);
                // Description and remarks pass through BoxLines on the way in and StoredLines in
                // record() on the way out.
                txtDescription->setPlainText(BoxLines(r->description));
                txtEntry[Customer]->setText(r->customer);
                // A book never lent (Null) shows as in the shop.
                if (!r->dateOut.isEmpty())
                    txtEntry[DateOut]->setText(r->dateOut);
                txtEntry[DateBack]->setText(r->dateBack);
                txtHistory->setPlainText(BoxLines(r->remarks));
                txtEntry[Location]->setText(r->location);
            }
            // With the caret at the start, cmdInShop_Click's InsertAtCaret puts each new loan
            // block above the older ones.
            txtHistory->moveCursor(QTextCursor::Start);
        });
}

// Form_Load runs here, not in the constructor, so the caller's State and PK are already set; if no
// key can be taken for a new book, the dialog is never shown and Rejected is returned.
int frmSuppliersBookAE::ShowModal() {
    if (!Form_Load())
        return QDialog::Rejected;
    return ui::ShowModal(*this);
}

// On failure PK keeps its old value; Form_Load then fails, and cmdSave_Click accepts the dialog.
bool frmSuppliersBookAE::takeNumber() {
    const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("Form_Load"));
    if (number)
        PK = *number;
    return number.has_value();
}

// BookStore::CustomerText combines columns 3, 1, 7 and 8 of the chosen customer row, replacing
// whatever was typed in the customer box.
void frmSuppliersBookAE::nsdCustomer_Chosen() {
    txtEntry[Customer]->setText(BookStore::CustomerText(nsdCustomer->Column(3), nsdCustomer->Column(1),
                                                        nsdCustomer->Column(7), nsdCustomer->Column(8)));
}

void frmSuppliersBookAE::DTPicker1_Change() {
    txtEntry[DateOut]->setText(rt::FormatDate(DTPicker1->date(), kDateFormat));
}

// An empty date-back is set without asking; a filled one is replaced only on Yes, with No as the
// default. Declining leaves the picker on its new date but the box unchanged.
void frmSuppliersBookAE::DTPicker2_Change() {
    if (!txtEntry[DateBack]->text().isEmpty() &&
        MsgBox(QStringLiteral(
                   "This action will change the date for the book coming back. Do you want to processed?"),
               vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2) != vb::vbYes)
        return;
    txtEntry[DateBack]->setText(rt::FormatDate(DTPicker2->date(), kDateFormat));
}

// On Yes, the loan (customer, both dates, today) goes into the history as one block, and the loan
// boxes reset to an in-shop book. Nothing is stored until Save; Cancel is disabled so that button
// cannot discard the change.
void frmSuppliersBookAE::cmdInShop_Click() {
    if (MsgBox(QStringLiteral("This will clear this customers records for this book. Are you sure?"),
               vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2) != vb::vbYes)
        return;
    InsertAtCaret(txtHistory, BookStore::HistoryBlock(txtEntry[Customer]->text(), txtEntry[DateOut]->text(),
                                                      txtEntry[DateBack]->text(), QDate::currentDate()));
    txtEntry[Customer]->clear();
    txtEntry[DateOut]->setText(BookStore::kInShop);
    txtEntry[DateBack]->clear();
    cmdCancel->setEnabled(false);
}

void frmSuppliersBookAE::cmdUsrHistory_Click() {
    // Shows the row the store loaded; Form_Load disables the button for a new book.
    ShowModificationHistory(m_store.Row());
}

// Date-out may hold the in-shop text rather than a date; PK is the loaded key or the one taken for
// a new book.
BookRecord frmSuppliersBookAE::record() const {
    BookRecord r;
    r.pk = PK;
    r.bookName = txtEntry[Name]->text();
    r.suppliersName = cboSupplier->Text();
    r.description = StoredLines(txtDescription->toPlainText());
    r.customer = txtEntry[Customer]->text();
    r.dateOut = txtEntry[DateOut]->text();
    r.dateBack = txtEntry[DateBack]->text();
    r.remarks = StoredLines(txtHistory->toPlainText());
    r.location = txtEntry[Location]->text();
    return r;
}

void frmSuppliersBookAE::cmdSave_Click() {
    // The book name is the only required field.
    if (IsFieldEmpty(txtEntry[Name], -1))
        return;
    // A supplier the list names must still be one when saved; a name typed is the user's own.
    m_store.SetPicked(cboSupplier->SelectedRow() >= 0
                          ? QList<PickedName>{PickedName::Supplier(cboSupplier->Text())}
                          : QList<PickedName>());
    // State stays 0 after a new book is saved and the form cleared, so each later book in the
    // session is also saved as new, under the key takeNumber took.
    const SaveResult result = m_store.Save(record(), State == 0, CurrentUser.PK);
    // The supplier picked from the list no longer exists. The report is shown, the list is
    // reloaded and the combo takes focus, while every box keeps what was typed.
    if (result.error.number == kPickedNameGone) {
        ReportSave(result, objectName());
        fillSuppliers();
        cboSupplier->setFocus();
        return;
    }
    // When CloseAfterSave returns false nothing more happens here; when it returns true the boxes
    // are cleared for the next book.
    if (!CloseAfterSave(*this, AfterSave(result, State == 0, objectName(), msg::kSaveConflictNoNote),
                        m_refreshList))
        return;
    for (int i : {Name, Customer, DateOut, DateBack, Location})
        txtEntry[size_t(i)]->clear();
    txtDescription->clear();
    txtHistory->clear();
    txtEntry[Name]->setFocus();
    txtEntry[DateOut]->setText(BookStore::kInShop);
    // Without a fresh key there is nothing to save another book under, so the dialog closes as
    // accepted.
    if (!takeNumber())
        accept();
}

// The flag is cleared before RefreshRecords, so a later done call does not refresh again.
void frmSuppliersBookAE::done(int result) {
    QDialog::done(result);
    if (m_refreshList && srcList) {
        m_refreshList = false;
        srcList->RefreshRecords();
    }
}

// The event is never consumed; the filter only adds text selection on focus.
bool frmSuppliersBookAE::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->objectName() == QLatin1String("txtEntry"))
        SelectAllText(static_cast<QWidget*>(watched));
    return QDialog::eventFilter(watched, event);
}

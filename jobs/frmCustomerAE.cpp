/*
 * Edits one customer in a dialog: a new one (State 0), an existing one (State 1), or a new one for
 * a calling window (State 2). OpenFor sets the state, key, mode, caller and job before display.
 * Form_Load then runs once, either taking a fresh number for a new customer or reading the row
 * into the boxes, and gives the store a snapshot of the record as the boxes hold it. cmdSave_Click
 * checks the hidden figure boxes, builds typedRecord and saves it against other copies. done runs
 * Form_Unload once; it ends the new record in the store and, for a saved State 2 customer, hands
 * the new key and defaults back to the caller.
 */
#include "jobs/frmCustomerAE.h"
#include "jobs/CustomerLists.h"

#include "core/data/EditorControls.h"
#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/NewRecordClose.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "core/model/modADO.h"
#include "jobs/FrmPrintDB.h"
#include "jobs/IJobCustomerBoxes.h"
#include "jobs/ModificationHistory.h"
#include "jobs/frmCustomer.h"
#include "platform/db/DbError.h"
#include "platform/shell/Shell.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <tuple>

namespace {

// The web map the "Online Map" button opens at a post code.
QString mapAddress(const QString& postCode) {
    // The post code travels as the query parameter, fully percent-encoded, so a code such as "AB1
    // 2CD" becomes query=AB1%202CD.
    QUrl url(QStringLiteral("https://www.openstreetmap.org/search"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("query"), postCode);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// Shows another window modally through the main window (a placeholder until that
// window is built); nothing opens when there is no main window.
void showModalForm(const QString& name, const std::function<void(QWidget&)>& prepare) {
    // When MdiHost returns null, prepare is never called and no window is shown.
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(name, prepare);
}

} // namespace

frmCustomerAE::frmCustomerAE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCustomerAE"));
    setWindowTitle(QStringLiteral("Customers Account"));
    buildControls();
    // The guard is given cmdSave_Click as the action it runs to save the record.
    GuardRecordEditor(*this, m_store, [this] { cmdSave_Click(); });
}

frmCustomerAE::~frmCustomerAE() = default;

// The order matters: the boxes and hidden controls must exist before layOut places them and
// connectHandlers wires and filters them.
void frmCustomerAE::buildControls() {
    makeBoxes();
    makeHiddenControls();
    makeButtons();
    layOut();
    connectHandlers();
}

// The customer boxes, the delivery address and their limits.
void frmCustomerAE::makeBoxes() {
    // Slots 1 and 3 are never created; connectHandlers checks each slot before installing its
    // filter.
    for (int i : {0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        txtEntry[size_t(i)] = NewTextBox(this, QStringLiteral("txtEntry"), i);
    // Maximum lengths by index: the post code (7) takes 10 characters and Address1 (4) takes 200.
    // The read-only key box 0 gets no limit.
    const std::pair<int, int> limits[] = {{2, 100}, {4, 200}, {5, 100},  {6, 100}, {7, 10},
                                          {8, 100}, {9, 20},  {10, 100}, {11, 20}, {12, 20}};
    for (const auto& [i, limit] : limits)
        txtEntry[size_t(i)]->setMaxLength(limit);
    txtEntry[0]->setReadOnly(true);
    txtEntry[0]->setStyleSheet(QStringLiteral("background: palette(window)"));
    // Remarks is a multi-line box kept outside txtEntry. It shares the txtEntry object name and
    // carries Index 13, so eventFilter routes its focus events as entry 13.
    txtEntry13 = new QPlainTextEdit(this);
    txtEntry13->setObjectName(QStringLiteral("txtEntry"));
    txtEntry13->setProperty("Index", 13);
    txtEntry13->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEntry13->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEntry13->setLineWrapMode(QPlainTextEdit::NoWrap);

    Text4 = NewTextBox(this, QStringLiteral("Text4"));
    Text4->setReadOnly(true);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // The combo is editable but set to NoInsert, so a typed title is kept as text and never added
    // to the list. The first item is blank.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems({QString(), QStringLiteral("Mr"), QStringLiteral("Mrs"), QStringLiteral("Miss"),
                      QStringLiteral("Ms"), QStringLiteral("Dr"), QStringLiteral("Mr & Mrs")});
    TxtHouseNo = NewTextBox(this, QStringLiteral("TxtHouseNo"));
    DelHouseNo = NewTextBox(this, QStringLiteral("DelHouseNo"));
    DelAddress1 = NewTextBox(this, QStringLiteral("DelAddress1"));
    DelAddress2 = NewTextBox(this, QStringLiteral("DelAddress2"));
    DelAddress3 = NewTextBox(this, QStringLiteral("DelAddress3"));
    DelPostCode = NewTextBox(this, QStringLiteral("DelPostCode"));
}

void frmCustomerAE::makeHiddenControls() {
    // Hidden from the start; nothing shows them.
    cmbStat = new QComboBox(this);
    cmbStat->setObjectName(QStringLiteral("cmbStat"));
    cmbStat->addItems({QStringLiteral("New"), QStringLiteral("Old"), QStringLiteral("On Hold")});
    // Index -1 leaves the status blank until a load or a new number sets it.
    cmbStat->setCurrentIndex(-1);
    cmbStat->setVisible(false);
    cmdDisc = new QComboBox(this);
    cmdDisc->setObjectName(QStringLiteral("cmdDisc"));
    cmdDisc->setEditable(true);
    cmdDisc->setInsertPolicy(QComboBox::NoInsert);
    cmdDisc->setVisible(false);
    TxtBalance = NewTextBox(this, QStringLiteral("TxtBalance"));
    Text1 = NewTextBox(this, QStringLiteral("Text1"));
    Text2 = NewTextBox(this, QStringLiteral("Text2"));
    Text3 = NewTextBox(this, QStringLiteral("Text3"));
    // The hidden money boxes start at 0.00.
    for (QLineEdit* money : {TxtBalance, Text1, Text2, Text3}) {
        money->setText(QStringLiteral("0.00"));
        money->setVisible(false);
    }
    dcVan = new ui::DataCombo(this);
    dcVan->setObjectName(QStringLiteral("dcVan"));
    dcVan->setEnabled(false);
    dcVan->setVisible(false);
    // The captions of the hidden boxes, hidden with them.
    struct Caption {
        QLabel** label;
        const char* name;
        const char* text;
    };
    const Caption captions[] = {{&lblDiscount, "lblDiscount", "Discount(%)"},
                                {&lblBalance, "lblBalance", "Account OS Balance"},
                                {&lblTotalDebt, "lblTotalDebt", "Total Debt"},
                                {&lblPrevPaid, "lblPrevPaid", "Previously Paid"},
                                {&lblPaidToday, "lblPaidToday", "Amount Paid Today"},
                                {&lblStatus, "lblStatus", "Status"},
                                {&lblVan, "lblVan", "Van"}};
    // Each caption is created, stored through its pointer member and hidden.
    for (const Caption& c : captions) {
        *c.label = new QLabel(QString::fromLatin1(c.text), this);
        (*c.label)->setObjectName(QString::fromLatin1(c.name));
        (*c.label)->setVisible(false);
    }
}

// The command buttons; those not on the layout stay hidden.
void frmCustomerAE::makeButtons() {
    cmdSave = NewButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    // Save is the default button, so Enter saves, except while the contact box has focus (see
    // txtEntry_GotFocus).
    cmdSave->setDefault(true);
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdUsrHistory = NewButton(this, QStringLiteral("cmdUsrHistory"), QStringLiteral("Modification History"));
    cmdEmail = NewButton(this, QStringLiteral("cmdEmail"), QString());
    cmdEmail->setIcon(
        QIcon::fromTheme(QStringLiteral("mail-send"), style()->standardIcon(QStyle::SP_ArrowRight)));
    cmdEmail->setToolTip(QStringLiteral("Email"));
    cmdDelSame = NewButton(this, QStringLiteral("cmdDelSame"), QStringLiteral("Del Same as Home"));
    cmdAccountHistory = NewButton(this, QStringLiteral("cmdAccountHistory"),
                                  QStringLiteral("Account History/Payments"), false);
    // Account History stays disabled until the existing-customer branch of Form_Load enables it.
    cmdAccountHistory->setEnabled(false);
    cmdMap = NewButton(this, QStringLiteral("cmdMap"), QStringLiteral("Online Map"), false);
    cmdBrowse = NewButton(this, QStringLiteral("cmdBrowse"), QStringLiteral("Browse..."), false);
    cmdBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    const QString letters[] = {QStringLiteral("Write Letter"), QStringLiteral("Estimate Letter"),
                               QStringLiteral("Statement Letter"), QStringLiteral("Print Receipt")};
    for (int i = 0; i < 4; ++i) {
        // All four letter buttons share the name cmdLetter and are told apart by their Index
        // property, 0 to 3, which cmdLetter_Click receives.
        cmdLetter[size_t(i)] = NewButton(this, QStringLiteral("cmdLetter"), letters[i], false);
        cmdLetter[size_t(i)]->setProperty("Index", i);
    }
    Command4 = NewButton(this, QStringLiteral("Command4"), QStringLiteral("Add to Mailing DB"), false);
}

// The boxes in their places, and the order Tab takes them in.
void frmCustomerAE::layOut() {
    // Layout: the customer's boxes on the left, the delivery address beside them.
    auto* form = new QGridLayout;
    int row = 0;
    // Each call puts a caption in column 0 and the widget in column 1 (optionally spanning), then
    // moves to the next row.
    auto add = [&](const QString& caption, QWidget* box, int span = 1) {
        form->addWidget(new QLabel(caption, this), row, 0);
        form->addWidget(box, row, 1, 1, span);
        ++row;
    };
    // The key box has no caption of its own: it sits beside the customer ID it makes.
    auto* id = new QHBoxLayout;
    id->addWidget(txtEntry[0], 3);
    id->addWidget(Text4, 1);
    form->addWidget(new QLabel(QStringLiteral("Customer ID"), this), row, 0);
    form->addLayout(id, row++, 1);
    add(QStringLiteral("Title "), Combo1);
    add(QStringLiteral("Name"), txtEntry[2]);
    add(QStringLiteral("House No"), TxtHouseNo);
    add(QStringLiteral("Address1"), txtEntry[4]);
    add(QStringLiteral("Address2"), txtEntry[5]);
    add(QStringLiteral("Address3"), txtEntry[6]);
    add(QStringLiteral("Post Code"), txtEntry[7]);
    add(QStringLiteral("Contact Person"), txtEntry[8]);
    add(QStringLiteral("Contact No"), txtEntry[9]);
    auto* mail = new QHBoxLayout;
    mail->addWidget(txtEntry[10], 1);
    mail->addWidget(cmdEmail);
    form->addWidget(new QLabel(QStringLiteral("Email:"), this), row, 0);
    form->addLayout(mail, row++, 1);
    add(QStringLiteral("Fax Number:"), txtEntry[11]);
    add(QStringLiteral("Mobile Number:"), txtEntry[12]);
    add(QStringLiteral("Remarks"), txtEntry13);

    auto* delivery = new QGroupBox(QStringLiteral("Delivery Address"), this);
    auto* del = new QGridLayout(delivery);
    del->addWidget(new QLabel(QStringLiteral("House No"), delivery), 0, 0);
    del->addWidget(DelHouseNo, 0, 1);
    del->addWidget(new QLabel(QStringLiteral("Address"), delivery), 1, 0);
    del->addWidget(DelAddress1, 1, 1);
    del->addWidget(DelAddress2, 2, 1);
    del->addWidget(DelAddress3, 3, 1);
    del->addWidget(new QLabel(QStringLiteral("Post Code"), delivery), 4, 0);
    del->addWidget(DelPostCode, 4, 1);
    del->addWidget(cmdDelSame, 5, 1);
    // The stretch below the last row keeps the delivery boxes at the top of their group.
    del->setRowStretch(6, 1);

    auto* body = new QHBoxLayout;
    // The form takes three fifths of the width and the delivery side two fifths.
    body->addLayout(form, 3);
    auto* side = new QVBoxLayout;
    side->addWidget(delivery);
    side->addStretch(1);
    body->addLayout(side, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUsrHistory);
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);

    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addLayout(buttons);

    // Tab runs down the customer's boxes, then the delivery address, then the buttons;
    // the Remarks box passes Tab on instead of taking it as text.
    txtEntry13->setTabChangesFocus(true);
    ui::SkipOnTab(txtEntry[0]);
    ui::SkipOnTab(Text4);
    ui::SetTabOrder({Combo1,       txtEntry[2], TxtHouseNo,    txtEntry[4],  txtEntry[5], txtEntry[6],
                     txtEntry[7],  txtEntry[8], txtEntry[9],   txtEntry[10], cmdEmail,    txtEntry[11],
                     txtEntry[12], txtEntry13,  DelHouseNo,    DelAddress1,  DelAddress2, DelAddress3,
                     DelPostCode,  cmdDelSame,  cmdUsrHistory, cmdSave,      cmdCancel});
    Combo1->setFocus(); // the first box the user can change
}

void frmCustomerAE::connectHandlers() {
    connect(cmdSave, &QPushButton::clicked, this, &frmCustomerAE::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCustomerAE::cmdCancel_Click);
    connect(cmdUsrHistory, &QPushButton::clicked, this, &frmCustomerAE::cmdUsrHistory_Click);
    connect(cmdEmail, &QPushButton::clicked, this, &frmCustomerAE::cmdEmail_Click);
    connect(cmdDelSame, &QPushButton::clicked, this, &frmCustomerAE::cmdDelSame_Click);
    connect(cmdAccountHistory, &QPushButton::clicked, this, &frmCustomerAE::cmdAccountHistory_Click);
    connect(cmdMap, &QPushButton::clicked, this, &frmCustomerAE::cmdMap_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmCustomerAE::cmdBrowse_Click);
    for (int i = 0; i < 4; ++i)
        connect(cmdLetter[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdLetter_Click(i); });
    connect(Command4, &QPushButton::clicked, this, &frmCustomerAE::Command4_Click);
    // TxtBalance reformats itself on every change; see TxtBalance_Change.
    connect(TxtBalance, &QLineEdit::textChanged, this, &frmCustomerAE::TxtBalance_Change);
    // The filters carry focus events to eventFilter. The empty slots 1 and 3 are skipped.
    for (QLineEdit* e : txtEntry)
        if (e)
            e->installEventFilter(this);
    txtEntry13->installEventFilter(this);
    // Text3 is filtered only for its focus loss.
    Text3->installEventFilter(this);
}

// The plain text boxes and the members of the record they show.
QList<frmCustomerAE::BoxMember> frmCustomerAE::textBoxes() const {
    using R = CustomerRecord;
    // Pairs of box and CustomerRecord text member: LoadCustomerRecord and typedRecord copy all
    // sixteen with one loop each, so the two can't disagree on the mapping.
    return {
        {txtEntry[2], &R::name},          {TxtHouseNo, &R::houseNo},        {txtEntry[4], &R::address1},
        {txtEntry[5], &R::address2},      {txtEntry[6], &R::address3},      {txtEntry[7], &R::postCode},
        {txtEntry[8], &R::contactPerson}, {txtEntry[9], &R::contactNo},     {txtEntry[10], &R::email},
        {txtEntry[11], &R::faxNumber},    {txtEntry[12], &R::mobileNumber}, {DelHouseNo, &R::delHouseNo},
        {DelAddress1, &R::delAddress1},   {DelAddress2, &R::delAddress2},   {DelAddress3, &R::delAddress3},
        {DelPostCode, &R::delPostCode}};
}

// A failed load, such as no number for a new customer, rejects without showing the dialog.
int frmCustomerAE::ShowModal() {
    if (!Form_Load())
        return QDialog::Rejected;
    return ui::ShowModal(*this);
}

bool frmCustomerAE::Form_Load() {
    // Runs only once. Later calls, such as the one from showEvent after ShowModal has loaded,
    // return the first result without reloading.
    if (m_loaded)
        return m_numbered;
    m_loaded = true;
    // The discount rates are added at load; the edit text is then cleared so that no rate is
    // preselected.
    cmdDisc->addItems({QStringLiteral("2.5"), QStringLiteral("5.0"), QStringLiteral("7.5"),
                       QStringLiteral("10.0"), QStringLiteral("12.5"), QStringLiteral("15.0"),
                       QStringLiteral("17.5"), QStringLiteral("20.0"), QStringLiteral("25.0"),
                       QStringLiteral("30.0")});
    cmdDisc->setEditText(QString());
    // Opened before a new key is taken, so for a new customer it holds no row.
    m_numbered = LoadEditor(
        *this, m_store, PK, State != 1,
        [this] {
            // New-customer branch: there is no history yet, so the history button is off, and
            // status index 0 is New. Its result becomes m_numbered.
            cmdUsrHistory->setEnabled(false);
            const bool numbered = GenerateCustomerID();
            cmbStat->setCurrentIndex(0);
            return numbered;
        },
        [this] {
            // Existing-customer branch, taken when State is 1: the row is read into the boxes and
            // Account History becomes available.
            LoadCustomerRecord();
            cmdAccountHistory->setEnabled(true);
        },
        OnOpenFailure::GoOn);
    return m_numbered;
}

bool frmCustomerAE::GenerateCustomerID() {
    // When TakeNumber yields nothing, PK is left as it was and Form_Load returns false, so
    // ShowModal rejects.
    const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("GenerateCustomerID"));
    if (!number)
        return false;
    PK = *number;
    // The ID text made from the new key is shown and claimed in the store for the new record;
    // Form_Unload later calls EndNewRecord on the same store.
    txtEntry[0]->setText(CustomerStore::CustomerID(PK));
    m_store.ClaimNew(txtEntry[0]->text());
    // Text4 shows the bare number beside the ID made from it.
    Text4->setText(QString::number(PK));
    return true;
}

void frmCustomerAE::LoadCustomerRecord() {
    const std::optional<CustomerRecord> r = m_store.Read();
    // With no row, the boxes keep their defaults and no snapshot is taken.
    if (!r)
        return;
    txtEntry[0]->setText(r->customerID);
    Combo1->setEditText(r->title);
    // A pointer-to-member read fills each text box from its paired field.
    for (const BoxMember& b : textBoxes())
        b.box->setText(*r.*b.member);
    txtEntry13->setPlainText(r->memo);
    // The hidden status and discount are loaded so that saving an edit keeps them.
    if (cmbStat->findText(r->status) >= 0)
        cmbStat->setCurrentIndex(cmbStat->findText(r->status));
    // A figure stored as none is shown as stored: the save refuses it where the user can put it
    // right, and keeps it where the box is out of reach.
    m_loadedRecord = *r;
    // An empty loaded discount leaves the discount box at its cleared text. Every other figure is
    // shown in Value form.
    for (const FigureMember& f : figureBoxes())
        if (f.member != &CustomerRecord::discount || !f.box.loaded.Empty())
            f.box.box->setText(ShownFigure(f.box.loaded, FigureForm::Value));
    // An empty van key leaves the van combo unset.
    if (!r->vanFK.isEmpty())
        dcVan->SetBoundText(r->vanFK);
    // The store keeps the record rebuilt from the freshly filled boxes rather than the raw row, so
    // it matches what typedRecord gives when nothing is edited.
    m_store.KeepLoaded(typedRecord());
}

QList<frmCustomerAE::FigureMember> frmCustomerAE::figureBoxes() const {
    // Each figure box carries the caption from its hidden label, its kind and the figure loaded
    // for it. The discount box is the combo's own line edit.
    const std::tuple<QLineEdit*, QString, FigureKind, HeldFigure CustomerRecord::*> boxes[] = {
        {cmdDisc->lineEdit(), lblDiscount->text(), FigureKind::Rate, &CustomerRecord::discount},
        {TxtBalance, lblBalance->text(), FigureKind::SignedAmount, &CustomerRecord::balance},
        {Text1, lblTotalDebt->text(), FigureKind::SignedAmount, &CustomerRecord::totalDebt},
        {Text2, lblPrevPaid->text(), FigureKind::SignedAmount, &CustomerRecord::prevPaid}};
    QList<FigureMember> out;
    for (const auto& [box, caption, kind, member] : boxes)
        out.append({{box, caption, kind, m_loadedRecord.*member}, member});
    return out;
}

// The customer as the boxes hold it.
CustomerRecord frmCustomerAE::typedRecord() const {
    // Built fresh from the widgets on each call; PK comes from the editor, not from the box.
    CustomerRecord r;
    r.pk = PK;
    r.customerID = txtEntry[0]->text();
    r.title = Combo1->currentText();
    for (const BoxMember& b : textBoxes())
        r.*b.member = b.box->text();
    // The box keeps lines apart with LF; the program's texts end their lines with CR LF.
    r.memo = txtEntry13->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The hidden status is carried through, so an edit keeps what was loaded and a new customer
    // gets New.
    r.status = cmbStat->currentText();
    // Money and the discount are figures made by the one reader, an empty box 0; the boxes are
    // hidden and hold what was loaded. One keeping a stored text that is no figure leaves its
    // column as stored.
    for (const FigureMember& f : figureBoxes())
        r.*f.member = BoxFigureOrZero(f.box);
    // Figures that no box can yield are produced by BoxFigureOrZero from what was loaded.
    return r;
}

// Must run before the dialog is shown: Form_Load reads State and PK, and Form_Unload uses the mode
// and caller.
void frmCustomerAE::OpenFor(const CustomerEditorOpening& opening) {
    State = opening.State;
    PK = opening.PK;
    m_mode = opening.mode;
    m_caller = opening.caller;
    m_job = opening.job;
}

void frmCustomerAE::Form_Activate() {
    // The account is opened once, on the first activation.
    if (m_mode == CustomerEditorMode::AccountCheck && !m_accountShown) {
        // Set before the call, so an activation while the viewer is open does not open it again.
        m_accountShown = true;
        cmdAccountHistory_Click();
    }
}

void frmCustomerAE::cmdSave_Click() {
    QList<RecordFigureBox> figures;
    for (const FigureMember& f : figureBoxes())
        figures.append(f.box);
    // The save stops here, before anything is written, when FiguresUsable rejects the checked
    // figures.
    if (!FiguresUsable(FiguresToCheck(figures)))
        return;
    // Another copy's change of the customer keeps what was typed: the user keeps both, re-loads
    // the customer or goes back to it. A failure keeps it too, for another try.
    const std::optional<SaveResult> result =
        SaveOverOtherCopies(m_store, typedRecord(), State != 1, CurrentUser.PK,
                            [this] { ReloadEditor(*this, m_store, PK, [this] { LoadCustomerRecord(); }); });
    // With no result, or a result that ReportSave reports as failed, the dialog stays open with
    // the typed text.
    if (!result || !ReportSave(*result, objectName()))
        return;
    // m_saved lets Form_Unload hand the new key back to the caller.
    m_saved = true;
    if (State == 0) {
        MsgBox(msg::kNewSaved, vb::vbInformation);
    } else if (State == 1) {
        MsgBox(msg::kChangesSaved, vb::vbInformation);
    } else if (State == 2 && m_mode == CustomerEditorMode::ForJob) {
        copyToJobEditor();
    }
    accept();
}

void frmCustomerAE::copyToJobEditor() {
    // With no job editor attached, nothing is copied.
    if (m_job)
        m_job->TakeNewCustomer(typedRecord());
}

void frmCustomerAE::cmdCancel_Click() {
    // CancelRecordEditor gets cmdSave_Click as its save action, like the guard set up in the
    // constructor.
    CancelRecordEditor(*this, m_store, [this] { cmdSave_Click(); });
}

void frmCustomerAE::done(int result) {
    // Every close, whether accepted or rejected, passes through here, so Form_Unload runs before
    // the dialog finishes.
    Form_Unload();
    QDialog::done(result);
}

void frmCustomerAE::Form_Unload() {
    // The flag keeps the unload to a single run however many times done is called.
    if (m_unloaded)
        return;
    m_unloaded = true;
    EndNewRecord(*this, m_store);
    // Only a saved State 2 customer with a caller is handed back: the key first, then, outside
    // ForJob mode, the display address, contact person and discount.
    if (!m_saved || State != 2 || !m_caller)
        return;
    m_caller->TakeNewCustomerKey(PK);
    if (m_mode == CustomerEditorMode::ForJob)
        return;
    // Read again after the save so that the display address is the stored one. If the read yields
    // nothing, an empty address is sent.
    const std::optional<CustomerRecord> saved = m_store.Read();
    m_caller->TakeNewCustomerDefaults(
        saved ? saved->displayAddr : QString(), txtEntry[8]->text(),
        db::NumberText(ReadFigure(cmdDisc->currentText(), FigureKind::Rate).value));
}

void frmCustomerAE::cmdUsrHistory_Click() {
    ShowModificationHistory(m_store.Row());
}

void frmCustomerAE::cmdEmail_Click() {
    SendMailTo(txtEntry[10]->text());
}

// Copies the home house number, Address1 to Address3 and the post code into the delivery boxes,
// overwriting what they held.
void frmCustomerAE::cmdDelSame_Click() {
    DelHouseNo->setText(TxtHouseNo->text());
    DelAddress1->setText(txtEntry[4]->text());
    DelAddress2->setText(txtEntry[5]->text());
    DelAddress3->setText(txtEntry[6]->text());
    DelPostCode->setText(txtEntry[7]->text());
}

void frmCustomerAE::cmdAccountHistory_Click() {
    // The viewer is shown modally through the main window. Its title is set whether or not it
    // takes the customer-account interface.
    showModalForm(QStringLiteral("frmInvoiceViewer"), [this](QWidget& viewer) {
        // The viewer reads the customer from this window and hands its totals back to it.
        if (auto* history = dynamic_cast<ICustomerAccountWindow*>(&viewer))
            history->OpenForCustomer(PK, this);
        viewer.setWindowTitle(QStringLiteral("Payments History "));
    });
}

// Feeds the account viewer: the street line joins the house number and Address1, and the remaining
// lines shift down, so Address2 becomes address1.
CustomerAccountDetails frmCustomerAE::AccountDetails() const {
    CustomerAccountDetails d;
    d.code = txtEntry[0]->text();
    d.name = txtEntry[2]->text();
    d.address = StreetLine(TxtHouseNo->text(), txtEntry[4]->text());
    d.address1 = txtEntry[5]->text();
    d.address2 = txtEntry[6]->text();
    d.postCode = txtEntry[7]->text();
    d.contactName = txtEntry[8]->text();
    return d;
}

void frmCustomerAE::SetAccountSummary(const QString& balance, const QString& credits, const QString& debts) {
    // Setting TxtBalance fires TxtBalance_Change, which reformats it. Credits go to Text2
    // (Previously Paid) and debts to Text1 (Total Debt), after which Cancel is disabled.
    TxtBalance->setText(balance);
    Text2->setText(credits);
    Text1->setText(debts);
    cmdCancel->setEnabled(false);
}

void frmCustomerAE::cmdMap_Click() {
    // The post code is passed both as typed and as the map address built by mapAddress.
    ShowPostCodeOnMap(txtEntry[7]->text(), mapAddress(txtEntry[7]->text()));
}

void frmCustomerAE::cmdBrowse_Click() {
    // The post-code picker is opened through the main window. TakePostCode is given the Address1,
    // Address2 and Post Code boxes.
    TakePostCode(
        [](const std::function<void(QWidget&)>& prepare) {
            showModalForm(QStringLiteral("frmSelectZipCode"), prepare);
        },
        txtEntry[4], txtEntry[5], txtEntry[7]);
}

void frmCustomerAE::cmdLetter_Click(int index) {
    // The letter is named after its kind, the button's caption, and the customer.
    const QString name =
        cmdLetter[size_t(index)]->text().remove(QLatin1Char('&')) + QLatin1Char(' ') + txtEntry[0]->text();
    // FrmPrintDB numbers the letter kinds from 1. For example, the Statement Letter button (index
    // 2) with customer ID "C00012" opens kind "3" named "Statement Letter C00012".
    showModalForm(QStringLiteral("FrmPrintDB"), [index, &name](QWidget& print) {
        if (auto* letter = qobject_cast<FrmPrintDB*>(&print))
            letter->OpenFor(QString::number(index + 1), QString(), name);
    });
}

void frmCustomerAE::Command4_Click() {}

void frmCustomerAE::txtEntry_GotFocus(int index) {
    // Index 13 is the Remarks box, which is not in the txtEntry array.
    SelectAllText(index == 13 ? static_cast<QWidget*>(txtEntry13) : txtEntry[size_t(index)]);
    // Enter in the contact box must not save the customer.
    if (index == 8)
        cmdSave->setDefault(false);
}

void frmCustomerAE::txtEntry_LostFocus(int index) {
    // Leaving the contact box makes Save the default button again.
    if (index == 8)
        cmdSave->setDefault(true);
}

void frmCustomerAE::TxtBalance_Change() {
    const QString formatted = FormatMoney(TxtBalance->text());
    // The text is rewritten only when formatting changes it. The setText fires textChanged again,
    // and that second call finds the text already formatted and stops.
    if (formatted != TxtBalance->text())
        TxtBalance->setText(formatted);
}

void frmCustomerAE::Text3_LostFocus() {
    // Text3 is formatted only when it loses focus, not while typing.
    Text3->setText(FormatMoney(Text3->text()));
}

bool frmCustomerAE::event(QEvent* event) {
    // Every activation reaches Form_Activate; the once-only rule lives there.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmCustomerAE::showEvent(QShowEvent* event) {
    // Loading also runs on show, for callers that show the dialog without ShowModal. After
    // ShowModal has loaded, the m_loaded flag makes this call return at once.
    Form_Load();
    QDialog::showEvent(event);
}

bool frmCustomerAE::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        // Text3 has no Index property, so it is matched by pointer first. Any other watched object
        // carrying an Index property is routed by that index.
        if (watched == Text3) {
            if (!in)
                Text3_LostFocus();
        } else if (const QVariant index = watched->property("Index"); index.isValid()) {
            in ? txtEntry_GotFocus(index.toInt()) : txtEntry_LostFocus(index.toInt());
        }
    }
    // Events are never consumed, so the base filter and the target still see them.
    return QDialog::eventFilter(watched, event);
}

/*
 * Edits one supplier record in a dialog of boxes, an account summary and web buttons. Form_Load
 * hands LoadEditor two callbacks: GenerateSupplierID numbers a new supplier and LoadSupplierRecord
 * reads an existing one. textBoxes and figureBoxes pair each box with a SupplierRecord member by
 * position, and that one mapping fills the boxes on load and builds typedRecord for the save.
 * saveSupplier checks the figures, saves over other copies, and then either closes or, for a new
 * supplier, clears and numbers another. done runs its teardown once and refreshes the supplier
 * list after any save.
 */
#include "suppliers/frmSupplierAE.h"

#include "core/data/EditorControls.h"
#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/NewRecordClose.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "jobs/FrmPrintDB.h"
#include "jobs/ModificationHistory.h"
#include "platform/shell/Shell.h"
#include "platform/ui/BoxWidth.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "suppliers/frmSupplier.h"
#include "suppliers/frmSuppliersViewer.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The web search and the web map the shell buttons open.
const QString kSearchPage = QStringLiteral("https://duckduckgo.com/");
// The button caption is built from the provider name, and SearchAddress sends the same caption as
// its btnG value.
const QString kSearchProvider = QStringLiteral("DuckDuckGo");
const QString kSearchButton = kSearchProvider + QStringLiteral(" Search");
const QString kMapPage = QStringLiteral("https://www.openstreetmap.org/");

} // namespace

frmSupplierAE::frmSupplierAE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSupplierAE"));
    GuardRecordEditor(*this, m_store, [this] { cmdSave_Click(); });
    setWindowTitle(QStringLiteral("Suppliers Account"));
    buildControls();
}

frmSupplierAE::~frmSupplierAE() = default;

void frmSupplierAE::buildControls() {
    makeBoxes();
    makeAccountSummary();
    makeButtons();
    layOut();
    connectHandlers();
}

// The supplier boxes and their limits, and the hidden discount boxes.
void frmSupplierAE::makeBoxes() {
    // Slot 8 is skipped because that box is the multi-line txtEntry8, so txtEntry[8] stays null.
    // That is why later loops check each entry for null.
    for (int i = 0; i < 15; ++i)
        if (i != 8)
            txtEntry[size_t(i)] = NewTextBox(this, QStringLiteral("txtEntry"), i);
    // Each pair is a box index and its maximum length; boxes 0, 6, 10, 11 and 12 get no limit
    // here.
    const std::pair<int, int> limits[] = {{1, 100}, {2, 200}, {3, 100},  {4, 100}, {5, 10},
                                          {7, 20},  {9, 20},  {13, 200}, {14, 200}};
    for (const auto& [i, limit] : limits)
        txtEntry[size_t(i)]->setMaxLength(limit);
    // The Supplier ID cannot be typed; GenerateSupplierID or the load fills it.
    txtEntry[0]->setReadOnly(true);
    txtEntry[0]->setStyleSheet(QStringLiteral("background: palette(window)"));
    ui::SetTag(txtEntry[1], QStringLiteral("Name"));
    txtEntry8 = new QPlainTextEdit(this);
    // The Remarks box shares the name txtEntry and carries Index 8, so eventFilter routes its
    // focus to txtEntry_GotFocus(8) and txtEntry_LostFocus(8).
    txtEntry8->setObjectName(QStringLiteral("txtEntry"));
    txtEntry8->setProperty("Index", 8);
    txtEntry8->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEntry8->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEntry8->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtEntry8->setTabChangesFocus(true);

    TxtInfo = NewTextBox(this, QStringLiteral("TxtInfo"));
    // TxtInfo holds the opener as a number. OpenFor and cmdPH_Click overwrite it, and clearBoxes
    // leaves it alone.
    TxtInfo->setText(QStringLiteral("0"));
    TxtInfo->setVisible(false);
    TxtSuppliersDiscountRate = NewTextBox(this, QStringLiteral("TxtSuppliersDiscountRate"));
    for (int i = 0; i < 3; ++i) {
        TxtIntDiscount[size_t(i)] = NewTextBox(this, QStringLiteral("TxtIntDiscount"), i);
        TxtIntDiscount[size_t(i)]->setMaxLength(5);
        TxtIntAmount[size_t(i)] = NewTextBox(this, QStringLiteral("TxtIntAmount"), i);
        TxtIntAmount[size_t(i)]->setMaxLength(5);
    }
    // Only the first online discount shows, starting at 0; the rate and the other discounts and
    // amounts are hidden.
    TxtIntDiscount[0]->setText(QStringLiteral("0"));
    for (QLineEdit* hidden : {TxtSuppliersDiscountRate, TxtIntDiscount[1], TxtIntDiscount[2], TxtIntAmount[0],
                              TxtIntAmount[1], TxtIntAmount[2]})
        hidden->setVisible(false);
}

// The account summary frame and its boxes.
void frmSupplierAE::makeAccountSummary() {
    fraSummary = new QGroupBox(QStringLiteral("Account Summary"), this);
    fraSummary->setObjectName(QStringLiteral("fraSummary"));
    TxtBalance = NewTextBox(fraSummary, QStringLiteral("TxtBalance"));
    Text1 = NewTextBox(fraSummary, QStringLiteral("Text1"));
    Text2 = NewTextBox(fraSummary, QStringLiteral("Text2"));
    for (QLineEdit* money : {TxtBalance, Text1, Text2}) {
        money->setText(QStringLiteral("0.00"));
        money->setReadOnly(true);
        money->setAlignment(Qt::AlignRight);
        // Each money box is sized to fit the sample text, so a balance with up to seven digits and
        // its sign fits.
        ui::FitWidthToText(money, QStringLiteral("-9,999,999.99"));
    }
    cmdPH = NewButton(fraSummary, QStringLiteral("cmdPH"), QStringLiteral("Account History/Payments"));
    auto* summary = new QGridLayout(fraSummary);
    summary->addWidget(new QLabel(QStringLiteral("Account OS Balance"), fraSummary), 0, 0);
    summary->addWidget(TxtBalance, 0, 1);
    summary->addWidget(new QLabel(QStringLiteral("Total Debt"), fraSummary), 1, 0);
    summary->addWidget(Text1, 1, 1);
    summary->addWidget(new QLabel(QStringLiteral("Previously Paid"), fraSummary), 2, 0);
    summary->addWidget(Text2, 2, 1);
    summary->addWidget(cmdPH, 3, 0, 1, 2);
    // The stretch row below the button keeps the summary's rows packed at the top.
    summary->setRowStretch(4, 1);
}

// The web, mail, search and map buttons, the hidden ones, and Save and Cancel.
void frmSupplierAE::makeButtons() {
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    Check1->setVisible(false);
    Command1 = NewButton(this, QStringLiteral("Command1"), QString());
    Command1->setIcon(QIcon::fromTheme(QStringLiteral("internet-web-browser"),
                                       style()->standardIcon(QStyle::SP_DriveNetIcon)));
    Command1->setToolTip(QStringLiteral("Web Site"));
    Command2 = NewButton(this, QStringLiteral("Command2"), QString());
    Command2->setIcon(
        QIcon::fromTheme(QStringLiteral("mail-send"), style()->standardIcon(QStyle::SP_ArrowRight)));
    Command2->setToolTip(QStringLiteral("Email"));
    Command12 = NewButton(this, QStringLiteral("Command12"), QStringLiteral("Search ") + kSearchProvider);
    Command3 = NewButton(this, QStringLiteral("Command3"), QStringLiteral("Online Map"));
    cmdBrowser = NewButton(this, QStringLiteral("cmdBrowser"), QStringLiteral("..."), false);
    const QString letters[] = {QStringLiteral("Print Letter"), QStringLiteral("Command10"),
                               QStringLiteral("Command10"), QStringLiteral("Command10")};
    for (int i = 0; i < 4; ++i) {
        Command10[size_t(i)] = NewButton(this, QStringLiteral("Command10"), letters[i], false);
        Command10[size_t(i)]->setProperty("Index", i);
    }
    cmdUsrHistory =
        NewButton(this, QStringLiteral("cmdUsrHistory"), QStringLiteral("Modification History"), false);
    cmdSave = NewButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setDefault(true);
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
}

// The boxes in their places, the pages, and the order Tab takes the boxes in.
void frmSupplierAE::layOut() {
    // Layout: the supplier's boxes, the account summary beside them, the buttons below.
    auto* form = new QGridLayout;
    int row = 0;
    // Each call puts a caption in column 0 and the box in column 1 on the next row. An extra
    // button sits beside the box, which takes the spare width.
    auto add = [&](const QString& caption, QWidget* box, QWidget* extra = nullptr) {
        form->addWidget(new QLabel(caption, this), row, 0);
        if (extra) {
            auto* line = new QHBoxLayout;
            line->addWidget(box, 1);
            line->addWidget(extra);
            form->addLayout(line, row, 1);
        } else {
            form->addWidget(box, row, 1);
        }
        ++row;
    };
    add(QStringLiteral("Supplier ID"), txtEntry[0]);
    add(QStringLiteral("Suppliers Name"), txtEntry[1], Command12);
    add(QStringLiteral("Address"), txtEntry[2]);
    add(QStringLiteral("Address1"), txtEntry[3]);
    add(QStringLiteral("Address2"), txtEntry[4]);
    add(QStringLiteral("Post Code"), txtEntry[5], Command3);
    add(QStringLiteral("Contact Person"), txtEntry[6]);
    add(QStringLiteral("Contact No"), txtEntry[7]);
    add(QStringLiteral("Fax No"), txtEntry[9]);
    add(QStringLiteral("Account Ref"), txtEntry[10]);
    add(QStringLiteral("REP Name"), txtEntry[11]);
    add(QStringLiteral("REP Mobile No"), txtEntry[12]);
    add(QStringLiteral("Web Address"), txtEntry[13], Command1);
    add(QStringLiteral("Email Address"), txtEntry[14], Command2);
    add(QStringLiteral("Remarks"), txtEntry8);

    fraGeneral = new QWidget(this);
    fraGeneral->setObjectName(QStringLiteral("fraGeneral"));
    // The layout takes the details' boxes into the page.
    auto* body = new QHBoxLayout(fraGeneral);
    body->setContentsMargins(0, 0, 0, 0);
    body->addLayout(form, 3);
    auto* side = new QVBoxLayout;
    side->addWidget(fraSummary);
    side->addStretch(1);
    body->addLayout(side, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    buildPages();
    auto* top = new QVBoxLayout(this);
    // The pages stack in this order above the Save and Cancel row.
    for (QWidget* page : {static_cast<QWidget*>(TabStrip1), static_cast<QWidget*>(SSTab1), fraGeneral,
                          static_cast<QWidget*>(fraPriceBook), static_cast<QWidget*>(fraOnlineDiscount)})
        top->addWidget(page);
    top->addLayout(buttons);

    // The read-only Supplier ID is left out of the Tab chain, so Tab starts at the name.
    ui::SkipOnTab(txtEntry[0]);
    ui::SetTabOrder({txtEntry[1],  Command12,    txtEntry[2], txtEntry[3],  txtEntry[4],  txtEntry[5],
                     Command3,     txtEntry[6],  txtEntry[7], txtEntry[9],  txtEntry[10], txtEntry[11],
                     txtEntry[12], txtEntry[13], Command1,    txtEntry[14], Command2,     txtEntry8,
                     TxtBalance,   Text1,        Text2,       cmdPH,        cmdSave,      cmdCancel});
    txtEntry[1]->setFocus();
}

void frmSupplierAE::connectHandlers() {
    connect(cmdSave, &QPushButton::clicked, this, &frmSupplierAE::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSupplierAE::cmdCancel_Click);
    connect(cmdPH, &QPushButton::clicked, this, &frmSupplierAE::cmdPH_Click);
    connect(Command1, &QPushButton::clicked, this, &frmSupplierAE::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSupplierAE::Command2_Click);
    connect(Command12, &QPushButton::clicked, this, &frmSupplierAE::Command12_Click);
    connect(Command3, &QPushButton::clicked, this, &frmSupplierAE::Command3_Click);
    connect(cmdBrowser, &QPushButton::clicked, this, &frmSupplierAE::cmdBrowser_Click);
    for (int i = 0; i < 4; ++i)
        connect(Command10[size_t(i)], &QPushButton::clicked, this, [this, i] { Command10_Click(i); });
    connect(cmdUsrHistory, &QPushButton::clicked, this, &frmSupplierAE::cmdUsrHistory_Click);
    // The null check skips slot 8, whose box is txtEntry8 and is filtered separately.
    for (QLineEdit* e : txtEntry)
        if (e)
            e->installEventFilter(this);
    txtEntry8->installEventFilter(this);
    for (QLineEdit* e : TxtIntDiscount)
        e->installEventFilter(this);
    for (QLineEdit* e : TxtIntAmount)
        e->installEventFilter(this);
}

// The plain text boxes and the members of the record they show.
QList<frmSupplierAE::BoxMember> frmSupplierAE::textBoxes() const {
    using R = SupplierRecord;
    // The Supplier ID is left out because it is read-only and filled separately. TxtDatabasePath
    // also maps to a record member here.
    QList<BoxMember> boxes = {{txtEntry[1], &R::name},          {txtEntry[2], &R::address},
                              {txtEntry[3], &R::address1},      {txtEntry[4], &R::address2},
                              {txtEntry[5], &R::postCode},      {txtEntry[6], &R::contactPerson},
                              {txtEntry[7], &R::contactNo},     {txtEntry[9], &R::faxNumber},
                              {txtEntry[10], &R::accountRef},   {txtEntry[11], &R::repName},
                              {txtEntry[12], &R::repNo},        {txtEntry[13], &R::webAddress},
                              {txtEntry[14], &R::emailAddress}, {TxtDatabasePath, &R::suppliersDatabasePath}};
    return boxes;
}

// The figure boxes in the order of SupplierStore::Figures, with the supplier's figures as loaded
// and the captions they are refused by.
QList<RecordFigureBox> frmSupplierAE::figureBoxes() const {
    // The boxes pair with SupplierStore::Figures by position, so Figures must hold no more than
    // these ten entries, in this order.
    const QList<std::pair<QLineEdit*, QString>> boxes = {
        {TxtIntDiscount[0], QStringLiteral("Internet Online Discount 1")},
        {TxtIntDiscount[1], QStringLiteral("Internet Online Discount 2")},
        {TxtIntDiscount[2], QStringLiteral("Internet Online Discount 3")},
        {TxtIntAmount[0], QStringLiteral("Internet Online Discount 1 Quantity")},
        {TxtIntAmount[1], QStringLiteral("Internet Online Discount 2 Quantity")},
        {TxtIntAmount[2], QStringLiteral("Internet Online Discount 3 Quantity")},
        {TxtBalance, QStringLiteral("Account OS Balance")},
        {Text1, QStringLiteral("Total Debt")},
        {Text2, QStringLiteral("Previously Paid")},
        {TxtSuppliersDiscountRate, QStringLiteral("Suppliers Discount Rate off the RRP")}};
    QList<RecordFigureBox> out;
    // of() returns an assignable member, as typedRecord uses it, so it needs a non-const record;
    // the copy leaves m_loadedRecord untouched in this const method.
    SupplierRecord loaded = m_loadedRecord;
    const QList<SupplierStore::Figure>& figures = SupplierStore::Figures();
    for (qsizetype i = 0; i < figures.size(); ++i)
        out.append({boxes[i].first, boxes[i].second, figures[i].kind, figures[i].of(loaded)});
    return out;
}

int frmSupplierAE::ShowModal() {
    // As with other record editors, a new supplier that gets no number returns Rejected without
    // being shown.
    if (!Form_Load())
        return QDialog::Rejected;
    return ui::ShowModal(*this);
}

bool frmSupplierAE::Form_Load() {
    if (m_loaded)
        return m_numbered;
    m_loaded = true;
    // Any State other than 1 is treated as a new supplier; the same rule decides isNew in
    // saveSupplier.
    m_numbered = LoadEditor(
        *this, m_store, PK, State != 1, [this] { return GenerateSupplierID(); },
        [this] { LoadSupplierRecord(); }, OnOpenFailure::GoOn);
    return m_numbered;
}

bool frmSupplierAE::GenerateSupplierID() {
    // On failure, PK and the ID box keep their previous values.
    const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("GenerateSupplierID"));
    if (!number)
        return false;
    PK = *number;
    txtEntry[0]->setText(SupplierStore::SupplierID(PK));
    // The formatted ID, not the bare key, is what the store claims.
    m_store.ClaimNew(txtEntry[0]->text());
    return true;
}

void frmSupplierAE::LoadSupplierRecord() {
    const std::optional<SupplierRecord> r = m_store.Read();
    // A row that cannot be read leaves every box as it was.
    if (!r)
        return;
    txtEntry[0]->setText(r->supplierID);
    for (const BoxMember& b : textBoxes())
        b.box->setText(*r.*b.member);
    txtEntry8->setPlainText(r->memo);
    // The record is stored before figureBoxes is called, because that call reads the figures from
    // m_loadedRecord.
    m_loadedRecord = *r;
    const QList<RecordFigureBox> boxes = figureBoxes();
    const QList<SupplierStore::Figure>& figures = SupplierStore::Figures();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        // An empty column (Null or "") leaves its box as it was ("0.00" in the summary, "0" in
        // the first online discount); the summary shows money.
        if (boxes[i].loaded.Empty())
            continue;
        const bool summary = figures[i].form == FigureForm::Number;
        boxes[i].box->setText(ShownFigure(boxes[i].loaded, summary ? FigureForm::Money : figures[i].form));
    }
    // KeepLoaded receives the record rebuilt from the filled boxes, so it holds the figures in the
    // form the boxes show them.
    m_store.KeepLoaded(typedRecord());
}

// The supplier as the boxes hold it.
SupplierRecord frmSupplierAE::typedRecord() const {
    SupplierRecord r;
    r.pk = PK;
    r.supplierID = txtEntry[0]->text();
    for (const BoxMember& b : textBoxes())
        r.*b.member = b.box->text();
    // The box keeps lines apart with LF; the program's texts end their lines with CR LF.
    r.memo = txtEntry8->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QList<RecordFigureBox> boxes = figureBoxes();
    const QList<SupplierStore::Figure>& figures = SupplierStore::Figures();
    for (qsizetype i = 0; i < boxes.size(); ++i)
        figures[i].of(r) = BoxFigure(boxes[i]);
    return r;
}

void frmSupplierAE::Form_Activate() {
    // The lock toggle is always ticked: the supplier's boxes are editable.
    const bool unlocked = Check1->isChecked();
    for (QLineEdit* e : txtEntry)
        if (e && e != txtEntry[0])
            e->setEnabled(unlocked);
    txtEntry8->setEnabled(unlocked);
    // The price-book page follows the same toggle as the boxes.
    fraPriceBook->setEnabled(unlocked);
    // On every activation, the product message box at index 5 mirrors the hidden discount rate.
    TxtProductMessage[5]->setText(TxtSuppliersDiscountRate->text());
}

void frmSupplierAE::cmdSave_Click() {
    // A supplier with no name is neither saved nor closed.
    if (IsFieldEmpty(txtEntry[1], -1))
        return;
    saveSupplier(true);
}

// An edited supplier is saved without a message and without closing. A new supplier still gets the
// new-supplier message and the "add another" question.
void frmSupplierAE::Autosave() {
    saveSupplier(false);
}

void frmSupplierAE::saveSupplier(bool closeEdited) {
    const bool isNew = State != 1;
    if (!FiguresUsable(FiguresToCheck(figureBoxes())))
        return;
    // A failed save keeps the editor open with what was typed; so does another copy's change of
    // the supplier, which the user keeps both with, re-loads or goes back to.
    const std::optional<SaveResult> result =
        SaveOverOtherCopies(m_store, typedRecord(), isNew, CurrentUser.PK,
                            [this] { ReloadEditor(*this, m_store, PK, [this] { LoadSupplierRecord(); }); });
    // A nullopt result and a failure that was reported both return with the boxes as typed.
    if (!result || !ReportSave(*result, objectName()))
        return;
    // m_saved tells done to refresh the supplier list when the dialog closes.
    m_saved = true;
    if (!isNew) {
        if (closeEdited) {
            MsgBox(msg::kChangesSaved, vb::vbInformation);
            cmdCancel->setEnabled(true);
            accept();
        }
        return;
    }
    MsgBox(msg::kNewSaved, vb::vbInformation);
    cmdCancel->setEnabled(true);
    // Any answer other than Yes closes the dialog as accepted.
    if (MsgBox(msg::kAddAnother, vb::vbQuestion | vb::vbYesNo) != vb::vbYes) {
        accept();
        return;
    }
    ui::UnsavedWorkGuard::KeptIn(*this);
    // The boxes are cleared before GenerateSupplierID writes the new ID into box 0, so the new ID
    // survives. If no number can be taken, the dialog closes rejected.
    clearBoxes();
    LoadMainDatbase(); // the next supplier has a book of its own
    txtEntry[1]->setFocus();
    if (!GenerateSupplierID())
        reject();
}

// "Add another": every text box empties, the summary and online discounts included.
void frmSupplierAE::clearBoxes() {
    // findChildren covers every line box in the dialog: the ID, the summary and the hidden
    // discounts included. The summary boxes end up empty, not "0.00". TxtInfo keeps its value so
    // the opener survives.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != TxtInfo)
            e->clear();
    txtEntry8->clear();
    // Resetting the loaded record stops figureBoxes from carrying the previous supplier's figures
    // into the next one.
    m_loadedRecord = SupplierRecord();
}

void frmSupplierAE::cmdCancel_Click() {
    CancelRecordEditor(*this, m_store, [this] { cmdSave_Click(); });
}

void frmSupplierAE::done(int result) {
    // The flag makes the teardown run once, however many times done is called.
    if (!m_unloaded) {
        m_unloaded = true;
        EndNewRecord(*this, m_store);
        LoadMainDatbase();
        // The list refreshes only if something was saved and a supplier list window is open.
        if (m_saved)
            if (auto* list = ui::FindForm<frmSupplier>())
                list->RefreshRecords();
    }
    QDialog::done(result);
}

void frmSupplierAE::OpenFor(const SupplierEditorOpening& opening) {
    State = opening.State;
    PK = opening.PK;
    // The opener is stored as the number of its enum value.
    TxtInfo->setText(QString::number(int(opening.opener)));
}

// The seven fields are, in order, the ID, the name, the three address lines, the post code and the
// contact person.
AccountHolderDetails frmSupplierAE::AccountDetails() const {
    return {txtEntry[0]->text(), txtEntry[1]->text(), txtEntry[2]->text(), txtEntry[3]->text(),
            txtEntry[4]->text(), txtEntry[5]->text(), txtEntry[6]->text()};
}

void frmSupplierAE::SetAccountSummary(const QString& balance, const QString& credits, const QString& debts) {
    TxtBalance->setText(balance);
    // Credits go to "Previously Paid" (Text2) and debts to "Total Debt" (Text1).
    Text2->setText(credits);
    Text1->setText(debts);
    cmdCancel->setEnabled(false);
}

void frmSupplierAE::cmdPH_Click() {
    // TxtInfo is set to 1 for the time the viewer is open. The viewer lives on the stack and is
    // shown modally, so it is gone when this method returns.
    TxtInfo->setText(QStringLiteral("1"));
    frmSuppliersViewer viewer(this);
    viewer.srcEditor = this;
    viewer.setWindowTitle(QStringLiteral("Suppliers Payments/History "));
    viewer.SetTitle(QStringLiteral("Account History"));
    viewer.Form_Load();
    ui::ShowModal(viewer);
}

void frmSupplierAE::Command1_Click() {
    const QString address = txtEntry[13]->text();
    // An address made only of spaces counts as missing.
    if (address.trimmed().isEmpty()) {
        QApplication::beep();
        MsgBox(QStringLiteral("I Need the Web Site Address"));
        return;
    }
    shell::OpenWebPage(address);
}

void frmSupplierAE::Command2_Click() {
    SendMailTo(txtEntry[14]->text());
}

QString frmSupplierAE::SearchAddress(const QString& name) {
    // Each value is percent-encoded; for example, a name "A & B" becomes "q=A%20%26%20B".
    auto part = [](const char* key, const QString& value) {
        return QString::fromLatin1(key) + QLatin1Char('=') +
               QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    // The four encoded parts are joined with "&", and the fixed search.x and search.y pair is
    // appended after them.
    return kSearchPage + QLatin1Char('?') +
           QStringList{part("ie", QStringLiteral("UTF-8")), part("oe", QStringLiteral("UTF-8")),
                       part("btnG", kSearchButton), part("q", name)}
               .join(QLatin1Char('&')) +
           QStringLiteral("&search.x=20&search.y=34");
}

void frmSupplierAE::Command12_Click() {
    const QString name = txtEntry[1]->text();
    if (name.trimmed().isEmpty()) {
        QApplication::beep();
        MsgBox(QStringLiteral("I Need a company name?"));
        return;
    }
    shell::OpenWebPage(SearchAddress(name));
}

void frmSupplierAE::Command3_Click() {
    // The map opens without the post code: the user pastes it there.
    ShowPostCodeOnMap(txtEntry[5]->text(), kMapPage);
}

void frmSupplierAE::cmdBrowser_Click() {
    if (ui::IMdiHost* host = ui::MdiHost())
        TakePostCode(
            [host](const std::function<void(QWidget&)>& prepare) {
                // TakePostCode gets a way to show the zip-code picker together with the two
                // address boxes and the post-code box.
                host->ShowModalForm(QStringLiteral("frmSelectZipCode"), prepare);
            },
            txtEntry[3], txtEntry[4], txtEntry[5]);
}

void frmSupplierAE::Command10_Click(int index) {
    // A letter is refused as the save is: never from a figure the save would not take.
    if (!FiguresUsable(FiguresToCheck(figureBoxes())))
        return;
    // Each letter is named after itself and the supplier, as the customer's letters are.
    const QString name = QStringLiteral("Supplier Letter ") +
                         (index > 0 ? QString::number(index + 1) + QLatin1Char(' ') : QString()) +
                         txtEntry[0]->text();
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmPrintDB"), [index, &name](QWidget& print) {
            if (auto* letter = qobject_cast<FrmPrintDB*>(&print))
                letter->OpenFor(QStringLiteral("s%1").arg(index + 1), QString(), name);
        });
}

void frmSupplierAE::cmdUsrHistory_Click() {
    ShowModificationHistory(m_store.Row());
}

void frmSupplierAE::txtEntry_GotFocus(int index) {
    // Index 8 is the plain-text Remarks box; every other index is a line box.
    SelectAllText(index == 8 ? static_cast<QWidget*>(txtEntry8) : txtEntry[size_t(index)]);
    // Enter in "Remarks" starts a new line there.
    if (index == 8)
        cmdSave->setDefault(false);
}

void frmSupplierAE::txtEntry_LostFocus(int index) {
    // Leaving Remarks makes Save the default again, so Enter in a line box saves.
    if (index == 8)
        cmdSave->setDefault(true);
}

bool frmSupplierAE::event(QEvent* event) {
    // Each activation re-applies the lock toggle and the discount-rate mirror.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmSupplierAE::showEvent(QShowEvent* event) {
    // When ShowModal has already loaded the dialog, this call only returns the cached result.
    Form_Load();
    QDialog::showEvent(event);
}

bool frmSupplierAE::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        const QString name = watched->objectName();
        if (name == QLatin1String("txtEntry")) {
            const int index = watched->property("Index").toInt();
            in ? txtEntry_GotFocus(index) : txtEntry_LostFocus(index);
        } else if (name == QLatin1String("TxtProductMessage")) {
            // A typed RRP or rate gives a new trade price.
            if (!in)
                CalTrade();
        } else if (in) {
            SelectAllText(qobject_cast<QWidget*>(watched)); // the online discounts and amounts
        }
    } else if (watched == TxtSearch && event->type() == QEvent::KeyPress) {
        // Enter searches here rather than pressing the default "Save".
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdSearch_Click();
            // Returning true consumes the key, so the default button never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

/*
 * Builds and runs the job editor's details frame: customer picker, order and customer boxes, main
 * and delivery address tabs, and rows for contact, description, source and dates. Beside the
 * frame, on the same page, sit a status group and a twelve-box check list. The editor feeds it
 * through TakeCustomer, ShowStatus, ShowTicks, AddTicks and SetCheckListCaptions, and reads back
 * FullAddress, Ticks and JobClosed. Actions that need the editor go out through the callbacks
 * CustomerChosen, NewCustomer, DateAsked, StatusChosen and UpdateCheckList, each skipped when
 * unset. ShowLock disables the frame and the check list but not the status group, so a closed job
 * can still be set back to live.
 */
#include "jobs/JobDetailsView.h"

#include "core/data/EditorControls.h"
#include "core/data/modProcedure.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/NSDataCombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Status texts by option index 0..3; Option1_Click and ShowStatus look them up by that index, so
// the order must match the option captions in buildStatusAndCheckList.
const char* const kStatusTexts[] = {"JOB COMPLETED", "JOB LOST", "JOB LIVE", "JOB COMPLETED AND PAID"};

QLabel* label(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}

// The "..." button both date rows use; clicking it only raises DateAsked.
QPushButton* dateButton(QWidget* parent, const QString& name) {
    QPushButton* b = NewButton(parent, name, QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Get a Date"));
    return b;
}

} // namespace

// page is both the parent and the widget whose new layout holds this frame beside the status side;
// the constructor sets that layout on page, so page must not already have one.
JobDetailsView::JobDetailsView(QWidget* page) : QWidget(page) {
    setObjectName(QStringLiteral("Frame4"));
    Labels6 = label(this, QStringLiteral("Customers database"));
    Labels6->setObjectName(QStringLiteral("Labels"));
    Labels6->setProperty("Index", 6);
    nsdCustomer = new ui::NSDataCombo(this);
    nsdCustomer->setObjectName(QStringLiteral("nsdCustomer"));
    cmdNew = NewButton(this, QStringLiteral("cmdNew"), QStringLiteral("+"));
    cmdNew->setToolTip(QStringLiteral("New Customer"));
    // Made in the order they stand, row by row, which Tab follows.
    txtEntry[0] = NewTextBox(this, QStringLiteral("txtEntry"), 0);
    CusID = NewTextBox(this, QStringLiteral("CusID"));
    TxtTitle = NewTextBox(this, QStringLiteral("TxtTitle"));
    txtEntry[1] = NewTextBox(this, QStringLiteral("txtEntry"), 1);
    // Through eventFilter, each name box selects all of its text on gaining focus.
    for (QLineEdit* e : txtEntry)
        e->installEventFilter(this);
    // The name is limited to 100 characters.
    txtEntry[1]->setMaxLength(100);
    // The order ID and customer id boxes cannot be typed in; CusID is filled only by TakeCustomer
    // and the picker.
    txtEntry[0]->setReadOnly(true);
    CusID->setReadOnly(true);

    SSTab3 = new QTabWidget(this);
    SSTab3->setObjectName(QStringLiteral("SSTab3"));
    auto* main = new QWidget(SSTab3);
    auto* delivery = new QWidget(SSTab3);
    SSTab3->addTab(main, QStringLiteral("Address"));
    SSTab3->addTab(delivery, QStringLiteral("Delivery Address"));
    HouseNo = NewTextBox(main, QStringLiteral("HouseNo"));
    Address1 = NewTextBox(main, QStringLiteral("Address1"));
    Address2 = NewTextBox(main, QStringLiteral("Address2"));
    Address3 = NewTextBox(main, QStringLiteral("Address3"));
    PostCode = NewTextBox(main, QStringLiteral("PostCode"));
    Command27 = NewButton(main, QStringLiteral("Command27"), QStringLiteral("D&el Same as Address"));
    DelHouseNo = NewTextBox(delivery, QStringLiteral("DelHouseNo"));
    DelAddress1 = NewTextBox(delivery, QStringLiteral("DelAddress1"));
    DelAddress2 = NewTextBox(delivery, QStringLiteral("DelAddress2"));
    DelAddress3 = NewTextBox(delivery, QStringLiteral("DelAddress3"));
    DelPostCode = NewTextBox(delivery, QStringLiteral("DelPostCode"));
    // Lays out one address tab as a caption column and a box column: House No on row 0, the three
    // Address lines on rows 1 to 3 under one caption, Post Code on row 4, and the optional button
    // on row 5.
    auto address = [](QWidget* tab, std::array<QLineEdit*, 5> boxes, QPushButton* extra) {
        auto* g = new QGridLayout(tab);
        g->addWidget(label(tab, QStringLiteral("House No")), 0, 0);
        g->addWidget(boxes[0], 0, 1);
        g->addWidget(label(tab, QStringLiteral("Address")), 1, 0);
        for (int i = 1; i <= 3; ++i)
            g->addWidget(boxes[size_t(i)], i, 1);
        g->addWidget(label(tab, QStringLiteral("Post Code")), 4, 0);
        g->addWidget(boxes[4], 4, 1);
        if (extra)
            g->addWidget(extra, 5, 1);
    };
    // Only the main tab carries the copy-to-delivery button.
    address(main, {HouseNo, Address1, Address2, Address3, PostCode}, Command27);
    address(delivery, {DelHouseNo, DelAddress1, DelAddress2, DelAddress3, DelPostCode}, nullptr);

    TxtCusTN = NewTextBox(this, QStringLiteral("TxtCusTN"));
    Text9 = NewTextBox(this, QStringLiteral("Text9"));
    Text15 = NewTextBox(this, QStringLiteral("Text15"));
    Command16 = NewButton(this, QStringLiteral("Command16"), QStringLiteral("@"));
    Command16->setToolTip(QStringLiteral("Email"));
    TxtDes = NewTextBox(this, QStringLiteral("TxtDes"));
    TxtDes->setToolTip(QStringLiteral("Short Description - Add full description to notes."));
    DataCombo2 = new ui::DataCombo(this);
    DataCombo2->setObjectName(QStringLiteral("DataCombo2"));
    TxtSource = NewTextBox(this, QStringLiteral("TxtSource"));
    Combo5 = new QComboBox(this);
    Combo5->setObjectName(QStringLiteral("Combo5"));
    // Editable so that a source can be typed; NoInsert keeps typed text out of the item list.
    Combo5->setEditable(true);
    Combo5->setInsertPolicy(QComboBox::NoInsert);
    TxtCompletionDate = NewTextBox(this, QStringLiteral("TxtCompletionDate"));
    Command20 = dateButton(this, QStringLiteral("Command20"));
    TxtFittingDate = NewTextBox(this, QStringLiteral("TxtFittingDate"));
    CmdFittingDate = dateButton(this, QStringLiteral("CmdFittingDate"));
    // Leaving a date box goes through TellDateRefusalOnLeaving in eventFilter.
    for (QLineEdit* date : {TxtCompletionDate, TxtFittingDate})
        date->installEventFilter(this);

    // The status group and the check list are children of page, not of this frame, so disabling
    // the frame leaves the status group usable.
    QLayout* side = buildStatusAndCheckList(page);

    auto* g = new QGridLayout(this);
    // Next free grid row, advanced by add and by the rows placed directly.
    int row = 0;
    auto* picker = new QHBoxLayout;
    picker->addWidget(Labels6);
    picker->addWidget(nsdCustomer, 1);
    picker->addWidget(cmdNew);
    g->addLayout(picker, row++, 0, 1, 4);
    // Adds one captioned row. Without extra, the box spans columns 1 and 2; with it, the box takes
    // column 1 and extra takes column 2. For example, Order ID puts txtEntry[0] in column 1 and
    // CusID in column 2 on row 1.
    auto add = [&](const QString& caption, QWidget* box, QWidget* extra = nullptr) {
        g->addWidget(label(this, caption), row, 0);
        g->addWidget(box, row, 1, 1, extra ? 1 : 2);
        if (extra)
            g->addWidget(extra, row, 2);
        ++row;
    };
    add(QStringLiteral("Order ID"), txtEntry[0], CusID);
    add(QStringLiteral("Title"), TxtTitle);
    add(QStringLiteral("Name"), txtEntry[1]);
    // The address tabs fill one whole row across the caption and box columns.
    g->addWidget(SSTab3, row++, 0, 1, 3);
    add(QStringLiteral("Main Tel No"), TxtCusTN);
    add(QStringLiteral("Mobile No"), Text9);
    add(QStringLiteral("Email"), Text15, Command16);
    add(QStringLiteral("Description"), TxtDes, DataCombo2);
    add(QStringLiteral("Marketing (Source)"), TxtSource, Combo5);
    add(QStringLiteral("Completion Date"), TxtCompletionDate, Command20);
    add(QStringLiteral("Fitting Date"), TxtFittingDate, CmdFittingDate);
    auto* note = label(
        this, QStringLiteral("NOTE: Once a customer has been added to this job, it cannot be changed via "
                             "the customer database, only manually within this job."));
    note->setWordWrap(true);
    g->addWidget(note, row++, 0, 1, 3);
    // Column 1 takes the spare width, and the empty row after the note takes the spare height, so
    // the rows stay packed at the top.
    g->setColumnStretch(1, 1);
    g->setRowStretch(row, 1);
    // This frame takes the page's spare width; the status side keeps its own size.
    auto* beside = new QHBoxLayout(page);
    beside->addWidget(this, 1);
    beside->addLayout(side);

    // Chosen drives the copy of a picked customer into the boxes.
    connect(nsdCustomer, &ui::NSDataCombo::Chosen, this, &JobDetailsView::nsdCustomer_Click);
    connect(cmdNew, &QPushButton::clicked, this, &JobDetailsView::cmdNew_Click);
    connect(Command27, &QPushButton::clicked, this, &JobDetailsView::Command27_Click);
    connect(Command16, &QPushButton::clicked, this, &JobDetailsView::Command16_Click);
    connect(Combo5, &QComboBox::activated, this, &JobDetailsView::Combo5_Click);
    connect(DataCombo2, &ui::DataCombo::Click, this, &JobDetailsView::DataCombo2_Click);
    connect(Command20, &QPushButton::clicked, this, &JobDetailsView::Command20_Click);
    connect(CmdFittingDate, &QPushButton::clicked, this, &JobDetailsView::CmdFittingDate_Click);
}

// The status options sit beside the frame, so that they stay usable when a closed status
// locks it; the check list below them is locked with the frame.
QLayout* JobDetailsView::buildStatusAndCheckList(QWidget* page) {
    auto* status = new QGroupBox(QStringLiteral("Status"), page);
    status->setObjectName(QStringLiteral("FrameStatus"));
    auto* statusLayout = new QVBoxLayout(status);
    // The option captions, in the same index order as kStatusTexts.
    const char* const options[] = {"Job Completed", "Job Lost", "Job Live / Edit Mode",
                                   "Job Completed and Paid"};
    for (int i = 0; i < 4; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromLatin1(options[i]), status);
        // All four share the name "Option1" and differ only by their Index property, as the check
        // boxes below do.
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1"));
        Option1[size_t(i)]->setProperty("Index", i);
        statusLayout->addWidget(Option1[size_t(i)]);
        connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    TextStatus = NewTextBox(status, QStringLiteral("TextStatus"));
    TextStatus->setText(QStringLiteral("JOB LIVE"));
    TextStatus->setReadOnly(true);
    statusLayout->addWidget(TextStatus);
    Label28 =
        label(status, QStringLiteral("This record is in Completion/Lost mode to change information change "
                                     "to LIVE/EDIT Mode"));
    Label28->setObjectName(QStringLiteral("Label28"));
    Label28->setWordWrap(true);
    Label28->setVisible(false);
    statusLayout->addWidget(Label28);

    auto* checks = new QGroupBox(QStringLiteral("Check List"), page);
    checks->setObjectName(QStringLiteral("FrameCheckList"));
    // Kept so that ShowLock can lock the check list and AddCheckListButton can reach its grid.
    m_checks = checks;
    // Two to a row, so that they read, and Tab visits them, in their order.
    auto* checkLayout = new QGridLayout(checks);
    for (int i = 0; i < 12; ++i) {
        CheckList1[size_t(i)] = new QCheckBox(checks);
        CheckList1[size_t(i)]->setObjectName(QStringLiteral("CheckList1"));
        CheckList1[size_t(i)]->setProperty("Index", i);
        // i / 2 gives the row and i % 2 the column, so box 5 sits at row 2, column 1; the twelve
        // boxes fill rows 0 to 5, leaving row 6 for AddCheckListButton.
        checkLayout->addWidget(CheckList1[size_t(i)], i / 2, i % 2);
    }

    auto* side = new QVBoxLayout;
    side->addWidget(status);
    side->addWidget(checks);
    side->addStretch(1);
    return side;
}

// Overwrites every customer box, with empty values too. The order ID, description, source and
// dates are left alone.
void JobDetailsView::TakeCustomer(const CustomerRecord& customer) {
    CusID->setText(customer.customerID);
    TxtTitle->setText(customer.title);
    txtEntry[1]->setText(customer.name);
    const std::pair<QLineEdit*, QString> boxes[] = {
        {HouseNo, customer.houseNo},         {Address1, customer.address1},
        {Address2, customer.address2},       {Address3, customer.address3},
        {PostCode, customer.postCode},       {Text15, customer.email},
        {TxtCusTN, customer.contactNo},      {Text9, customer.mobileNumber},
        {DelHouseNo, customer.delHouseNo},   {DelAddress1, customer.delAddress1},
        {DelAddress2, customer.delAddress2}, {DelAddress3, customer.delAddress3},
        {DelPostCode, customer.delPostCode}};
    for (const auto& [box, value] : boxes)
        box->setText(value);
}

// Joins the trimmed, non-empty main-address parts with ", "; for example "12", " High St ", "",
// "", "AB1 2CD" gives "12, High St, AB1 2CD". The delivery address is not included.
QString JobDetailsView::FullAddress() const {
    QStringList kept;
    for (const QLineEdit* box : {HouseNo, Address1, Address2, Address3, PostCode})
        if (!box->text().trimmed().isEmpty())
            kept << box->text().trimmed();
    return kept.join(QStringLiteral(", "));
}

void JobDetailsView::HideCustomerPicker() {
    nsdCustomer->setVisible(false);
    Labels6->setVisible(false);
    cmdNew->setVisible(false);
}

void JobDetailsView::ResetCustomerPicker() {
    nsdCustomer->SetHold(true);
    nsdCustomer->Clear();
    nsdCustomer->SetHold(false);
    nsdCustomer->setVisible(true);
    Labels6->setVisible(true);
}

// The picker's columns: 1 customer id, 2 title, 4 to 8 the address, 9 the contact
// person, 10 the telephone, 11 to 15 the delivery address, 16 the mobile, 17 the key.
void JobDetailsView::nsdCustomer_Click() {
    // Nothing happens unless a row was actually chosen.
    if (!nsdCustomer->IsChosen())
        return;
    // The picker's own text becomes the name.
    txtEntry[1]->setText(nsdCustomer->Text());
    // byColumn[c - 1] is the box for picker column c; nullptr skips column 3 and column 9. For
    // example, column 10, the telephone, lands in TxtCusTN.
    QLineEdit* const byColumn[] = {CusID,       TxtTitle,    nullptr,     HouseNo,  Address1,   Address2,
                                   Address3,    PostCode,    nullptr,     TxtCusTN, DelHouseNo, DelAddress1,
                                   DelAddress2, DelAddress3, DelPostCode, Text9};
    for (int c = 1; c <= 16; ++c)
        if (QLineEdit* box = byColumn[c - 1])
            box->setText(nsdCustomer->Column(c));
    // Once a customer is in the boxes the picker is hidden, so it cannot replace them.
    HideCustomerPicker();
    if (CustomerChosen)
        CustomerChosen(nsdCustomer->Column(9), nsdCustomer->Column(17));
}

void JobDetailsView::cmdNew_Click() {
    if (NewCustomer)
        NewCustomer();
    // The picker is hidden even when no handler is set.
    HideCustomerPicker();
}

void JobDetailsView::Command27_Click() {
    DelHouseNo->setText(HouseNo->text());
    DelAddress1->setText(Address1->text());
    DelAddress2->setText(Address2->text());
    DelAddress3->setText(Address3->text());
    DelPostCode->setText(PostCode->text());
    // Switches to the delivery tab so that the copied address is in view.
    SSTab3->setCurrentIndex(1);
}

void JobDetailsView::Command16_Click() {
    SendMailTo(Text15->text());
}

void JobDetailsView::Combo5_Click() {
    // Copies the chosen source into the free-text box, which stays editable.
    TxtSource->setText(Combo5->currentText());
}

void JobDetailsView::DataCombo2_Click() {
    TxtDes->setText(DataCombo2->Text());
}

void JobDetailsView::Command20_Click() {
    // The editor supplies the date; this only says which row asked for it.
    if (DateAsked)
        DateAsked(DateFor::Completion);
}

void JobDetailsView::CmdFittingDate_Click() {
    if (DateAsked)
        DateAsked(DateFor::Fitting);
}

void JobDetailsView::Option1_Click(int index) {
    // StatusChosen runs before the text changes, so a handler that reads TextStatus still sees the
    // previous status.
    if (StatusChosen)
        StatusChosen();
    TextStatus->setText(QString::fromLatin1(kStatusTexts[index]));
}

void JobDetailsView::ChooseStatus(int index, const QString& text) {
    // setChecked does not emit clicked, so Option1_Click does not run; the status text comes from
    // the caller instead.
    Option1[size_t(index)]->setChecked(true);
    if (StatusChosen)
        StatusChosen();
    TextStatus->setText(text);
}

// The status text follows the options, so that it replaces what choosing them wrote.
void JobDetailsView::ShowStatus(const JobRecord& r) {
    // Each set flag checks its option in the order completed, lost, live. Because the options are
    // exclusive, the last one wins; completed and live both set leaves Live checked.
    const std::pair<const std::optional<bool>*, int> flags[] = {
        {&r.completed, 0}, {&r.lost, 1}, {&r.live, 2}};
    for (const auto& [flag, option] : flags)
        if (flag->value_or(false))
            ChooseStatus(option, QString::fromLatin1(kStatusTexts[option]));
    // A stored status then replaces the text the options wrote, even when it differs from theirs.
    if (r.status)
        TextStatus->setText(*r.status);
    // The fourth option has no flag of its own: its status text is its only trace.
    const bool noFlag = !r.completed.value_or(false) && !r.lost.value_or(false) && !r.live.value_or(false);
    // The fourth option is checked only when none of the three flags is set and the status is
    // exactly "JOB COMPLETED AND PAID"; an unset status compares unequal.
    if (noFlag && r.status == QLatin1String(kStatusTexts[3]))
        ChooseStatus(3, QString::fromLatin1(kStatusTexts[3]));
}

bool JobDetailsView::JobClosed() const {
    // Completed, Lost, and Completed and Paid count as closed; Live, or no option checked, counts
    // as open.
    return Option1[0]->isChecked() || Option1[1]->isChecked() || Option1[3]->isChecked();
}

void JobDetailsView::ShowLock(bool closed) {
    // Disabling the frame also disables every box and button inside it.
    setEnabled(!closed);
    // The check list stands beside the frame but belongs to the job like the rest of it.
    m_checks->setEnabled(!closed);
    Label28->setVisible(closed);
}

QString JobDetailsView::Ticks() const {
    QString list;
    // One character per box, in order: '1' for ticked and '0' for not. For example, the first and
    // third ticked gives "101000000000".
    for (const QCheckBox* box : CheckList1)
        list += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return list;
}

void JobDetailsView::ShowTicks(const QString& list) {
    for (int i = 0; i < 12; ++i)
        CheckList1[size_t(i)]->setChecked(i < list.size() && list.at(i) == QLatin1Char('1'));
}

void JobDetailsView::AddTicks(const QString& list) {
    // Only adds ticks and never clears one; characters past the twelfth are ignored.
    for (int i = 0; i < 12 && i < list.size(); ++i)
        if (list.at(i) == QLatin1Char('1'))
            CheckList1[size_t(i)]->setChecked(true);
}

void JobDetailsView::SetCheckListCaptions(const QStringList& captions) {
    // value() returns an empty string for a missing index, so a box without a caption is left
    // blank; captions past the twelfth are ignored.
    for (size_t i = 0; i < CheckList1.size(); ++i)
        CheckList1[i]->setText(captions.value(qsizetype(i)));
}

void JobDetailsView::AddCheckListButton() {
    // The button goes on row 6, below the six rows of boxes. The cast relies on m_checks still
    // having the grid made in buildStatusAndCheckList.
    CmdUpdateCheckList =
        NewButton(m_checks, QStringLiteral("CmdUpdateCheckList"), QStringLiteral("Update Chec&kList"));
    static_cast<QGridLayout*>(m_checks->layout())->addWidget(CmdUpdateCheckList, 6, 0, 1, 2);
    connect(CmdUpdateCheckList, &QPushButton::clicked, this, &JobDetailsView::CmdUpdateCheckList_Click);
}

void JobDetailsView::CmdUpdateCheckList_Click() {
    if (UpdateCheckList)
        UpdateCheckList();
}

void JobDetailsView::txtEntry_GotFocus(int index) {
    // Selecting everything on focus means typing replaces the whole entry.
    SelectAllText(txtEntry[size_t(index)]);
}

QList<DateBox> JobDetailsView::DateBoxes() const {
    // The two date boxes with their row captions, which eventFilter matches against the widget
    // that lost focus.
    return {{TxtCompletionDate, QStringLiteral("Completion Date")},
            {TxtFittingDate, QStringLiteral("Fitting Date")}};
}

bool JobDetailsView::eventFilter(QObject* watched, QEvent* event) {
    // Never consumes an event: it reacts to focus-in on the name boxes and focus-out on the date
    // boxes, then passes every event on to QWidget::eventFilter.
    if (event->type() == QEvent::FocusIn)
        for (int i = 0; i < 2; ++i)
            if (watched == txtEntry[size_t(i)])
                txtEntry_GotFocus(i);
    if (event->type() == QEvent::FocusOut)
        for (const DateBox& date : DateBoxes())
            if (watched == date.box)
                TellDateRefusalOnLeaving(date, *event);
    return QWidget::eventFilter(watched, event);
}

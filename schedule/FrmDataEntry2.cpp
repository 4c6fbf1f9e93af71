/*
 * Runs the planner dialog, which books, blocks and deletes appointments in fixed time slots, one
 * grid a staff member and day. Form_Load opens the schedule, staff and planner-customer files on
 * the dialog's own connections, plus a second connection on CN's file for jobs, then fills the
 * staff lists and shows today. Every change of staff or day goes through RefreshDay, which sets
 * m_day and m_dayKey and rebuilds the grid. Booking and the slot menu use those two members, so
 * they act on the day on screen. m_slotKey and m_slotTaken cache whether the slot chosen in Combo2
 * is taken.
 */
#include "schedule/FrmDataEntry2.h"

#include "core/data/EditorSave.h"
#include "core/data/PickerSources.h"
#include "core/data/modProcedure.h"
#include "core/model/DatabaseFiles.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/MonthView.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "schedule/DaySheet.h"
#include "schedule/SlotColour.h"
#include "schedule/model/ScheduleBook.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace schedule;

namespace {

// These are the columns of ListView2, in the order of its header labels. Rows are added in
// SlotTimes() order, so a row's index is its slot's index.
enum Column { cTime, cName, cAddress, cPhone, cReason, cFileId, cStatus };

// Opens one of the planner's files on its own connection (upgraded as any program file).
bool openFile(db::Connection& conn, const char* name, const db::SchemaDef& schema, rt::ErrorInfo* why) {
    // The open's error goes to `e`. Its description gains the file's path before it is passed on
    // through rt::Fail, whose result is returned.
    rt::ErrorInfo e;
    const QString path = rt::ResolvePath(QString::fromLatin1(name));
    if (db::OpenDatabase(conn, QStringLiteral("Data Source=") + path, schema, &e))
        return true;
    return rt::Fail(why, path + QStringLiteral(": ") + e.description, e.number, e.source);
}

QPushButton* flatButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFlat(true);
    // No auto-default, so Enter in an edit field does not press a button of the dialog.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* box(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

} // namespace

FrmDataEntry2::FrmDataEntry2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmDataEntry2"));
    setWindowTitle(QStringLiteral("Schedule"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // A pick from the staff list only: a typed name would key a day of nobody's.
    Combo1->setPlaceholderText(QStringLiteral("NO STAFF"));
    ListView4 = new QTreeWidget(this);
    ListView4->setObjectName(QStringLiteral("ListView4"));
    ListView4->setHeaderLabels({QStringLiteral("Staff ID"), QStringLiteral("Name"),
                                QStringLiteral("Telephone No"), QStringLiteral("Mobile No")});
    ListView4->setRootIsDecorated(false);
    ListView2 = new QTreeWidget(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Addess"),
                                QStringLiteral("Phone Number"), QStringLiteral("Reason"),
                                QStringLiteral("File ID"), QStringLiteral("Status")});
    ListView2->setRootIsDecorated(false);
    ListView2->setContextMenuPolicy(Qt::CustomContextMenu);
    Calendar1 = ui::NewMonthView(this, QStringLiteral("Calendar1"));
    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setAlignment(Qt::AlignCenter);
    lblDate->setStyleSheet(
        QStringLiteral("background-color: rgb(24,149,197); color: white; font-weight: bold;"));
    cmdPrevDay = flatButton(this, "cmdPrevDay", QStringLiteral("<"));
    cmdNextDay = flatButton(this, "cmdNextDay", QStringLiteral(">"));
    cmdToday = flatButton(this, "cmdToday", QStringLiteral("&To Day"));
    cmdPrint = flatButton(this, "cmdPrint", QStringLiteral("&Print List"));
    cmdBook = flatButton(this, "cmdBook", QStringLiteral("&Book Appointment"));
    cmdClose = flatButton(this, "cmdClose", QStringLiteral("&Close"));
    First = box(this, "First");
    Last = box(this, "Last");
    Telephone = box(this, "Telephone");
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // Only the thirty slot times can be chosen: a typed time could be stored under no slot.
    Combo2->addItems(SlotTimes());
    Curr_Employer = box(this, "Curr_Employer");
    // Forty characters matches the cut the job picker applies to the reason it writes.
    Curr_Employer->setMaxLength(40);
    mnote = box(this, "mnote");
    // Shows the file ID or kNoFileId. Only loadSlot and First_Change set it, and a booking stores
    // its text.
    mnote->setReadOnly(true);
    mnote->setText(kNoFileId);
    nsdCustomer = new ui::NSDataCombo(this);
    nsdCustomer->setObjectName(QStringLiteral("nsdCustomer"));
    // Only the picker's source is set here; Form_Load gives it the connection, and only when the
    // customer file opens.
    nsdCustomer->SetUp(m_customers, pick::PlannerCustomers());
    NSDataCombo1 = new ui::NSDataCombo(this);
    NSDataCombo1->setObjectName(QStringLiteral("NSDataCombo1"));
    NSDataCombo1->SetUp(m_jobs, pick::PlannerJobs());

    auto* staffBar = new QHBoxLayout;
    staffBar->addWidget(new QLabel(QStringLiteral("Select Staff:"), this));
    staffBar->addWidget(Combo1, 1);
    auto* dateBar = new QHBoxLayout;
    dateBar->addWidget(cmdPrevDay);
    dateBar->addWidget(lblDate, 1);
    dateBar->addWidget(cmdNextDay);
    auto* left = new QVBoxLayout;
    left->addLayout(dateBar);
    left->addWidget(ListView2, 3);
    left->addWidget(new QLabel(QStringLiteral("Staff information"), this));
    left->addWidget(ListView4, 1);
    auto* editor = new QGridLayout;
    const std::pair<const char*, QWidget*> rows[] = {{"Name:", First},
                                                     {"Address", Last},
                                                     {"Telephone Numbers:", Telephone},
                                                     {"Time:", Combo2},
                                                     {"Reason for Appointment", Curr_Employer},
                                                     {"", mnote}};
    int r = 0;
    for (const auto& [label, w] : rows) {
        editor->addWidget(new QLabel(QString::fromLatin1(label), this), r, 0);
        editor->addWidget(w, r++, 1);
    }
    editor->setColumnStretch(1, 1);
    First->setMinimumWidth(160);
    auto* right = new QVBoxLayout;
    right->addWidget(cmdToday);
    right->addWidget(cmdPrint);
    right->addWidget(cmdBook);
    right->addWidget(new QLabel(QStringLiteral("Customers Jobs"), this));
    right->addWidget(NSDataCombo1);
    right->addWidget(new QLabel(QStringLiteral("Select Customer"), this));
    right->addWidget(nsdCustomer);
    right->addWidget(new QLabel(QStringLiteral("Appointment Information"), this));
    right->addLayout(editor);
    right->addStretch();
    right->addWidget(cmdClose);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addWidget(Calendar1, 0, Qt::AlignTop);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(staffBar);
    layout->addLayout(body, 1);
    resize(1016, 649); // 15240 x 9735 twips

    // activated fires only on a user's pick, not on setCurrentIndex or setCurrentText, so code
    // that changes Combo1 calls RefreshDay itself.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Calendar1, &QCalendarWidget::clicked, this, [this] { Calendar1_Click(); });
    // Whatever moves the calendar (a click, the keys, the day buttons), the day follows it.
    connect(Calendar1, &QCalendarWidget::selectionChanged, this, [this] { Calendar1_SelChange(); });
    connect(cmdPrevDay, &QPushButton::clicked, this, [this] { cmdPrevDay_Click(); });
    connect(cmdNextDay, &QPushButton::clicked, this, [this] { cmdNextDay_Click(); });
    connect(cmdToday, &QPushButton::clicked, this, [this] { cmdToday_Click(); });
    connect(cmdBook, &QPushButton::clicked, this, [this] { cmdBook_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(ListView2, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ListView2_ItemClick(item); });
    connect(ListView2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showSlotMenu(at); });
    connect(ListView4, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ListView4_Click(item); });
    ListView4->header()->setSectionsClickable(true);
    ListView4->header()->setSortIndicatorShown(true);
    connect(ListView4->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { ListView4_ColumnClick(column); });
    ListView4->installEventFilter(this);
    connect(nsdCustomer, &ui::NSDataCombo::Chosen, this, [this] { nsdCustomer_Chosen(); });
    connect(NSDataCombo1, &ui::NSDataCombo::Chosen, this, [this] { NSDataCombo1_Chosen(); });
    // Both the name and the reason run First_Change, so a block word typed into either clears the
    // booking fields.
    connect(First, &QLineEdit::textChanged, this, [this] { First_Change(); });
    connect(Curr_Employer, &QLineEdit::textChanged, this, [this] { First_Change(); });
    // The filter gives each of these fields a yellow background while it has focus.
    for (QWidget* w : std::initializer_list<QWidget*>{First, Last, Telephone, Combo2, Curr_Employer, Combo1})
        w->installEventFilter(this);
}

FrmDataEntry2::~FrmDataEntry2() {
    // Only connections that were opened are closed, since Form_Load may have stopped before
    // opening some of them.
    for (db::Connection* c : {&m_jobs, &m_customers, &m_staff, &m_book})
        if (c->State() == db::adStateOpen)
            c->Close();
}

bool FrmDataEntry2::Form_Load() {
    rt::ErrorInfo why;
    // The schedule file is the one file the planner cannot do without: after the message, false is
    // returned and nothing else is opened.
    if (!openFile(m_book, "Data\\schedule.mdb", ScheduleSchema(), &why)) {
        MsgBox(QStringLiteral("The schedule file cannot be opened:\r\n") + why.description, vb::vbCritical);
        return false;
    }
    // Runs before any other read of the book, so entries set aside by an upgrade are reported
    // once, on opening.
    nameSetAsideBookings();
    // `why` is shared, so the customers message shows the customers' reason. A staff file that
    // fails gives no message of its own: the empty staff list below reports it.
    const bool staffOpen = openFile(m_staff, "Data\\staff.mdb", StaffSchema(), &why);
    const bool customersOpen = openFile(m_customers, "Data\\Customers.mdb", PlannerCustomersSchema(), &why);
    if (customersOpen)
        nsdCustomer->SetConnection(m_customers);
    else
        MsgBox(QStringLiteral("The customer list of the planner cannot be opened:\r\n") + why.description,
               vb::vbExclamation);
    // The jobs are read on a connection of their own, so the planner never moves CN.
    if (CN.State() == db::adStateOpen) {
        try {
            // Opens the same data source as CN on m_jobs, so reading jobs never moves CN's
            // position.
            m_jobs.Open(CN.DataSource());
            // Only read here, but a connection on a file of the program's carries its schema.
            if (const db::SchemaDef* schema = CN.Schema())
                m_jobs.SetSchema(*schema);
            NSDataCombo1->SetConnection(m_jobs);
        } catch (const db::DbError&) {
            // No jobs to pick; the rest of the planner works.
        }
    }
    // The copies are refreshed only when both planner files and CN are open, since the refresh
    // reads CN and writes both files.
    if (staffOpen && customersOpen && CN.State() == db::adStateOpen) {
        // A failed refresh leaves the copies as they were.
        RefreshPlannerCopies(CN, m_staff, m_customers);
    }
    if (staffOpen)
        fillStaff();
    // Also reached when the staff file failed to open, because then fillStaff never ran.
    if (Combo1->count() == 0) {
        Combo1->setPlaceholderText(QStringLiteral("NO AVAILABLE STAFF"));
        MsgBox(QStringLiteral("There are no available staff records setup to use this scheduling option \n"
                              "Please setup your staff/Outworkers records first, then run this option again"),
               vb::vbCritical);
        return false;
    }
    // RefreshDay is called directly because setCurrentIndex does not emit activated, and the
    // calendar may already show today, so no selection change may follow.
    Combo1->setCurrentIndex(0);
    Calendar1->setSelectedDate(QDate::currentDate());
    RefreshDay();
    return true;
}

// Entries of a slot already taken, which a file of the first version could hold, were set aside
// as the file was upgraded; the user is shown each once: a booking to book again, a block as a
// block, which leaves nothing to book (its slot keeps the entry it had first).
void FrmDataEntry2::nameSetAsideBookings() {
    // No entries, or a list that cannot be read, shows no message and marks nothing.
    const std::optional<QList<Appointment>> aside = SetAsideBookings(m_book);
    if (!aside || aside->isEmpty())
        return;
    QStringList bookings;
    QStringList blocks;
    for (const Appointment& a : *aside) {
        const QString slot = a.dayKey + QLatin1Char(' ') + a.slotTime;
        if (a.blocked())
            blocks << slot + QStringLiteral(" (blocked)");
        else
            bookings
                << QStringLiteral("%1: %2, %3, %4, %5").arg(slot, a.name, a.address, a.telephone, a.reason);
    }
    QString text =
        QStringLiteral("The schedule held two entries for one time slot. The first entry of each slot "
                       "has been kept; the later ones are no longer in the schedule and have been kept "
                       "in its waiting list.");
    if (!bookings.isEmpty())
        text += QStringLiteral("\r\n\r\nPlease book these again:\r\n\r\n") +
                bookings.join(QStringLiteral("\r\n"));
    if (!blocks.isEmpty())
        text += QStringLiteral("\r\n\r\nThese were blocks, not bookings: each slot keeps its first entry "
                               "and there is nothing to book again:\r\n\r\n") +
                blocks.join(QStringLiteral("\r\n"));
    MsgBox(text, vb::vbExclamation, QStringLiteral("Schedule"));
    // Marked only after the message is closed, so a later opening does not show the same entries
    // again.
    MarkSetAsideNamed(m_book);
}

void FrmDataEntry2::fillStaff() {
    // Both lists are cleared and filled in the same order, one item a staff member, until the user
    // sorts ListView4.
    ListView4->clear();
    Combo1->clear();
    // No staff (or none that can be read): the planner refuses to start.
    for (const StaffMember& m : LoadStaff(m_staff).value_or(QList<StaffMember>())) {
        new QTreeWidgetItem(ListView4, {m.id, m.name, m.telephone, m.mobile});
        // ListView4_Click picks the entry by setting the text id + " - " + name, so it finds the
        // entry only when entry() gives that same text.
        Combo1->addItem(m.entry());
    }
}

void FrmDataEntry2::RefreshDay() {
    const QDate day = Calendar1->selectedDate();
    m_day = day;
    // The day key joins the date with the staff ID read back from the combo's text, so the staff
    // member and the day both decide which diary is shown.
    m_dayKey = schedule::DayKey(day, StaffId(Combo1->currentText()));
    ListView2->clear();
    // An unreadable day shows free slots.
    const QMap<QString, Appointment> booked =
        DayAppointments(m_book, m_dayKey).value_or(QMap<QString, Appointment>());
    // One row for each slot time, in SlotTimes() order. A free slot gets a default Appointment,
    // whose empty fields leave the row blank except its time.
    for (const QString& time : SlotTimes()) {
        const Appointment a = booked.value(time);
        auto* row = new QTreeWidgetItem(ListView2,
                                        {time, a.name, a.address, a.telephone, a.reason, a.fileId, a.status});
        // The whole row takes the slot's colour, chosen from its name, file ID and status.
        const QColor colour = SlotColour(a.name, a.fileId, a.status);
        for (int c = 0; c < ListView2->columnCount(); ++c)
            row->setBackground(c, colour);
    }
    lblDate->setText(rt::FormatDate(day, QStringLiteral("dddd, mmmm dd, yyyy")));
    m_slotTaken = false;
    // The grid is fitted only once, the first time it has rows.
    if (!m_gridFitted)
        fitGridToDay();
    lookUpSlot();
}

// The day is read at a glance: the grid holds every column and all 30 slots without
// scrolling, and the window opens large enough for it.
void FrmDataEntry2::fitGridToDay() {
    const int rows = ListView2->topLevelItemCount();
    if (rows == 0)
        return;
    m_gridFitted = true;
    // Example: 30 rows of 20 pixels, a 25-pixel header and 1-pixel frames give a height of 25 +
    // 600 + 2 = 627 pixels; the width is the header's full length plus the frames.
    const int frame = 2 * ListView2->frameWidth();
    ListView2->setMinimumSize(ListView2->header()->length() + frame,
                              ListView2->header()->sizeHint().height() + rows * ListView2->sizeHintForRow(0) +
                                  frame);
    // expandedTo never shrinks the window; it only grows it to what the larger grid needs.
    resize(size().expandedTo(sizeHint()));
}

void FrmDataEntry2::lookUpSlot() {
    const QString key = SlotKey(m_dayKey, Combo2->currentText());
    // When the key is the one last looked up, the database is not read and m_slotTaken keeps its
    // current value.
    if (key == m_slotKey)
        return;
    m_slotKey = key;
    // A slot that cannot be looked up counts free: the store still refuses a second row.
    m_slotTaken = SlotTaken(m_book, m_dayKey, Combo2->currentText()).value_or(false);
}

QTreeWidgetItem* FrmDataEntry2::currentRow() const {
    // The row is found by position, so this depends on RefreshDay adding rows in SlotTimes()
    // order. A time not in the list gives no row.
    const int index = SlotTimes().indexOf(Combo2->currentText());
    return index < 0 ? nullptr : ListView2->topLevelItem(index);
}

void FrmDataEntry2::Combo1_Click() {
    RefreshDay();
}

void FrmDataEntry2::Calendar1_Click() {
    RefreshDay();
}

void FrmDataEntry2::Calendar1_SelChange() {
    // Only a real change of day triggers a refresh, so setting the date already shown does not
    // rebuild the grid again.
    if (Calendar1->selectedDate() != m_day)
        RefreshDay();
}

void FrmDataEntry2::cmdPrevDay_Click() {
    // The selection change that follows triggers the refresh.
    Calendar1->setSelectedDate(Calendar1->selectedDate().addDays(-1));
}

void FrmDataEntry2::cmdNextDay_Click() {
    Calendar1->setSelectedDate(Calendar1->selectedDate().addDays(1));
}

void FrmDataEntry2::cmdToday_Click() {
    Calendar1->setSelectedDate(QDate::currentDate());
    // RefreshDay is called directly because, when today is already selected, setSelectedDate emits
    // no selection change.
    RefreshDay();
}

void FrmDataEntry2::ListView2_ItemClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    ListView2->setCurrentItem(item);
    // Combo2 is not editable, so this selects the matching slot time in it.
    Combo2->setCurrentText(item->text(cTime));
    // The grid shows a free slot, so the cache is marked free without reading the database; the
    // edit fields keep what they held.
    if (item->text(cName).isEmpty()) {
        // The grid shows it free; the store still refuses a row written since.
        m_slotKey = SlotKey(m_dayKey, item->text(cTime));
        m_slotTaken = false;
        return;
    }
    // Clearing the cached key makes lookUpSlot read the database, not trust an older answer.
    m_slotKey.clear();
    lookUpSlot();
    loadSlot(item);
}

void FrmDataEntry2::ListView4_Click(QTreeWidgetItem* item) {
    if (!item)
        return;
    // Selects the staff entry by its text; the grid follows through RefreshDay.
    Combo1->setCurrentText(item->text(0) + QStringLiteral(" - ") + item->text(1));
    RefreshDay();
}

void FrmDataEntry2::ListView4_ColumnClick(int column) {
    // A second click on the same column flips to descending, and any other click sorts ascending.
    // Example: column 1, column 1, column 2 give ascending, descending, ascending.
    m_staffSortOrder = column == m_staffSortColumn && m_staffSortOrder == Qt::AscendingOrder
                           ? Qt::DescendingOrder
                           : Qt::AscendingOrder;
    m_staffSortColumn = column;
    ListView4->sortItems(column, m_staffSortOrder);
    ListView4->header()->setSortIndicator(column, m_staffSortOrder);
}

void FrmDataEntry2::loadSlot(QTreeWidgetItem* row) {
    First->setText(row->text(cName));
    Last->setText(row->text(cAddress));
    Telephone->setText(row->text(cPhone));
    Curr_Employer->setText(row->text(cReason));
    mnote->setText(row->text(cFileId).isEmpty() ? kNoFileId : row->text(cFileId));
    First_Change();
}

void FrmDataEntry2::First_Change() {
    // m_clearing stops the re-entry caused by the clear calls below, each of which emits
    // textChanged again.
    if (m_clearing || (!IsBlockWord(First->text()) && !IsBlockWord(Curr_Employer->text())))
        return;
    m_clearing = true;
    First->clear();
    Last->clear();
    Curr_Employer->clear();
    mnote->setText(kNoFileId);
    // A blocked slot gets this dummy telephone in place of a real number.
    Telephone->setText(QStringLiteral("000-000-0000"));
    m_clearing = false;
}

bool FrmDataEntry2::mayReplaceDetails(ui::NSDataCombo* picker) {
    // The question is asked only when a name is already filled in. No, the default button, clears
    // the picker and keeps the fields.
    if (First->text().isEmpty() || MsgBox(QStringLiteral("Replace customer details.... Are You Sure? "),
                                          vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                                          QStringLiteral("Replace Details...")) == vb::vbYes)
        return true;
    picker->Clear();
    return false;
}

void FrmDataEntry2::takeAddress(const ui::NSDataCombo* picker) {
    const auto column = [picker](int c) { return picker->Column(c); };
    // Both pickers give the address in columns 3, 4 and 6 and the numbers in columns 7 and 8. Each
    // text ends with a comma.
    Last->setText(column(3) + QLatin1Char(' ') + column(4) + QLatin1Char(' ') + column(6) + QLatin1Char(','));
    Telephone->setText(QStringLiteral("T: ") + column(7) + QStringLiteral(" M: ") + column(8) +
                       QLatin1Char(','));
}

void FrmDataEntry2::nsdCustomer_Chosen() {
    // The replace question comes first; a picker that then holds no chosen row changes nothing.
    if (!mayReplaceDetails(nsdCustomer) || !nsdCustomer->IsChosen())
        return;
    First->setText(nsdCustomer->Text());
    takeAddress(nsdCustomer);
}

void FrmDataEntry2::NSDataCombo1_Chosen() {
    if (!mayReplaceDetails(NSDataCombo1) || !NSDataCombo1->IsChosen())
        return;
    First->setText(NSDataCombo1->Column(2));
    takeAddress(NSDataCombo1);
    // The reason is the job's text and the name, cut to the forty characters the reason field
    // allows.
    Curr_Employer->setText((NSDataCombo1->Text() + QLatin1Char(' ') + NSDataCombo1->Column(2)).left(40));
}

void FrmDataEntry2::cmdBook_Click() {
    const auto refuse = [](const char* text) { MsgBox(QString::fromLatin1(text), vb::vbCritical); };
    if (IsBlank(First->text()))
        return refuse("You must enter a First Name!");
    if (IsBlank(Last->text()))
        return refuse("You must enter a address !");
    // An empty reason becomes "x" before the time check, so it stays "x" even when the booking is
    // refused below.
    if (Curr_Employer->text().isEmpty())
        Curr_Employer->setText(QStringLiteral("x"));
    if (!SlotTimes().contains(Combo2->currentText()))
        return refuse("You must select a time slot!");
    // The cache is checked against the database before booking, unless the same slot was looked up
    // last.
    lookUpSlot();
    if (m_slotTaken)
        return refuse("This time slot has already been taken!");
    // The day shown, under its own key: the date and the key never come from two sources.
    const Appointment a{m_day,
                        Last->text(),
                        First->text(),
                        m_dayKey,
                        Combo2->currentText(),
                        Telephone->text(),
                        QStringLiteral("Active"),
                        Curr_Employer->text(),
                        mnote->text()};
    rt::ErrorInfo error;
    const std::optional<bool> added = AddAppointment(m_book, a, &error);
    if (!added) {
        // A staff member another copy has deleted meanwhile is said as such.
        ReportDatabaseError(error, QStringLiteral("FrmDataEntry2"), QStringLiteral("cmdBook_Click"));
        return;
    }
    // False means the slot already held a row, for example one written by another copy since the
    // grid was read.
    if (!*added)
        return refuse("This time slot is already booked!");
    RefreshDay();
}

void FrmDataEntry2::cmdPrint_Click() {
    QList<DaySheetLine> lines;
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = ListView2->topLevelItem(i);
        // A line counts as blocked when its name is a block word, the same test the slot menu
        // uses.
        lines.append({r->text(cTime), r->text(cName), r->text(cAddress), r->text(cPhone), r->text(cReason),
                      IsBlockWord(r->text(cName))});
    }
    // The dialog is disabled while the report runs, so the grid and the chosen staff cannot change
    // under it.
    setEnabled(false);
    rt::ErrorInfo error;
    // A cancelled set-up returns false with no description, so only a failed print job shows the
    // message.
    if (!PrintDaySheet(Combo1->currentText(), m_day, lines, &error) && !error.description.isEmpty())
        MsgBox(QStringLiteral("ERROR: Please check if you have set a default printer or your printer is "
                              "connected properly!"),
               vb::vbCritical);
    setEnabled(true);
}

void FrmDataEntry2::SlotMenu_Click(SlotAction action) {
    // Acts on the row of the time in Combo2; showSlotMenu has just made it the clicked slot.
    QTreeWidgetItem* row = currentRow();
    if (!row)
        return;
    const QString time = row->text(cTime);
    const bool blocked = IsBlockWord(row->text(cName));
    const auto refuse = [](const char* text) { MsgBox(QString::fromLatin1(text), vb::vbCritical); };
    rt::ErrorInfo error;
    bool failed = false;
    switch (action) {
    case SlotAction::Block: {
        if (blocked)
            return refuse("This time slot has already been blocked!");
        // An address in the row marks a booking, which has to be deleted before the slot can be
        // blocked.
        if (!row->text(cAddress).isEmpty())
            return refuse("There is an appointment booked. You must cancel this appointment slot before "
                          "blocking it!");
        const std::optional<bool> added = AddAppointment(m_book, BlockedSlot(m_day, m_dayKey, time), &error);
        failed = !added;
        // Comparing with false matches only an answer of false; an empty optional is a failure
        // handled through `failed` below.
        if (added == false)
            return refuse("This time slot is already booked!");
        break;
    }
    case SlotAction::Unblock: {
        if (!blocked)
            return refuse("This time slot is not blocked!");
        // Another copy may have unblocked the slot and booked it since the grid was read.
        const std::optional<int> removed = RemoveBlock(m_book, m_dayKey, time, &error);
        failed = !removed;
        // An empty optional does not equal 0, so only a removal that matched no row shows this
        // message; the refresh below then shows the slot as it is now.
        if (removed == 0)
            refuse("This time slot is no longer blocked: another user has changed it. The schedule "
                   "has been refreshed.");
        break;
    }
    case SlotAction::Delete:
        if (blocked)
            return refuse("This slot has been blocked. There is no appointment to delete!");
        if (row->text(cAddress).isEmpty())
            return refuse("There is no appointment to delete!");
        if (MsgBox(QStringLiteral("Are you sure you want to delete this appointment?"),
                   vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2) != vb::vbYes)
            return;
        failed = !RemoveSlot(m_book, m_dayKey, time, &error);
        break;
    }
    if (failed) {
        ReportDatabaseError(error, QStringLiteral("FrmDataEntry2"), QStringLiteral("SlotMenu_Click"));
        return;
    }
    // After any action that went through, the grid is read again; if the slot now holds a name,
    // its details are loaded into the fields.
    RefreshDay();
    if (QTreeWidgetItem* again = currentRow(); again && !again->text(cName).isEmpty())
        loadSlot(again);
}

void FrmDataEntry2::showSlotMenu(const QPoint& at) {
    QTreeWidgetItem* row = ListView2->itemAt(at);
    if (!row)
        return;
    ListView2_ItemClick(row); // the slot under the pointer becomes the current one
    QMenu menu(this);
    QAction* block = menu.addAction(QStringLiteral("Block Time Slot"));
    QAction* unblock = menu.addAction(QStringLiteral("Unblock Time Slot"));
    QAction* remove = menu.addAction(QStringLiteral("Delete Appointment"));
    // exec returns no action when the menu is dismissed, which matches none of the three choices.
    QAction* chosen = menu.exec(ListView2->viewport()->mapToGlobal(at));
    if (chosen == block)
        SlotMenu_Click(SlotAction::Block);
    else if (chosen == unblock)
        SlotMenu_Click(SlotAction::Unblock);
    else if (chosen == remove)
        SlotMenu_Click(SlotAction::Delete);
}

void FrmDataEntry2::Form_Activate() {
    // With no staff there is no diary to show.
    if (Combo1->count() == 0)
        return;
    // The first entry is chosen once, on loading; coming back to the window keeps the staff
    // member chosen, so that a booking goes into the diary on screen.
    if (Combo1->currentIndex() < 0)
        Combo1->setCurrentIndex(0);
    RefreshDay();
}

bool FrmDataEntry2::event(QEvent* event) {
    // WindowActivate arrives each time the window becomes active, including its first showing, so
    // the grid is re-read whenever the user returns to it.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void FrmDataEntry2::cmdClose_Click() {
    accept();
}

bool FrmDataEntry2::eventFilter(QObject* watched, QEvent* event) {
    // Keys that move the current staff row are followed on release, so Combo1 and the grid track
    // the row just as a click would.
    if (watched == ListView4 && event->type() == QEvent::KeyRelease) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            ListView4_Click(ListView4->currentItem());
            break;
        default:
            break;
        }
        // The key is passed on, not consumed, so the tree still handles it.
        return QDialog::eventFilter(watched, event);
    }
    // Every watched widget, the staff list included, turns yellow on focus and loses the colour on
    // leaving.
    if (auto* w = qobject_cast<QWidget*>(watched);
        w && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        w->setStyleSheet(event->type() == QEvent::FocusIn ? QStringLiteral("background-color: yellow;")
                                                          : QString());
    return QDialog::eventFilter(watched, event);
}

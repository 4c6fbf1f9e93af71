/*
 * The shared list window that every list of records derives from. The constructor builds the
 * title, the list and the paging strip, and Form_Load, which a derived window calls at the end of
 * its own constructor, saves the base statement and opens it. openRecords reads only the first
 * page (row count `pageSize`, offset 0). When that page comes back full, CountRows runs once the
 * page is on screen. ShowPage reads another page only when m_rsFirst does not match the pager's
 * start. m_sql, m_params, m_rsFirst, m_counting, m_countQueued and m_loads together describe what
 * is loaded, and every reload goes back through openRecords to reset them. Verbs arrive by name
 * through CommandPass, and a delete runs the shared DeleteAsRead sequence.
 */
#include "core/data/ListWindow.h"

#include "core/data/AutoSearch.h"
#include "core/data/EditorSave.h"
#include "core/data/ListFillers.h"
#include "core/data/ListPictures.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/UserRights.h"
#include "core/data/frmSearch.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbInput.h"
#include "platform/ui/WaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A window missing from the catalogue goes by its name and shows no verbs.
FormInfo catalogEntry(const QString& name) {
    const FormInfo* info = FindFormInfo(name);
    return info ? *info : FormInfo{name, name, QString(), ShowMode::Child};
}

// Each paging button takes its picture from both lists, so a disabled button shows the greyed copy
// without further code.
QToolButton* pagingButton(QWidget* parent, const QString& name, const QString& tip, int picture) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    QIcon icon(i16x16().Picture(picture));
    icon.addPixmap(i16x16g().Picture(picture), QIcon::Disabled);
    button->setIcon(icon);
    button->setAutoRaise(true);
    return button;
}

QFrame* line(QWidget* parent, const QString& name, int index) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    // Both separators share one object name, and the "Index" property tells them apart.
    frame->setProperty("Index", index);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

// m_info comes from the catalogue, so a window missing from it still gets a caption (its name) and
// an empty verb mask.
ListWindow::ListWindow(const ListConfig& config, QWidget* parent)
    : QWidget(parent), m_config(config), m_info(catalogEntry(config.name)) {
    setObjectName(config.name);
    setWindowTitle(m_info.caption);
    setMinimumSize(ui::TwipsToPixels(config.minimumTwips));

    lblTitle = new QLabel(config.title.isEmpty() ? m_info.caption : config.title, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    // The heading is 1.3 times the default size, so with a 9 pt default it becomes about 11.7 pt,
    // bold.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    lblTitle->setFont(titleFont);
    // A long heading takes a second line where the window is narrower than it.
    lblTitle->setWordWrap(true);
    shpBar = new QFrame(this);
    shpBar->setObjectName(QStringLiteral("shpBar"));
    shpBar->setFixedHeight(4);
    shpBar->setAutoFillBackground(true);
    shpBar->setBackgroundRole(QPalette::Highlight);
    picLine[0] = line(this, QStringLiteral("picLine"), 0);
    picLine[1] = line(this, QStringLiteral("picLine"), 1);

    lvList = new ui::ListView(this);
    lvList->setObjectName(QStringLiteral("lvList"));
    lvList->SetView(vb::lvwReport);
    lvList->SetIcons(&i16x16());
    lvList->SetSmallIcons(&i16x16());
    for (const ListColumn& c : config.columns)
        lvList->ColumnHeaders().Add(QString(), c.caption, c.width);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    lblCurrentRecord = new QLabel(QStringLiteral("Selected Record: 0"), Picture1);
    lblCurrentRecord->setObjectName(QStringLiteral("lblCurrentRecord"));
    Picture2 = new QFrame(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    btnFirst = pagingButton(Picture2, QStringLiteral("btnFirst"), QStringLiteral("First 250"), 3);
    btnPrev = pagingButton(Picture2, QStringLiteral("btnPrev"), QStringLiteral("Previous 250"), 4);
    lblPageInfo = new QLabel(QStringLiteral("0 - 0 of 0"), Picture2);
    lblPageInfo->setObjectName(QStringLiteral("lblPageInfo"));
    btnNext = pagingButton(Picture2, QStringLiteral("btnNext"), QStringLiteral("Next 250"), 5);
    btnLast = pagingButton(Picture2, QStringLiteral("btnLast"), QStringLiteral("Last 250"), 6);

    // Layouts keep the bar and the list at full width and the paging box at the right
    // end of the bottom strip, whatever the size.
    auto* paging = new QHBoxLayout(Picture2);
    paging->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{btnFirst, btnPrev, lblPageInfo, btnNext, btnLast})
        paging->addWidget(w);
    auto* bottom = new QHBoxLayout(Picture1);
    bottom->setContentsMargins(4, 2, 4, 2);
    bottom->addWidget(lblCurrentRecord);
    bottom->addStretch();
    bottom->addWidget(Picture2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(shpBar);
    layout->addWidget(lblTitle);
    layout->addWidget(picLine[0]);
    m_topArea = new QVBoxLayout;
    layout->addLayout(m_topArea);
    // Stretch factor 1 gives the list all the extra height, while the bars, lines and bottom strip
    // keep their natural heights.
    layout->addWidget(lvList, 1);
    layout->addWidget(picLine[1]);
    layout->addWidget(Picture1);

    connect(btnFirst, &QToolButton::clicked, this, [this] { btnFirst_Click(); });
    connect(btnPrev, &QToolButton::clicked, this, [this] { btnPrev_Click(); });
    connect(btnNext, &QToolButton::clicked, this, [this] { btnNext_Click(); });
    connect(btnLast, &QToolButton::clicked, this, [this] { btnLast_Click(); });
    connect(lvList, &ui::ListView::Click, this, [this] { lvList_Click(); });
    connect(lvList, &ui::ListView::KeyUp, this, [this](int key, int shift) { lvList_KeyUp(key, shift); });
    connect(lvList, &ui::ListView::MouseUp, this,
            [this](int button, int shift, int x, int y) { lvList_MouseUp(button, shift, x, y); });
    connect(lvList, &ui::ListView::DblClick, this, [this] { lvList_DblClick(); });
    connect(lvList, &ui::ListView::ColumnClick, this, [this](ui::ColumnHeader* c) { lvList_ColumnClick(c); });
}

ListWindow::~ListWindow() {
    // Form_Unload also runs from closeEvent; its m_unloaded guard makes this second call do
    // nothing.
    Form_Unload();
}

// --- Load, pages, selection ---------------------------------------------------------------

void ListWindow::Form_Load() {
    // Only a window listed in "Opened Forms" registers there, matching the RemToWin in
    // Form_Unload.
    if (ui::IMdiHost* host = m_config.openedFormsEntry ? ui::MdiHost() : nullptr)
        host->AddToWin(m_info.caption, m_config.name);
    m_parser.Fields = m_config.fields;
    m_parser.Tables = m_config.tables;
    m_parser.wCondition = m_config.where;
    m_parser.GroupOrder = m_config.groupBy;
    m_parser.hCondition = m_config.having;
    m_parser.SortOrder = m_config.sortOrder;
    // SaveStatement runs before the first query, so every later RestoreStatement (refresh, filter,
    // failed search) returns to this base.
    m_parser.SaveStatement();
    m_baseSql = m_parser.SQLStatement();
    m_pager.Start(m_config.pageSize);
    try {
        openRecords(m_parser.SQLStatement());
    } catch (const db::DbError& e) {
        // A missing table or query: reported, and the list stays empty.
        ShowAndLogError(e, m_config.name, QStringLiteral("Form_Load"));
    }
    // This runs even after a failed open, so the list, the paging label and the buttons show the
    // empty state.
    ShowPage(1);
}

// Reads the statement's first page. A page that is not full is the whole result; after a
// full one the rows are counted once the page is on screen (CountRows), so a long list
// shows at the speed of its first page. On failure the list is empty and the error is
// passed on.
void ListWindow::openRecords(const QString& sql) {
    m_sql.clear();
    m_rs.Close();
    m_rsFirst = 0;
    m_counting = false;
    ++m_loads;
    m_pager.SetRecordCount(0);
    try {
        // Bound values belong only to the base statement; a search's statement is a different
        // string and gets none. The two extra values are the row count and the offset; a negative
        // page size becomes 0.
        m_params = sql == m_baseSql ? m_config.whereParams : QList<db::Variant>();
        m_rs.Open(clsSQLSelectParser::PageStatement(sql), CN,
                  m_params + QList<db::Variant>{std::max(m_config.pageSize, 0), 0});
        m_sql = sql;
        const long long rows = m_rs.RecordCount();
        m_rsFirst = rows > 0 ? 1 : 0;
        m_pager.SetRecordCount(rows);
        m_pager.SetCurrentPosition(1);
        // With pageSize 75, a result of 40 rows is complete and 40 is the count. A result of
        // exactly 75 rows may have more after it, so counting stays pending.
        m_counting = rows > 0 && rows >= m_config.pageSize;
        m_countQueued = false;
    } catch (const db::DbError&) {
        m_sql.clear();
        m_rs.Close();
        m_rsFirst = 0;
        m_pager.SetRecordCount(0);
        // State is reset before rethrowing so a caller that catches still sees an empty,
        // consistent list.
        throw;
    }
}

void ListWindow::CountRows() {
    if (!m_counting)
        return;
    // The flag is cleared before the query, so a click and the queued call never both count the
    // same statement.
    m_counting = false;
    try {
        db::Recordset count;
        count.Open(clsSQLSelectParser::CountStatement(m_sql), CN, m_params);
        // The count statement binds the same values as the page statement, so a base list with ?
        // placeholders counts the same rows it shows.
        m_pager.SetRecordCount(count.Fields(0).Value().ToLong());
    } catch (const db::DbError&) {
        // The rows read so far stand as the count.
    }
    m_pager.Refresh();
    UpdateNavButtons();
    lblPageInfo->setText(QStringLiteral("Record ") + m_pager.PageInfo());
}

// Reads the rows of the pager's current page into m_rs.
void ListWindow::readPage() {
    m_rs.Close();
    m_rsFirst = 0;
    const int first = m_pager.PageStart();
    // No statement, or a pager with no first row, leaves m_rs closed and m_rsFirst 0, so the fill
    // writes no rows.
    if (m_sql.isEmpty() || first < 1)
        return;
    m_rs.Open(clsSQLSelectParser::PageStatement(m_sql), CN,
              m_params + QList<db::Variant>{m_pager.PageEnd() - first + 1, first - 1});
    m_rsFirst = first;
}

void ListWindow::ShowPage(int page) {
    // Any page but the first needs the real total before the pager moves to it, so a pending count
    // runs now.
    if (page != 1)
        CountRows();
    m_pager.SetCurrentPosition(page);
    {
        const ui::WaitCursor hourglass;
        // The window is disabled while rows are written, so clicks made during the fill cannot
        // start another verb on a half-filled list.
        setEnabled(false);
        const int columns = m_config.fillColumns > 0 ? m_config.fillColumns : int(m_config.columns.size());
        try {
            // Right after openRecords, page 1 is already in m_rs (m_rsFirst 1), so showing it
            // reads nothing again.
            if (m_rsFirst != m_pager.PageStart())
                readPage();
        } catch (const db::DbError&) {
            // A page that cannot be read shows no rows.
        }
        FillListViewRows(*lvList, m_rs, m_pager.PageStart(), columns, 2, 0, -1, QString(), QString(), 0,
                         QStringLiteral("PK"));
        setEnabled(true);
    }
    UpdateNavButtons();
    lblPageInfo->setText(
        QStringLiteral("Record ") +
        (m_counting ? QStringLiteral("%1 - %2 of ...").arg(m_pager.PageStart()).arg(m_pager.PageEnd())
                    : m_pager.PageInfo()));
    showSelection();
    PageShown();
    // Queued only now: the page fill lets pending events run, which must not count first.
    if (m_counting && !m_countQueued) {
        m_countQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this, load = m_loads] {
                // m_loads is captured when the count is queued. A reload before the queued call
                // runs raises m_loads, so the stale call does nothing.
                if (load == m_loads)
                    CountRows();
            },
            Qt::QueuedConnection);
    }
}

void ListWindow::SetPageSize(int rows) {
    m_config.pageSize = rows;
    // Only the pager and the config change; the rows on screen stay until the next openRecords.
    m_pager.Start(rows);
}

void ListWindow::UpdateNavButtons() {
    const int page = m_pager.CurrentPosition();
    const int total = m_pager.PAGE_TOTAL();
    const bool back = total > 1 && page != 1;
    // Until the rows are counted a full first page may have more after it.
    const bool forward = m_counting || (total > 1 && page != total);
    btnFirst->setEnabled(back);
    btnPrev->setEnabled(back);
    btnNext->setEnabled(forward);
    btnLast->setEnabled(forward);
}

void ListWindow::btnFirst_Click() {
    if (m_pager.CurrentPosition() != 1)
        ShowPage(1);
}

void ListWindow::btnPrev_Click() {
    if (m_pager.CurrentPosition() != 1)
        ShowPage(m_pager.PAGE_PREVIOUS());
}

void ListWindow::btnNext_Click() {
    // The count runs first so PAGE_TOTAL is the full total; otherwise a full first page alone
    // would look like the last page.
    CountRows();
    if (m_pager.CurrentPosition() != m_pager.PAGE_TOTAL())
        ShowPage(m_pager.PAGE_NEXT());
}

void ListWindow::btnLast_Click() {
    CountRows();
    if (m_pager.CurrentPosition() != m_pager.PAGE_TOTAL())
        ShowPage(m_pager.PAGE_TOTAL());
}

void ListWindow::showSelection() {
    const ui::ListItem* item = lvList->SelectedItem();
    lblCurrentRecord->setText(QStringLiteral("Selected Record: ") +
                              (item ? TagRow(item->Tag()) : QStringLiteral("NONE")));
    SelectionShown(item);
}

int ListWindow::SelectedKey() const {
    const ui::ListItem* item = lvList->SelectedItem();
    // A row whose tag key is not a number gives 0, the same as no selection.
    return item ? TagKey(item->Tag()).toInt() : 0;
}

void ListWindow::lvList_Click() {
    showSelection();
}

void ListWindow::lvList_KeyUp(int keyCode, int) {
    // Only keys that move the selection refresh the line; other keys leave it as it is.
    if (keyCode == vb::vbKeyUp || keyCode == vb::vbKeyDown || keyCode == vb::vbKeyPageUp ||
        keyCode == vb::vbKeyPageDown)
        showSelection();
}

void ListWindow::lvList_MouseUp(int button, int, int, int) {
    if (button != vb::vbRightButton)
        return;
    // A right click shows the main window's action menu at the cursor; with no host or no menu
    // nothing happens.
    if (ui::IMdiHost* host = ui::MdiHost())
        if (QMenu* menu = host->ActionMenu())
            menu->popup(QCursor::pos());
}

void ListWindow::lvList_DblClick() {
    if (m_config.editOnDoubleClick)
        CommandPass(QStringLiteral("Edit"));
}

void ListWindow::lvList_ColumnClick(ui::ColumnHeader* column) {
    if (column)
        lvList->ToggleSort(column->Index() - 1);
}

// --- Activation and unloading -----------------------------------------------------------

void ListWindow::Form_Activate() {
    ui::IMdiHost* host = ui::MdiHost();
    if (!host)
        return;
    host->SelectOpenForm(m_config.name);
    // The toolbar shows the buttons of this window's catalogue mask. m_facesShown records that its
    // verbs were relabelled, so they are given back exactly once.
    host->ShowTBButton(m_info.mask, false);
    if (!m_config.verbFaces.isEmpty()) {
        ShowVerbFaces(m_config.verbFaces);
        m_facesShown = true;
    }
}

void ListWindow::Form_Deactivate() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->HideTBButton(QString(), true);
    restoreVerbFaces();
}

void ListWindow::Form_Unload() {
    // Both closeEvent and the destructor call this, and the guard stops the host entry from being
    // removed twice.
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (ui::IMdiHost* host = m_config.openedFormsEntry ? ui::MdiHost() : nullptr) {
        host->RemToWin(m_info.caption);
        host->HideTBButton(QString(), true);
    }
    // The main window deactivates no child that has gone, so the list that comes forward
    // would show this one's faces.
    restoreVerbFaces();
}

void ListWindow::restoreVerbFaces() {
    if (!m_facesShown)
        return;
    m_facesShown = false;
    RestoreVerbFaces(m_config.verbFaces);
}

void ListWindow::closeEvent(QCloseEvent* event) {
    Form_Unload();
    // The close is always accepted; nothing here can stop it.
    event->accept();
}

// --- Statements ---------------------------------------------------------------------------

void ListWindow::FilterRecord(const QString& srcCondition) {
    // RestoreStatement comes first, so a previous search's condition does not carry over; the new
    // condition replaces the base one.
    m_parser.RestoreStatement();
    m_parser.wCondition = srcCondition;
    ReloadRecords(m_parser.SQLStatement());
}

void ListWindow::RefreshRecords() {
    m_parser.RestoreStatement();
    ReloadRecords(m_parser.SQLStatement());
}

void ListWindow::ReloadRecords(const QString& srcSQL) {
    QString sql = srcSQL;
    // The base statement is tried once, so a statement that keeps failing ends in the
    // report. A failing statement is never rewritten and run again: taking its quotes out
    // would turn a searched value into part of the statement.
    bool baseRestored = false;
    for (;;) {
        try {
            openRecords(sql);
            // page 1 is shown only after openRecords succeeds, so paging state always matches the
            // statement that opened.
            ShowPage(1);
            return;
        } catch (const db::DbError& e) {
            if (e.number == db::kSyntaxError && !baseRestored) {
                baseRestored = true;
                MsgBox(QStringLiteral("Invalid search operation."), vb::vbExclamation);
                m_parser.RestoreStatement();
                sql = m_parser.SQLStatement();
                continue;
            }
            ShowAndLogError(e, m_config.name, QStringLiteral("ReloadRecords"));
            // openRecords has already emptied the state; the extra Close and ShowPage repaint the
            // list empty.
            m_rs.Close();
            ShowPage(1);
            return;
        }
    }
}

// --- Verbs --------------------------------------------------------------------------------

void ListWindow::CommandPass(const QString& srcPerformWhat) {
    // Only database failures are caught here; a verb name that matches none of the branches does
    // nothing.
    try {
        if (srcPerformWhat == QLatin1String("New"))
            VerbNew();
        else if (srcPerformWhat == QLatin1String("Edit"))
            VerbEdit();
        else if (srcPerformWhat == QLatin1String("Search"))
            VerbSearch();
        else if (srcPerformWhat == QLatin1String("Delete"))
            VerbDelete();
        else if (srcPerformWhat == QLatin1String("Refresh"))
            RefreshRecords();
        else if (srcPerformWhat == QLatin1String("Print"))
            PrintList();
        else if (srcPerformWhat == QLatin1String("Close"))
            VerbClose();
    } catch (const db::DbError& e) {
        ReportFailure(e, m_config.name);
    }
}

void ListWindow::ReportFailure(const rt::ErrorInfo& error, const QString& source, Writing writing) {
    // Only a delete refused for the records that use the row gets the refused-delete box; a
    // failed read or write (a full disk) names its reason as a save does.
    if (db::IsInUse(error))
        ReportRefusedDelete(error.description);
    else
        ReportDatabaseError(error, source, QStringLiteral("CommandPass"), writing);
}

void ListWindow::ReportRefusedDelete(const QString& description) {
    MsgBox(QStringLiteral("You cannot delete this record because it was used by other records! If you want "
                          "to delete this record\r\nyou will first have to delete or change the records "
                          "that currenly used this record as shown bellow.\r\n\r\n") +
               description,
           vb::vbOKOnly, QStringLiteral("Delete Operation Failed!"));
}

void ListWindow::VerbNew() {
    // State 0 opens the editor for a new record, with key 0.
    OpenEditor(0, 0);
    if (m_config.refreshAfterEditor)
        RefreshRecords();
}

bool ListWindow::HasRows() const {
    // This counts the rows on the page shown, not the rows of the whole statement.
    return lvList->ListItems().Count() > 0;
}

namespace {

// Whether the record `key` of `table` is still there; false after saying it was removed and
// showing the list again, nothing after reporting a failure.
std::optional<bool> recordStillThere(const QString& table, int key, const QString& source,
                                     const std::function<void()>& reload) {
    rt::ErrorInfo error;
    const std::optional<bool> exists =
        RecordExists(table, QStringLiteral("PK"), QString::number(key), 0, &error);
    // An empty optional means the lookup itself failed: the failure is reported and the caller
    // should stop. False means the record is gone, and the user is told and the list reloaded.
    if (!exists) {
        ListWindow::ReportFailure(error, source);
    } else if (!*exists) {
        MsgBox(msg::kRecordRemoved, vb::vbExclamation);
        reload();
    }
    return exists;
}

// After a delete refused because the record changed since it was read: says so and shows
// the list again. False, with nothing shown, for any other failure.
bool changedMeanwhile(const rt::ErrorInfo& error, const std::function<void()>& reload) {
    // Only kUpdateConflict is handled here; any other error is left to the caller to report.
    if (error.number != db::kUpdateConflict)
        return false;
    MsgBox(msg::kSaveConflict, vb::vbOKOnly);
    reload();
    return true;
}

} // namespace

DeleteResult DeleteAsRead(int key, const RecordDelete& steps) {
    const std::optional<bool> there = recordStillThere(steps.table, key, steps.source, steps.reload);
    // A failed lookup has already been reported, and a missing record has already been said and
    // reloaded, so both return without asking anything.
    if (!there)
        return DeleteResult::Kept;
    if (!*there)
        return DeleteResult::Gone;
    // Read before the checks, so that what is removed is the record as it was checked.
    rt::ErrorInfo error;
    std::optional<db::Recordset> record = ReadRecord(steps.table, key, &error);
    if (!record) {
        ListWindow::ReportFailure(error, steps.source);
        return DeleteResult::Kept;
    }
    // The window's checks run after the read and before the question, so a refused delete never
    // shows the confirmation.
    if (steps.allowed && !steps.allowed())
        return DeleteResult::Kept;
    if (MsgBox(
            QStringLiteral("Are you sure you want to delete the selected record?\r\n\r\nWARNING: You cannot "
                           "undo this operation."),
            vb::vbCritical | vb::vbYesNo | vb::vbDefaultButton2,
            QStringLiteral("Confirm Record Delete")) != vb::vbYes)
        return DeleteResult::Kept;
    // The hourglass is shown from the confirmed delete until the function returns, including the
    // success message.
    const ui::WaitCursor hourglass;
    std::optional<DeleteVerdict> refusal;
    // A recheck that refuses is recorded in `refusal`, so its own verdict is reported instead of
    // the failure RemoveAsRead returns. A recheck that returns nothing just fails the removal.
    const auto recheck = [&](rt::ErrorInfo* why) {
        if (!steps.recheck)
            return true;
        const std::optional<DeleteVerdict> verdict = steps.recheck(why);
        if (verdict && !verdict->allowed)
            refusal = verdict;
        return verdict && verdict->allowed;
    };
    // When the removal fails, the checks are tried in order: a recorded refusal, then a change
    // made meanwhile, then a generic report as a deletion.
    if (!RemoveAsRead(*record, recheck, &error)) {
        if (refusal)
            ReportDeleteVerdict(*refusal);
        else if (!changedMeanwhile(error, steps.reload))
            ListWindow::ReportFailure(error, steps.source, Writing::Deletion);
        return DeleteResult::Kept;
    }
    if (steps.deleted)
        steps.deleted();
    // `deleted` runs before the reload, and the success box appears only after the list is shown
    // again.
    steps.reload();
    MsgBox(QStringLiteral("Record has been successfully deleted."), vb::vbInformation,
           QStringLiteral("Confirm"));
    return DeleteResult::Deleted;
}

std::optional<bool> ListWindow::RowStillThere(int key) {
    return recordStillThere(m_config.table, key, m_config.name, [this] { RefreshRecords(); });
}

bool ListWindow::ChangedMeanwhile(const rt::ErrorInfo& error) {
    return changedMeanwhile(error, [this] { RefreshRecords(); });
}

void ListWindow::VerbEdit() {
    if (lvList->ListItems().Count() > 0) {
        const int key = SelectedKey();
        // This covers both a failed lookup (nothing) and a row found gone (false); both have
        // already been reported.
        if (RowStillThere(key) != true)
            return;
        OpenEditor(1, key);
    }
    // The refresh runs even when the list was empty and no editor opened.
    if (m_config.refreshAfterEditor)
        RefreshRecords();
}

void ListWindow::VerbSearch() {
    frmSearch search(this);
    PrepareSearch(search);
    ui::ShowModal(search);
}

void ListWindow::PrepareSearch(SearchDialog& search) {
    search.srcForm = this;
    search.srcColumnHeaders = &lvList->ColumnHeaders();
    // Caption-to-column substitutions are added before Form_Load, so the dialog's field list
    // already includes them.
    search.AddSubstitutions(m_config.searchFields);
    search.Form_Load();
}

void ListWindow::QuickSearch(const QString& field, const QString& value, int columns) {
    AutoSearch search(this);
    search.srcNoOfCol = columns;
    PrepareSearch(search);
    // The value is trimmed before it is preset, so " Smith " searches for "Smith".
    search.Preset({field, value.trimmed()});
    ui::ShowModal(search);
}

QComboBox* ListWindow::NewPageSizeList(int first, int last) {
    auto* sizes = new QComboBox(this);
    sizes->setObjectName(QStringLiteral("Combo1"));
    // With first 25 and last 100 the list holds 25, 50, 75 and 100, and 25 is shown.
    for (int rows = first; rows <= last; rows += first)
        sizes->addItem(QString::number(rows));
    sizes->setCurrentText(QString::number(first));
    return sizes;
}

void ListWindow::GoWithPageSize(const QComboBox& sizes) {
    // A non-numeric choice becomes page size 0. RefreshRecords reopens from the base statement
    // with the new size.
    SetPageSize(sizes.currentText().toInt());
    RefreshRecords();
}

void ListWindow::VerbDelete() {
    if (lvList->ListItems().Count() == 0) {
        MsgBox(QStringLiteral("No record to delete."), vb::vbExclamation);
        return;
    }
    ui::IMdiHost* host = ui::MdiHost();
    const int key = SelectedKey();
    const DeleteResult result =
        DeleteAsRead(key, {m_config.table,
                           m_config.name,
                           [this] { RefreshRecords(); },
                           [this, key] {
                               // The window's own check runs first, and the admin level is asked
                               // for only when that check passes and config requires it.
                               if (!DeleteAllowed(key))
                                   return false;
                               if (m_config.deleteNeedsAdmin && !AdminRightsHeld(AdminCheck::Level)) {
                                   MsgBox(msg::kAdminNeeded, vb::vbCritical, msg::kAccessDenied);
                                   return false;
                               }
                               return true;
                           },
                           {},
                           [this, host] {
                               // A completed delete updates the message line only when config asks
                               // for it.
                               if (host && m_config.updateInfoAfterDelete)
                                   host->UpdateInfoMsg();
                           }});
    // A row found already gone always updates the message line, whatever updateInfoAfterDelete
    // says.
    if (result == DeleteResult::Gone && host)
        host->UpdateInfoMsg();
}

void ListWindow::VerbClose() {
    // Inside an MDI frame the frame is closed, so the frame goes away along with the window.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

// By default no editor opens; VerbNew and VerbEdit then only refresh.
void ListWindow::OpenEditor(int, int) {}

bool ListWindow::DeleteAllowed(int) {
    return true;
}

void ListWindow::PrintList() {}

void ListWindow::PageShown() {}

void ListWindow::SelectionShown(const ui::ListItem*) {}

// --- Searching within the window's own records -------------------------------------------

void ListWindow::FilterWithinBase(const QString& srcCondition) {
    const QString& base = m_config.where;
    QString condition = srcCondition;
    // With base "Active = 1" and condition "Name LIKE 'A%'", the result is "(Active = 1) AND (Name
    // LIKE 'A%')". An empty condition keeps just the base condition.
    if (srcCondition.isEmpty())
        condition = base;
    else if (!base.isEmpty())
        condition =
            QStringLiteral("(") + base + QStringLiteral(") AND (") + srcCondition + QStringLiteral(")");
    // The call is qualified so it always runs this class's FilterRecord, even if a derived window
    // overrides it.
    ListWindow::FilterRecord(condition);
}

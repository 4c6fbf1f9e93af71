/*
 * Lists every account of tbl_SM_Users and sends the toolbar buttons, the F1 to F6 menu items and
 * the list clicks into CommandPass, which numbers the commands 1 to 6. New and edit open
 * frmUserRecAE modally through the MDI host, handing it a state, a key and this list so the editor
 * can later ask for a refresh. Delete goes through DeleteAsRead, with a log-in lock held around
 * its checks. Commands 2 to 4 first re-check that the working user still holds administrator
 * rights, and edit first confirms that the selected row still exists. The name-based refusals of
 * UserStore are applied in the toolbar, delete and double-click handlers, not inside CommandPass.
 */
#include "core/frmUserRec.h"

#include "core/data/EditorSave.h"
#include "core/data/ListFillers.h"
#include "core/data/ListPictures.h"
#include "core/data/ListWindow.h"
#include "core/data/UserRights.h"
#include "core/data/frmFind.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/frmUserRecAE.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "core/model/RecordCommands.h"
#include "core/model/UserStore.h"
#include "platform/db/DbError.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Shown by removedByOtherUser when the key of the row chosen for editing is no longer in the
// table.
const QString kRemoved =
    QStringLiteral("This record has been removed by other user.Click 'OK' button to refresh the records.");

// A command the database refused is reported as the list windows report one: the
// "Delete Operation Failed!" box only for a delete other records stand in the way of.
void reportFailure(const rt::ErrorInfo& error) {
    ListWindow::ReportFailure(error, QStringLiteral("frmUserRec"));
}

} // namespace

frmUserRec::frmUserRec(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUserRec"));
    setWindowTitle(QStringLiteral("User Records"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // Builds one File item with its caption, object name and key, and returns the action so it can
    // be stored in its member and connected below.
    const auto item = [this](const char* name, const char* caption, const char* keys) {
        QAction* a = mnuFile->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a); // the keys work while the menu is closed
        return a;
    };
    mnuFind = item("mnuFind", "&Find", "F1");
    mnuNew = item("mnuNew", "&Create New", "F2");
    mnuEdit = item("mnuEdit", "&Edit Selected", "F3");
    mnuDelete = item("mnuDelete", "&Delete Selected", "F4");
    mnuFile->addSeparator();
    mnuRefresh = item("mnuRefresh", "&Refresh", "F5");
    mnuClose = item("mnuClose", "&Close", "F6");

    tbMenu = new ui::KeyedToolBar(this);
    tbMenu->setObjectName(QStringLiteral("tbMenu"));
    tbMenu->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Each button's key is its caption, and these keys are the strings tbMenu_ButtonClick
    // compares, so renaming one loses its command; a separator goes between buttons but not before
    // the first.
    const char* buttons[] = {"Find", "New", "Edit", "Delete", "Refresh", "Close"};
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            tbMenu->AddSeparator();
        tbMenu->AddButton(QString::fromLatin1(buttons[i]), QString::fromLatin1(buttons[i]), 0, QString());
    }

    lvList = new ui::ListView(this);
    lvList->setObjectName(QStringLiteral("lvList"));
    lvList->ColumnHeaders().Add(QString(), QStringLiteral("UserName"), 2400);
    lvList->ColumnHeaders().Add(QString(), QStringLiteral("CompleteName"), 3600);
    lvList->ColumnHeaders().Add(QString(), QStringLiteral("Admin"), 900);
    lvList->SetSmallIcons(&i16x16());

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(tbMenu);
    layout->addWidget(lvList);
    resize(520, 360);
    // Centres the dialog on the primary screen's available area; the position is left alone when
    // there is no screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(tbMenu, &ui::KeyedToolBar::ButtonClick, this,
            [this](const QString& key) { tbMenu_ButtonClick(key); });
    connect(mnuFind, &QAction::triggered, this, [this] { mnuFind_Click(); });
    connect(mnuNew, &QAction::triggered, this, [this] { mnuNew_Click(); });
    connect(mnuEdit, &QAction::triggered, this, [this] { mnuEdit_Click(); });
    connect(mnuDelete, &QAction::triggered, this, [this] { mnuDelete_Click(); });
    connect(mnuRefresh, &QAction::triggered, this, [this] { mnuRefresh_Click(); });
    connect(mnuClose, &QAction::triggered, this, [this] { mnuClose_Click(); });
    connect(lvList, &ui::ListView::Click, this, [this] { lvList_Click(); });
    connect(lvList, &ui::ListView::DblClick, this, [this] { lvList_DblClick(); });
}

void frmUserRec::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // m_loaded makes the list load only on the first show; later shows keep the list as it was.
    if (!m_loaded)
        Form_Load();
}

void frmUserRec::Form_Load() {
    m_loaded = true;
    LoadUserList();
}

void frmUserRec::LoadUserList() {
    // The window stays disabled while the recordset reloads so no command runs against a
    // half-filled list; it is enabled again on success and after a DbError, because the catch
    // swallows that error.
    setEnabled(false);
    try {
        // The recordset is reused across loads, so the one left open by the previous load is
        // closed first.
        if (m_rs.State() == db::adStateOpen)
            m_rs.Close();
        m_rs.Open(QStringLiteral("SELECT UserID,CompleteName,Admin,PK FROM tbl_SM_Users ORDER BY UserID ASC"),
                  CN);
        // selectedKey later reads each row's key back from the item's tag.
        FillListViewAll(*lvList, m_rs, 3, 2, 0, -1, QStringLiteral("PK"));
    } catch (const db::DbError&) {
        // The list stays as it was; the next refresh tries again.
    }
    setEnabled(true);
}

// The text of the selected row, which is its user name; empty when nothing is selected, and the
// UserStore name checks then receive the empty string.
QString frmUserRec::selectedName() const {
    const ui::ListItem* item = lvList->SelectedItem();
    return item ? item->Text() : QString();
}

// Gives 0 when nothing is selected, so the callers check the row count before they trust the key.
int frmUserRec::selectedKey() const {
    const ui::ListItem* item = lvList->SelectedItem();
    return item ? item->Tag().toInt() : 0;
}

// The cast skips a form of any other type; the fields are set before Form_Load so the load sees
// the right state and key, and the editor's own showEvent then finds it already loaded.
void frmUserRec::prepareEditor(QWidget& form, int state, int pk) {
    if (auto* editor = qobject_cast<frmUserRecAE*>(&form)) {
        editor->State = state;
        editor->PK = pk;
        editor->srcList = this;
        // Loaded before it shows, so that a protected account's password is asked first.
        editor->Form_Load();
    }
}

void frmUserRec::removedByOtherUser() {
    MsgBox(kRemoved, vb::vbExclamation);
    // Reloading drops the vanished row from the list.
    LoadUserList();
}

bool frmUserRec::stillAdministrator() {
    // Rights no account gave (before a log-in, a key-code lock's) have no stored user to follow.
    if (!CurrentUser.RightsFromAccount || AdminRightsHeld(AdminCheck::User))
        return true;
    close();
    return false;
}

// Without an MDI host, new and edit do nothing.
void frmUserRec::CommandPass(int IntCmd) {
    ui::IMdiHost* host = ui::MdiHost();
    // Only new, edit and delete need the rights check; find, refresh and close never do, so they
    // still work after rights are lost.
    if (IntCmd >= 2 && IntCmd <= 4 && !stillAdministrator())
        return;
    switch (IntCmd) {
    case 1:
        if (lvList->ListItems().Count() > 0) {
            FindInList(this, *lvList);
        } else {
            MsgBox(QStringLiteral("No record to search."), vb::vbExclamation);
        }
        break;
    case 2:
        if (host)
            host->ShowModalForm(QStringLiteral("frmUserRecAE"),
                                [this](QWidget& f) { prepareEditor(f, 0, 0); });
        break;
    case 3: {
        // Edit on an empty list does nothing and shows no message.
        if (lvList->ListItems().Count() == 0)
            break;
        const int pk = selectedKey();
        rt::ErrorInfo error;
        // RecordExists has three outcomes: no value when the query failed, false when the row is
        // gone, true when it is present.
        const std::optional<bool> exists = RecordExists(QStringLiteral("tbl_SM_Users"), QStringLiteral("PK"),
                                                        QString::number(pk), 0, &error);
        if (!exists || !*exists) {
            // For example, a row deleted elsewhere gives false and shows kRemoved with a reload,
            // while a failed query gives no value and reports error.
            exists ? removedByOtherUser() : reportFailure(error);
            break;
        }
        if (host)
            host->ShowModalForm(QStringLiteral("frmUserRecAE"),
                                [this, pk](QWidget& f) { prepareEditor(f, 1, pk); });
        break;
    }
    case 4:
        deleteSelected();
        break;
    case 5:
        LoadUserList();
        break;
    case 6:
        close();
        break;
    default:
        break;
    }
}

// The own-record test comes first but needs rows, since with an empty list pk is 0; deleting the
// logged-in account is refused before anything is locked.
void frmUserRec::deleteSelected() {
    const int pk = selectedKey();
    if (lvList->ListItems().Count() > 0 && pk == CurrentUser.PK) {
        MsgBox(QStringLiteral("You cannot remove your own record because you currently using it."),
               vb::vbExclamation);
        return;
    }
    if (lvList->ListItems().Count() == 0) {
        MsgBox(QStringLiteral("No record to delete."), vb::vbExclamation);
        return;
    }
    // Held from the check made after the question until the delete is done, so that nobody
    // logs in as the user meanwhile.
    std::unique_ptr<HeldFileLock> lockedOut;
    bool admin = false;
    // Locks the user out, then asks CheckDelete whether pk may go, passing the admin flag and
    // whether the lock could not be held; each call replaces lockedOut, so the lock kept is the
    // one from the latest check.
    const auto check = [&](rt::ErrorInfo* error) {
        lockedOut = UserStore::LockOut(pk);
        return UserStore::CheckDelete(pk, admin, !lockedOut->Held(), error);
    };
    // DeleteAsRead receives the table, this form's name, a reload of the list, a first verdict,
    // check for a later re-check, and a last step that removes the lock file through the lock set
    // by check.
    DeleteAsRead(pk,
                 {QStringLiteral("tbl_SM_Users"), QStringLiteral("frmUserRec"), [this] { LoadUserList(); },
                  [&] {
                      rt::ErrorInfo error;
                      // The stored rights decide admin before check runs; when they cannot be
                      // read, verdict stays empty and ReportDeleteVerdict receives the read error
                      // instead.
                      const std::optional<UserStore::Rights> rights = UserStore::StoredRights(pk, &error);
                      std::optional<DeleteVerdict> verdict;
                      if (rights) {
                          admin = *rights == UserStore::Rights::Admin;
                          verdict = check(&error);
                      }
                      lockedOut.reset(); // not held while the question is asked
                      return ReportDeleteVerdict(verdict, error);
                  },
                  check, [&] { lockedOut->RemoveFile(); }});
}

void frmUserRec::refuseChange() {
    MsgBox(QStringLiteral("This record cannot be changed"), vb::vbCritical, QStringLiteral("Access Denied"));
}

void frmUserRec::deleteCheck() {
    // The refusal by name is checked here, so command 4 is reached only for a name UserStore
    // accepts.
    if (UserStore::RefusesDelete(selectedName())) {
        MsgBox(QStringLiteral("This record cannot be deleted"), vb::vbCritical,
               QStringLiteral("Access Denied"));
        return;
    }
    CommandPass(4);
}

void frmUserRec::tbMenu_ButtonClick(const QString& key) {
    // Edit is refused by name before dispatch; a key matching none of the six buttons does
    // nothing.
    if (key == QLatin1String("Edit") && UserStore::RefusesListEdit(selectedName())) {
        refuseChange();
        return;
    }
    if (key == QLatin1String("Find"))
        CommandPass(1);
    else if (key == QLatin1String("New"))
        CommandPass(2);
    else if (key == QLatin1String("Edit"))
        CommandPass(3);
    else if (key == QLatin1String("Delete"))
        deleteCheck();
    else if (key == QLatin1String("Refresh"))
        CommandPass(5);
    else if (key == QLatin1String("Close"))
        CommandPass(6);
}

void frmUserRec::mnuFind_Click() {
    CommandPass(1);
}
void frmUserRec::mnuNew_Click() {
    CommandPass(2);
}
void frmUserRec::mnuEdit_Click() {
    CommandPass(3);
}
void frmUserRec::mnuDelete_Click() {
    deleteCheck();
}
void frmUserRec::mnuRefresh_Click() {
    CommandPass(5);
}
void frmUserRec::mnuClose_Click() {
    CommandPass(6);
}

void frmUserRec::lvList_DblClick() {
    // A double-click applies the same name refusal as the Edit button before editing.
    if (UserStore::RefusesListEdit(selectedName()))
        refuseChange();
    else
        CommandPass(3);
}

void frmUserRec::lvList_Click() {
    // Each click re-judges the selected name, so selecting an allowed row brings the commands
    // back.
    setCommandsShown(!UserStore::HidesCommands(selectedName()));
}

// Disabling every action also stops its F-key shortcut, since the actions were added to the dialog
// itself.
void frmUserRec::setCommandsShown(bool shown) {
    tbMenu->setVisible(shown);
    mnuFile->setEnabled(shown);
    for (QAction* a : mnuFile->actions())
        a->setEnabled(shown);
}

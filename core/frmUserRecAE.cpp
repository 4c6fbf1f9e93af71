/*
 * Edits one account through the UserStore m_store. The list sets State, PK and srcList and then
 * calls Form_Load before the dialog shows. Form_Load loads through LoadEditor, taking a new number
 * for a new account or reading the record otherwise, and for a protected account opens
 * frmUserMaster, which answers through PasswordMatches and KeepClosed. cmdSave_Click checks the
 * boxes, saves over other copies and turns particular errors into messages and focus moves; on
 * success it sets m_refreshList so that done() asks the list to reload with command 5. A failed
 * load becomes a reject posted as soon as the dialog shows.
 */
#include "core/frmUserRecAE.h"

#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/ModificationHistory.h"
#include "core/data/UserRights.h"
#include "core/data/modProcedure.h"
#include "core/frmUserMaster.h"
#include "core/frmUserRec.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/UnsavedWorkGuard.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The most characters each of the three boxes accepts.
constexpr int kEntryLength = 100;
}

frmUserRecAE::frmUserRecAE(QWidget* parent) : QDialog(parent) {
    // Only an administrator manages the users: each save reads the rights again.
    m_store.RequireAdministrator();
    setObjectName(QStringLiteral("frmUserRecAE"));
    new ui::UnsavedWorkGuard(*this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Each caption becomes both a label and its box's tag, and the Index property keeps the array
    // position.
    const char* labels[] = {"Username", "Password", "Complete Name"};
    auto* fields = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        const QString caption = QString::fromLatin1(labels[i]);
        Label1[size_t(i)] = new QLabel(caption + QLatin1Char(':'), Frame1);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1"));
        Label1[size_t(i)]->setProperty("Index", i);
        QLineEdit* box = new QLineEdit(Frame1);
        box->setObjectName(QStringLiteral("txtEntry"));
        box->setProperty("Index", i);
        box->setMaxLength(kEntryLength);
        ui::SetTag(box, caption);
        // The filter lets eventFilter select a box's text whenever it gains focus.
        box->installEventFilter(this);
        txtEntry[size_t(i)] = box;
        fields->addWidget(Label1[size_t(i)], i, 0);
        fields->addWidget(box, i, 1);
    }
    // Box 1 is the password and never shows its text.
    txtEntry[1]->setEchoMode(QLineEdit::Password);
    txtEntry[0]->setMinimumWidth(260);
    Check1 = new QCheckBox(QStringLiteral("Admin"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(QStringLiteral("Master Admin"), Frame1);
    Check2->setObjectName(QStringLiteral("Check2"));
    fields->addWidget(Check1, 3, 1);
    fields->addWidget(Check2, 4, 1);
    cmdSave = new QPushButton(QStringLiteral("Save"), Frame1);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Save is the default button, so Enter saves.
    cmdSave->setDefault(true);
    cmdUsrHistory = new QPushButton(QStringLiteral("Modification History"), Frame1);
    cmdUsrHistory->setObjectName(QStringLiteral("cmdUsrHistory"));
    auto* frameButtons = new QHBoxLayout;
    frameButtons->addWidget(cmdUsrHistory);
    frameButtons->addStretch();
    frameButtons->addWidget(cmdSave);
    auto* frameLayout = new QVBoxLayout(Frame1);
    frameLayout->addLayout(fields);
    frameLayout->addLayout(frameButtons);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ui::SetTabOrder(
        {txtEntry[0], txtEntry[1], txtEntry[2], Check1, Check2, cmdUsrHistory, cmdSave, cmdCancel});
    txtEntry[0]->setFocus();

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdUsrHistory, &QPushButton::clicked, this, [this] { cmdUsrHistory_Click(); });
}

bool frmUserRecAE::Form_Load() {
    m_loaded = true;
    // Set before loading so any early return leaves the editor marked failed, which showEvent
    // turns into a reject.
    m_loadFailed = true;
    const bool loaded = LoadEditor(
        *this, m_store, State == 0 ? 0 : PK, State == 0,
        [this] {
            cmdUsrHistory->setEnabled(false);
            // Taken now: the number is used up even if the editor is cancelled.
            const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("Form_Load"));
            if (number)
                PK = *number;
            return number.has_value();
        },
        [this] { LoadUserRecord(); });
    if (!loaded)
        return false;
    m_loadFailed = false;
    // The password prompt is only for edits, and it is decided by the user name just loaded into
    // box 0.
    if (State != 0 && UserStore::NeedsPasswordPrompt(txtEntry[0]->text())) {
        if (ui::IMdiHost* host = ui::MdiHost())
            host->ShowModalForm(QStringLiteral("frmUserMaster"), [this](QWidget& f) {
                if (auto* prompt = qobject_cast<frmUserMaster*>(&f))
                    prompt->srcEditor = this;
            });
        else
            Frame1->setVisible(false); // nobody can ask for the password: only Cancel is offered
    }
    return true;
}

void frmUserRecAE::LoadUserRecord() {
    const std::optional<UserRecord> r = m_store.Read();
    // When the record cannot be read, the boxes keep what they held.
    if (!r)
        return;
    txtEntry[0]->setText(r->userID);
    // The stored password is never put in the box; the placeholder shows that leaving it empty
    // keeps it.
    txtEntry[1]->clear();
    txtEntry[1]->setPlaceholderText(QStringLiteral("(unchanged)"));
    txtEntry[2]->setText(r->completeName);
    Check1->setChecked(r->admin);
    Check2->setChecked(r->masterAdmin);
    m_store.KeepLoaded(*r);
}

void frmUserRecAE::cmdSave_Click() {
    const bool isNew = State == 0;
    // Required in this order, blanks only counting as empty; the password only for a new account
    // (empty keeps it on an edit, blanks only are no password).
    const bool passwordTyped = isNew || !txtEntry[1]->text().isEmpty();
    if (IsFieldEmpty(txtEntry[0], -1) || (passwordTyped && IsFieldEmpty(txtEntry[1], -1)) ||
        IsFieldEmpty(txtEntry[2], -1))
        return;
    const UserRecord record{PK,
                            txtEntry[0]->text(),
                            txtEntry[1]->text(),
                            txtEntry[2]->text(),
                            Check1->isChecked(),
                            Check2->isChecked()};
    // Another copy's change of the account keeps what was typed: the user keeps both, re-loads
    // the account or goes back to it.
    const std::optional<SaveResult> saved =
        SaveOverOtherCopies(m_store, record, isNew, CurrentUser.PK,
                            [this] { ReloadEditor(*this, m_store, PK, [this] { LoadUserRecord(); }); });
    if (!saved)
        return;
    const SaveResult& result = *saved;
    // A save refused because the user no longer holds the rights closes the editor.
    if (RefusedForLostRights(result.error, AdminCheck::User)) {
        reject();
        return;
    }
    // Log-in tells accounts apart by their names alone: the name is typed again.
    if (result.error.number == UserStore::kNameTaken) {
        MsgBox(result.error.description, vb::vbExclamation);
        txtEntry[0]->setFocus();
        SelectAllText(txtEntry[0]);
        return;
    }
    if (result.error.number == UserStore::kLastAdministrator) {
        MsgBox(result.error.description, vb::vbExclamation);
        // Focus moves to the Admin box, the one that would remove the last administrator.
        Check1->setFocus();
        return;
    }
    // A failure keeps what was typed, for another try.
    if (!ReportSave(result, objectName()))
        return;
    // Set before accept so that done() reloads the list.
    m_refreshList = true;
    MsgBox(isNew ? msg::kNewSaved : msg::kChangesSaved, vb::vbInformation);
    accept();
}

void frmUserRecAE::KeepClosed() {
    Frame1->setVisible(false);
}

void frmUserRecAE::cmdCancel_Click() {
    reject();
}

void frmUserRecAE::cmdUsrHistory_Click() {
    ShowModificationHistory(m_store.Row());
}

void frmUserRecAE::done(int result) {
    // The dialog closes first, then the list reloads once; clearing the flag keeps a second done
    // from reloading it again.
    QDialog::done(result);
    if (m_refreshList && srcList) {
        m_refreshList = false;
        srcList->CommandPass(5);
    }
}

void frmUserRecAE::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_loaded)
        Form_Load();
    if (m_loadFailed)
        QTimer::singleShot(0, this, [this] { reject(); });
}

bool frmUserRecAE::eventFilter(QObject* watched, QEvent* event) {
    // Focus entering any of the three boxes selects its whole text; the event is still passed on
    // to QDialog.
    if (event->type() == QEvent::FocusIn)
        for (QLineEdit* box : txtEntry)
            if (watched == box)
                SelectAllText(box);
    return QDialog::eventFilter(watched, event);
}

/*
 * The dialog edits one row through a NameDescriptionStore. ShowFor records State, PK and the list,
 * and Form_Load either takes a new number or reads the record into the boxes; the dialog runs
 * modally only if that succeeds. A save writes the name and the description with CR LF breaks, and
 * done refreshes the list once when the dialog closes. Focus events from both boxes arrive through
 * eventFilter and switch Save's default role. Every change to the description trims it to its
 * stored limit.
 */
#include "core/NameDescriptionEditor.h"

#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/ListWindow.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/UnsavedWorkGuard.h"

#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The name limit is enforced by the box's maximum length. The description limit is checked in
// txtEntry_Change against the stored form.
constexpr int kNameLength = 100;
constexpr int kDescriptionLength = 255;

// The description box holds line feeds; the column keeps CR LF line breaks, as every
// other multi-line text of the program.
QString storedText(const QString& boxText) {
    // For example, "a\nb" is 3 characters in the box but 4 as stored ("a\r\nb").
    return QString(boxText).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// A lone CR without a following LF stays as it is.
QString boxText(const QString& stored) {
    return QString(stored).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

NameDescriptionEditor::NameDescriptionEditor(const NameDescriptionForm& form,
                                             std::unique_ptr<NameDescriptionStore> store, QWidget* parent)
    : QDialog(parent), m_store(std::move(store)) {
    setObjectName(QString::fromLatin1(form.objectName));
    setWindowTitle(QString::fromLatin1(form.caption));
    new ui::UnsavedWorkGuard(*this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    const char* labels[] = {form.nameLabel, form.descriptionLabel};
    // Both labels share the object name "Label1" and both boxes share "txtEntry"; they are told
    // apart by the "Index" property.
    for (int i = 0; i < 2; ++i) {
        Label1[size_t(i)] = new QLabel(QString::fromLatin1(labels[i]), this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1"));
        Label1[size_t(i)]->setProperty("Index", i);
    }
    txtEntry[0] = new QLineEdit(this);
    txtEntry[0]->setObjectName(QStringLiteral("txtEntry"));
    txtEntry[0]->setProperty("Index", 0);
    txtEntry[0]->setMaxLength(kNameLength);
    ui::SetTag(txtEntry[0], QString::fromLatin1(form.nameTag));
    txtEntry1 = new QPlainTextEdit(this);
    txtEntry1->setObjectName(QStringLiteral("txtEntry"));
    txtEntry1->setProperty("Index", 1);
    txtEntry1->setLineWrapMode(QPlainTextEdit::NoWrap); // both scroll bars
    ui::SetTag(txtEntry1, QString::fromLatin1(form.descriptionTag));
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    if (form.history) {
        cmdUsrHistory = new QPushButton(QStringLiteral("Modification History"), this);
        cmdUsrHistory->setObjectName(QStringLiteral("cmdUsrHistory"));
    }

    auto* fields = new QGridLayout;
    fields->addWidget(Label1[0], 0, 0);
    fields->addWidget(txtEntry[0], 0, 1);
    fields->addWidget(Label1[1], 1, 0, Qt::AlignTop);
    fields->addWidget(txtEntry1, 1, 1);
    auto* buttons = new QHBoxLayout;
    if (cmdUsrHistory)
        buttons->addWidget(cmdUsrHistory);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // A fixed size constraint makes the dialog take its layout's size and stops it from being
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtEntry[0]->setMinimumWidth(320);
    txtEntry1->setFixedHeight(120);

    // Tab follows the layout; the description passes Tab on instead of taking it as text.
    txtEntry1->setTabChangesFocus(true);
    if (cmdUsrHistory)
        ui::SetTabOrder({txtEntry[0], txtEntry1, cmdUsrHistory, cmdSave, cmdCancel});
    else
        ui::SetTabOrder({txtEntry[0], txtEntry1, cmdSave, cmdCancel});
    txtEntry[0]->setFocus();

    txtEntry[0]->installEventFilter(this);
    txtEntry1->installEventFilter(this);
    connect(txtEntry1, &QPlainTextEdit::textChanged, this, [this] { txtEntry_Change(1); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    if (cmdUsrHistory)
        connect(cmdUsrHistory, &QPushButton::clicked, this, [this] { cmdUsrHistory_Click(); });
}

// Form_Load decides by State == 0: a new row disables the history button and takes a number, and
// its result decides whether the editor may be shown. An existing row is read instead.
bool NameDescriptionEditor::Form_Load() {
    // A new number is taken now: it is used up even if nothing is saved.
    return LoadEditor(
        *this, *m_store, PK, State == 0,
        [this] {
            if (cmdUsrHistory)
                cmdUsrHistory->setEnabled(false);
            return takeNumber();
        },
        [this] {
            // A record that cannot be read leaves the boxes empty.
            if (const std::optional<NameDescriptionRecord> r = m_store->Read()) {
                txtEntry[0]->setText(r->name);
                txtEntry1->setPlainText(boxText(r->description));
            }
        });
}

void NameDescriptionEditor::ShowFor(ListWindow* list, int state, int pk) {
    srcList = list;
    State = state;
    PK = pk;
    // If Form_Load fails, the dialog is not shown and srcList is left as set.
    if (Form_Load())
        ui::ShowModal(*this);
}

bool NameDescriptionEditor::takeNumber() {
    // When no number can be had, PK keeps its previous value.
    const std::optional<int> number = TakeNumber(*m_store, objectName(), QStringLiteral("Form_Load"));
    if (number)
        PK = *number;
    return number.has_value();
}

void NameDescriptionEditor::cmdSave_Click() {
    if (IsFieldEmpty(txtEntry[0], -1))
        return;
    // The description is saved in its CR LF form, and State == 0 marks the save as an insert under
    // the new PK.
    const SaveResult result = m_store->Save({PK, txtEntry[0]->text(), storedText(txtEntry1->toPlainText())},
                                            State == 0, CurrentUser.PK);
    if (!ReportSave(result, objectName())) {
        // After a conflict the list is read again and the editor closes; after any other
        // failure the user keeps what was typed.
        if (result.status == SaveStatus::Conflict) {
            m_refreshList = true;
            reject();
        }
        return;
    }
    // Any successful save marks the list for refreshing. If the user then adds another row and
    // cancels it, the list is still refreshed on close.
    m_refreshList = true;
    if (State == 1) {
        MsgBox(msg::kChangesSaved, vb::vbInformation);
        accept();
        return;
    }
    MsgBox(msg::kNewSaved, vb::vbInformation);
    if (MsgBox(msg::kAddAnother, vb::vbQuestion | vb::vbYesNo) != vb::vbYes) {
        accept();
        return;
    }
    // State stays 0 while adding another row, and the cleared boxes wait for a fresh PK from
    // takeNumber.
    ui::UnsavedWorkGuard::KeptIn(*this);
    ClearTextBoxes(this);
    txtEntry[0]->setFocus();
    // Without a number the editor cannot add another; the saved record stands.
    if (!takeNumber())
        accept();
}

void NameDescriptionEditor::cmdCancel_Click() {
    reject();
}

void NameDescriptionEditor::txtEntry_GotFocus(int index) {
    // Focus selects the whole text. For the description, Save stops being the default button until
    // txtEntry_LostFocus restores it.
    SelectAllText(index == 0 ? static_cast<QWidget*>(txtEntry[0]) : txtEntry1);
    // Enter starts a new line in the description instead of saving.
    if (index == 1)
        cmdSave->setDefault(false);
}

void NameDescriptionEditor::txtEntry_LostFocus(int index) {
    if (index == 1)
        cmdSave->setDefault(true);
}

void NameDescriptionEditor::txtEntry_Change(int index) {
    // m_limiting stops the re-entry that setPlainText causes by firing textChanged again.
    if (index != 1 || m_limiting)
        return;
    // At most 255 characters as stored, each line break counting as CR LF.
    const QString text = txtEntry1->toPlainText();
    if (storedText(text).size() <= kDescriptionLength)
        return;
    QString cut = text;
    // Characters are chopped from the end until the stored length fits. For example, 250 letters
    // and 10 line feeds store as 270; if the last 15 are letters, 15 are chopped to reach 255.
    while (storedText(cut).size() > kDescriptionLength)
        cut.chop(1);
    m_limiting = true;
    txtEntry1->setPlainText(cut);
    // The cursor goes to the end because the text is cut from its end, whatever the place of the
    // edit.
    txtEntry1->moveCursor(QTextCursor::End);
    m_limiting = false;
}

void NameDescriptionEditor::done(int result) {
    // The dialog closes first and the list is refreshed after it. Clearing the flag makes one
    // refresh cover every save made while the dialog was open.
    QDialog::done(result);
    if (m_refreshList && srcList) {
        m_refreshList = false;
        srcList->RefreshRecords();
    }
}

bool NameDescriptionEditor::eventFilter(QObject* watched, QEvent* event) {
    // Other watched objects get index -1. Events are never consumed here: every event still
    // reaches the base filter.
    const int index = watched == txtEntry[0] ? 0 : (watched == txtEntry1 ? 1 : -1);
    if (index >= 0 && event->type() == QEvent::FocusIn)
        txtEntry_GotFocus(index);
    if (index >= 0 && event->type() == QEvent::FocusOut)
        txtEntry_LostFocus(index);
    return QDialog::eventFilter(watched, event);
}

/*
 * Edits one salesperson record through a SalesmanStore. It has ten entry slots: eight single-line
 * boxes tied to record members by kBoxes, the multi-line remarks in txtEntry7 at index 7, and a
 * hidden wage box at index 9. Form_Load either takes a new number or fills the boxes from the
 * store's read. cmdSave_Click gathers the boxes back into a SalesmanRecord, and AfterSave decides
 * whether to stay open, close, or clear the form for another. Each box carries an Index property
 * and this dialog as its event filter, so focus changes reach txtEntry_GotFocus and
 * txtEntry_LostFocus by index. The list is refreshed in done, after the dialog closes, and only
 * when a save went through.
 */
#include "sales/frmSalesmanAE.h"

#include "core/TypedNumber.h"
#include "core/data/EditorControls.h"
#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/ListWindow.h"
#include "core/data/UserRights.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "jobs/ModificationHistory.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "sales/frmSelectZipCode.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Indexes into txtEntry and Label1: 7 is the remarks slot, which has no QLineEdit, and 9 is the
// hidden wage box.
constexpr int kMemo = 7;
constexpr int kWage = 9;

// A general web map: the post code goes by the clipboard, not in the address.
const QString kMapAddress = QStringLiteral("https://www.openstreetmap.org/");

// The remarks box holds line feeds; the column keeps CR LF line breaks.
QString storedText(const QString& boxText) {
    // Each line feed becomes CR LF, so "a\nb" is stored as "a\r\nb".
    return QString(boxText).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// Reverses storedText, so a stored "a\r\nb" shows as "a\nb"; a lone CR is left as it is.
QString boxText(const QString& stored) {
    return QString(stored).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The wage with two decimals; text that is no number stays as typed, and an empty box
// stays empty.
QString wageText(const QString& text) {
    return FormatTypedNumber(text, QStringLiteral("0.00"), FigureKind::Amount);
}

// The single-line boxes, by their index, and the record members they show; the remarks
// and the wage have boxes of their own kind.
const std::pair<int, QString SalesmanRecord::*> kBoxes[] = {
    {0, &SalesmanRecord::salesmanID}, {1, &SalesmanRecord::name},     {2, &SalesmanRecord::address},
    {3, &SalesmanRecord::address1},   {4, &SalesmanRecord::address2}, {5, &SalesmanRecord::postCode},
    {6, &SalesmanRecord::contactNo},  {8, &SalesmanRecord::email}};

// The button is not auto-default, so taking focus does not make it the target of Enter; only the
// button set as default reacts.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmSalesmanAE::frmSalesmanAE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSalesmanAE"));
    new ui::UnsavedWorkGuard(*this);
    setWindowTitle(QStringLiteral("Sales Person"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Captions and length limits are indexed like the boxes. A limit of 0 leaves the box without a
    // maximum, which is the case for the read-only ID box at index 0.
    const char* captions[] = {"Salesman ID",  "Name",
                              "Address",      "Address1",
                              "Address2",     "Post Code",
                              "Contact No's", "Memo",
                              "  Email:",     "Wage Rate Per Hour this is used in labour costings for jobs."};
    const int limits[] = {0, 100, 200, 100, 100, 10, 50, 255, 50, 50};
    // Every index gets a label, but index 7 gets no QLineEdit. txtEntry[7] therefore stays
    // nullptr, and code that can meet index 7 must go through box().
    for (int i = 0; i < 10; ++i) {
        Label1[size_t(i)] = new QLabel(QString::fromLatin1(captions[i]), this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1"));
        Label1[size_t(i)]->setProperty("Index", i);
        if (i == kMemo)
            continue;
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("txtEntry"));
        // eventFilter reads this Index property to route the box's focus events back to its slot.
        e->setProperty("Index", i);
        if (limits[i] > 0)
            e->setMaxLength(limits[i]);
        e->installEventFilter(this);
        txtEntry[size_t(i)] = e;
    }
    txtEntry7 = new QPlainTextEdit(this);
    txtEntry7->setObjectName(QStringLiteral("txtEntry"));
    txtEntry7->setProperty("Index", kMemo);
    txtEntry7->setTabChangesFocus(true);
    txtEntry7->installEventFilter(this);
    ui::SetTag(txtEntry[1], QStringLiteral("Name"));
    ui::SetTag(txtEntry7, QStringLiteral("Remarks"));
    // The code is the record's own; the user never types it.
    txtEntry[0]->setReadOnly(true);
    txtEntry[0]->setStyleSheet(QStringLiteral("background-color: #FFFFE1;"));
    // The wage starts at "0.00" so that a new record, or a stored record whose wage is Null, shows
    // that value.
    txtEntry[kWage]->setText(QStringLiteral("0.00"));
    txtEntry[kWage]->setAlignment(Qt::AlignRight);
    // The wage box and its label are hidden but still saved: its text goes into memo1 on every
    // save.
    txtEntry[kWage]->setVisible(false);
    Label1[kWage]->setVisible(false);

    cmdBrowse = button(this, "cmdBrowse", QStringLiteral("Browse..."));
    cmdBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdMap = button(this, "cmdMap", QStringLiteral("Online Map"));
    cmdEmail = button(this, "cmdEmail", QString());
    cmdEmail->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    cmdEmail->setToolTip(QStringLiteral("Email"));
    cmdUsrHistory = button(this, "cmdUsrHistory", QStringLiteral("Modification History"));
    cmdSave = button(this, "cmdSave", QStringLiteral("Save"));
    cmdSave->setDefault(true);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"));

    auto* form = new QGridLayout;
    // The grid rows follow the record's order but skip index 7. Index 8 (the email) takes grid row
    // 7, and the remarks take row 8 below it. Index 9 is not laid out.
    const int rows[] = {0, 1, 2, 3, 4, 5, 6, 8}; // the remarks come last
    int row = 0;
    for (int i : rows) {
        form->addWidget(Label1[size_t(i)], row, 0);
        form->addWidget(txtEntry[size_t(i)], row, 1);
        ++row;
    }
    // Each helper button sits beside the box it serves: Browse by Address (row 2), Map by Post
    // Code (row 5), and Email by the email box on grid row 7.
    form->addWidget(cmdBrowse, 2, 2);
    form->addWidget(cmdMap, 5, 2);
    form->addWidget(cmdEmail, 7, 2);
    form->addWidget(Label1[kMemo], row, 0, Qt::AlignTop);
    // The remarks span columns 1 and 2, under the boxes and the buttons.
    form->addWidget(txtEntry7, row, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUsrHistory);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtEntry[1]->setMinimumWidth(320);
    txtEntry7->setFixedHeight(90);

    // The tab order skips the read-only ID and the hidden wage, and it puts each helper button
    // right after the box it serves.
    ui::SetTabOrder({txtEntry[1], txtEntry[2], cmdBrowse, txtEntry[3], txtEntry[4], txtEntry[5], cmdMap,
                     txtEntry[6], txtEntry[8], cmdEmail, txtEntry7, cmdUsrHistory, cmdSave, cmdCancel});
    txtEntry[1]->setFocus();

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdMap, &QPushButton::clicked, this, [this] { cmdMap_Click(); });
    connect(cmdEmail, &QPushButton::clicked, this, [this] { cmdEmail_Click(); });
    connect(cmdUsrHistory, &QPushButton::clicked, this, [this] { cmdUsrHistory_Click(); });
}

// Gives txtEntry7 for index 7, because that slot of txtEntry is empty; any other index gives its
// QLineEdit.
QWidget* frmSalesmanAE::box(int index) const {
    return index == kMemo ? static_cast<QWidget*>(txtEntry7) : txtEntry[size_t(index)];
}

// The first callback disables the history button, because a new record has none, and then takes a
// number. The second fills the boxes from the record the store reads.
bool frmSalesmanAE::Form_Load() {
    // A new number is taken now: it is used up even if nothing is saved.
    return LoadEditor(
        *this, m_store, PK, State == 0,
        [this] {
            cmdUsrHistory->setEnabled(false);
            return takeNumber();
        },
        [this] {
            const std::optional<SalesmanRecord> r = m_store.Read();
            // When the read gives nothing, the boxes keep what the constructor put in them.
            if (!r)
                return;
            // kBoxes copies the eight single-line members by pointer-to-member, so a new
            // single-line column needs only a new pair there.
            for (const auto& [index, member] : kBoxes)
                txtEntry[size_t(index)]->setText((*r).*member);
            txtEntry7->setPlainText(boxText(r->memo));
            // A Null wage keeps the box's "0.00".
            if (r->memo1)
                txtEntry[kWage]->setText(*r->memo1);
        });
}

// Takes the next key from the store. On success the key becomes PK and the ID box shows its
// SalesmanCode form. On failure PK and the box are left unchanged and false is returned.
bool frmSalesmanAE::takeNumber() {
    const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("Form_Load"));
    if (!number)
        return false;
    PK = *number;
    txtEntry[0]->setText(SalesmanCode(PK));
    return true;
}

void frmSalesmanAE::cmdSave_Click() {
    // An empty name stops the save here.
    if (IsFieldEmpty(txtEntry[1], -1))
        return;
    SalesmanRecord record;
    record.pk = PK;
    for (const auto& [index, member] : kBoxes)
        record.*member = txtEntry[size_t(index)]->text();
    record.memo = storedText(txtEntry7->toPlainText());
    // The hidden wage is written as its box stands; after a cleared form it is an empty string.
    record.memo1 = txtEntry[kWage]->text();
    // State == 0 marks the save as new; the current user's PK goes along with the record.
    const SaveResult result = m_store.Save(record, State == 0, CurrentUser.PK);
    // When the user's rights were lost, the editor closes without marking the list for refresh.
    if (RefusedForLostRights(result.error, AdminCheck::User)) {
        reject();
        return;
    }
    // Every outcome but StayOpen marks the list for refresh. AddAnother falls through to clear the
    // form and number the next salesperson.
    switch (AfterSave(result, State == 0, objectName(), msg::kSaveConflictNoNote)) {
    case SaveNext::StayOpen:
        return;
    case SaveNext::CloseAfterConflict:
        m_refreshList = true;
        reject();
        return;
    case SaveNext::Close:
        m_refreshList = true;
        accept();
        return;
    case SaveNext::AddAnother:
        m_refreshList = true;
        ui::UnsavedWorkGuard::KeptIn(*this);
        break;
    }
    // Every box is emptied, the hidden wage too: the next salesperson is stored
    // without one unless it is set again.
    ClearTextBoxes(this);
    txtEntry[1]->setFocus();
    // Without a number the editor cannot add another; the saved record stands.
    if (!takeNumber())
        accept();
}

void frmSalesmanAE::cmdCancel_Click() {
    reject();
}

// TakePostCode is handed boxes 3, 4 and 5 (Address1, Address2, Post Code) as its targets and opens
// the post-code book through ShowToPick.
void frmSalesmanAE::cmdBrowse_Click() {
    TakePostCode(
        [this](const std::function<void(QWidget&)>& prepare) { frmSelectZipCode::ShowToPick(this, prepare); },
        txtEntry[3], txtEntry[4], txtEntry[5]);
}

void frmSalesmanAE::cmdMap_Click() {
    // Only the post code is handed over, together with the general map address.
    ShowPostCodeOnMap(txtEntry[5]->text(), kMapAddress);
}

void frmSalesmanAE::cmdEmail_Click() {
    // Box 8 holds the email address.
    SendMailTo(txtEntry[8]->text());
}

void frmSalesmanAE::cmdUsrHistory_Click() {
    // Shows the history of the row the store holds; for a new record the button was disabled in
    // Form_Load.
    ShowModificationHistory(m_store.Row());
}

void frmSalesmanAE::txtEntry_GotFocus(int index) {
    SelectAllText(box(index));
    // Enter starts a new line in the remarks instead of saving.
    if (index == kMemo)
        cmdSave->setDefault(false);
}

// Whichever box loses focus, the wage text is run through wageText again, so the wage shows two
// decimals once focus moves on.
void frmSalesmanAE::txtEntry_LostFocus(int index) {
    if (index == kMemo)
        cmdSave->setDefault(true);
    txtEntry[kWage]->setText(wageText(txtEntry[kWage]->text()));
}

// The base class closes the dialog first, and the list is refreshed afterwards. The flag is
// cleared before the refresh, so a second call to done does not refresh again.
void frmSalesmanAE::done(int result) {
    QDialog::done(result);
    if (m_refreshList && srcList) {
        m_refreshList = false;
        srcList->RefreshRecords();
    }
}

// Only focus events from the dialog's own children that carry an Index reach the focus handlers.
// Every event still goes on to the base filter, so none is swallowed here.
bool frmSalesmanAE::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        if (const QVariant index = watched->property("Index"); index.isValid() && watched->parent() == this)
            event->type() == QEvent::FocusIn ? txtEntry_GotFocus(index.toInt())
                                             : txtEntry_LostFocus(index.toInt());
    return QDialog::eventFilter(watched, event);
}

/*
 * Edits one pricing group in a two-tab dialog. The prices tab holds the reference, the
 * description, the six wizard defaults and the round-up choice; the remarks tab holds a memo. The
 * key and the date sit on a hidden widget, together with three contact buttons. Form_Load, through
 * LoadEditor, either takes a new number or reads the stored group into the boxes and keeps its
 * figures in m_stored. cmdSave_Click checks and formats the boxes, saves through m_store, and then
 * closes or clears for another new group. done() then refreshes the source list once if a save
 * asked for it.
 */
#include "wizards/frmDiaryAE.h"

#include "core/TypedNumber.h"
#include "core/data/EditorControls.h"
#include "core/data/EditorLoad.h"
#include "core/data/EditorSave.h"
#include "core/data/ListWindow.h"
#include "core/data/ModificationHistory.h"
#include "core/data/RecordFigureBoxes.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/UnsavedWorkGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The six defaults' captions, by which their refusals name them.
const char* const kCaptions[] = {"Curtain make up Labour Price ",
                                 "Lining Price ",
                                 "Interlining Price",
                                 "Tape Price",
                                 "Fullness in Curtains",
                                 "Hemming Allowance on Curtains (Inches)"};

// The memo's Index property, which matches its slot in txtEntry even though that slot stays
// nullptr.
constexpr int kMemo = 4;
// Format patterns for the first four default boxes only, which are the prices. Fullness and hem
// allowance are never reformatted.
const char* const kPricePatterns[] = {"#,##0.00", "0.00", "0.00", "0.00"};

} // namespace

frmDiaryAE::frmDiaryAE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDiaryAE"));
    new ui::UnsavedWorkGuard(*this);
    setWindowTitle(QStringLiteral("Create New Entry"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* prices = new QWidget(SSTab1);
    auto* remarks = new QWidget(SSTab1);
    SSTab1->addTab(prices, QStringLiteral("Price Information"));
    SSTab1->addTab(remarks, QStringLiteral("Remarks"));

    auto* hidden = new QWidget(this);
    hidden->setVisible(false);
    // A limit of 0 means no maximum is set. The key (0) and the date (3) go on the hidden widget,
    // while the reference and the description go on the prices tab.
    const int limits[] = {0, 100, 200, 100};
    for (int i = 0; i < 4; ++i) {
        txtEntry[size_t(i)] = NewTextBox(i == 0 || i == 3 ? hidden : prices, QStringLiteral("txtEntry"), i);
        if (limits[i] > 0)
            txtEntry[size_t(i)]->setMaxLength(limits[i]);
    }
    txtEntry4 = new QPlainTextEdit(remarks);
    // The memo shares the name "txtEntry", so eventFilter selects all of its text on focus just as
    // it does for the line boxes.
    txtEntry4->setObjectName(QStringLiteral("txtEntry"));
    txtEntry4->setProperty("Index", kMemo);
    txtEntry4->setTabChangesFocus(true);
    (new QVBoxLayout(remarks))->addWidget(txtEntry4);
    ui::SetTag(txtEntry[1], QStringLiteral("Reference"));
    ui::SetTag(txtEntry[2], QStringLiteral("Description"));
    // Only the visible reference and description boxes, plus the memo, are filtered. The hidden
    // key and date boxes are not.
    for (int i : {1, 2})
        txtEntry[size_t(i)]->installEventFilter(this);
    txtEntry4->installEventFilter(this);

    for (int i = 0; i < 6; ++i) {
        Text1[size_t(i)] = NewTextBox(prices, QStringLiteral("Text1"), i);
        Text1[size_t(i)]->setAlignment(Qt::AlignRight);
        Text1[size_t(i)]->installEventFilter(this);
    }
    // These are the fullness and hem defaults for a new group. They also stay for a stored group
    // whose column is empty, because Form_Load skips empty figures.
    Text1[4]->setText(QStringLiteral("2"));
    Text1[5]->setText(QStringLiteral("0"));
    Combo1 = new QComboBox(prices);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("OFF"), QStringLiteral("ON")});

    auto* form = new QFormLayout(prices);
    form->addRow(new QLabel(
        QStringLiteral("Set your default price setting for this price group and save your changes."),
        prices));
    form->addRow(QStringLiteral("Reference - Curtain / Pelmet / Cushions Etc"), txtEntry[1]);
    form->addRow(QStringLiteral("Description - Curtain Style Eye Lets, Goblet Etc"), txtEntry[2]);
    auto* labour = new QHBoxLayout;
    labour->addWidget(Text1[0]);
    labour->addWidget(new QLabel(QStringLiteral("Price Per Width"), prices));
    form->addRow(QString::fromLatin1(kCaptions[0]), labour);
    for (int i = 1; i < 6; ++i)
        form->addRow(QString::fromLatin1(kCaptions[i]), Text1[size_t(i)]);
    form->addRow(QStringLiteral("Auto RoundUp ON or OFF"), Combo1);

    // The buttons are made in the order they stand, left to right, which Tab follows.
    cmdUsrHistory = NewButton(this, QStringLiteral("cmdUsrHistory"), QStringLiteral("Modification History"));
    cmdConverter = NewButton(this, QStringLiteral("cmdConverter"), QStringLiteral("Converter"));
    cmdSave = NewButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    // These three buttons are parented to the hidden widget and left out of the button row, so
    // they are connected but never seen.
    cmdWeb = NewButton(hidden, QStringLiteral("cmdWeb"), QStringLiteral("Web Page"));
    cmdEmail = NewButton(hidden, QStringLiteral("cmdEmail"), QStringLiteral("Email"));
    cmdMap = NewButton(hidden, QStringLiteral("cmdMap"), QStringLiteral("Online Map"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUsrHistory);
    buttons->addWidget(cmdConverter);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    txtEntry[1]->setMinimumWidth(300);

    connect(cmdSave, &QPushButton::clicked, this, &frmDiaryAE::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDiaryAE::cmdCancel_Click);
    connect(cmdUsrHistory, &QPushButton::clicked, this, &frmDiaryAE::cmdUsrHistory_Click);
    connect(cmdConverter, &QPushButton::clicked, this, &frmDiaryAE::cmdConverter_Click);
    connect(cmdWeb, &QPushButton::clicked, this, &frmDiaryAE::cmdWeb_Click);
    connect(cmdEmail, &QPushButton::clicked, this, &frmDiaryAE::cmdEmail_Click);
    connect(cmdMap, &QPushButton::clicked, this, &frmDiaryAE::cmdMap_Click);
}

bool frmDiaryAE::Form_Load() {
    // OFF is chosen before loading, so a new group, or a stored group with no choice, shows OFF.
    // Because the combo is not editable, a stored text that matches neither item also leaves OFF.
    Combo1->setCurrentText(QStringLiteral("OFF"));
    // State 0 marks a new group. The first callback takes a fresh number and disables the history
    // button. The second reads the stored group into the boxes.
    return LoadEditor(
        *this, m_store, PK, State == 0,
        [this] {
            cmdUsrHistory->setEnabled(false);
            return takeNumber();
        },
        [this] {
            const std::optional<PricingGroupRecord> l = m_store.Read();
            // A failed read leaves every box as the constructor made it.
            if (!l)
                return;
            const PricingGroupRecord& r = *l;
            // The loaded figures are kept so that saving can pair each box with the value it was
            // loaded from.
            m_stored = r.figures;
            txtEntry[0]->setText(QString::number(r.pk));
            txtEntry[1]->setText(r.reference);
            txtEntry[2]->setText(r.description);
            txtEntry[3]->setText(r.date);
            txtEntry4->setPlainText(BoxLines(r.memo));
            // An empty column keeps the box's default.
            for (size_t i = 0; i < r.figures.size(); ++i)
                if (!r.figures[i].Empty())
                    Text1[i]->setText(ShownFigure(r.figures[i], FigureForm::Plain));
            if (!r.roundUp.isEmpty())
                Combo1->setCurrentText(r.roundUp);
        });
}

// On failure PK and the key box are left as they were and false is returned, so callers can stop.
bool frmDiaryAE::takeNumber() {
    const std::optional<int> number = TakeNumber(m_store, objectName(), QStringLiteral("Form_Load"));
    if (!number)
        return false;
    PK = *number;
    txtEntry[0]->setText(QString::number(PK));
    return true;
}

// Each of boxes 0 to 3 is written back only when formatting changed its text. A box that is
// already formatted is left untouched.
void frmDiaryAE::Text1_LostFocus() {
    for (int i = 0; i < 4; ++i) {
        const QString formatted = FormatTypedNumber(
            Text1[size_t(i)]->text(), QString::fromLatin1(kPricePatterns[i]), FigureKind::Amount);
        if (formatted != Text1[size_t(i)]->text())
            Text1[size_t(i)]->setText(formatted);
    }
}

void frmDiaryAE::cmdSave_Click() {
    // A save needs a reference; an empty one stops here.
    if (IsFieldEmpty(txtEntry[1], -1))
        return;
    // The wizard fills its boxes from these: each must be a figure it can use.
    QList<RecordFigureBox> defaults;
    // m_stored has six entries, so this builds one check per default box. Each pairs the box with
    // its trimmed caption, the kind Amount, and the figure it was loaded with.
    for (size_t i = 0; i < m_stored.size(); ++i)
        defaults.append(
            {Text1[i], QString::fromLatin1(kCaptions[i]).trimmed(), FigureKind::Amount, m_stored[i]});
    if (!FiguresUsable(FiguresToCheck(defaults)))
        return;
    // A box still holding the focus has not been formatted yet.
    Text1_LostFocus();
    // figures starts empty and is filled just below, so each stored figure comes from its checked
    // box.
    PricingGroupRecord record{PK,
                              txtEntry[1]->text(),
                              txtEntry[2]->text(),
                              txtEntry[3]->text(),
                              StoredLines(txtEntry4->toPlainText()),
                              {},
                              Combo1->currentText()};
    for (size_t i = 0; i < record.figures.size(); ++i)
        record.figures[i] = BoxFigure(defaults[qsizetype(i)]);
    const bool isNew = State == 0;
    if (!CloseAfterSave(*this, AfterSave(m_store.Save(record, isNew, CurrentUser.PK), isNew, objectName()),
                        m_refreshList))
        return;
    // The next group: every box empty, the ON/OFF choice kept, a fresh key.
    m_stored = {};
    // Clearing also empties the fullness and hem boxes, so the next group does not get the
    // constructor's 2 and 0.
    ClearTextBoxes(this);
    txtEntry4->clear();
    txtEntry[1]->setFocus();
    // The group is already saved at this point. If no fresh number can be taken, the editor closes
    // instead of offering a new group with no key.
    if (!takeNumber())
        accept();
}

void frmDiaryAE::cmdCancel_Click() {
    reject();
}

void frmDiaryAE::cmdUsrHistory_Click() {
    ShowModificationHistory(m_store.Row());
}

void frmDiaryAE::cmdConverter_Click() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmConvert"));
}

void frmDiaryAE::cmdWeb_Click() {
    QApplication::beep();
    MsgBox(QStringLiteral("I Need the Web Site Address"));
}

void frmDiaryAE::cmdEmail_Click() {
    SendMailTo(QString());
}

void frmDiaryAE::cmdMap_Click() {
    ShowPostCodeOnMap(QString(), QString());
}

// The dialog closes first and the list refreshes after. The flag is reset so that a second done()
// does not refresh again.
void frmDiaryAE::done(int result) {
    QDialog::done(result);
    if (m_refreshList && srcList) {
        m_refreshList = false;
        srcList->RefreshRecords();
    }
}

// Both branches pass the event on to the base, so the boxes still get their focus events.
bool frmDiaryAE::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->objectName() == QLatin1String("txtEntry"))
        SelectAllText(qobject_cast<QWidget*>(watched));
    if (event->type() == QEvent::FocusOut && watched->objectName() == QLatin1String("Text1"))
        Text1_LostFocus();
    return QDialog::eventFilter(watched, event);
}

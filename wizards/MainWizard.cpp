/*
 * The curtain wizard window: seven steps on a stacked page moved through with Back and Next, a
 * totals column beside them, and a hidden options page. Each step object builds its frame,
 * connects its handlers, takes defaults and binds its boxes to CurtainRecord fields; the window
 * fans field changes, step entries and event filtering out to all seven. OpenForJob must come
 * before the first show, since PrepareWizardMode reads the mode it sets once per opening, reads an
 * edited or viewed record back and takes an item number. Saving or updating checks the typed
 * figures, then hands the item's columns to the job's sink and closes.
 */
#include "wizards/MainWizard.h"
#include "core/CurtainOptions.h"
#include "core/data/modFunction.h"

#include "core/model/Session.h"
#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/VbFormat.h"
#include "platform/shell/Shell.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "platform/ui/WindowTeardown.h"
#include "wizards/FrmGoblet.h"
#include "wizards/WizardControls.h"
#include "wizards/WizardItemNumber.h"
#include "wizards/model/CurtainRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace wizardcontrols;

namespace {

const QString kCaption = QStringLiteral("Veltora Curtain Wizard");
} // namespace

MainWizard::MainWizard(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MainWizard"));
    setWindowTitle(kCaption);
    buildControls();
    connectHandlers();
    LoadWizardDefaults();
    // Esc and the close box ask as "&Close" does, once something has been typed.
    new ui::UnsavedWorkGuard(*this, [this] { return askToClose(); });
}

// The steps and the curtain's state, which the steps' handlers read, go before the window hides.
MainWizard::~MainWizard() {
    ui::BeginTeardown(*this);
}

// The order is the frames' order, 0 to 6; stepWork, Frame and the titles all index by it.
std::array<CurtainStep*, 7> MainWizard::Steps() {
    return {&m_roomStep, &m_measureStep, &m_tapeStep,   &m_liningStep,
            &m_trimStep, &m_labourStep,  &m_summaryStep};
}

std::array<const CurtainStep*, 7> MainWizard::Steps() const {
    return {&m_roomStep, &m_measureStep, &m_tapeStep,   &m_liningStep,
            &m_trimStep, &m_labourStep,  &m_summaryStep};
}

// Every step hears every field change, the step that made it included.
void MainWizard::FieldChanged(CurtainRecord::Field field) {
    for (CurtainStep* step : Steps())
        step->Changed(field);
}

void MainWizard::FabricPicked(const FabricPick& pick) {
    m_measureStep.FabricPicked(pick);
}

// No range check: `step` must be 0 to 6.
CurtainStep& MainWizard::stepWork(int step) {
    return *Steps()[size_t(step)];
}

void MainWizard::buildControls() {
    // Controls kept for the handlers and the record but never shown on screen.
    auto* hidden = new QWidget(this);
    hidden->setVisible(false);
    TxtAdminVat = box(hidden, QStringLiteral("TxtAdminVat"));
    TabStrip1 = new QTabBar(hidden);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Wizard"));
    TabStrip1->addTab(QStringLiteral("Sub Total"));
    CmdCurOptions =
        named<QPushButton>(hidden, QStringLiteral("CmdCurOptions"), QStringLiteral("&Set Preferences"));
    CmdOptions = named<QPushButton>(hidden, QStringLiteral("CmdOptions"), QStringLiteral("List &Options"));
    Cmdwizard = named<QPushButton>(hidden, QStringLiteral("Cmdwizard"), QStringLiteral("&Wizard"));
    HelpLabel = named<QLabel>(hidden, QStringLiteral("HelpLabel"), QString());
    for (int i = 0; i < 7; ++i)
        stepWork(i).BuildHidden(hidden);

    wizard1 = new QWidget(this);
    wizard1->setObjectName(QStringLiteral("wizard1"));
    options1 = new QWidget(this);
    options1->setObjectName(QStringLiteral("options1"));
    options1->setVisible(false);
    m_steps = new QStackedWidget(wizard1);
    // Index for index the same order as Steps().
    const char* const titles[] = {"Room and Fabric", "Measurements",      "Tape and Tie Backs",
                                  "Lining",          "Borders and Trims", "Labour",
                                  "Summary"};
    for (int i = 0; i < 7; ++i) {
        Frame[size_t(i)] = new QGroupBox(QString::fromLatin1(titles[i]), m_steps);
        Frame[size_t(i)]->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        m_steps->addWidget(Frame[size_t(i)]);
        // The form belongs to the frame; the step fills it with its rows.
        stepWork(i).Build(Frame[size_t(i)], new QFormLayout(Frame[size_t(i)]));
    }

    // The page: steps, the right-hand totals column and the buttons.
    auto* right = new QVBoxLayout;
    // The summary step puts its totals into the right-hand column it is given.
    m_summaryStep.BuildTotals(wizard1, right);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_steps, 1);
    body->addLayout(right);
    PreviousStep = named<QPushButton>(wizard1, QStringLiteral("PreviousStep"), QStringLiteral("<< &Back"));
    NextStep = named<QPushButton>(wizard1, QStringLiteral("NextStep"), QStringLiteral("&Next >>"));
    CmdFinishTwo = named<QPushButton>(wizard1, QStringLiteral("CmdFinishTwo"),
                                      QStringLiteral("&Save New Order and Close"));
    CmdUpdateAndClose = named<QPushButton>(wizard1, QStringLiteral("CmdUpdateAndClose"),
                                           QStringLiteral("&Update Order and Close"));
    // The save buttons stay hidden until the opening shows them, and Update stays disabled until
    // HandOverReady.
    CmdFinishTwo->setVisible(false);
    CmdUpdateAndClose->setVisible(false);
    CmdUpdateAndClose->setEnabled(false);
    CmdCalculator =
        named<QPushButton>(wizard1, QStringLiteral("CmdCalculator"), QStringLiteral("Calcu&lator"));
    CmdConverter = named<QPushButton>(wizard1, QStringLiteral("CmdConverter"), QStringLiteral("Con&verter"));
    CmdClose = named<QPushButton>(wizard1, QStringLiteral("CmdClose"), QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdCalculator, CmdConverter, CmdClose})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {PreviousStep, NextStep, CmdFinishTwo, CmdUpdateAndClose})
        buttons->addWidget(b);
    auto* page = new QVBoxLayout(wizard1);
    page->addLayout(body, 1);
    page->addLayout(buttons);
    auto* window = new QVBoxLayout(this);
    window->addWidget(wizard1);
    window->addWidget(options1);
    // Tab order comes last, once every frame holds its controls.
    buildOptionsPage();
    orderTabsAsTheScreen();
}

namespace {

// The controls of `layout` in the order they stand: row by row, left to right, the controls
// of a frame together where the frame stands.
void controlsInScreenOrder(QLayout* layout, QList<QWidget*>& out) {
    struct Placed {
        int row, column;
        QLayoutItem* item;
    };
    std::vector<Placed> items;
    for (int i = 0; i < layout->count(); ++i) {
        // A plain box layout puts item i on row i, column 0.
        int row = i, column = 0;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            QFormLayout::ItemRole role = QFormLayout::LabelRole;
            form->getItemPosition(i, &row, &role);
            // A label counts as column 0 and a field as 1; a spanning row also counts as column 0.
            column = role == QFormLayout::FieldRole ? 1 : 0;
        }
        items.push_back({row, column, layout->itemAt(i)});
    }
    // Stable, so items sharing a row and column keep their layout order.
    std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    for (const Placed& p : items) {
        if (QLayout* inner = p.item->layout()) {
            controlsInScreenOrder(inner, out);
        } else if (QWidget* w = p.item->widget()) {
            // A frame's controls are taken in place from its own layout; labels are skipped since
            // they take no typing.
            if (qobject_cast<QGroupBox*>(w) && w->layout())
                controlsInScreenOrder(w->layout(), out);
            else if (!qobject_cast<QLabel*>(w))
                out << w;
        }
    }
}

} // namespace

// Tab follows the screen: down each step, then the totals beside it and the buttons under
// it. A box the wizard works out is read, not typed, so Tab passes it by.
void MainWizard::orderTabsAsTheScreen() {
    // Read-only boxes take focus by click only, so Tab passes them by but they can still be
    // clicked into.
    for (QLineEdit* b : findChildren<QLineEdit*>())
        if (b->isReadOnly())
            b->setFocusPolicy(Qt::ClickFocus);
    QList<QWidget*> chain;
    for (size_t i = 0; i < Frame.size(); ++i) {
        // Each step's list is kept for FocusStep as well as joined into the chain.
        controlsInScreenOrder(Frame[i]->layout(), m_stepControls[i]);
        chain << m_stepControls[i];
    }
    chain << m_summaryStep.TotalsInTabOrder();
    chain << CmdCalculator << CmdConverter << CmdClose << PreviousStep << NextStep << CmdFinishTwo
          << CmdUpdateAndClose;
    // Each control is put after the one before it, so the chain's order is Tab's.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void MainWizard::connectHandlers() {
    connect(NextStep, &QPushButton::clicked, this, &MainWizard::NextStep_Click);
    connect(PreviousStep, &QPushButton::clicked, this, &MainWizard::PreviousStep_Click);
    connect(CmdClose, &QPushButton::clicked, this, &MainWizard::CmdClose_Click);
    connect(CmdCalculator, &QPushButton::clicked, this, &MainWizard::CmdCalculator_Click);
    connect(CmdConverter, &QPushButton::clicked, this, &MainWizard::CmdConverter_Click);
    connect(CmdCurOptions, &QPushButton::clicked, this, &MainWizard::CmdCurOptions_Click);
    connect(Cmdwizard, &QPushButton::clicked, this, &MainWizard::Cmdwizard_Click);
    connect(CmdFinishTwo, &QPushButton::clicked, this, &MainWizard::SaveWizardItem);
    connect(CmdUpdateAndClose, &QPushButton::clicked, this, &MainWizard::UpdateWizardItem);
    connect(CmdOptions, &QPushButton::clicked, this, &MainWizard::CmdOptions_Click);
    connect(CMDLOAD, &QPushButton::clicked, this, &MainWizard::CMDLOAD_Click);
    connect(CMDADD, &QPushButton::clicked, this, &MainWizard::CMDADD_Click);
    connect(CMDDELETE, &QPushButton::clicked, this, &MainWizard::CMDDELETE_Click);
    connect(CMDSAVE, &QPushButton::clicked, this, &MainWizard::CMDSAVE_Click);
    connect(CMDNEW, &QPushButton::clicked, this, &MainWizard::CMDNEW_Click);
    // A reopened item keeps its stored figures until the user changes what they come from.
    for (const CurtainStep* step : Steps())
        for (QWidget* source : step->Sources()) {
            // activated and textEdited fire only for the user, not for setCurrentIndex or setText,
            // so reading a record back leaves the stored figures kept.
            if (auto* list = qobject_cast<QComboBox*>(source)) {
                connect(list, &QComboBox::activated, this, &MainWizard::userChanged);
                connect(list->lineEdit(), &QLineEdit::textEdited, this, &MainWizard::userChanged);
            } else if (auto* edit = qobject_cast<QLineEdit*>(source)) {
                connect(edit, &QLineEdit::textEdited, this, &MainWizard::userChanged);
            } else if (auto* button = qobject_cast<QAbstractButton*>(source)) {
                connect(button, &QAbstractButton::clicked, this, &MainWizard::userChanged);
            }
        }
    // Each option passes itself, so one handler tells which list was chosen.
    for (QRadioButton* o : {Option10, Option9, Option8, Option7, Option5, Option6})
        connect(o, &QRadioButton::clicked, this, [this, o] { ListOption_Click(o); });
    connect(TabStrip1, &QTabBar::currentChanged, this,
            [this](int tab) { m_summaryStep.ShowSubTotalCosting(tab == 1); });
    for (int i = 0; i < 7; ++i)
        stepWork(i).Connect();
}

void MainWizard::LoadWizardDefaults() {
    wizard1->setVisible(true);
    options1->setVisible(false);
    // Every opening starts on the first step with Save disabled.
    m_step = 0;
    CmdFinishTwo->setEnabled(false);
    HelpLabel->setText(QString::fromLatin1(stepWork(0).Help()));
    // No value when no preferences were saved; the steps take their defaults either way, told
    // which case it is.
    const std::optional<QStringList> options = curtain_options::Load();
    for (CurtainStep* step : Steps())
        step->TakeDefaults(options.has_value());
    // A fabric price ticked as including VAT loses the business's rate, with or without the
    // preferences (line 8 is the preferences dialog's to push).
    TxtAdminVat->setText(CurrentSession().BusinessInfo.VatRateText());
    m_measureStep.TakeVatRate(TxtAdminVat->text());
    // Without saved preferences the steps' own defaults stand.
    if (!options)
        return;
    const QStringList& lines = *options;
    CurtainPreferences p{lines[0], lines[1], lines[2], lines[3],
                         lines[4], lines[5], lines[6], curtain_options::Centimetres(lines[6]),
                         lines[7]};
    // The VAT rate is the business's, whatever the preferences file holds.
    p.vat = TxtAdminVat->text();
    ApplyCurtainPreferences(p);
}

void MainWizard::ApplyCurtainPreferences(const CurtainPreferences& p) {
    using R = CurtainRecord;
    // The one fullness figure fills both the imperial and the metric field.
    const std::pair<R::Field, const QString&> defaults[] = {
        {&R::labourPrice, p.labour}, {&R::liningPrice, p.lining},      {&R::interliningPrice, p.interlining},
        {&R::tapePrice, p.tape},     {&R::fullness, p.fullness},       {&R::fullnessMetric, p.fullness},
        {&R::hem, p.hemInches},      {&R::hemMetric, p.hemCentimetres}};
    for (const auto& [field, value] : defaults)
        Set(field, value);
    m_measureStep.TakeVatRate(p.vat);
}

void MainWizard::OpenForJob(const ItemWizardOpening& opening) {
    m_sink = opening.sink;
    // A posted job's item is only looked at; otherwise a row of the job is changed, or a new
    // item made.
    m_mode = opening.mode;
    // Trimmed, so surrounding spaces or line ends in the handed-over record are not read as field
    // text.
    m_storedRecord = opening.Txtinfo.trimmed();
    m_row = opening.row; // 0 for a new item
    // Save is offered only when there is a job to hand the item to.
    CmdFinishTwo->setVisible(m_sink != nullptr);
    // Kept for the costing sheet heading.
    m_job = {opening.job.customerName, opening.job.customerCode, opening.job.address,
             opening.job.orderNumber};
}

void MainWizard::OpenWithoutJob() {
    // The costing sheet heading then leaves the job out.
    m_withoutJob = true;
}

void MainWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once per opening: coming back from the converter must keep what was typed.
    if (!m_prepared)
        PrepareWizardMode();
}

void MainWizard::PrepareWizardMode() {
    // Set first, so no later show prepares the window again.
    m_prepared = true;
    // View only: steps 1 to 6 are locked and only the summary stays open, for printing and its VAT
    // rate; no save button shows.
    if (m_mode == OpenMode::ViewOnly) {
        for (int i = 0; i < 6; ++i)
            Frame[size_t(i)]->setEnabled(false);
        Frame[6]->setEnabled(true);
        Cmdwizard->setEnabled(false);
        CmdOptions->setEnabled(false);
        CmdFinishTwo->setVisible(false);
        CmdUpdateAndClose->setVisible(false);
        LoadWizardRecord();
        setWindowTitle(QStringLiteral("View and Printing Only"));
    }
    // Edit: Save becomes "Save As New", which takes a fresh item number, beside Update, which
    // overwrites the item's row.
    if (m_mode == OpenMode::Edit) {
        setWindowTitle(QStringLiteral("Edit Entry"));
        m_state.editing = true;
        CmdFinishTwo->setText(QStringLiteral("&Save As New Order and Close"));
        // The save buttons need the job the item goes back to.
        CmdFinishTwo->setVisible(m_sink != nullptr);
        CmdUpdateAndClose->setVisible(m_sink != nullptr);
        LoadWizardRecord();
    }
    Frame[0]->setVisible(true);
    wizard1->setVisible(true);
    options1->setVisible(false);
    m_listChanged = false;
    // The steps prepare after the record is read back, so they see its figures.
    for (CurtainStep* step : Steps())
        step->Prepare();
    // Only an item without a number takes one; when none can be taken the box stays empty and a
    // save tries again.
    if (m_roomStep.ItemNumber().isEmpty())
        NewItemNumber();
    ShowStep();
}

void MainWizard::ShowStep() {
    PreviousStep->setEnabled(m_step != 0);
    NextStep->setEnabled(m_step != 6);
    // Every step change disables the hand-over buttons; only HandOverReady enables them again.
    CmdFinishTwo->setEnabled(false);
    CmdUpdateAndClose->setEnabled(false);
    m_steps->setCurrentIndex(m_step);
    // All steps learn the new step before the entered step's own Enter runs.
    for (CurtainStep* step : Steps())
        step->Entering(m_step);
    stepWork(m_step).Enter();
    HelpLabel->setText(QString::fromLatin1(stepWork(m_step).Help()));
    FocusStep();
}

// The keys go where the user types next: the step's first box they can change, else its first
// control, never a box of the totals beside the steps (a price typed there would become the
// VAT rate).
void MainWizard::FocusStep() {
    QWidget* frame = Frame[size_t(m_step)];
    auto reachable = [frame](const QWidget* c) {
        // isVisibleTo(frame) judges visibility within the frame, so hidden rows are skipped even
        // while the window is not yet on screen.
        return c->isVisibleTo(frame) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus);
    };
    QWidget* first = nullptr;
    for (QWidget* c : m_stepControls[size_t(m_step)]) {
        if (!reachable(c))
            continue;
        // The first box the user can type into wins; failing one, the first reachable control of
        // any kind.
        if (ui::IsChangeableBox(c)) {
            first = c;
            break;
        }
        if (!first)
            first = c;
    }
    if (!first)
        first = NextStep->isEnabled() ? NextStep : PreviousStep;
    first->setFocus(Qt::TabFocusReason);
}

void MainWizard::NextStep_Click() {
    // Next moves on only when the current step's figures check out; CheckInputs has told the user
    // otherwise.
    if (m_step < 6 && CheckInputs(m_step)) {
        ++m_step;
        ShowStep();
    }
}

void MainWizard::PreviousStep_Click() {
    if (m_step > 0) {
        --m_step;
        ShowStep();
    }
}

bool MainWizard::askToClose() {
    // No is the default button, so Enter does not close the wizard.
    return MsgBox(QStringLiteral("Closing wizard. Are you sure?."),
                  vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2,
                  QStringLiteral("Closing Wizard")) == vb::vbYes;
}

void MainWizard::CmdClose_Click() {
    // Rejected, so nothing is handed over.
    if (askToClose())
        reject();
}

void MainWizard::CmdCalculator_Click() {
    shell::StartProgram(QStringLiteral("Calculator"));
}

void MainWizard::CmdConverter_Click() {
    // Without a host window nothing opens.
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmConvert"));
}

void MainWizard::Command5_Click() {
    // The pleat calculator is shown modally with this window as its parent and as the target it
    // writes back to.
    FrmGoblet pleats(this, this);
    ui::ShowModal(pleats);
}

void MainWizard::CmdCurOptions_Click() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmPreferences"));
}

void MainWizard::Cmdwizard_Click() {
    wizard1->setVisible(true);
    options1->setVisible(false);
}

void MainWizard::userChanged() {
    // A reopened item's stored figures are worked out afresh from here on.
    m_state.keepStored = false;
}

bool MainWizard::eventFilter(QObject* watched, QEvent* event) {
    // Each step sees each filtered event; their results are ignored and the event goes on as the
    // dialog would handle it.
    for (CurtainStep* step : Steps())
        step->Filter(watched, event);
    return QDialog::eventFilter(watched, event);
}

namespace {

// A box the user can reach and type into; a figure in any other cannot hold the user back.
bool reachable(const QWidget* box) {
    // Enabled and, for a line box, not read only; any other enabled widget counts as reachable.
    const auto* line = qobject_cast<const QLineEdit*>(box);
    return box->isEnabled() && !(line && line->isReadOnly());
}

} // namespace

bool MainWizard::CheckInputs(int step) {
    // A view only item cannot be changed, so it must not be held on a step either; only the
    // summary's VAT rate, which stays open, is checked.
    const bool viewOnly = m_mode == OpenMode::ViewOnly;
    for (int s = 0; s < 7; ++s) {
        // step -1 checks all steps, any other value only that step; view only narrows either to
        // the summary, e.g. step 2 in view only checks nothing.
        if ((step >= 0 && s != step) || (viewOnly && s != 6))
            continue;
        for (const CurtainStep::Binding& b : stepWork(s).Bindings()) {
            // Bindings without a caption hold wording, not figures, and are not checked.
            if (b.caption.isEmpty())
                continue;
            // A box the user cannot reach is checked through its partner, the box its figure is
            // typed into; with neither reachable the binding is passed over.
            QWidget* typedInto = reachable(b.box) ? b.box : b.partner;
            if (!typedInto || !reachable(typedInto))
                continue;
            // Refused as every window refuses a figure; the focus goes where it was typed.
            FigureCheck check = CheckFigures({{b.box, b.caption, b.kind}});
            if (check.usable())
                continue;
            // The first unusable figure stops the check, with the focus put where it was typed.
            check.box = typedInto;
            return FigureCheckPassed(check);
        }
    }
    return true;
}

// --- Hand-over -------------------------------------------------------------------------------------

bool MainWizard::NewItemNumber() {
    // The number is dated by m_today, so tests can fix the day.
    const QString number = wizarditems::NewItemNumber(QStringLiteral("MainWizard"), m_today());
    // The user has been told why no number came; the box keeps what it held.
    if (number.isEmpty())
        return false;
    m_roomStep.SetItemNumber(number);
    return true;
}

CurtainDocument MainWizard::Document() const {
    // Built afresh from the boxes on each call, so every Description and price reflects what they
    // show now.
    return CurtainDocument(CurtainRecordOfBoxes(), m_summaryStep.VatRate());
}

QString MainWizard::Description() const {
    return Document().Description();
}

QStringList MainWizard::ItemColumns() const {
    // The price is the quote's: the boxes only show it.
    return {costing::Money(m_summaryStep.Quote().subTotal),
            Description(),
            Record(),
            QStringLiteral("CurtainWizard"),
            m_roomStep.ItemNumber(),
            m_summaryStep.ItemList()};
}

void MainWizard::SaveWizardItem() {
    if (!m_sink || !CheckInputs(-1))
        return;
    // No row is written without its own number; the window stays open to try again.
    if ((m_mode == OpenMode::Edit || m_roomStep.ItemNumber().isEmpty()) && !NewItemNumber())
        return;
    wizarditems::SaveItem(*m_sink, ItemColumns());
    closeAfterHandOver();
}

void MainWizard::UpdateWizardItem() {
    if (!m_sink || !CheckInputs(-1))
        return;
    // The row goes over as its number in text; false when the job has no such line.
    if (!wizarditems::UpdateItem(*m_sink, QString::number(m_row), ItemColumns())) {
        MsgBox(QStringLiteral("The job no longer has this item's line: nothing was changed."),
               vb::vbExclamation);
        return;
    }
    closeAfterHandOver();
}

void MainWizard::HandOverReady(bool ready) {
    CmdFinishTwo->setEnabled(ready);
    CmdUpdateAndClose->setEnabled(ready);
}

costingsheet::Inputs MainWizard::CostingSheetHeading() {
    costingsheet::Inputs heading;
    heading.withJob = !m_withoutJob;
    heading.job = m_job;
    // The system locale's short date of m_today.
    heading.date = QLocale::system().toString(m_today(), QLocale::ShortFormat);
    heading.itemNumber = m_roomStep.ItemNumber();
    heading.room = Text(&CurtainRecord::room);
    heading.description = Text(&CurtainRecord::description);
    return heading;
}

void MainWizard::closeAfterHandOver() {
    accept();
}

// --- Pleat calculator ----------------------------------------------------------------------------

void MainWizard::SetCurtainStyle(const QString& text) {
    // The pleat calculator writes its results through the record fields, as a typed value would.
    Set(&CurtainRecord::style, text);
}

void MainWizard::SetTrackInches(const QString& text) {
    Set(&CurtainRecord::track, text);
}

void MainWizard::SelectTrackTimesTwoAndHalf(const QString& caption) {
    // The measurement step picks the track multiple named by `caption`.
    m_measureStep.SelectTimesTwoAndHalf(caption);
}

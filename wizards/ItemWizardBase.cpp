#include "wizards/ItemWizardBase.h"

#include "core/model/Values.h"

#include "core/data/PickerSources.h"
#include "core/model/modADO.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/BoxLeft.h"
#include "platform/ui/BoxWidth.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Named.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "platform/ui/WindowTeardown.h"
#include "wizards/WizardControls.h"
#include "wizards/WizardItemNumber.h"
#include "wizards/model/ItemCosting.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

namespace {

const QString kMoney = QStringLiteral("0.00");
const QString kDateFormat = QStringLiteral("dd-MMM-yyyy");

QLineEdit* box(QWidget* parent, const QString& name, const QString& text = QString()) {
    return ui::Named(new QLineEdit(text, parent), name);
}

} // namespace

ItemWizardBase::ItemWizardBase(const ItemWizardTraits& traits, QWidget* parent)
    : QDialog(parent), m_traits(traits) {
    setObjectName(QString::fromLatin1(traits.window));
    setWindowTitle(QString::fromLatin1(traits.caption));
    buildControls();
    connectHandlers();
    setUpProductPicker();
    // Esc and the close box ask only when a box no longer shows what it showed at opening.
    new ui::UnsavedWorkGuard(*this, {}, [this] { return m_prepared && typedState() != m_opened; });

    // The load steps every member shares; the members fill their own lists after this.
    Text17->setText(QStringLiteral("1"));
    for (int price = 0; price <= traits.priceListTop; ++price)
        Combo1->addItem(rt::Format(price, kMoney));
    setComboText(Combo1, kMoney);
    m_pickerDate = m_today();
    const QSignalBlocker hold(dtpDate);
    dtpDate->setDate(m_pickerDate);
}

// The boxes' handlers read the traits, labels and picker date and call the member's overrides,
// already gone here (the members hold only their controls, which go later): none may run now.
ItemWizardBase::~ItemWizardBase() {
    ui::BeginTeardown(*this);
}

void ItemWizardBase::buildControls() {
    m_body = new QHBoxLayout;
    Frame1 = ui::Named(new QGroupBox(this), QStringLiteral("Frame1"));
    Frame3 = ui::Named(new QGroupBox(this), QStringLiteral("Frame3"));
    m_body->addWidget(Frame1);
    m_body->addWidget(Frame3);
    m_idForm = new QFormLayout(Frame1);
    m_costForm = new QFormLayout(Frame3);
    auto row = [this](QFormLayout* form, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, field->parentWidget());
        label->setBuddy(field);
        form->addRow(label, field);
        m_labels.insert(field, label);
        return label;
    };

    // Identification frame.
    QWidget* f = Frame1;
    for (int i : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11}) {
        HPtxtFields[size_t(i)] = box(f, QStringLiteral("HPtxtFields"));
        HPtxtFields[size_t(i)]->setProperty("Index", i);
    }
    HPtxtFields[0]->setText(QString::fromLatin1(m_traits.itemWord));
    HPtxtFields[5]->setText(QStringLiteral("Band"));
    cmdGenerate = ui::Named(new QPushButton(QStringLiteral("..."), f), QStringLiteral("cmdGenerate"));
    cmdGenerate->setToolTip(QStringLiteral("New item number"));
    // A box with a control beside it on one row of the form; the label belongs to the box.
    auto pairRow = [&](const QString& caption, QLineEdit* box, QWidget* beside) {
        auto* pair = new QWidget(f);
        auto* layout = new QHBoxLayout(pair);
        layout->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : {static_cast<QWidget*>(box), beside}) {
            w->setParent(pair);
            layout->addWidget(w);
        }
        row(m_idForm, caption, pair);
        m_labels.insert(box, m_labels.value(pair));
    };
    // Item numbers ("SB20261214-1") and dates ("14-Dec-2026") are read whole, never cut.
    ui::FitWidthToText(HPtxtFields[1], QStringLiteral("WW20000000-9999"));
    ui::FitWidthToText(HPtxtFields[3], QStringLiteral("30-MMM-2000"));
    pairRow(QStringLiteral("ItemNo:"), HPtxtFields[1], cmdGenerate);
    row(m_idForm, QStringLiteral("Item Description:"), HPtxtFields[0]);
    row(m_idForm, QStringLiteral("Room No / Description:"), HPtxtFields[2]);
    row(m_idForm, QStringLiteral("Window No/Des:"), HPtxtFields[4]);
    row(m_idForm, QStringLiteral("Band No/Ref:"), HPtxtFields[5]);
    dtpDate = ui::Named(new QDateEdit(f), QStringLiteral("dtpDate"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    pairRow(QStringLiteral("Measurement Date:"), HPtxtFields[3], dtpDate);
    row(m_idForm, QStringLiteral("Width:"), HPtxtFields[8]);
    row(m_idForm, QStringLiteral("Drop"), HPtxtFields[9]);
    row(m_idForm, QStringLiteral("Draw/Pos Left/Right:"), HPtxtFields[10]);
    row(m_idForm, QStringLiteral("Draw/Pos Left/Right"), HPtxtFields[11]);
    btxtFields[20] = ui::Named(new QPlainTextEdit(f), QStringLiteral("btxtFields"));
    btxtFields[20]->setProperty("Index", 20);
    btxtFields[20]->setTabChangesFocus(true);
    row(m_idForm, QStringLiteral("Notes:"), btxtFields[20]);
    setBoxVisible(HPtxtFields[11], false);

    // Costing frame.
    QWidget* c = Frame3;
    Combo9 = NewListBox(c, QStringLiteral("Combo9"));
    row(m_costForm, QStringLiteral("Select Blind from list or type in style yourself"), Combo9);
    CboTieBacks = NewListBox(c, QStringLiteral("CboTieBacks"));
    row(m_costForm, QStringLiteral("Made From"), CboTieBacks);
    TxtSuppliersName = box(c, QStringLiteral("TxtSuppliersName"));
    row(m_costForm, QStringLiteral("Suppliers Name"), TxtSuppliersName);
    nsdProduct = ui::Named(new ui::NSDataCombo(c), QStringLiteral("nsdProduct"));
    row(m_costForm, QStringLiteral("Enter in your blind info from database or manually"), nsdProduct);
    Text16 = box(c, QStringLiteral("Text16"));
    row(m_costForm, QStringLiteral("Colour / Fabric "), Text16);
    Text17 = box(c, QStringLiteral("Text17"));
    row(m_costForm, QStringLiteral("Metres Needed"), Text17);
    Combo1 = NewListBox(c, QStringLiteral("Combo1"));
    row(m_costForm, QStringLiteral("Price Per Metre Inc Vat/Tax"), Combo1);
    // The fabric cost and the totals are worked out, never typed.
    Text18 = box(c, QStringLiteral("Text18"), kMoney);
    Text18->setReadOnly(true);
    row(m_costForm, QStringLiteral("Cost"), Text18);
    TxtDeliveryCosting = box(c, QStringLiteral("TxtDeliveryCosting"), kMoney);
    row(m_costForm, QStringLiteral("Blind Price Inc Vat/Tax"), TxtDeliveryCosting);
    TxtLabour = box(c, QStringLiteral("TxtLabour"), kMoney);
    row(m_costForm, QStringLiteral("Delivery Costing:"), TxtLabour);
    Text1 = box(c, QStringLiteral("Text1"), kMoney);
    Label63[3] = row(m_costForm, QStringLiteral("Fitting Costing"), Text1);
    Label63[3]->setObjectName(QStringLiteral("Label63"));
    Label63[3]->setProperty("Index", 3);
    TxtNoOfTieBacks = box(c, QStringLiteral("TxtNoOfTieBacks"), QStringLiteral("1"));
    row(m_costForm, QStringLiteral("Qty:"), TxtNoOfTieBacks);
    TxtSubTotal = box(c, QStringLiteral("TxtSubTotal"));
    TxtSubTotal->setReadOnly(true);
    row(m_costForm, QStringLiteral("X"), TxtSubTotal);
    TxtGrandTotal = box(c, QStringLiteral("TxtGrandTotal"), kMoney);
    TxtGrandTotal->setReadOnly(true);
    row(m_costForm, QStringLiteral("Grand Total Price Inc Vat/Tax:"), TxtGrandTotal);
    setBoxVisible(CboTieBacks, false);

    CmdFinishTwo = ui::Named(new QPushButton(QStringLiteral("&Save New Order and Close"), this),
                             QStringLiteral("CmdFinishTwo"));
    CmdUpdateAndClose = ui::Named(new QPushButton(QStringLiteral("&Update Order and Close"), this),
                                  QStringLiteral("CmdUpdateAndClose"));
    CmdUpdateAndClose->setVisible(false);
    Command1 = ui::Named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("Command1"));
    // A click on Cancel leaves the box being typed in as it is: closing checks nothing.
    Command1->setFocusPolicy(Qt::TabFocus);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {CmdFinishTwo, CmdUpdateAndClose, Command1})
        buttons->addWidget(b);
    auto* page = new QVBoxLayout(this);
    page->addLayout(m_body);
    page->addLayout(buttons);
}

void ItemWizardBase::connectHandlers() {
    connect(Text17, &QLineEdit::textChanged, this, &ItemWizardBase::FabricLine);
    connect(Combo1, &QComboBox::editTextChanged, this, &ItemWizardBase::FabricLine);
    connect(Text18, &QLineEdit::textChanged, this, [this] { Cal(); });
    connect(TxtNoOfTieBacks, &QLineEdit::textChanged, this, [this] {
        if (pricedByQuantity())
            Cal();
    });
    for (QLineEdit* b : {TxtDeliveryCosting, TxtLabour, Text1, TxtNoOfTieBacks, Text17})
        onLeft(b, [this, b] { CostBox_LostFocus(b); });
    onLeft(Combo1->lineEdit(), [this] { CostBox_LostFocus(Combo1); });
    connect(nsdProduct, &ui::NSDataCombo::Chosen, this, &ItemWizardBase::nsdProduct_Click);
    connect(CboTieBacks, &QComboBox::textActivated, this, &ItemWizardBase::CboTieBacks_Click);
    connect(dtpDate, &QDateEdit::dateChanged, this, &ItemWizardBase::dtpDate_Change);
    connect(cmdGenerate, &QPushButton::clicked, this, &ItemWizardBase::NewItemNumber);
    connect(CmdFinishTwo, &QPushButton::clicked, this, &ItemWizardBase::SaveWizardItem);
    connect(CmdUpdateAndClose, &QPushButton::clicked, this, &ItemWizardBase::UpdateWizardItem);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
}

void ItemWizardBase::onLeft(QLineEdit* box, std::function<void()> left) {
    ui::OnBoxLeft(*box, *this, std::move(left));
}

void ItemWizardBase::setUpProductPicker() {
    nsdProduct->SetUp(CN, pick::Products());
}

void ItemWizardBase::setCaption(QWidget* box, const QString& caption) {
    if (QLabel* label = m_labels.value(box))
        label->setText(caption);
}

void ItemWizardBase::setBoxVisible(QWidget* box, bool visible) {
    QLabel* label = m_labels.value(box);
    // The item number and date sit in a row with their button.
    QWidget* field = label && label->buddy() ? label->buddy() : box;
    field->setVisible(visible);
    if (label)
        label->setVisible(visible);
}

QComboBox* ItemWizardBase::NewListBox(QWidget* parent, const QString& name) {
    QComboBox* c = wizardcontrols::combo(parent, name);
    // Wide enough for the longest prompt ("Select Tie back Style ____").
    c->setMinimumContentsLength(24);
    return c;
}

void ItemWizardBase::hideBoxes(std::initializer_list<QWidget*> boxes) {
    for (QWidget* b : boxes)
        setBoxVisible(b, false);
}

void ItemWizardBase::useFabricCaptions(const QString& labourCaption) {
    setCaption(HPtxtFields[5], QStringLiteral("Curtain No/Ref:"));
    HPtxtFields[5]->clear();
    setCaption(nsdProduct, QStringLiteral("Enter in your Fabric from database or manually"));
    setCaption(Text16, QStringLiteral("Fabric Name"));
    setCaption(TxtDeliveryCosting, QStringLiteral("Fabric Delivery Costing:"));
    setCaption(TxtLabour, labourCaption);
    setCaption(TxtGrandTotal, QStringLiteral("Grand Total Price Inc Vat/tax:"));
}

void ItemWizardBase::takeCostingBox(QWidget* box) {
    const QFormLayout::TakeRowResult row = m_costForm->takeRow(box);
    delete m_labels.take(box);
    delete row.labelItem;
    delete row.fieldItem;
}

void ItemWizardBase::moveQuantityBeside(QWidget* box) {
    takeCostingBox(TxtNoOfTieBacks);
    QWidget* field = m_labels.value(box) ? m_labels.value(box)->buddy() : box;
    int row = 0;
    QFormLayout::ItemRole role;
    m_idForm->getWidgetPosition(field, &row, &role);
    TxtNoOfTieBacks->setParent(Frame1);
    auto* label = new QLabel(QStringLiteral("Qty:"), Frame1);
    label->setBuddy(TxtNoOfTieBacks);
    m_idForm->insertRow(row + 1, label, TxtNoOfTieBacks);
    m_labels.insert(TxtNoOfTieBacks, label);
}

namespace {

// The controls of `layout` as the window is read: a form row by row, label before field,
// a grid row by row and left to right, any other layout in its order; plain containers
// (a frame, a box with a button beside it, a page) are read through.
void readInOrder(QLayout* layout, QList<QWidget*>& controls);

void readInOrder(QWidget* w, QList<QWidget*>& controls) {
    if (!w)
        return;
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        controls << tabs;
        for (int i = 0; i < tabs->count(); ++i)
            readInOrder(tabs->widget(i), controls);
        return;
    }
    const bool container = w->metaObject() == &QWidget::staticMetaObject || qobject_cast<QGroupBox*>(w);
    if (container && w->layout()) {
        readInOrder(w->layout(), controls);
        return;
    }
    auto* box = qobject_cast<QLineEdit*>(w);
    if (box && box->isReadOnly()) {
        ui::SkipOnTab(box);
        return;
    }
    if (w->focusProxy() || (w->focusPolicy() & Qt::TabFocus))
        controls << w;
}

void readItem(QLayoutItem* item, QList<QWidget*>& controls) {
    if (!item)
        return;
    if (item->widget())
        readInOrder(item->widget(), controls);
    else if (item->layout())
        readInOrder(item->layout(), controls);
}

void readInOrder(QLayout* layout, QList<QWidget*>& controls) {
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        for (int r = 0; r < form->rowCount(); ++r)
            for (auto role : {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
                readItem(form->itemAt(r, role), controls);
        return;
    }
    QList<std::tuple<int, int, QLayoutItem*>> items;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        int row = 0, column = i, rowSpan = 0, columnSpan = 0;
        if (grid)
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        items.append({row, column, layout->itemAt(i)});
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    for (const auto& item : items)
        readItem(std::get<2>(item), controls);
}

} // namespace

void ItemWizardBase::orderTabs() {
    QList<QWidget*> controls;
    readInOrder(layout(), controls);
    ui::SetTabOrder(controls);
}

void ItemWizardBase::setComboText(QComboBox* box, const QString& text) {
    box->setEditText(text);
}

// --- Modes -------------------------------------------------------------------------------

void ItemWizardBase::OpenForJob(const ItemWizardOpening& opening) {
    m_sink = opening.sink;
    m_mode = opening.mode;
    m_row = opening.row;
    m_record = opening.Txtinfo.trimmed();
    m_byItemNumber = opening.byItemNumber;
    CmdFinishTwo->setVisible(m_sink != nullptr);
}

void ItemWizardBase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_prepared)
        PrepareWizardMode();
}

void ItemWizardBase::PrepareWizardMode() {
    m_prepared = true;
    orderTabs();
    HPtxtFields[0]->setText(QString::fromLatin1(m_traits.itemWord));
    TxtNoOfTieBacks->setText(QString::fromLatin1(m_traits.quantity));
    for (QLineEdit* b : {TxtDeliveryCosting, Text18, TxtLabour, TxtGrandTotal})
        b->setText(kMoney);
    if (m_mode == OpenMode::ViewOnly) {
        Frame1->setEnabled(false);
        Frame3->setEnabled(false);
        CmdFinishTwo->setVisible(false);
        CmdUpdateAndClose->setVisible(false);
        LoadWizardRecord();
        setWindowTitle(QStringLiteral("View Only"));
    }
    if (HPtxtFields[3]->text().isEmpty())
        HPtxtFields[3]->setText(rt::FormatDate(dtpDate->date(), kDateFormat));
    if (m_mode == OpenMode::Edit) {
        setWindowTitle(QString::fromLatin1(m_traits.editCaption));
        CmdFinishTwo->setText(QStringLiteral("&Save As New Order and Close"));
        // Both need the job the item goes back to.
        CmdFinishTwo->setVisible(m_sink != nullptr);
        CmdUpdateAndClose->setVisible(m_sink != nullptr && m_traits.canUpdate);
        LoadWizardRecord();
    }
    if (HPtxtFields[1]->text().isEmpty())
        NewItemNumber();
    activated();
    m_opened = typedState();
}

QStringList ItemWizardBase::typedState() const {
    // A figure counts by the number it reads as: "5" shown again as "5.00" is no change.
    const QList<QWidget*> figures = figureBoxes();
    QStringList state;
    for (const QWidget* w : findChildren<QWidget*>()) {
        // The picker only searches: what it picks shows in the fabric and price boxes.
        if (nsdProduct->isAncestorOf(w))
            continue;
        QString text;
        if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
            // A worked box changes with what it is worked from; a list's or a date's own line
            // is read through its control.
            const QWidget* up = line->parentWidget();
            if (line->isReadOnly() || qobject_cast<const QComboBox*>(up) ||
                qobject_cast<const QDateEdit*>(up))
                continue;
            text = line->text();
        } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            text = list->currentText();
        } else if (const auto* notes = qobject_cast<const QPlainTextEdit*>(w)) {
            text = notes->toPlainText();
        } else {
            continue;
        }
        if (figures.contains(w)) {
            const Figure figure = ReadFigure(text, FigureKind::SignedAmount);
            if (figure.usable())
                text = QString::number(figure.value, 'g', 17);
        }
        state << text;
    }
    return state;
}

// --- Price -------------------------------------------------------------------------------

QList<QLineEdit*> ItemWizardBase::costBoxes() const {
    QList<QLineEdit*> boxes = {Text18, TxtDeliveryCosting, TxtLabour, Text1};
    // A box the member hides plays no part in its price.
    boxes.removeIf([this](const QLineEdit* b) { return !b->isVisibleTo(this); });
    return boxes;
}

void ItemWizardBase::FabricLine() {
    Text18->setText(costing::FabricCost(Text17->text(), Combo1->currentText()));
}

costing::ItemPrice ItemWizardBase::workedPrice() const {
    QStringList amounts;
    for (const QLineEdit* b : costBoxes() + uncheckedCostBoxes())
        amounts << b->text();
    return pricedByQuantity() ? costing::PriceItem(amounts, TxtNoOfTieBacks->text())
                              : costing::SumAmounts(amounts);
}

void ItemWizardBase::Cal() {
    // Reformatting the cost box would call this again.
    if (m_calculating)
        return;
    m_calculating = true;
    // A refused amount stays as typed for the user to mend and counts 0 meanwhile.
    for (QLineEdit* b : costBoxes())
        b->setText(costing::MoneyOrAsTyped(b->text()));
    const costing::ItemPrice price = workedPrice();
    TxtSubTotal->setText(price.subTotal);
    TxtGrandTotal->setText(price.grandTotal);
    m_calculating = false;
}

void ItemWizardBase::priceItem() {
    FabricLine();
    Cal();
}

QList<WorkedFigure> ItemWizardBase::workedFigures() const {
    const costing::ItemPrice price = workedPrice();
    QList<WorkedFigure> figures = {
        {captionOf(Text18), costing::FabricCostValue(Text17->text(), Combo1->currentText()),
         FigureKind::Amount, Text18},
        {QStringLiteral("Sub Total"), price.sub, FigureKind::Amount, TxtSubTotal},
        {captionOf(TxtGrandTotal), price.grand, FigureKind::Amount, TxtGrandTotal}};
    figures.removeIf([this](const WorkedFigure& f) { return !f.box->isVisibleTo(this); });
    return figures;
}

QList<QWidget*> ItemWizardBase::figureBoxes() const {
    // What was typed comes before what was worked out from it, so a refusal names the former.
    QList<QWidget*> boxes = {Text17, Combo1, TxtNoOfTieBacks};
    for (QLineEdit* b : costBoxes() + uncheckedCostBoxes())
        if (!b->isReadOnly())
            boxes << b;
    // A box the member hides plays no part in its price.
    boxes.removeIf([this](const QWidget* b) { return !b->isVisibleTo(this); });
    return boxes;
}

QList<FigureBox> ItemWizardBase::checkedBoxes() const {
    QList<FigureBox> boxes;
    for (QWidget* b : figureBoxes())
        boxes.append({b, captionOf(b), FigureKind::Amount});
    return boxes;
}

void ItemWizardBase::CostBox_LostFocus(QWidget* box) {
    // What is worked out from the box is checked only when the user changed it: a price past
    // the largest figure is told once, not again with every box left on the way to mending it.
    auto* list = qobject_cast<QComboBox*>(box);
    QLineEdit* edit = list ? list->lineEdit() : qobject_cast<QLineEdit*>(box);
    const bool edited = edit && edit->isModified();
    if (edit)
        edit->setModified(false);
    priceItem();
    // The refusal's message takes the focus, which must not report the same box again.
    if (m_refusing)
        return;
    // The box's own figure first, when it holds one; a figure worked out from it only when
    // that one is usable.
    QList<FigureBox> own = checkedBoxes();
    own.removeIf([box](const FigureBox& f) { return f.box != box; });
    FigureCheck check = CheckFigures(own);
    if (check.usable() && edited)
        check = CheckWorkedFigures(workedFigures());
    if (check.usable())
        return;
    m_refusing = true;
    MsgBox(check.refusal, vb::vbExclamation);
    m_refusing = false;
}

QString ItemWizardBase::captionOf(QWidget* box) const {
    const QLabel* label = m_labels.value(box);
    QString caption = label                              ? label->text()
                      : !box->accessibleName().isEmpty() ? box->accessibleName()
                                                         : box->objectName();
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

bool ItemWizardBase::amountsUsable() {
    FigureCheck check = CheckFigures(checkedBoxes());
    if (check.usable())
        check = CheckWorkedFigures(workedFigures());
    m_refusing = true;
    const bool passed = FigureCheckPassed(check);
    m_refusing = false;
    return passed;
}

void ItemWizardBase::nsdProduct_Click() {
    if (!nsdProduct->IsChosen())
        return;
    QString fabric = nsdProduct->Column(1);
    for (int column : {2, 3})
        if (!nsdProduct->Column(column).isEmpty())
            fabric += QLatin1Char(',') + nsdProduct->Column(column);
    Text16->setText(fabric);
    setComboText(Combo1, nsdProduct->Column(4));
}

void ItemWizardBase::CboTieBacks_Click(const QString& text) {
    if (text == QLatin1String("Wood"))
        Label63[3]->setText(QStringLiteral("Costing for Wood:"));
    else if (text == QLatin1String("Buckram"))
        Label63[3]->setText(QStringLiteral("Costing for Buckram:"));
}

void ItemWizardBase::dtpDate_Change() {
    const QDate day = dtpDate->date();
    if (day == m_pickerDate)
        return;
    m_pickerDate = day;
    if (!HPtxtFields[3]->text().isEmpty() &&
        MsgBox(QStringLiteral("This action will change the date for this ") +
                   QString::fromLatin1(m_traits.dateNoun) + QStringLiteral(". Do you want to processed?"),
               vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton2) != vb::vbYes)
        return;
    HPtxtFields[3]->setText(rt::FormatDate(day, kDateFormat));
}

// --- Record and hand-over ----------------------------------------------------------------

QStringList ItemWizardBase::commonFields() const {
    return {HPtxtFields[2]->text(),
            styleBox()->currentText(),
            HPtxtFields[4]->text(),
            HPtxtFields[5]->text(),
            madeFromBox()->currentText(),
            HPtxtFields[1]->text(),
            HPtxtFields[0]->text(),
            HPtxtFields[3]->text(),
            TxtNoOfTieBacks->text(),
            Text16->text(),
            Text17->text(),
            Text18->text(),
            Combo1->currentText(),
            TxtDeliveryCosting->text(),
            TxtLabour->text(),
            TxtGrandTotal->text()};
}

QString ItemWizardBase::Record() const {
    return wizarditems::WriteRecord(commonFields() + ownFields());
}

QStringList ItemWizardBase::ItemColumns(bool updateForm) const {
    const wizarditems::WizardKind* kind = wizarditems::KindOf(objectName());
    return {TxtGrandTotal->text(), Description(updateForm), Record(),
            kind ? QString::fromLatin1(kind->tag) : QString(), HPtxtFields[1]->text()};
}

void ItemWizardBase::LoadWizardRecord() {
    if (m_sink && m_row >= 1 && m_row <= m_sink->ItemCount())
        HPtxtFields[1]->setText(m_sink->ItemLine(m_row).value(4));
    const QStringList f = wizarditems::ReadRecord(m_record, m_traits.readStop);
    // In field order, each box reacting as if typed; the stored price is written last of
    // the common fields, so it shows whatever the reactions worked out.
    HPtxtFields[2]->setText(f[0]);
    setComboText(styleBox(), f[1]);
    HPtxtFields[4]->setText(f[2]);
    HPtxtFields[5]->setText(f[3]);
    setComboText(madeFromBox(), f[4]);
    HPtxtFields[1]->setText(f[5]);
    HPtxtFields[0]->setText(f[6]);
    HPtxtFields[3]->setText(f[7]);
    TxtNoOfTieBacks->setText(f[8]);
    Text16->setText(f[9]);
    Text17->setText(f[10]);
    setComboText(Combo1, f[12]);
    // Field 12 is the fabric cost the record was saved with; the box always shows metres x
    // price per metre.
    FabricLine();
    TxtDeliveryCosting->setText(f[13]);
    TxtLabour->setText(f[14]);
    TxtGrandTotal->setText(f[15]);
    applyOwnFields(f);
}

bool ItemWizardBase::NewItemNumber() {
    const QString number = wizarditems::NewItemNumber(objectName(), m_today());
    if (number.isEmpty())
        return false;
    HPtxtFields[1]->setText(number);
    return true;
}

bool ItemWizardBase::haveItemNumber(bool fresh) {
    return (!fresh && !HPtxtFields[1]->text().isEmpty()) || NewItemNumber();
}

bool ItemWizardBase::pricedAgain() {
    // The job gets the price worked out from the boxes shown, never a text left in a box.
    priceItem();
    return amountsUsable();
}

void ItemWizardBase::SaveWizardItem() {
    if (!m_sink || !pricedAgain())
        return;
    // A reopened item saved as new gets a number of its own; the window stays open when no
    // number can be taken.
    if (!haveItemNumber(m_mode != OpenMode::New))
        return;
    wizarditems::SaveItem(*m_sink, ItemColumns(false));
    accept();
}

void ItemWizardBase::UpdateWizardItem() {
    if (!m_sink || !m_traits.canUpdate || !pricedAgain())
        return;
    if (!wizarditems::UpdateItem(*m_sink, QString::number(m_row), ItemColumns(true), m_byItemNumber)) {
        MsgBox(QStringLiteral("The job no longer has this item's line: nothing was changed."),
               vb::vbExclamation);
        return;
    }
    accept();
}

/*
 * Builds the room step of the curtain wizard. It lays out the pricing-group and fabric pickers
 * above the room, style, fabric and item-number boxes, and it wires them to the wizard `w`. Build
 * creates every widget pointer, so it comes before Connect, TakeDefaults and Prepare, which use
 * those pointers. A chosen pricing group writes its columns into record fields through `w.Set`. A
 * chosen fabric product fills the fabric boxes and reports a `FabricPick` to the wizard. Bindings
 * ties record fields to the boxes, and Restore only claims the room field.
 */
#include "wizards/CurtainSteps.h"

#include "core/data/PickerSources.h"
#include "core/model/modADO.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
#include "wizards/WizardControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

using namespace wizardcontrols;

namespace {

// These are the built-in curtain styles that TakeDefaults loads into CboCurtainStyle.
const char* const kCurtainStyles[] = {"Box Pleat",         "Cafe",
                                      "Eye Lets",          "Goblet Pleat",
                                      "Hand Pencil Pleat", "Hand Standard Tape",
                                      "Hourglass",         "Machine Pencil Pleat",
                                      "Pencil Pleat",      "Pinch Pleat",
                                      "Slotted Heading",   "Tab Top"};

} // namespace

void RoomStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    TxtRoom = box(f, QStringLiteral("TxtRoom"));
    TxtDescription = box(f, QStringLiteral("TxtDescription"));
    CboCurtainStyle = combo(f, QStringLiteral("CboCurtainStyle"));
    Text16 = box(f, QStringLiteral("Text16"));
    Combo1 = combo(f, QStringLiteral("Combo1"));
    // Only slot 1 of HPtxtFields is created here, and ItemNumber and SetItemNumber read and write
    // that same slot.
    HPtxtFields[1] = box(f, QStringLiteral("HPtxtFields"));
    HPtxtFields[1]->setProperty("Index", 1);
    // Picture buttons: what they do is in their tool tips.
    cmdGenerate = named<QPushButton>(f, QStringLiteral("cmdGenerate"), QString());
    cmdGenerate->setIcon(f->style()->standardIcon(QStyle::SP_BrowserReload));
    cmdGenerate->setToolTip(QStringLiteral("Generate"));
    // The item number box and its generate button share one form row.
    auto* number = new QHBoxLayout;
    number->addWidget(HPtxtFields[1]);
    number->addWidget(cmdGenerate);
    nsdCustomer = new ui::NSDataCombo(f);
    nsdCustomer->setObjectName(QStringLiteral("nsdCustomer"));
    nsdProduct = new ui::NSDataCombo(f);
    nsdProduct->setObjectName(QStringLiteral("nsdProduct"));
    ResetFabric = named<QPushButton>(f, QStringLiteral("ResetFabric"), QString());
    ResetFabric->setIcon(f->style()->standardIcon(QStyle::SP_DialogResetButton));
    ResetFabric->setToolTip(QStringLiteral("Reset the fabric picker"));
    auto* fabricPicker = new QHBoxLayout;
    fabricPicker->addWidget(nsdProduct, 1);
    fabricPicker->addWidget(ResetFabric);
    // Rows appear in the order added, so the two pickers sit above the boxes they fill.
    form->addRow(QStringLiteral("Select from pricing groups"), nsdCustomer);
    form->addRow(QStringLiteral("Enter in your Fabric from database or manually"), fabricPicker);
    form->addRow(QStringLiteral("Room No"), TxtRoom);
    form->addRow(QStringLiteral("Room Description"), TxtDescription);
    form->addRow(QStringLiteral("Curtain Style"), CboCurtainStyle);
    form->addRow(QStringLiteral("Fabric Name"), Text16);
    form->addRow(QStringLiteral("Price per Metre"), Combo1);
    form->addRow(QStringLiteral("ItemNo:"), number);
}

void RoomStep::Connect() {
    // Each connection takes the wizard window as its context, so Qt drops it once that window is
    // destroyed.
    QObject::connect(cmdGenerate, &QPushButton::clicked, &w.Window(), [this] { w.NewItemNumber(); });
    QObject::connect(nsdCustomer, &ui::NSDataCombo::Chosen, &w.Window(), [this] { ApplyPricingGroup(); });
    QObject::connect(nsdProduct, &ui::NSDataCombo::Chosen, &w.Window(), [this] { nsdProduct_Click(); });
    QObject::connect(ResetFabric, &QPushButton::clicked, &w.Window(), [this] { ResetFabric_Click(); });
    // Any text change in the price box, typed or filled by a fabric pick, is reported to the
    // wizard as a change to fabricPrice.
    QObject::connect(Combo1, &QComboBox::currentTextChanged, &w.Window(),
                     [this] { w.FieldChanged(&CurtainRecord::fabricPrice); });
}

void RoomStep::TakeDefaults(bool preferencesSaved) {
    fillNumbers(Combo1, 0, 500, 1, QStringLiteral("0.00"));
    ShowListText(Combo1, QStringLiteral("0.00"));
    // The built-in list; a prompt or a stored text stands in the box over it.
    CboCurtainStyle->clear();
    CboCurtainStyle->addItems(builtInList(kCurtainStyles));
    Text16->setText(QStringLiteral("Enter Fabric Name Here"));
    // The two prompts differ only by a trailing space, and preferencesSaved picks which one is
    // shown.
    CboCurtainStyle->setEditText(preferencesSaved ? QStringLiteral("Enter Curtain / Valance Style ")
                                                  : QStringLiteral("Enter Curtain / Valance Style"));
}

void RoomStep::Prepare() {
    // The pickers are bound to the connection CN here, not in Build.
    nsdCustomer->SetUp(CN, pick::PricingGroups());
    nsdProduct->SetUp(CN, pick::FabricProducts());
}

// Returning false leaves every field but room to other steps. An empty stored room shows the "Room
// No" prompt instead.
bool RoomStep::Restore(CurtainRecord::Field field, const QString& value) {
    if (field != &CurtainRecord::room)
        return false;
    TxtRoom->setText(value.isEmpty() ? QStringLiteral("Room No") : value);
    return true;
}

// Only the price box is offered as a source.
std::vector<QWidget*> RoomStep::Sources() const {
    return {Combo1};
}

QString RoomStep::ItemNumber() const {
    return HPtxtFields[1]->text();
}

void RoomStep::SetItemNumber(const QString& number) {
    HPtxtFields[1]->setText(number);
}

const char* RoomStep::Help() const {
    return "Welcome to the Veltora Window Wizard. Enter in your curtain details to get the amount of fabric "
           "needed.";
}

// --- Pickers: a pricing group fills the make-up prices, a fabric product the fabric boxes ---

void RoomStep::ApplyPricingGroup() {
    // While the picker holds its choice back, no field is touched.
    if (nsdCustomer->Hold())
        return;
    const ui::NSDataCombo& g = *nsdCustomer;
    using R = CurtainRecord;
    // The group's text becomes the style text, and columns 3 to 8 become make-up prices, fullness
    // and hem.
    CboCurtainStyle->setEditText(g.Text());
    w.Set(&R::labourPrice, g.Column(3));
    w.Set(&R::liningPrice, g.Column(4));
    w.Set(&R::interliningPrice, g.Column(5));
    w.Set(&R::tapePrice, g.Column(6));
    // The fullness goes into both boxes, as the preferences put it.
    w.Set(&R::fullness, g.Column(7));
    w.Set(&R::fullnessMetric, g.Column(7));
    w.Set(&R::hem, g.Column(8));
    // With "ON" autoRoundUp becomes "1", and with "OFF" it becomes "0". Any other value leaves it
    // unchanged.
    if (g.Column(9) == QLatin1String("ON"))
        w.Set(&R::autoRoundUp, QStringLiteral("1"));
    else if (g.Column(9) == QLatin1String("OFF"))
        w.Set(&R::autoRoundUp, QStringLiteral("0"));
}

void RoomStep::nsdProduct_Click() {
    // A choice the picker holds back fills nothing.
    FabricPick pick;
    // A held-back choice is still reported, with picked false and the pick's other fields left at
    // their defaults.
    pick.picked = !nsdProduct->Hold();
    if (pick.picked) {
        const ui::NSDataCombo& p = *nsdProduct;
        // Column 4 is the price, and columns 5 to 7 are width, repeat and remark.
        Combo1->setEditText(p.Column(4));
        Text16->setText(productName(p));
        pick.widthCm = p.Column(5);
        pick.repeatCm = p.Column(6);
        pick.remark = p.Column(7);
    }
    w.FabricPicked(pick);
}

void RoomStep::ResetFabric_Click() {
    // Clearing the picker and releasing its hold lets the next choice fill the boxes again.
    nsdProduct->Clear();
    nsdProduct->SetHold(false);
}

std::vector<CurtainStep::Binding> RoomStep::Bindings() const {
    using R = CurtainRecord;
    // The fabric price is bound through `priced`, and the other boxes are bound plainly.
    return {{&R::room, TxtRoom},
            {&R::style, CboCurtainStyle},
            {&R::description, TxtDescription},
            {&R::fabricName, Text16},
            priced(&R::fabricPrice, Combo1)};
}

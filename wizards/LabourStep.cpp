/*
 * Builds and runs the labour step of the curtain wizard: widths, price per width, curtain,
 * tie-back and extra labour, and the total. The worked boxes are never added up here: each refresh
 * reads w.Document().Work(), which prices the whole curtain record, so CurtainLabour refreshes the
 * curtain labour and then the total, while LabourCosting refreshes only the total. Bindings ties
 * record fields to the typed boxes, and Sources names the price list as the box whose user change
 * the window watches.
 */
#include "wizards/CurtainSteps.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
#include "wizards/WizardControls.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace wizardcontrols;

void LabourStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    Text34 = box(f, QStringLiteral("Text34"));
    Combo3 = combo(f, QStringLiteral("Combo3"));
    Text30 = box(f, QStringLiteral("Text30"), QStringLiteral("0.00"));
    Text31 = box(f, QStringLiteral("Text31"), QStringLiteral("0.00"));
    // Text32 holds the extra labour's wording, not a figure, which is why its binding below is a
    // plain pair rather than priced(...).
    Text32 = box(f, QStringLiteral("Text32"), QStringLiteral("N/A"));
    Text35 = box(f, QStringLiteral("Text35"), QStringLiteral("0.00"));
    Text33 = box(f, QStringLiteral("Text33"), QStringLiteral("0.00"));
    // Worked out by the curtain from figures its record keeps: shown, not typed, so a reopened
    // curtain is priced as it was saved.
    for (QLineEdit* worked : {Text34, Text30, Text33})
        worked->setReadOnly(true);
    form->addRow(QStringLiteral("Widths"), Text34);
    form->addRow(QStringLiteral("Price per Width"), Combo3);
    form->addRow(QStringLiteral("Curtain Labour"), Text30);
    form->addRow(QStringLiteral("Tie Backs Labour"), Text31);
    form->addRow(QStringLiteral("Extra Labour"), Text32);
    form->addRow(QStringLiteral("Extra Labour Cost"), Text35);
    form->addRow(QStringLiteral("Total Labour"), Text33);
}

void LabourStep::Connect() {
    // Text34 is read only, so this fires when Enter copies the record's widths in, and the labour
    // follows them.
    QObject::connect(Text34, &QLineEdit::textChanged, &w.Window(), [this] { CurtainLabour(); });
    onChoose(Combo3, &w.Window(), [this] { CurtainLabour(); });
    // A price typed into the list counts when the user leaves it, as well as when one is chosen.
    QObject::connect(Combo3->lineEdit(), &QLineEdit::editingFinished, &w.Window(),
                     [this] { CurtainLabour(); });
    // Tie-back and extra labour change only the total, so they skip the curtain labour refresh.
    for (QLineEdit* b : {Text31, Text35})
        QObject::connect(b, &QLineEdit::textChanged, &w.Window(), [this] { LabourCosting(); });
}

void LabourStep::Enter() {
    Text34->setText(w.Text(&CurtainRecord::widths));
}

void LabourStep::TakeDefaults(bool preferencesSaved) {
    (void)preferencesSaved;
    // Price per width runs 0 to 500 in steps of 1, shown "0.00"; saved preferences are applied
    // afterwards by the window, so the flag is unused here.
    fillNumbers(Combo3, 0, 500, 1, QStringLiteral("0.00"));
    ShowListText(Combo3, QStringLiteral("0.00"));
}

std::vector<QWidget*> LabourStep::Sources() const {
    return {Combo3};
}

const char* LabourStep::Help() const {
    return "Step 6 Costing for Labour and the markup cost for the curtains.";
}

void LabourStep::CurtainLabour() {
    // The figure is the priced document's, not worked from the boxes' text; the total is refreshed
    // after it so both agree.
    Text30->setText(costing::Money(w.Document().Work().curtainLabour));
    LabourCosting();
}

void LabourStep::LabourCosting() {
    Text33->setText(costing::Money(w.Document().Work().totalLabour));
}

std::vector<CurtainStep::Binding> LabourStep::Bindings() const {
    using R = CurtainRecord;
    // The labour description is bound unpriced, so its text is kept as typed and never checked as
    // a figure.
    return {priced(&R::labourPrice, Combo3),
            priced(&R::tieBackLabour, Text31),
            priced(&R::extraLabour, Text35),
            {&R::labourDescription, Text32}};
}

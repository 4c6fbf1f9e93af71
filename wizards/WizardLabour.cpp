/*
 * Builds the labour costing dialog by hand: its boxes, a staff picker, an hours list and a form
 * layout. Each figure box is checked when it is left, and a refused figure is reported in a
 * message box. Cal re-works the cost, cost rate and profit through costing::LabourCost whenever
 * the hours change or a figure box is left. Choosing a member of staff fills in the name and wage
 * rate, and Cancel rejects the dialog.
 */
#include "wizards/WizardLabour.h"

#include "core/data/PickerSources.h"
#include "core/data/modFunction.h"
#include "core/model/Values.h"
#include "core/model/modADO.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/BoxLeft.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Named.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/UnsavedWorkGuard.h"
#include "wizards/WizardControls.h"
#include "wizards/model/ItemCosting.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

WizardLabour::WizardLabour(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WizardLabour"));
    new ui::UnsavedWorkGuard(*this);
    setWindowTitle(QStringLiteral("Labour Costing"));
    // A negative index leaves the box without an "Index" property; otherwise the property holds
    // the box's slot in its array.
    auto box = [this](const QString& name, int index, const QString& text) {
        auto* b = ui::Named(new QLineEdit(text, this), name);
        if (index >= 0)
            b->setProperty("Index", index);
        return b;
    };
    HPtxtFields[1] = box(QStringLiteral("HPtxtFields"), 1, QString());
    HPtxtFields[0] = box(QStringLiteral("HPtxtFields"), 0, QString());
    cmdGenerate = ui::Named(new QPushButton(QStringLiteral("..."), this), QStringLiteral("cmdGenerate"));
    Text1 = box(QStringLiteral("Text1"), -1, QString());
    nsdProduct = ui::Named(new ui::NSDataCombo(this), QStringLiteral("nsdProduct"));
    Combo1 = wizardcontrols::combo(this, QStringLiteral("Combo1"));
    // Text2[0] starts empty and stays hidden; the wage rate and cost start at "0".
    for (int i = 0; i < 3; ++i)
        Text2[size_t(i)] = box(QStringLiteral("Text2"), i, i == 0 ? QString() : QStringLiteral("0"));
    Text2[0]->setVisible(false);
    // Starting rates: the mark-up is 100, and the cost rate, charge rate, profit and retail are 0.
    const char* const rates[] = {"0", "100", "0", "0", "0"};
    for (int i = 0; i < 5; ++i)
        Text3[size_t(i)] = box(QStringLiteral("Text3"), i, QString::fromLatin1(rates[i]));
    Command2 = ui::Named(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("Command2"));
    Command1 = ui::Named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("Command1"));
    // A click on Cancel leaves the box being typed in as it is: closing checks nothing.
    Command1->setFocusPolicy(Qt::TabFocus);

    auto* form = new QFormLayout;
    auto* number = new QHBoxLayout;
    number->addWidget(HPtxtFields[1]);
    number->addWidget(cmdGenerate);
    form->addRow(QStringLiteral("ItemNo:"), number);
    form->addRow(QStringLiteral("Description:"), HPtxtFields[0]);
    auto* staff = new QHBoxLayout;
    staff->addWidget(Text1);
    staff->addWidget(nsdProduct);
    form->addRow(QStringLiteral("Staff Name"), staff);
    form->addRow(QStringLiteral("Estimated Hours"), Combo1);
    form->addRow(QStringLiteral("Wage Rate P/H"), Text2[1]);
    form->addRow(QStringLiteral("Cost"), Text2[2]);
    const char* const captions[] = {"Cost Rate", "MarkUp %", "Charge Rate", "Profit", "Retail"};
    for (int i = 0; i < 5; ++i)
        form->addRow(QString::fromLatin1(captions[i]), Text3[size_t(i)]);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(form);
    page->addLayout(buttons);

    nsdProduct->SetUp(CN, pick::Staff());
    // That gives 201 entries from 0.0 to 100.0 by half hours; for example, half 3 gives "1.5".
    for (int half = 0; half <= 200; ++half)
        Combo1->addItem(rt::Format(half / 2.0, QStringLiteral("0.0")));
    Combo1->setEditText(QStringLiteral("0.0"));

    // A box is checked and the cost worked out when the user leaves it, never while the
    // window closes or goes (ui::OnBoxLeft).
    for (const auto& [b, caption] : figures())
        ui::OnBoxLeft(*b, *this, [b = b, caption = caption] {
            // Each box is checked on its own as a plain Amount, and a refused one is told with an
            // exclamation message.
            if (const FigureCheck check = CheckFigures({{b, caption, FigureKind::Amount}}); !check.usable())
                MsgBox(check.refusal, vb::vbExclamation);
        });
    // Changing the hours, by typing or by picking from the list, re-works the costing at once,
    // without waiting for the box to be left.
    connect(Combo1, &QComboBox::editTextChanged, this, &WizardLabour::Cal);
    // The profit box is in this list but not in figures(), so leaving it re-works the costing
    // without its own figure being checked.
    for (QLineEdit* b :
         {Combo1->lineEdit(), Text2[1], Text2[2], Text3[0], Text3[1], Text3[2], Text3[3], Text3[4]})
        ui::OnBoxLeft(*b, *this, [this] { Cal(); });
    connect(nsdProduct, &ui::NSDataCombo::Chosen, this, &WizardLabour::nsdProduct_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
}

// Profit (Text3[3]) is left out because Cal writes it, so it is neither checked on leaving nor
// able to stop the costing.
QList<std::pair<QLineEdit*, QString>> WizardLabour::figures() const {
    return {{Combo1->lineEdit(), QStringLiteral("Estimated Hours")},
            {Text2[1], QStringLiteral("Wage Rate P/H")},
            {Text2[2], QStringLiteral("Cost")},
            {Text3[0], QStringLiteral("Cost Rate")},
            {Text3[1], QStringLiteral("MarkUp %")},
            {Text3[2], QStringLiteral("Charge Rate")},
            {Text3[4], QStringLiteral("Retail")}};
}

void WizardLabour::Cal() {
    // A refused figure, told when its box is left, works nothing out, and no cost worked out
    // before (from the part typed so far, "12" of "12abc") is left standing: the worked boxes
    // show none, but for the refused box itself, which stays as typed.
    const auto showNoCost = [this](const QLineEdit* refused) {
        // Only the three boxes that Cal writes are cleared; the charge rate and retail keep their
        // text.
        for (QLineEdit* worked : {Text2[2], Text3[0], Text3[3]})
            if (worked != refused)
                worked->clear();
    };
    // The first refused figure stops the costing, and the boxes are checked in the order figures()
    // gives.
    for (const auto& figure : figures())
        if (CheckFigure(figure.first->text()) != FigureFault::None) {
            showNoCost(figure.first);
            return;
        }
    // LabourCost fills cost, costRate and profit in b itself, and they are read back from b below.
    costing::LabourBoxes b{Combo1->currentText(), Text2[1]->text(), Text2[2]->text(),
                           Text3[0]->text(),      Text3[1]->text(), Text3[3]->text()};
    costing::LabourCost(b);
    // A cost past the largest figure is no cost either.
    if (CheckFigure(b.cost) != FigureFault::None ||
        CheckFigure(b.profit, FigureKind::SignedAmount) != FigureFault::None) {
        showNoCost(nullptr);
        return;
    }
    // Only these three boxes are written; the other figures stay as the user typed them.
    Text2[2]->setText(b.cost);
    Text3[0]->setText(b.costRate);
    Text3[3]->setText(b.profit);
}

// Nothing changes unless an entry has been chosen; the wage rate is taken from the picker's column
// 4.
void WizardLabour::nsdProduct_Click() {
    if (!nsdProduct->IsChosen())
        return;
    Text1->setText(nsdProduct->Text());
    Text2[1]->setText(nsdProduct->Column(4));
}

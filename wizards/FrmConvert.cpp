/*
 * Builds the "Imperial to Metric" dialog: a frame with a hint, an entry box, a fixed list of
 * conversions, Convert and Reset, a read-only answer box, and Cancel beside a hidden Help button.
 * The constructor lays the boxes out, sets the Tab order and connects the buttons, then calls
 * Form_Load to fill the list. Convert hands the typed text and the chosen list index to
 * costing::ConvertUnits and shows both texts it returns. Reset puts the list back on the default
 * conversion and empties both boxes, and Cancel closes the dialog with a rejected result.
 */
#include "wizards/FrmConvert.h"

#include "platform/ui/TabOrder.h"
#include "wizards/model/UnitConversions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmConvert::FrmConvert(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmConvert"));
    setWindowTitle(QStringLiteral("Imperial to Metric"));
    // Together with the fixed size constraint further down, this asks for a dialog the user cannot
    // resize, with a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Frame1 = new QGroupBox(QStringLiteral("Imperial to Metric"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 =
        new QLabel(QStringLiteral("This is a simple to use Imperial to Metric calculator  Just enter the "
                                  "amount in the left box select what to convert ( From To ) and click "
                                  "Convert for the answer."),
                   Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    TxtEntry = new QLineEdit(Frame1);
    TxtEntry->setObjectName(QStringLiteral("TxtEntry"));
    CboFromTo = new QComboBox(Frame1);
    CboFromTo->setObjectName(QStringLiteral("CboFromTo"));
    // The list cannot be typed into, so its current index always names one of the items Form_Load
    // added, and that index is what the conversion reads.
    CboFromTo->setEditable(false);
    QFont bold = CboFromTo->font();
    bold.setBold(true);
    CboFromTo->setFont(bold);
    CmdConvert = new QPushButton(QStringLiteral("C&onvert"), Frame1);
    CmdConvert->setObjectName(QStringLiteral("CmdConvert"));
    TxtAnswer = new QLineEdit(Frame1);
    TxtAnswer->setObjectName(QStringLiteral("TxtAnswer"));
    // Only CmdConvert_Click writes this box, and it is skipped on Tab.
    TxtAnswer->setReadOnly(true);
    TxtAnswer->setAlignment(Qt::AlignRight);
    CmdReset = new QPushButton(QStringLiteral("&Reset"), Frame1);
    CmdReset->setObjectName(QStringLiteral("CmdReset"));
    CmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    Command1 = new QPushButton(QStringLiteral("&Help"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Help is hidden, and its handler does nothing.
    Command1->setVisible(false);

    auto* inFrame = new QGridLayout(Frame1);
    inFrame->addWidget(Label1, 0, 0, 1, 3);
    inFrame->addWidget(TxtEntry, 1, 0);
    inFrame->addWidget(CboFromTo, 1, 1);
    inFrame->addWidget(CmdConvert, 1, 2);
    inFrame->addWidget(TxtAnswer, 2, 0, 1, 2);
    inFrame->addWidget(CmdReset, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    // The dialog keeps the size its contents need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ui::SetTabOrder({TxtEntry, CboFromTo, CmdConvert, CmdReset, CmdCancel});
    ui::SkipOnTab(TxtAnswer);

    connect(CmdConvert, &QPushButton::clicked, this, [this] { CmdConvert_Click(); });
    connect(CmdReset, &QPushButton::clicked, this, [this] { CmdReset_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // The list is filled before the dialog is first shown.
    Form_Load();
}

void FrmConvert::Form_Load() {
    // Clearing first means a second call does not add every conversion twice.
    CboFromTo->clear();
    for (int i = 0; i < costing::kConversionCount; ++i)
        CboFromTo->addItem(QString::fromLatin1(costing::Conversion(i).name));
    // Items were added in table order from 0, so a conversion's number is also its position in the
    // list.
    CboFromTo->setCurrentIndex(costing::kDefaultConversion);
}

void FrmConvert::CmdConvert_Click() {
    TxtAnswer->clear();
    const costing::ConversionResult r = costing::ConvertUnits(TxtEntry->text(), CboFromTo->currentIndex());
    // The entry is rewritten with the amount as ConvertUnits gives it back, next to the answer
    // worked from it.
    TxtEntry->setText(r.amount);
    TxtAnswer->setText(r.answer);
}

void FrmConvert::CmdReset_Click() {
    CboFromTo->setCurrentIndex(costing::kDefaultConversion);
    TxtEntry->clear();
    TxtAnswer->clear();
}

void FrmConvert::CmdCancel_Click() {
    // Nothing is written outside the dialog.
    reject();
}

void FrmConvert::Command1_Click() {}

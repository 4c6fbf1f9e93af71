/*
 * A pleat calculator dialog: the user types the track size between finials and the number of
 * pleats, then picks Goblet, French or Pinch. Calculate reads both boxes once through MakeFigure,
 * refuses a bad one by its label's caption, and shows the line costing::PleatLine works out. A
 * successful calculation is the only thing that enables OK, and any option click or typed edit
 * disables it again. So OK hands over a line that matches the inputs on screen. OK passes the
 * line, the track figure and the kind's caption to the ICurtainPleats wizard, if one was given,
 * and then accepts.
 */
#include "wizards/FrmGoblet.h"

#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"
#include "wizards/ICurtainPleats.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The wizard may be null, and OK then just closes the dialog.
FrmGoblet::FrmGoblet(ICurtainPleats* wizard, QWidget* parent) : QDialog(parent), m_wizard(wizard) {
    setObjectName(QStringLiteral("FrmGoblet"));
    setWindowTitle(QStringLiteral("Working out Goblet and Box Pleats etc"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // Each number box starts at "0", and the dialog watches it so that its text is selected when
    // it gains focus.
    auto number = [this](const char* name) {
        auto* box = new QLineEdit(QStringLiteral("0"), this);
        box->setObjectName(QString::fromLatin1(name));
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
        return box;
    };
    // Each label's text is also the caption that a refusal of its box names it by.
    const char* captions[] = {"Track Size between finials", "Number of Goblets or Pleats"};
    for (size_t i = 0; i < Label1.size(); ++i) {
        Label1[i] = new QLabel(QString::fromLatin1(captions[i]), this);
        Label1[i]->setObjectName(QStringLiteral("Label1"));
        // Both labels share one object name, and the "Index" property tells them apart.
        Label1[i]->setProperty("Index", int(i));
    }
    Text1 = number("Text1");
    Text2 = number("Text2");
    Label1[0]->setBuddy(Text1);
    Label1[1]->setBuddy(Text2);
    Frame1 = new QGroupBox(QStringLiteral("Select"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(QStringLiteral("Goblet Pleated"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("French Pleated"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option3 = new QRadioButton(QStringLiteral("Pinch Pleated"), Frame1);
    Option3->setObjectName(QStringLiteral("Option3"));
    Command3 = new QPushButton(QStringLiteral("Calc&urlate"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setReadOnly(true);
    Text3->setMinimumWidth(520);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // OK stays disabled until a calculation succeeds.
    Command2->setEnabled(false);
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* kinds = new QVBoxLayout(Frame1);
    kinds->addWidget(Option1);
    kinds->addWidget(Option2);
    kinds->addWidget(Option3);
    auto* inputs = new QGridLayout;
    inputs->addWidget(Label1[0], 0, 0);
    inputs->addWidget(Text1, 0, 1);
    inputs->addWidget(Label1[1], 1, 0);
    inputs->addWidget(Text2, 1, 1);
    inputs->addWidget(Frame1, 0, 2, 3, 1);
    inputs->addWidget(Command3, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(Text3);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ui::SetTabOrder({Text1, Text2, Option1, Option2, Option3, Command3, Command2, Command1});
    // The result line is read-only and is not reached by Tab.
    ui::SkipOnTab(Text3);

    for (QRadioButton* option : {Option1, Option2, Option3})
        connect(option, &QRadioButton::clicked, this, [this] { Option_Click(); });
    // textEdited fires only on the user's edits, so typing in either box disables OK again, while
    // text set by code does not.
    for (QLineEdit* box : {Text1, Text2})
        connect(box, &QLineEdit::textEdited, this, [this] { Option_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { CalculatePleats(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ApplyPleats(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// The option buttons share one frame and so exclude each other, and none is checked when the
// dialog opens, which gives None.
costing::PleatKind FrmGoblet::kind() const {
    if (Option1->isChecked())
        return costing::PleatKind::Goblet;
    if (Option2->isChecked())
        return costing::PleatKind::French;
    if (Option3->isChecked())
        return costing::PleatKind::Pinch;
    return costing::PleatKind::None;
}

void FrmGoblet::CalculatePleats() {
    if (kind() == costing::PleatKind::None) {
        MsgBox(QString::fromLatin1(costing::kSelectPleat), vb::vbInformation);
        return;
    }
    // Each box is read once, by the one reader, and refused by its caption before anything is
    // worked out; what is handed over is what was worked out from.
    const MadeFigure track = MakeFigure(Label1[0]->text(), Text1->text(), FigureKind::Amount);
    const MadeFigure pleats = MakeFigure(Label1[1]->text(), Text2->text(), FigureKind::Amount);
    // The check short-circuits, so when the track is refused the number of pleats is not checked
    // or reported.
    if (!FigureCheckPassed({track.refusal, Text1}) || !FigureCheckPassed({pleats.refusal, Text2}))
        return;
    const costing::PleatResult r = costing::PleatLine(kind(), track.value->Number(), pleats.value->Number());
    // When PleatLine fails, its text is shown as a message, and the result line and the OK button
    // keep their state.
    if (!r.ok) {
        MsgBox(r.text, vb::vbInformation);
        return;
    }
    Text3->setText(r.text);
    // The track is kept from the same figure the line was worked from, so OK hands over matching
    // values.
    m_track = costing::Plain(track.value->Number());
    Command2->setEnabled(true);
}

void FrmGoblet::ApplyPleats() {
    if (m_wizard) {
        m_wizard->SetCurtainStyle(Text3->text());
        m_wizard->SetTrackInches(m_track);
        // kind() is read again here, and because any option click disables OK, it still names the
        // kind the line was worked out for.
        m_wizard->SelectTrackTimesTwoAndHalf(costing::PleatAutoMeasureCaption(kind()));
    }
    accept();
}

void FrmGoblet::Option_Click() {
    // A line worked out for another kind, track or number must not be handed over.
    Command2->setEnabled(false);
}

void FrmGoblet::Command1_Click() {
    reject();
}

void FrmGoblet::Text_GotFocus(QLineEdit* box) {
    // With the whole text selected, typing replaces the "0" or the old figure.
    SelectAllText(box);
}

bool FrmGoblet::eventFilter(QObject* watched, QEvent* event) {
    // Only focus arriving in the two number boxes is acted on, and the event still goes on to the
    // box as usual.
    if (event->type() == QEvent::FocusIn && (watched == Text1 || watched == Text2))
        Text_GotFocus(static_cast<QLineEdit*>(watched));
    return QDialog::eventFilter(watched, event);
}

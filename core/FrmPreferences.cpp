#include "core/FrmPreferences.h"

#include "core/CurtainOptions.h"
#include "core/ICurtainPreferences.h"
#include "core/TypedNumber.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/EditorMessages.h"
#include "platform/ui/FileNotSaved.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TabOrder.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The boxes' labels as shown and the units beside them; what each of the first eight holds
// is Options.dat's (curtain_options::Lines).
struct BoxLabel {
    const char* caption;
    const char* unit;
};
const BoxLabel kLabels[] = {
    {"Mark up % price ", ""},
    {"Curtain make up Labour Price", "Per Width"},
    {"Lining Price ", "Per Mts/Width"},
    {"Interlining Price", "Per Mts/Width"},
    {"Tape Price", "Per Metre"},
    {"Fulless in Curtains", ""},
    {"Hemming Allowance on Curtains (Inches)", "Both Top  and Bottom"},
    {"Set Vat/Tax", ""},
    {"Printing Allowance", ""},
};

QString BoxFormat(int index) {
    return index < curtain_options::kLines
               ? QString::fromLatin1(curtain_options::Lines()[size_t(index)].format)
               : QStringLiteral("0.00");
}

FigureKind BoxKind(int index) {
    return index < curtain_options::kLines ? curtain_options::Lines()[size_t(index)].kind
                                           : FigureKind::Amount;
}

} // namespace

FrmPreferences::FrmPreferences(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPreferences"));
    setWindowTitle(QStringLiteral("Curtain default price setting. "));

    auto* intro = new QLabel(
        QStringLiteral(
            "Set your default price setting for the curtain wizard and click OK to save your changes."),
        this);
    intro->setWordWrap(true);
    auto* grid = new QGridLayout;
    for (int i = 0; i < int(Text1.size()); ++i) {
        auto* box = new QLineEdit(QStringLiteral("0"), this);
        box->setObjectName(QStringLiteral("Text1"));
        box->setProperty("Index", i);
        box->installEventFilter(this);
        auto* label = new QLabel(QString::fromLatin1(kLabels[i].caption), this);
        label->setBuddy(box);
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(kLabels[i].unit), this), i, 2);
        Text1[size_t(i)] = box;
    }
    Command22 = new QPushButton(QStringLiteral("OK"), this);
    Command22->setObjectName(QStringLiteral("Command22"));
    Command1 = new QPushButton(QStringLiteral("&Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Converter"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {Command22, Command1, Command2})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    buttons->addWidget(Command22);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ui::SetTabOrder(QList<QWidget*>(Text1.begin(), Text1.end()) +
                    QList<QWidget*>{Command22, Command1, Command2});

    connect(Command22, &QPushButton::clicked, this, &FrmPreferences::Command22_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmPreferences::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmPreferences::Command2_Click);

    Form_Load();
}

void FrmPreferences::Form_Load() {
    // What was read is kept, so that OK changes only what was changed here.
    m_stored = curtain_options::ReadStored();
    // A missing file leaves every box at its "0", and says nothing.
    const std::optional<QStringList> values = curtain_options::Load();
    m_shown.clear();
    for (int i = 0; i < curtain_options::kLines; ++i) {
        if (values)
            Text1[size_t(i)]->setText(values->at(i));
        m_shown.append(Text1[size_t(i)]->text());
    }
}

bool FrmPreferences::eventFilter(QObject* watched, QEvent* event) {
    const QVariant index = watched->property("Index");
    if (index.isValid() && watched->objectName() == QLatin1String("Text1")) {
        if (event->type() == QEvent::FocusIn)
            Text1_GotFocus(index.toInt());
        else if (event->type() == QEvent::FocusOut)
            Text1_LostFocus(index.toInt());
    }
    return QDialog::eventFilter(watched, event);
}

void FrmPreferences::Text1_GotFocus(int index) {
    SelectAllText(Text1[size_t(index)]);
}

void FrmPreferences::Text1_LostFocus(int index) {
    QLineEdit* box = Text1[size_t(index)];
    box->setText(FormatTypedNumber(box->text(), BoxFormat(index), BoxKind(index)));
}

// Only figures are kept: a box that holds none is refused by its label and nothing is
// written. A line another copy of the program saved meanwhile is kept unless it was changed
// here too; then nothing is written, as an editor refuses a record changed since it was read.
// A file that cannot be written (a full disk) is reported with the system's reason and the
// dialog stays open with what was typed, so that OK can be pressed again.
void FrmPreferences::Command22_Click() {
    QList<FigureBox> figures;
    QStringList values;
    for (int i = 0; i < curtain_options::kLines; ++i) {
        figures.append(
            {Text1[size_t(i)], QString::fromLatin1(curtain_options::Lines()[size_t(i)].caption), BoxKind(i)});
        values.append(Text1[size_t(i)]->text());
    }
    if (!FiguresUsable(figures))
        return;
    const curtain_options::Saved saved = curtain_options::SaveChanges(m_stored, m_shown, values);
    if (saved.status == curtain_options::Saved::Refused) {
        MsgBox(saved.refusal, vb::vbExclamation);
        return;
    }
    if (saved.status == curtain_options::Saved::Conflict) {
        MsgBox(msg::kSaveConflict, vb::vbOKOnly);
        reject();
        return;
    }
    const QStringList& lines = saved.lines;
    // Only a wizard that is open takes the values now; one opened later reads the file.
    if (auto* wizard = dynamic_cast<ICurtainPreferences*>(ui::FindForm(QStringLiteral("MainWizard")))) {
        const CurtainPreferences p{lines[0], lines[1], lines[2], lines[3],
                                   lines[4], lines[5], lines[6], curtain_options::Centimetres(lines[6]),
                                   lines[7]};
        wizard->ApplyCurtainPreferences(p);
    }
    if (saved.status == curtain_options::Saved::Failed) {
        ReportFileNotSaved(QStringLiteral("Error Found! cannot save options"), curtain_options::FilePath(),
                           saved.error, vb::vbCritical);
        return;
    }
    MsgBox(QStringLiteral("Saved Information"), vb::vbInformation);
    accept();
}

void FrmPreferences::Command1_Click() {
    reject();
}

void FrmPreferences::Command2_Click() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmConvert"));
}

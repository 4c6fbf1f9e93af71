#include "core/FrmPreferences.h"

#include "core/CurtainOptions.h"
#include "core/ICurtainPreferences.h"
#include "core/TypedNumber.h"
#include "core/data/modProcedure.h"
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

struct Line {
    const char* caption;
    const char* unit;
    const char* format;
};
const Line kLines[] = {
    {"Mark up % price ", "", "0.0"},
    {"Curtain make up Labour Price", "Per Width", "0.00"},
    {"Lining Price ", "Per Mts/Width", "0.00"},
    {"Interlining Price", "Per Mts/Width", "0.00"},
    {"Tape Price", "Per Metre", "0.00"},
    {"Fulless in Curtains", "", "0.0"},
    {"Hemming Allowance on Curtains (Inches)", "Both Top  and Bottom", "0.0"},
    {"Set Vat/Tax", "", "0.00"},
    {"Printing Allowance", "", "0.00"},
};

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
        auto* label = new QLabel(QString::fromLatin1(kLines[i].caption), this);
        label->setBuddy(box);
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(kLines[i].unit), this), i, 2);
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
    // A missing file leaves every box at its "0", and says nothing.
    const std::optional<QStringList> values = curtain_options::Load();
    if (!values)
        return;
    for (int i = 0; i < curtain_options::kLines; ++i)
        Text1[size_t(i)]->setText(values->at(i));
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
    box->setText(FormatTypedNumber(box->text(), QString::fromLatin1(kLines[index].format)));
}

void FrmPreferences::Command22_Click() {
    QStringList values;
    for (int i = 0; i < curtain_options::kLines; ++i)
        values.append(Text1[size_t(i)]->text());
    // Only a wizard that is open takes the values now; one opened later reads the file.
    if (auto* wizard = dynamic_cast<ICurtainPreferences*>(ui::FindForm(QStringLiteral("MainWizard")))) {
        const CurtainPreferences p{values[0], values[1], values[2], values[3],
                                   values[4], values[5], values[6], curtain_options::Centimetres(values[6]),
                                   values[7]};
        wizard->ApplyCurtainPreferences(p);
    }
    if (curtain_options::Save(values))
        MsgBox(QStringLiteral("Saved Information"), vb::vbInformation);
    else
        MsgBox(QStringLiteral("Error Found! cannot save options"), vb::vbCritical);
    accept();
}

void FrmPreferences::Command1_Click() {
    reject();
}

void FrmPreferences::Command2_Click() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmConvert"));
}

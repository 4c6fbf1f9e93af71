/*
 * A dialog that sets the default deposit percentage. showEvent runs Form_Load on the first show
 * only; Form_Load lists 10 to 80 and shows srcEditor's current percentage. Save checks the typed
 * value as a rate, writes the normalised figure to deposit.ini, and only after that write succeeds
 * hands it to srcEditor and closes. Cancel rejects and writes nothing.
 */
#include "jobs/FrmAdjustDeposit.h"

#include "core/data/EditorControls.h"
#include "core/data/modFunction.h"
#include "jobs/IJobSettings.h"
#include "platform/files/Ini.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/FileNotSaved.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kFile = QStringLiteral("deposit.ini");
}

FrmAdjustDeposit::FrmAdjustDeposit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmAdjustDeposit"));
    setWindowTitle(QStringLiteral("Adjust Deposit Amount"));
    cbDisc = new QComboBox(this);
    cbDisc->setObjectName(QStringLiteral("cbDisc"));
    // The box is editable so any rate can be typed, but NoInsert keeps typed values out of the
    // list.
    cbDisc->setEditable(true);
    cbDisc->setInsertPolicy(QComboBox::NoInsert);
    Command2 = NewButton(this, QStringLiteral("Command2"), QStringLiteral("Save"));
    Command1 = NewButton(this, QStringLiteral("Command1"), QStringLiteral("Cancel"));
    auto* note =
        new QLabel(QStringLiteral("Select your deposit % amount, then save. This will change all your "
                                  "default deposit amounts"),
                   this);
    note->setWordWrap(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(note, 0, 0, 1, 3);
    layout->addWidget(cbDisc, 1, 0);
    layout->addWidget(Command2, 1, 1);
    layout->addWidget(Command1, 1, 2);
    connect(Command2, &QPushButton::clicked, this, &FrmAdjustDeposit::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmAdjustDeposit::Command1_Click);
}

void FrmAdjustDeposit::Form_Load() {
    // The flag is set first, because Form_Load may also be called directly before the first show.
    m_loaded = true;
    cbDisc->clear();
    // Fifteen entries: 10, 15, … 80.
    for (int p = 10; p <= 80; p += 5)
        cbDisc->addItem(QString::number(p));
    // Without an editor, the box starts empty.
    cbDisc->setEditText(srcEditor ? srcEditor->DepositPercent() : QString());
}

void FrmAdjustDeposit::showEvent(QShowEvent* event) {
    if (!m_loaded)
        Form_Load();
    QDialog::showEvent(event);
}

// Every later letter asks for the percentage saved here, so only a rate is saved, written as
// the figure it is ("17.5%" and "  17.50 " are kept as "17.5").
void FrmAdjustDeposit::Command2_Click() {
    const FigureBox box{cbDisc, QStringLiteral("deposit % amount"), FigureKind::Rate};
    // An unusable figure stops here, with nothing written.
    if (!FiguresUsable({box}))
        return;
    const QString percent = MakeFigure(box.caption, FigureBoxText(cbDisc), box.kind).value->Text();
    rt::ErrorInfo error;
    // The file is written before the editor is told, so a failed write leaves the editor's
    // percentage unchanged and the dialog open.
    if (!WriteINI(QStringLiteral("deposit"), QStringLiteral("cbDisc"), percent, kFile, &error)) {
        ReportFileNotSaved(QStringLiteral("The deposit setting could not be saved."), rt::ResolvePath(kFile),
                           error, vb::vbExclamation);
        return;
    }
    // Without an editor only the file changes.
    if (srcEditor)
        srcEditor->SetDepositPercent(percent);
    MsgBox(QStringLiteral("Update Completed."), vb::vbInformation);
    accept();
}

void FrmAdjustDeposit::Command1_Click() {
    reject();
}

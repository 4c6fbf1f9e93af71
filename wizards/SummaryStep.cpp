#include "wizards/CurtainSteps.h"

#include "core/model/Session.h"
#include "jobs/FrmPrintDB.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "wizards/MainWizard.h"
#include "wizards/WizardControls.h"
#include "wizards/model/CurtainSummary.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace wizardcontrols;

void SummaryStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    w.SSTab1 = new QTabWidget(f);
    w.SSTab1->setObjectName(QStringLiteral("SSTab1"));
    w.MSFlexGrid2 = new ui::FlexGrid(w.SSTab1);
    w.MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    // The summary is read, not edited: Tab moves on to "Get Info" instead of along the cells.
    w.MSFlexGrid2->setTabKeyNavigation(false);
    w.Text24 = new QPlainTextEdit(w.SSTab1);
    w.Text24->setObjectName(QStringLiteral("Text24"));
    w.Text25 = new QPlainTextEdit(w.SSTab1);
    w.Text25->setObjectName(QStringLiteral("Text25"));
    w.SSTab1->addTab(w.MSFlexGrid2, QStringLiteral("Grid Info"));
    w.SSTab1->addTab(w.Text24, QStringLiteral("Text Info with Prices"));
    w.SSTab1->addTab(w.Text25, QStringLiteral("Text Info Without Prices"));
    w.CmdGetInfo = named<QPushButton>(f, QStringLiteral("CmdGetInfo"), QStringLiteral("Get Info"));
    w.CmdPrint = named<QPushButton>(f, QStringLiteral("CmdPrint"), QStringLiteral("&Print With Prices"));
    w.Cmdprintwithoutprices = named<QPushButton>(f, QStringLiteral("Cmdprintwithoutprices"),
                                                 QStringLiteral("Print &Without Prices"));
    w.CmdPrint->setEnabled(false);
    w.Cmdprintwithoutprices->setEnabled(false);
    w.GrandTotal = box(f, QStringLiteral("GrandTotal"), QStringLiteral("0.00"));
    w.GrandTotal->setReadOnly(true);
    w.Frame13 = named<QGroupBox>(f, QStringLiteral("Frame13"), QString());
    w.Frame13->setVisible(false);
    w.totalCostingWiz = box(w.Frame13, QStringLiteral("totalCostingWiz"), QStringLiteral("0.00"));
    w.totalCostingWiz->setReadOnly(true);
    w.TxtVatRate = box(w.Frame13, QStringLiteral("TxtVatRate"), QStringLiteral("0"));
    auto* frame13 = new QFormLayout(w.Frame13);
    frame13->addRow(QStringLiteral("Costing Exc Vat/Tax"), w.totalCostingWiz);
    frame13->addRow(QStringLiteral("Vat/Tax Rate"), w.TxtVatRate);
    form->addRow(w.SSTab1);
    auto* info = new QHBoxLayout;
    info->addWidget(w.CmdGetInfo);
    info->addWidget(w.CmdPrint);
    info->addWidget(w.Cmdprintwithoutprices);
    form->addRow(info);
    form->addRow(QStringLiteral("Sub Total"), w.GrandTotal);
    form->addRow(w.Frame13);
}

void SummaryStep::Connect() {
    QObject::connect(w.CmdGetInfo, &QPushButton::clicked, &w, [this] { BuildCostingSummary(); });
    QObject::connect(w.CopyTo, &QPushButton::clicked, &w, [this] { CopySummaryToClipboard(); });
    QObject::connect(w.TxtVatRate, &QLineEdit::textChanged, &w, [this] { ApplyVatRate(); });
    QObject::connect(w.TxtVatRate, &QLineEdit::editingFinished, &w, [this] { TxtVatRate_LostFocus(); });
    QObject::connect(w.CmdPrint, &QPushButton::clicked, &w, [this] { PrintCostingWithPrices(); });
    QObject::connect(w.Cmdprintwithoutprices, &QPushButton::clicked, &w,
                     [this] { PrintCostingWithoutPrices(); });
}

const char* SummaryStep::Help() const {
    return "Step 7 Printing or saving the information.";
}

void SummaryStep::BuildCostingSummary() {
    curtainsummary::Inputs in;
    in.CboCurtainStyle = w.CboCurtainStyle->currentText();
    in.Text11 = w.Text11->text();
    in.Text1 = w.Text1->text();
    in.Text13 = w.Text13->text();
    in.Text4 = w.Text4->text();
    in.Text3 = w.Text3->text();
    in.Text14 = w.Text14->text();
    in.Text5 = w.Text5->text();
    in.Text6 = w.Text6->text();
    in.Text7 = w.Text7->text();
    in.Text40 = w.Text40->text();
    in.Text41 = w.Text41->text();
    in.Text16 = w.Text16->text();
    in.Text10 = w.Text10->text();
    in.Combo1 = w.Combo1->currentText();
    in.Text18 = w.Text18->text();
    in.TxtTape = w.TxtTape->text();
    in.Text21 = w.Text21->text();
    in.Option1 = w.Option1->isChecked();
    in.Option2 = w.Option2->isChecked();
    in.CboTieBacks = w.CboTieBacks->currentText();
    in.Combo9 = w.Combo9->currentText();
    in.TxtNoOfTieBacks = w.TxtNoOfTieBacks->text();
    in.TxtTieBacksUnitPrice = w.TxtTieBacksUnitPrice->text();
    in.Check11 = w.Check11->isChecked();
    in.Check12 = w.Check12->isChecked();
    in.Text22 = w.Text22->text();
    in.Text23 = w.Text23->text();
    in.Text42 = w.Text42->text();
    in.Text43 = w.Text43->text();
    in.Check3Caption = w.Check3->text();
    in.Text29 = w.Text29->text();
    in.Combo11 = w.Combo11->currentText();
    in.CboTrims = w.CboTrims->currentText();
    in.FText46 = w.FText46->text();
    in.TxtAmountMetres = w.TxtAmountMetres->text();
    in.TxtBorderCutSize = w.TxtBorderCutSize->text();
    in.Text28 = w.Text28->text();
    in.Combo7 = w.Combo7->currentText();
    in.Text34 = w.Text34->text();
    in.Combo3 = w.Combo3->currentText();
    in.Text30 = w.Text30->text();
    in.Text31 = w.Text31->text();
    in.Text32 = w.Text32->text();
    in.Text35 = w.Text35->text();
    in.unit = w.Label60->text();
    in.currency = CurrentSession().BusinessInfo.Ext2;
    in.TxtVat = w.TxtVat->text();
    const curtainsummary::Summary s = curtainsummary::Build(in);

    w.MSFlexGrid2->SetRows(2);
    for (int c = 0; c < 4; ++c)
        w.MSFlexGrid2->SetTextMatrix(1, c, QString());
    for (const curtainsummary::Line& line : s.lines) {
        const int row = w.MSFlexGrid2->Rows();
        w.MSFlexGrid2->SetRows(row + 1);
        w.MSFlexGrid2->SetTextMatrix(row, 0, line.number);
        w.MSFlexGrid2->SetTextMatrix(row, 1, line.label);
        w.MSFlexGrid2->SetTextMatrix(row, 2, line.description);
        w.MSFlexGrid2->SetTextMatrix(row, 3, line.price);
    }
    w.CmdGetInfo->setEnabled(false);
    for (QPushButton* b : {w.CmdPrint, w.CmdFinishTwo, w.CmdUpdateAndClose, w.Cmdprintwithoutprices})
        b->setEnabled(true);
    w.Text24->setPlainText(s.Text24);
    w.Text25->setPlainText(s.Text25);
    w.Text36->setPlainText(s.Text36);
    w.totalCostingWiz->setText(s.totalCostingWiz);
    w.GrandTotal->setText(s.GrandTotal);
    w.TotalCostingVat->setText(s.TotalCostingVat);
    w.TxtTotal->setText(s.TxtTotal);
}

void SummaryStep::ApplyVatRate() {
    const curtainsummary::Vat v =
        curtainsummary::ApplyVatRate(w.totalCostingWiz->text(), w.TxtVatRate->text());
    w.TotalCostingVat->setText(v.TotalCostingVat);
    w.GrandTotal->setText(v.GrandTotal);
}

void SummaryStep::TxtVatRate_LostFocus() {
    const QString formatted = curtainsummary::FormatVatRate(w.TxtVatRate->text());
    if (formatted != w.TxtVatRate->text())
        w.TxtVatRate->setText(formatted);
}

void SummaryStep::CopySummaryToClipboard() {
    const QString text =
        curtainsummary::ClipboardText(crlf(w.Text24->toPlainText()), w.totalCostingWiz->text(),
                                      w.TotalCostingVat->text(), w.GrandTotal->text());
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("Nothing to copy"), vb::vbInformation);
        return;
    }
    QApplication::clipboard()->setText(text);
    MsgBox(QStringLiteral(
               "This Information has been copied to the clipboard. Use a text editor to print it out."),
           vb::vbInformation);
}

// --- Costing sheet ---------------------------------------------------------------------------------

QString SummaryStep::CostingSheet(bool withPrices) const {
    costingsheet::Inputs in;
    in.withPrices = withPrices;
    in.withJob = w.Text26->text() != QLatin1String("1");
    in.job = w.m_job;
    in.date = QLocale::system().toString(w.m_today(), QLocale::ShortFormat);
    in.itemNumber = w.HPtxtFields[1]->text();
    in.room = w.TxtRoom->text();
    in.description = w.TxtDescription->text();
    in.summary = crlf((withPrices ? w.Text24 : w.Text25)->toPlainText());
    in.subTotal = w.GrandTotal->text();
    in.vatTotal = w.TotalCostingVat->text();
    in.total = w.TxtTotal->text();
    return costingsheet::Compose(in);
}

void SummaryStep::printCosting(bool withPrices) {
    const QString sheet = CostingSheet(withPrices);
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmPrintDB"), [&sheet, this, withPrices](QWidget& print) {
            if (auto* sheetWindow = qobject_cast<FrmPrintDB*>(&print))
                sheetWindow->OpenFor(QStringLiteral("curtainwizard"), sheet, CostingSheetName(withPrices));
        });
}

QString SummaryStep::CostingSheetName(bool withPrices) const {
    QString name = QStringLiteral("Costing Sheet");
    if (w.Text26->text() != QLatin1String("1"))
        name += QLatin1Char(' ') + w.HPtxtFields[1]->text();
    return withPrices ? name : name + QStringLiteral(" Without Prices");
}

void SummaryStep::PrintCostingWithPrices() {
    printCosting(true);
}

void SummaryStep::PrintCostingWithoutPrices() {
    printCosting(false);
}

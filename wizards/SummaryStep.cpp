#include "wizards/CurtainSteps.h"

#include "core/model/Session.h"
#include "core/model/Values.h"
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

namespace {

// A figure as the one reader takes it: a refused one counts 0.
double figure(const QString& text, FigureKind kind = FigureKind::Amount) {
    return ReadFigure(text, kind).value;
}

} // namespace

curtainquote::Inputs SummaryStep::QuoteInputs() const {
    curtainquote::Inputs in;
    in.fabric = figure(w.Text18->text());
    in.tape = figure(w.Text21->text());
    in.tieBacks = w.Option2->isChecked();
    in.tieBackCount = figure(w.TxtNoOfTieBacks->text());
    in.tieBackPrice = figure(w.TxtTieBacksUnitPrice->text());
    in.lined = w.Check11->isChecked();
    in.lining = figure(w.Text23->text());
    in.interlined = w.Check12->isChecked();
    in.interlining = figure(w.Text43->text());
    in.trims = figure(w.Text29->text());
    in.curtainLabour = figure(w.Text30->text());
    in.tieBackLabour = figure(w.Text31->text());
    in.extraLabour = figure(w.Text35->text());
    in.vatRate = figure(w.TxtVat->text(), FigureKind::Rate);
    return in;
}

curtainsummary::Item SummaryStep::SummaryItem() const {
    curtainsummary::Item in;
    in.style = w.CboCurtainStyle->currentText();
    in.track = w.Text1->text();
    in.trackMetric = w.Text11->text();
    in.drop = w.Text4->text();
    in.dropMetric = w.Text13->text();
    in.fullness = w.Text3->text();
    in.repeat = w.Text5->text();
    in.repeatMetric = w.Text14->text();
    in.patternsPerDrop = w.Text6->text();
    in.widths = w.Text7->text();
    in.cutDrop = w.Text40->text();
    in.cutDropMetric = w.Text41->text();
    in.fabricName = w.Text16->text();
    in.metres = w.Text10->text();
    in.fabricPrice = w.Combo1->currentText();
    in.fabricCost = w.Text18->text();
    in.tapeMetres = w.TxtTape->text();
    in.tapeCost = w.Text21->text();
    in.noTieBacks = w.Option1->isChecked();
    in.tieBacks = w.Option2->isChecked();
    in.tieBackSize = w.CboTieBacks->currentText();
    in.tieBackStyle = w.Combo9->currentText();
    in.tieBackCount = w.TxtNoOfTieBacks->text();
    in.tieBackPrice = w.TxtTieBacksUnitPrice->text();
    in.lined = w.Check11->isChecked();
    in.interlined = w.Check12->isChecked();
    in.liningMeasure = w.Check3->text();
    in.liningAmount = w.Text22->text();
    in.liningCost = w.Text23->text();
    in.interliningAmount = w.Text42->text();
    in.interliningCost = w.Text43->text();
    in.trimCost = w.Text29->text();
    in.trimKind = w.Combo11->currentText();
    in.trimDescription = w.CboTrims->currentText();
    in.trimName = w.FText46->text();
    in.trimMetres = w.TxtAmountMetres->text();
    in.borderCutSize = w.TxtBorderCutSize->text();
    in.trimCostMetres = w.Text28->text();
    in.trimPrice = w.Combo7->currentText();
    in.labourWidths = w.Text34->text();
    in.labourPrice = w.Combo3->currentText();
    in.curtainLabour = w.Text30->text();
    in.tieBackLabour = w.Text31->text();
    in.labourDescription = w.Text32->text();
    in.extraLabour = w.Text35->text();
    in.unit = w.Label60->text();
    in.currency = CurrentSession().BusinessInfo.Ext2;
    return in;
}

void SummaryStep::BuildCostingSummary() {
    // The summary's VAT rate is read here: a refused one builds nothing.
    if (!w.CheckInputs(6))
        return;
    m_quote = curtainquote::Price(QuoteInputs());
    const curtainsummary::Summary s = curtainsummary::Build(SummaryItem(), m_quote);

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
    w.totalCostingWiz->setText(costing::Plain(m_quote.items));
    showQuote();
    w.TxtTotal->setText(costing::Money(m_quote.total));
}

void SummaryStep::ClearTotals() {
    // The total with VAT stands until the summary is built again.
    const double total = m_quote.total;
    m_quote = {};
    m_quote.total = total;
    w.totalCostingWiz->setText(costing::Money(0));
    showQuote();
}

void SummaryStep::showQuote() {
    w.TotalCostingVat->setText(costing::Money(m_quote.vat));
    w.GrandTotal->setText(costing::Money(m_quote.subTotal));
}

void SummaryStep::ApplyVatRate() {
    m_quote = curtainquote::WithRateInSubTotal(m_quote, figure(w.TxtVatRate->text(), FigureKind::Rate));
    showQuote();
}

void SummaryStep::TxtVatRate_LostFocus() {
    const QString formatted = curtainsummary::FormatVatRate(w.TxtVatRate->text());
    if (formatted != w.TxtVatRate->text())
        w.TxtVatRate->setText(formatted);
}

void SummaryStep::CopySummaryToClipboard() {
    const QString text = curtainsummary::ClipboardText(crlf(w.Text24->toPlainText()), m_quote);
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
    in.subTotal = costing::Money(m_quote.subTotal);
    in.vatTotal = costing::Money(m_quote.vat);
    in.total = costing::Money(m_quote.total);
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

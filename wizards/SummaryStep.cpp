#include "wizards/CurtainSteps.h"

#include "core/model/Session.h"
#include "core/model/Values.h"
#include "jobs/FrmPrintDB.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "wizards/WizardControls.h"
#include "wizards/model/CurtainSummary.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace wizardcontrols;

void SummaryStep::BuildHidden(QWidget* hidden) {
    Text36 = new QPlainTextEdit(hidden);
    Text36->setObjectName(QStringLiteral("Text36"));
    CopyTo = named<QPushButton>(hidden, QStringLiteral("CopyTo"), QStringLiteral("Copy To Clipboard"));
}

void SummaryStep::Build(QGroupBox* frame, QFormLayout* form) {
    QWidget* f = frame;
    SSTab1 = new QTabWidget(f);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    MSFlexGrid2 = new ui::FlexGrid(SSTab1);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    // The summary is read, not edited: Tab moves on to "Get Info" instead of along the cells.
    MSFlexGrid2->setTabKeyNavigation(false);
    Text24 = new QPlainTextEdit(SSTab1);
    Text24->setObjectName(QStringLiteral("Text24"));
    Text25 = new QPlainTextEdit(SSTab1);
    Text25->setObjectName(QStringLiteral("Text25"));
    SSTab1->addTab(MSFlexGrid2, QStringLiteral("Grid Info"));
    SSTab1->addTab(Text24, QStringLiteral("Text Info with Prices"));
    SSTab1->addTab(Text25, QStringLiteral("Text Info Without Prices"));
    CmdGetInfo = named<QPushButton>(f, QStringLiteral("CmdGetInfo"), QStringLiteral("&Get Info"));
    CmdPrint = named<QPushButton>(f, QStringLiteral("CmdPrint"), QStringLiteral("&Print With Prices"));
    Cmdprintwithoutprices = named<QPushButton>(f, QStringLiteral("Cmdprintwithoutprices"),
                                               QStringLiteral("Print &Without Prices"));
    CmdPrint->setEnabled(false);
    Cmdprintwithoutprices->setEnabled(false);
    GrandTotal = box(f, QStringLiteral("GrandTotal"), QStringLiteral("0.00"));
    GrandTotal->setReadOnly(true);
    Frame13 = named<QGroupBox>(f, QStringLiteral("Frame13"), QString());
    Frame13->setVisible(false);
    totalCostingWiz = box(Frame13, QStringLiteral("totalCostingWiz"), QStringLiteral("0.00"));
    totalCostingWiz->setReadOnly(true);
    TxtVatRate = box(Frame13, QStringLiteral("TxtVatRate"), QStringLiteral("0"));
    auto* frame13 = new QFormLayout(Frame13);
    frame13->addRow(QStringLiteral("Costing Exc Vat/Tax"), totalCostingWiz);
    frame13->addRow(QStringLiteral("Vat/Tax Rate"), TxtVatRate);
    form->addRow(SSTab1);
    auto* info = new QHBoxLayout;
    info->addWidget(CmdGetInfo);
    info->addWidget(CmdPrint);
    info->addWidget(Cmdprintwithoutprices);
    form->addRow(info);
    form->addRow(QStringLiteral("Sub Total"), GrandTotal);
    form->addRow(Frame13);
}

void SummaryStep::BuildTotals(QWidget* page, QVBoxLayout* column) {
    TxtVat = box(page, QStringLiteral("TxtVat"), QStringLiteral("20"));
    TotalCostingVat = box(page, QStringLiteral("TotalCostingVat"), QStringLiteral("0.00"));
    TotalCostingVat->setReadOnly(true);
    TxtTotal = box(page, QStringLiteral("TxtTotal"), QStringLiteral("0.00"));
    // Worked out by the summary: typed over, it would print a total nothing priced.
    TxtTotal->setReadOnly(true);
    TxtVat->setToolTip(QStringLiteral("Vat/Tax rate %"));
    TotalCostingVat->setToolTip(QStringLiteral("Vat/Tax"));
    TxtTotal->setToolTip(QStringLiteral("Total with Vat/Tax"));
    // Each box under its label: the label is what a refusal names it by.
    const std::pair<const char*, QLineEdit*> labelled[] = {
        {"Vat/Tax Rate", TxtVat}, {"Vat/Tax", TotalCostingVat}, {"Total with Vat/Tax", TxtTotal}};
    for (const auto& [caption, b] : labelled) {
        auto* label = new QLabel(QString::fromLatin1(caption), page);
        label->setBuddy(b);
        column->addWidget(label);
        column->addWidget(b);
    }
}

void SummaryStep::Connect() {
    QObject::connect(CmdGetInfo, &QPushButton::clicked, &w.Window(), [this] { BuildCostingSummary(); });
    QObject::connect(CopyTo, &QPushButton::clicked, &w.Window(), [this] { CopySummaryToClipboard(); });
    QObject::connect(TxtVatRate, &QLineEdit::textChanged, &w.Window(), [this] { ApplyVatRate(); });
    QObject::connect(TxtVat, &QLineEdit::textChanged, &w.Window(), [this] { TxtVat_Change(); });
    QObject::connect(TxtVatRate, &QLineEdit::editingFinished, &w.Window(),
                     [this] { TxtVatRate_LostFocus(); });
    QObject::connect(CmdPrint, &QPushButton::clicked, &w.Window(), [this] { PrintCostingWithPrices(); });
    QObject::connect(Cmdprintwithoutprices, &QPushButton::clicked, &w.Window(),
                     [this] { PrintCostingWithoutPrices(); });
}

void SummaryStep::TakeDefaults(bool preferencesSaved) {
    (void)preferencesSaved;
    SSTab1->setCurrentIndex(0);
    MSFlexGrid2->SetCols(4);
    MSFlexGrid2->SetRows(2);
    const char* const headers[] = {"I-No", "Item", "Description", "Price"};
    const int widths[] = {500, 1000, 4200, 1000};
    for (int c = 0; c < 4; ++c) {
        MSFlexGrid2->SetTextMatrix(0, c, QString::fromLatin1(headers[c]));
        MSFlexGrid2->setColumnWidth(c, widths[c] / 15);
    }
}

void SummaryStep::Restored() {
    ApplyVatRate();
}

QString SummaryStep::VatRate() const {
    return TxtVat->text();
}

QString SummaryStep::ItemList() const {
    return Text36->toPlainText();
}

QList<QWidget*> SummaryStep::TotalsInTabOrder() const {
    return {TxtVat, TotalCostingVat, TxtTotal};
}

void SummaryStep::ShowSubTotalCosting(bool shown) {
    Frame13->setVisible(shown);
}

const char* SummaryStep::Help() const {
    return "Step 7 Printing or saving the information.";
}

// "Get Info": the summary built, and the keys back on the step (the button just pressed is
// closed until the summary is taken back).
void SummaryStep::BuildCostingSummary() {
    if (build())
        w.FocusStep();
}

bool SummaryStep::build() {
    // The summary's VAT rate is read here: a refused one builds nothing.
    if (!w.CheckInputs(6))
        return false;
    // The curtain is priced as the document works it out; a figure or price it cannot use
    // is refused by name, and nothing is built or handed over.
    const CurtainDocument doc = w.Document();
    QString refusal = doc.Refusal().message;
    if (refusal.isEmpty())
        refusal = doc.LimitRefusal();
    if (!refusal.isEmpty()) {
        MsgBox(refusal, vb::vbExclamation);
        return false;
    }
    m_quote = doc.Quote();
    const curtainsummary::Summary s = doc.Summary(CurrentSession().BusinessInfo.Ext2);

    MSFlexGrid2->SetRows(2);
    for (int c = 0; c < 4; ++c)
        MSFlexGrid2->SetTextMatrix(1, c, QString());
    for (const curtainsummary::Line& line : s.lines) {
        const int row = MSFlexGrid2->Rows();
        MSFlexGrid2->SetRows(row + 1);
        MSFlexGrid2->SetTextMatrix(row, 0, line.number);
        MSFlexGrid2->SetTextMatrix(row, 1, line.label);
        MSFlexGrid2->SetTextMatrix(row, 2, line.description);
        MSFlexGrid2->SetTextMatrix(row, 3, line.price);
    }
    CmdGetInfo->setEnabled(false);
    CmdPrint->setEnabled(true);
    Cmdprintwithoutprices->setEnabled(true);
    w.HandOverReady(true);
    Text24->setPlainText(s.Text24);
    Text25->setPlainText(s.Text25);
    Text36->setPlainText(s.Text36);
    showTotals();
    return true;
}

void SummaryStep::Entering(int step) {
    if (step == 5)
        Clear();
}

void SummaryStep::Clear() {
    CmdGetInfo->setEnabled(true);
    CmdPrint->setEnabled(false);
    Cmdprintwithoutprices->setEnabled(false);
    Text24->clear();
    MSFlexGrid2->SetRows(2);
    for (int c = 0; c < 4; ++c)
        MSFlexGrid2->SetTextMatrix(1, c, QString());
    // Every total goes with the summary: none may stand at a rate no longer shown.
    m_quote = {};
    m_heldByRate = false;
    totalCostingWiz->setText(costing::Money(0));
    showQuote();
    TxtTotal->setText(costing::Money(0));
}

void SummaryStep::showTotals() {
    totalCostingWiz->setText(costing::Plain(m_quote.items));
    showQuote();
    TxtTotal->setText(costing::Money(m_quote.total));
}

void SummaryStep::showQuote() {
    TotalCostingVat->setText(costing::Money(m_quote.vat));
    GrandTotal->setText(costing::Money(m_quote.subTotal));
}

// A rate changed once the summary is built reprices its totals at once, so the totals shown,
// handed over and printed are always at the rate shown; a rate that cannot be read takes the
// summary and all its totals back, and the rate mended builds it again at that rate (nothing
// else can change meanwhile: leaving the summary step takes it back for good).
void SummaryStep::TxtVat_Change() {
    if (CmdGetInfo->isEnabled() && !m_heldByRate)
        return;
    const CurtainDocument doc = w.Document();
    if (!doc.Rate().usable() || !doc.LimitRefusal().isEmpty()) {
        Clear();
        m_heldByRate = true;
        w.HandOverReady(false);
        return;
    }
    if (m_heldByRate) {
        m_heldByRate = false;
        build();
        return;
    }
    m_quote = doc.Quote();
    showTotals();
}

void SummaryStep::ApplyVatRate() {
    m_quote = curtainquote::WithRateInSubTotal(m_quote, figure(TxtVatRate->text(), FigureKind::Rate));
    showQuote();
}

void SummaryStep::TxtVatRate_LostFocus() {
    const QString formatted = curtainsummary::FormatVatRate(TxtVatRate->text());
    if (formatted != TxtVatRate->text())
        TxtVatRate->setText(formatted);
}

void SummaryStep::CopySummaryToClipboard() {
    const QString text = curtainsummary::ClipboardText(crlf(Text24->toPlainText()), m_quote);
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
    costingsheet::Inputs in = w.CostingSheetHeading();
    in.withPrices = withPrices;
    in.summary = crlf((withPrices ? Text24 : Text25)->toPlainText());
    in.subTotal = costing::Money(m_quote.subTotal);
    in.vatTotal = costing::Money(m_quote.vat);
    in.total = costing::Money(m_quote.total);
    return costingsheet::Compose(in);
}

void SummaryStep::printCosting(bool withPrices) {
    // Refused as the hand-over to the job is: no sheet from a figure it would not take.
    if (!w.CheckInputs(-1))
        return;
    const QString sheet = CostingSheet(withPrices);
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmPrintDB"), [&sheet, this, withPrices](QWidget& print) {
            if (auto* sheetWindow = qobject_cast<FrmPrintDB*>(&print))
                sheetWindow->OpenFor(QStringLiteral("curtainwizard"), sheet, CostingSheetName(withPrices));
        });
}

QString SummaryStep::CostingSheetName(bool withPrices) const {
    const costingsheet::Inputs heading = w.CostingSheetHeading();
    QString name = QStringLiteral("Costing Sheet");
    if (heading.withJob)
        name += QLatin1Char(' ') + heading.itemNumber;
    return withPrices ? name : name + QStringLiteral(" Without Prices");
}

void SummaryStep::PrintCostingWithPrices() {
    printCosting(true);
}

void SummaryStep::PrintCostingWithoutPrices() {
    printCosting(false);
}

std::vector<CurtainStep::Binding> SummaryStep::Bindings() const {
    using R = CurtainRecord;
    // The summary's VAT rate stays open on every step; it is read when the summary is built
    // (the record keeps the sub total's rate only).
    return {{nullptr, TxtVat, QStringLiteral("Vat/Tax Rate"), FigureKind::Rate}, {&R::vatRate, TxtVatRate}};
}

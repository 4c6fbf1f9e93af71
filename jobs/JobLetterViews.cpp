#include "jobs/JobLetterViews.h"

#include "core/data/EditorControls.h"
#include "core/data/SettingFigure.h"
#include "core/data/modFunction.h"
#include "core/model/BusinessInfo.h"
#include "core/model/CurrentUser.h"
#include "core/model/Values.h"
#include "jobs/model/JobDocument.h"
#include "platform/files/Ini.h"
#include "platform/rtf/TagFiller.h"
#include "platform/runtime/AppPath.h"
#include "platform/ui/RichTextBox.h"
#include "reports/modPrinting.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The letters' templates in the program folder.
const QString kEstimateLetter = QStringLiteral("DefaultEstimateLetter.RTF");
const QString kTermsLetter = QStringLiteral("DefaultTAC.RTF");

ui::RichTextBox* letterBox(QWidget* parent, const char* name) {
    auto* box = new ui::RichTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPushButton* printButton(QWidget* parent, int index, const QString& caption) {
    QPushButton* b = NewButton(parent, QStringLiteral("Command13"), caption);
    b->setProperty("Index", index);
    return b;
}

} // namespace

// --- Both letters -------------------------------------------------------------------------

JobLetterView::JobLetterView(QWidget* parent, JobDocument& document, QString templateFile, QString letterName)
    : QWidget(parent), m_document(document), m_templateFile(std::move(templateFile)),
      m_letterName(std::move(letterName)) {}

JobLetterValues JobLetterView::jobValues() const {
    return JobValues ? JobValues() : JobLetterValues{};
}

void JobLetterView::loadTemplate(ui::RichTextBox& box) {
    box.LoadFile(rt::ResolvePath(m_templateFile));
}

void JobLetterView::fill(ui::RichTextBox& box, const QString& depositPercent) {
    JobLetterValues job = jobValues();
    job.staffName = CurrentUser.Name;
    // Figures worked from a refused rate are left out, as the totals column leaves them out.
    if (m_document.RateRefusal().isEmpty()) {
        job.deposit = FormatMoney(m_document.Deposit(depositPercent));
        job.total = FormatMoney(m_document.Totals().grandTotal);
    }
    rtf::FillTags(*box.document(), JobLetterTags(QDate::currentDate(), job, BusinessInfo));
}

bool JobLetterView::printable(const FigureBox& deposit) const {
    return PrintableFigures ? PrintableFigures() : FiguresUsable({deposit});
}

void JobLetterView::preview(ui::RichTextBox& box, const QString& caption) {
    PreviewLetter(box, caption, m_letterName + QLatin1Char(' ') + jobValues().orderID);
}

// --- The estimate letter and the deposit --------------------------------------------------

JobEstimateLetterView::JobEstimateLetterView(QWidget* parent, JobDocument& document)
    : JobLetterView(parent, document, kEstimateLetter, QStringLiteral("Estimate Letter")) {
    setObjectName(QStringLiteral("Frame7"));
    cbDisc = new QComboBox(this);
    cbDisc->setObjectName(QStringLiteral("cbDisc"));
    cbDisc->setEditable(true);
    cbDisc->setInsertPolicy(QComboBox::NoInsert);
    TxtDeposit = NewTextBox(this, QStringLiteral("TxtDeposit"));
    TxtDeposit->setText(QStringLiteral("0.00"));
    Command13 = printButton(this, 0, QStringLiteral("Pri&nt Estimate Letter"));
    RichTextBox1 = letterBox(this, "RichTextBox1");
    auto* letter = new QGridLayout(this);
    letter->addWidget(new QLabel(QStringLiteral("Deposit  % Setting"), this), 0, 0);
    letter->addWidget(cbDisc, 0, 1);
    letter->addWidget(TxtDeposit, 0, 2);
    // Column 3 holds "Change Default % Amount".
    letter->addWidget(Command13, 0, 4);
    letter->addWidget(RichTextBox1, 1, 0, 1, 5);
    letter->setRowStretch(1, 1);
    // A percentage chosen or typed counts at once.
    connect(cbDisc, &QComboBox::activated, this, &JobEstimateLetterView::cbDisc_Click);
    connect(cbDisc, &QComboBox::editTextChanged, this, &JobEstimateLetterView::cbDisc_Click);
    connect(Command13, &QPushButton::clicked, this, &JobEstimateLetterView::Command13_Click);
}

void JobEstimateLetterView::AddDepositButton() {
    Command14 = NewButton(this, QStringLiteral("Command14"), QStringLiteral("Change De&fault % Amount"));
    static_cast<QGridLayout*>(layout())->addWidget(Command14, 0, 3);
    QWidget::setTabOrder(TxtDeposit, Command14); // where it stands, between the deposit and printing
    connect(Command14, &QPushButton::clicked, this, &JobEstimateLetterView::Command14_Click);
}

QString JobEstimateLetterView::DepositPercent() const {
    return cbDisc->currentText();
}

FigureBox JobEstimateLetterView::DepositFigure() const {
    return {cbDisc, QStringLiteral("Deposit  % Setting"), FigureKind::Rate};
}

void JobEstimateLetterView::SetDepositPercent(const QString& percent) {
    cbDisc->setEditText(percent);
    cbDisc_Click();
}

// Without a default the percentage stays as it is: an empty one would print no deposit, and
// one that is no percentage (written by hand or by an older version) would print a deposit its
// own check refuses. The deposit is worked out again either way, on the grand total as it is now.
// A default that is no rate is named in Error.log.
void JobEstimateLetterView::ReadDeposit() {
    const QString file = QStringLiteral("deposit.ini");
    const QString percent = ReadINI(QStringLiteral("deposit"), QStringLiteral("cbDisc"), file);
    std::optional<FigureValue> rate;
    if (!percent.trimmed().isEmpty())
        rate = ReadSettingFigure(percent, FigureKind::Rate, file, QStringLiteral("[deposit] cbDisc"),
                                 DepositPercent());
    SetDepositPercent(rate ? rate->Text() : DepositPercent());
}

void JobEstimateLetterView::ShowDeposit() {
    const QString refusal = m_document.RateRefusal();
    TxtDeposit->setText(refusal.isEmpty() ? FormatMoney(m_document.Deposit(DepositPercent())) : QString());
    TxtDeposit->setToolTip(refusal);
}

void JobEstimateLetterView::ReloadEstimateLetter() {
    loadTemplate(*RichTextBox1);
    fillestimate();
}

void JobEstimateLetterView::fillestimate() {
    fill(*RichTextBox1, DepositPercent());
}

// The deposit: the chosen share of the grand total. The letter quotes it, so it is filled
// again from its template at once.
void JobEstimateLetterView::cbDisc_Click() {
    ShowDeposit();
    ReloadEstimateLetter();
}

// A letter quotes the total and the deposit: it is not printed from a figure the save refuses.
void JobEstimateLetterView::Command13_Click() {
    if (!printable(DepositFigure()))
        return;
    preview(*RichTextBox1, QStringLiteral("Print Est"));
}

void JobEstimateLetterView::Command14_Click() {
    if (ChangeDefaultDeposit)
        ChangeDefaultDeposit();
}

// --- The terms letter ---------------------------------------------------------------------

JobTermsLetterView::JobTermsLetterView(QWidget* parent, JobDocument& document,
                                       const JobEstimateLetterView& estimate)
    : JobLetterView(parent, document, kTermsLetter, QStringLiteral("Terms Letter")), m_estimate(estimate) {
    setObjectName(QStringLiteral("Frame8"));
    Command13 = printButton(this, 1, QStringLiteral("Print Ter&ms Letter"));
    RichTextBox2 = letterBox(this, "RichTextBox2");
    auto* column = new QVBoxLayout(this);
    column->addWidget(Command13, 0, Qt::AlignLeft);
    column->addWidget(RichTextBox2, 1);
    connect(Command13, &QPushButton::clicked, this, &JobTermsLetterView::Command13_Click);
}

void JobTermsLetterView::ReloadTermsLetter() {
    loadTemplate(*RichTextBox2);
    fillTAC();
}

void JobTermsLetterView::fillTAC() {
    fill(*RichTextBox2, m_estimate.DepositPercent());
}

void JobTermsLetterView::Command13_Click() {
    if (!printable(m_estimate.DepositFigure()))
        return;
    preview(*RichTextBox2, QStringLiteral("Print Terms"));
}

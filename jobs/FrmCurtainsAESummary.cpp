// The job editor's summary grid (MSFlexGrid3), the estimating-page lines of its wizard
// items, and its printouts: the priced document and the three work summaries.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"

#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/model/BusinessInfo.h"
#include "core/model/CurrentUser.h"
#include "jobs/JobInvoiceView.h"
#include "jobs/JobPrintouts.h"
#include "jobs/model/JobLines.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"
#include "reports/RunReport.h"
#include "reports/clsMultiPgPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>

namespace {

QPushButton* summaryButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Shown while a pass draws, with the hourglass; the preview opens after it is gone.
class BusyWhileDrawing {
public:
    explicit BusyWhileDrawing(QWidget* indicator) : m_indicator(indicator) {
        m_indicator->setVisible(true);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~BusyWhileDrawing() { m_indicator->setVisible(false); }
    BusyWhileDrawing(const BusyWhileDrawing&) = delete;
    BusyWhileDrawing& operator=(const BusyWhileDrawing&) = delete;

private:
    QWidget* m_indicator;
    const ui::WaitCursor m_hourglass;
};

// A box's text with the line ends the report engine breaks lines at.
QString crLf(QString text) {
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The summary rows of the job's lines, of the lists `compile` ticks (wizard items, product
// lines); the grid and the printouts both take them from the job itself.
QList<jobsummary::SummaryRow> summaryRows(const JobDocument& job, const std::array<QCheckBox*, 2>& compile) {
    return jobsummary::CompileRows(compile[0]->isChecked() ? job.ItemText() : QString(),
                                   compile[1]->isChecked() ? job.ProductText() : QString());
}

const QString kDocumentPicture = QStringLiteral("veru.bmp");
const QString kSummaryPicture = QStringLiteral("summary.bmp");

} // namespace

void FrmCurtainsAE::buildSummaryControls() {
    QWidget* hidden = findChild<QWidget*>(QStringLiteral("HiddenBoxes"));
    Text1 = new QLineEdit(QStringLiteral("N"), hidden);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label15 = new QLabel(QStringLiteral("Total Vat/Tax: @"), hidden);
    Label15->setObjectName(QStringLiteral("Label15"));
    const char* const lists[] = {"Compile Wizard List", "Compile Product list. "};
    for (int i = 0; i < 2; ++i) {
        Check7[size_t(i)] = new QCheckBox(QString::fromLatin1(lists[i]), hidden);
        Check7[size_t(i)]->setObjectName(QStringLiteral("Check7"));
        Check7[size_t(i)]->setProperty("Index", i);
        Check7[size_t(i)]->setChecked(true);
    }
    Check7[1]->installEventFilter(this);
    CmdCompile = summaryButton(hidden, QStringLiteral("CmdCompile"), QStringLiteral("Compi&le Summary"));
    CmdCompileWizards =
        summaryButton(hidden, QStringLiteral("CmdCompileWizards"), QStringLiteral("Complie Wizards"));

    Invoice->AddPrintControls();
    Command25 = Invoice->Command25;
    CmdPrint = Invoice->CmdPrint;
    CmdPrintSummaryLandscape = Invoice->CmdPrintSummaryLandscape;
    CmdPrintSummaryWithoutPrices = Invoice->CmdPrintSummaryWithoutPrices;
    Check5 = Invoice->Check5;
    picPrinting = Invoice->picPrinting;
    ProgressBar1 = Invoice->ProgressBar1;

    connect(CmdCompile, &QPushButton::clicked, this, &FrmCurtainsAE::CmdCompile_Click);
    connect(CmdCompileWizards, &QPushButton::clicked, this, &FrmCurtainsAE::CmdCompileWizards_Click);
    connect(Command25, &QPushButton::clicked, this, &FrmCurtainsAE::Command25_Click);
    connect(CmdPrintSummaryLandscape, &QPushButton::clicked, this,
            &FrmCurtainsAE::CmdPrintSummaryLandscape_Click);
    connect(CmdPrintSummaryWithoutPrices, &QPushButton::clicked, this,
            &FrmCurtainsAE::CmdPrintSummaryWithoutPrices_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &FrmCurtainsAE::CmdPrint_Click);
}

void FrmCurtainsAE::CompileSummary() {
    Text14->setText(FormatMoney(m_document.Totals().grandTotal));
    for (QCheckBox* box : Check7)
        box->setChecked(true);
    CmdCompile_Click();
}

void FrmCurtainsAE::CmdCompile_Click() {
    const QList<jobsummary::SummaryRow> rows = summaryRows(m_document, Check7);
    MSFlexGrid3->SetRows(1);
    MSFlexGrid3->SetRows(int(rows.size()) + 1);
    for (int r = 1; r <= rows.size(); ++r) {
        const jobsummary::SummaryRow& row = rows[r - 1];
        const QString cells[] = {QString::number(r), row.description, row.reference, row.quantity,
                                 row.amount};
        for (int c = 0; c < 5; ++c)
            MSFlexGrid3->SetTextMatrix(r, c, cells[c]);
    }
    CmdPrintSummaryLandscape->setEnabled(true);
    CmdPrint->setEnabled(true);
}

void FrmCurtainsAE::CmdCompileWizards_Click() {
    QList<jobsummary::GridItem> items;
    QList<QStringList> plain = m_document.Items();
    for (QStringList& line : plain) {
        items.append({line[0], line[1], line[3], line[4], line[5]});
        line[0] = jobsummary::PlainPrice(line[0]);
    }
    if (items.isEmpty())
        return;
    // The items keep their prices as the estimating lines took them.
    m_document.SetItems(plain);
    RebuildTxtList2();
    showItems();
    const QList<QStringList> lines =
        jobsummary::EstimatingLines(items, jobmoney::Rate(BusinessInfo.VatTaxRate));
    // The box keeps line feeds only; the job's text gets its CR LF when it is stored.
    QTextCursor at = TxtListEstPages->textCursor();
    at.insertText(joblines::Write(lines, jobsummary::kEstimatingFields).remove(QLatin1Char('\r')));
    TxtListEstPages->setTextCursor(at);
}

namespace {

// The job as the printouts show it: its lines and money from its document, the rest from
// the editor's boxes as they stand.
jobprint::JobPrintout printout(const FrmCurtainsAE& e) {
    jobprint::JobPrintout job;
    job.business = BusinessInfo;
    job.documentType = e.Combo2->currentText();
    job.documentDate = e.txtDate->text();
    job.printedDate = rt::FormatDate(QDate::currentDate(), QStringLiteral("dd/mm/yyyy"));
    job.user = CurrentUser.Name;
    job.orderID = e.Details->txtEntry[0]->text();
    job.account = e.Details->CusID->text();
    job.customerName = e.Details->txtEntry[1]->text();
    job.houseNo = e.Details->HouseNo->text();
    job.address1 = e.Details->Address1->text();
    job.address2 = e.Details->Address2->text();
    job.address3 = e.Details->Address3->text();
    job.postCode = e.Details->PostCode->text();
    job.customerAddress = e.txtCusAdd->text();
    job.rows = summaryRows(e.Document(), e.Check7);
    const JobTotals totals = e.Document().Totals();
    job.grandTotal = FormatMoney(totals.grandTotal);
    job.paidToDate = FormatMoney(totals.paidToDate);
    job.balance = FormatMoney(totals.balance);
    job.vatAmount = FormatMoney(totals.vat);
    job.vatRate = e.Document().VatRate();
    job.vatCaption = e.Label15->text();
    job.summaryTotal = job.grandTotal;
    job.deposit = e.cbDisc->currentText();
    job.footNote = e.Check3->isChecked();
    job.footNoteText = crLf(e.TxtFootNote->toPlainText());
    job.remarks = e.Check5->isChecked();
    job.notes = crLf(e.txtEntry7->toPlainText());
    return job;
}

} // namespace

void FrmCurtainsAE::Command25_Click() {
    if (txtDate->text().isEmpty()) {
        MsgBox(QStringLiteral("Select a Date"), vb::vbInformation);
        return;
    }
    if (Combo2->currentText() == QStringLiteral("SELECT")) {
        MsgBox(QStringLiteral("Select a document type to print"), vb::vbInformation);
        return;
    }
    // Only the first document of this opening decides: a priced one locks the editor's
    // cancel, so that what went out on paper is kept.
    if (Text1->text() == QStringLiteral("N")) {
        Text1->setText(QStringLiteral("Y"));
        if (m_document.Totals().grandTotal > 0 && Combo2->currentText() != QStringLiteral("OPEN"))
            cmdCancel->setEnabled(false);
    }
    const jobprint::JobPrintout job = printout(*this);
    const QImage background = jobprint::ProgramPicture(kDocumentPicture);
    reports::ReportOptions options;
    options.documentName = job.documentType + QLatin1Char(' ') + job.orderID;
    rt::ErrorInfo error;
    if (!reports::RunReport(
            options,
            [&](clsMultiPgPreview& rp) {
                const BusyWhileDrawing busy(picPrinting);
                jobprint::DrawJobDocument(rp, job, background);
            },
            &error) &&
        !error.description.isEmpty())
        ShowAndLogError(error, objectName(), QStringLiteral("Command25_Click"));
}

void FrmCurtainsAE::printLandscapeSummary(bool withPrices) {
    const jobprint::JobPrintout job = printout(*this);
    ProgressBar1->setMinimum(0);
    ProgressBar1->setMaximum(int(job.rows.size()) + 1);
    ProgressBar1->setValue(0);
    reports::ReportOptions options;
    options.orientation = 2;
    options.documentName = QStringLiteral("Summary Report ") + job.orderID;
    rt::ErrorInfo error;
    if (!reports::RunReport(
            options,
            [&](clsMultiPgPreview& rp) {
                const BusyWhileDrawing busy(ProgressBar1);
                jobprint::DrawLandscapeSummary(rp, job, withPrices,
                                               [this](int row) { ProgressBar1->setValue(row); });
            },
            &error) &&
        !error.description.isEmpty())
        ShowAndLogError(error, objectName(),
                        withPrices ? QStringLiteral("CmdPrintSummaryLandscape_Click")
                                   : QStringLiteral("CmdPrintSummaryWithoutPrices_Click"));
}

void FrmCurtainsAE::CmdPrintSummaryLandscape_Click() {
    printLandscapeSummary(true);
}

void FrmCurtainsAE::CmdPrintSummaryWithoutPrices_Click() {
    printLandscapeSummary(false);
}

void FrmCurtainsAE::CmdPrint_Click() {
    const jobprint::JobPrintout job = printout(*this);
    const QImage background = jobprint::ProgramPicture(kSummaryPicture);
    reports::ReportOptions options;
    options.documentName = QStringLiteral("SUMMARY ") + job.orderID;
    rt::ErrorInfo error;
    if (!reports::RunReport(
            options,
            [&](clsMultiPgPreview& rp) {
                const BusyWhileDrawing busy(picPrinting);
                jobprint::DrawPortraitSummary(rp, job, background);
            },
            &error)) {
        if (!error.description.isEmpty())
            ShowAndLogError(error, objectName(), QStringLiteral("CmdPrint_Click"));
        return;
    }
    if (Text1->text() == QStringLiteral("N")) {
        Text1->setText(QStringLiteral("Y"));
        cmdCancel->setEnabled(false);
    }
}

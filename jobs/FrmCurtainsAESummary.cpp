// The "Invoice/Work" page's summary grid (MSFlexGrid3) and its printouts: the priced
// document and the three work summaries; and the editor's side of them: what the page
// asks of the editor, and the estimating-page lines of the job's wizard items.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"

#include "jobs/JobNotesView.h"

#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/model/BusinessInfo.h"
#include "core/model/CurrentUser.h"
#include "jobs/JobInvoiceView.h"
#include "jobs/JobLetterViews.h"
#include "jobs/JobPrintouts.h"
#include "jobs/JobTotalsView.h"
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
    return jobsummary::CompileRows(compile[0]->isChecked() ? job.Items() : QList<JobItemLine>(),
                                   compile[1]->isChecked() ? job.Products() : QList<JobProductLine>());
}

const QString kDocumentPicture = QStringLiteral("veru.bmp");
const QString kSummaryPicture = QStringLiteral("summary.bmp");

} // namespace

void FrmCurtainsAE::buildSummaryControls() {
    Invoice->AddPrintControls(findChild<QWidget*>(QStringLiteral("HiddenBoxes")));
    Invoice->PickDate = [this] { openDatePicker(DateFor::Document); };
    Invoice->FillPrintout = [this](jobprint::JobPrintout& job) {
        job.orderID = Details->txtEntry[0]->text();
        job.account = Details->CusID->text();
        job.customerName = Details->txtEntry[1]->text();
        job.houseNo = Details->HouseNo->text();
        job.address1 = Details->Address1->text();
        job.address2 = Details->Address2->text();
        job.address3 = Details->Address3->text();
        job.postCode = Details->PostCode->text();
        job.customerAddress = txtCusAdd->text();
        job.deposit = DepositPercent();
        job.notes = crLf(Notes->txtEntry7->toPlainText());
    };
    Invoice->PrintableFigures = [this] { return PrintableFigures(); };
    Invoice->LockCancel = [this] {
        cmdCancel->setEnabled(false);
        m_document.MarkPricedPrinted();
    };
    Invoice->ProductListLeft = [this] { Check7_LostFocus(1); };
    connect(Invoice->CmdCompileWizards, &QPushButton::clicked, this, &FrmCurtainsAE::CmdCompileWizards_Click);
}

void FrmCurtainsAE::CmdCompileWizards_Click() {
    QList<jobsummary::GridItem> items;
    QList<JobItemLine> plain = m_document.Items();
    for (JobItemLine& line : plain) {
        items.append({line.price, line.description, line.wizardName, line.itemNo, line.estPageInfo});
        line.price = jobsummary::PlainPrice(line.price);
    }
    if (items.isEmpty())
        return;
    // The items keep their prices as the estimating lines took them.
    m_document.SetItems(plain);
    RebuildTxtList2();
    showItems();
    const QList<QStringList> lines = jobsummary::EstimatingLines(items, BusinessInfo.VatRate());
    // The box keeps line feeds only; the job's text gets its CR LF when it is stored.
    QTextCursor at = TxtListEstPages->textCursor();
    at.insertText(joblines::Write(lines, jobsummary::kEstimatingFields).remove(QLatin1Char('\r')));
    TxtListEstPages->setTextCursor(at);
}

void JobInvoiceView::CompileSummary() {
    // No grand total is shown from a refused rate (the printouts refuse it too).
    const QString refusal = m_document.RateRefusal();
    Text14->setText(refusal.isEmpty() ? FormatMoney(m_document.Totals().grandTotal) : QString());
    Text14->setToolTip(refusal);
    for (QCheckBox* box : Check7)
        box->setChecked(true);
    CmdCompile_Click();
}

void JobInvoiceView::CmdCompile_Click() {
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

// The job's lines and money from its document, the document's type, date and foot note
// from this page, the rest from the editor's boxes as they stand.
jobprint::JobPrintout JobInvoiceView::printout() const {
    jobprint::JobPrintout job;
    job.business = BusinessInfo;
    job.documentType = Combo2->currentText();
    job.documentDate = txtDate->text();
    job.printedDate = rt::FormatDate(QDate::currentDate(), QStringLiteral("dd/mm/yyyy"));
    job.user = CurrentUser.Name;
    if (FillPrintout)
        FillPrintout(job);
    job.rows = summaryRows(m_document, Check7);
    const JobTotals totals = m_document.Totals();
    job.grandTotal = FormatMoney(totals.grandTotal);
    job.paidToDate = FormatMoney(totals.paidToDate);
    job.balance = FormatMoney(totals.balance);
    job.vatAmount = FormatMoney(totals.vat);
    // As the rate's figure shows it ("17.5%" prints 17.5), once the print has checked it.
    const MadeFigure rate = MakeFigure(QString(), m_document.VatRate(), FigureKind::Rate);
    job.vatRate = rate.value ? rate.value->Text() : m_document.VatRate();
    job.vatCaption = Label15->text();
    job.summaryTotal = job.grandTotal;
    job.footNote = Check3->isChecked();
    job.footNoteText = crLf(TxtFootNote->toPlainText());
    job.remarks = Check5->isChecked();
    return job;
}

QString JobInvoiceView::owner() const {
    return window()->objectName();
}

bool JobInvoiceView::printable() const {
    return !PrintableFigures || PrintableFigures();
}

void JobInvoiceView::Command25_Click() {
    if (txtDate->text().isEmpty()) {
        MsgBox(QStringLiteral("Select a Date"), vb::vbInformation);
        return;
    }
    if (!DatesUsable({DocumentDate()}))
        return;
    if (Combo2->currentText() == QStringLiteral("SELECT")) {
        MsgBox(QStringLiteral("Select a document type to print"), vb::vbInformation);
        return;
    }
    if (!printable())
        return;
    // Only the first document of this opening decides: a priced one locks the editor's
    // cancel, so that what went out on paper is kept.
    if (markPrinted() && m_document.Totals().grandTotal > 0 &&
        Combo2->currentText() != QStringLiteral("OPEN") && LockCancel)
        LockCancel();
    const jobprint::JobPrintout job = printout();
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
        ShowAndLogError(error, owner(), QStringLiteral("Command25_Click"));
}

void JobInvoiceView::printLandscapeSummary(bool withPrices) {
    if (!printable())
        return;
    const jobprint::JobPrintout job = printout();
    ProgressBar1->setMinimum(0);
    ProgressBar1->setMaximum(int(job.rows.size()) + 1);
    ProgressBar1->setValue(0);
    reports::ReportOptions options;
    options.orientation = 2;
    // Named as their buttons, so that saving one as a file never offers to overwrite the other.
    options.documentName =
        (withPrices ? QStringLiteral("Summary With Prices ") : QStringLiteral("Summary Without Prices ")) +
        job.orderID;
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
        ShowAndLogError(error, owner(),
                        withPrices ? QStringLiteral("CmdPrintSummaryLandscape_Click")
                                   : QStringLiteral("CmdPrintSummaryWithoutPrices_Click"));
}

void JobInvoiceView::CmdPrintSummaryLandscape_Click() {
    printLandscapeSummary(true);
}

void JobInvoiceView::CmdPrintSummaryWithoutPrices_Click() {
    printLandscapeSummary(false);
}

void JobInvoiceView::CmdPrint_Click() {
    if (!printable())
        return;
    const jobprint::JobPrintout job = printout();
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
            ShowAndLogError(error, owner(), QStringLiteral("CmdPrint_Click"));
        return;
    }
    if (markPrinted() && LockCancel)
        LockCancel();
}

bool JobInvoiceView::markPrinted() {
    if (m_printed)
        return false;
    m_printed = true;
    Text1->setText(QStringLiteral("Y"));
    return true;
}

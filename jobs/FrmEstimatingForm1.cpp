/*
 * A dialog for a job's estimating pages: a grid of priced lines with page and font marks in its
 * fixed columns, the customer's boxes, and an estimate letter made from a template. SetJob and
 * OpenForJob fill it before ShowModal, which loads the form once and activates it on each showing.
 * Toolbar keys and the product picker change grid lines, and most changes are followed by
 * UpdateTxtList. Printing hands a snapshot of the grid and subtotals to PrintEstimate, but only
 * once every cell reads as a figure. Closing first writes any write still held back.
 */
#include "jobs/FrmEstimatingForm1.h"

#include "core/data/EditorSave.h"
#include "core/data/ModificationHistory.h"
#include "core/data/PickerSources.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/BusinessInfo.h"
#include "core/model/CurrentUser.h"
#include "core/model/Session.h"
#include "core/model/modADO.h"
#include "jobs/EstimatePrintout.h"
#include "jobs/model/IJobItemSink.h"
#include "jobs/model/JobLines.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/rtf/TagFiller.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/shell/Shell.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/Twips.h"
#include "reports/modPrinting.h"

#include <QBoxLayout>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
using namespace estimate;

namespace {

// Height of the grid's heading row, in twips.
constexpr int kHeaderHeight = 500;
// The estimate letter's template in the program folder.
const QString kEstimateLetter = QStringLiteral("DefaultEstimate.RTF");

} // namespace

// Only the controls are built here; loading waits for ShowModal, so SetJob and OpenForJob can come
// first.
FrmEstimatingForm1::FrmEstimatingForm1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmEstimatingForm1"));
    setWindowTitle(QStringLiteral("Estimating Pages"));
    buildControls();
}

// The opening is read later: its mode and pages by Form_Load, and its item sink by
// CmdAddItem_Click.
void FrmEstimatingForm1::SetJob(const EstimatingOpening& opening) {
    m_opening = opening;
}

void FrmEstimatingForm1::OpenForJob(const JobHeader& job) {
    m_orderNumber = job.orderNumber;
    // The estimate's number is the job's number with "-Est/P" appended, so "J100" shows
    // "J100-Est/P". m_orderNumber keeps the bare number for the letter's name.
    txtEntry[0]->setText(job.orderNumber + QStringLiteral("-Est/P"));
    txtEntry[1]->setText(job.customerName);
    txtCusAdd->setText(job.address);
    CusID->setText(job.customerCode);
}

// Returns the dialog's result code after the load and activation steps.
int FrmEstimatingForm1::ShowModal() {
    Form_Load();
    Form_Activate();
    return ui::ShowModal(*this);
}

void FrmEstimatingForm1::Form_Load() {
    // A second ShowModal skips loading, though Form_Activate still runs each time.
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_opening.mode == OpenMode::ViewOnly)
        applyReadOnly();
    TxtVatRate->setText(BusinessInfo.VatRateText());
    fillDataCombos();
    // Whether the opening carries pages decides both the title and whether the history button
    // works.
    const bool hasPages = !m_opening.pages.isEmpty();
    setWindowTitle(hasPages ? QStringLiteral("Edit Entry") : QStringLiteral("Create New Entry"));
    cmdUsrHistory->setEnabled(hasPages);
    setUpGrid();
    // The grid stays hidden while lines, fonts and totals are set, and is shown again before the
    // current cell is painted.
    MSHFlexGrid1->setVisible(false);
    LoadSingles();
    // The page count follows the marks the pages hold.
    TxtPages->setText(QString::number(CountPages(gridLines())));
    gotoCell(1, kDescription);
    CmdFont_Click();
    Cal();
    // The default profit rate of 50 is put in only when loading left the box empty.
    if (TxtDefaultProfitRate->text().isEmpty())
        TxtDefaultProfitRate->setText(QStringLiteral("50"));
    MSHFlexGrid1->setVisible(true);
    paintCurrent(true);
    GetRowCol();
    setUpPickers();
    // The product picker is shown only while the current cell is in the Description column.
    nsdProduct->setVisible(MSHFlexGrid1->currentColumn() == kDescription);
}

void FrmEstimatingForm1::Form_Activate() {
    // Runs on every showing, so the address parts, fonts and totals are set again each time.
    splitAddress();
    CmdFont_Click();
    Cal();
}

// View-only leaves printing as the only action: editing and saving are disabled, the toolbar is
// hidden, and the two print buttons are shown.
void FrmEstimatingForm1::applyReadOnly() {
    MSHFlexGrid1->setEnabled(false);
    TxtDefaultProfitRate->setEnabled(false);
    TxtVatRate->setEnabled(false);
    mnuOptions->setEnabled(false);
    mnuOptions->menuAction()->setEnabled(false);
    cmdSaveAndClose->setEnabled(false);
    nsdProduct->setEnabled(false);
    tbToolBar->setVisible(false);
    CmdPrintEP->setVisible(true);
    CmdPrintEPR->setVisible(true);
}

void FrmEstimatingForm1::setUpGrid() {
    // One heading per column, kColumns in all. Columns before Description get 470 twips,
    // Description gets 5500, and every later column gets 1200.
    static const char* const headings[kColumns] = {
        "Row No",     "Page Cmd",   "Font Cmd", "Description", "Required Qty", "Waste%", "Total Qty",
        "Unit Price", "Net Amount", "Vat",      "Total Price", "Profit",       "Labour", "Mark Up%",
        "Unused",     "Unused",     "Unused",   "Wizard",      "Info"};
    MSHFlexGrid1->SetCols(kColumns);
    // The heading row plus one empty line. The three leftmost columns (row number, page and font
    // marks) are fixed.
    MSHFlexGrid1->SetRows(2);
    MSHFlexGrid1->SetFixedRows(1);
    MSHFlexGrid1->SetFixedCols(3);
    for (int c = 0; c < kColumns; ++c) {
        MSHFlexGrid1->SetTextMatrix(0, c, QString::fromLatin1(headings[c]));
        MSHFlexGrid1->SetColWidthTwips(c, c < kDescription ? 470 : c == kDescription ? 5500 : 1200);
    }
    MSHFlexGrid1->SetRowHeightTwips(0, kHeaderHeight);
}

void FrmEstimatingForm1::setUpPickers() {
    // Both pickers read through the shared connection CN.
    nsdCustomer->SetUp(CN, pick::CustomerDiscounts());
    nsdProduct->SetUp(CN, pick::ProductPrices());
}

// The two hidden lists; a list that cannot be read stays empty.
void FrmEstimatingForm1::fillDataCombos() {
    // Both fills share one try, so a failure in the first leaves the second unfilled too. The
    // error is logged as if from Form_Load.
    try {
        FillDataCombo(QStringLiteral("SELECT * FROM tbl_IC_Category"), QStringLiteral("CategoryName"),
                      *DataCombo2, QStringLiteral("PK"), 0);
        FillDataCombo(QStringLiteral("SELECT * FROM tbl_IC_Status"), QStringLiteral("StatusName"),
                      *DataCombo1, QStringLiteral("PK"), 0);
    } catch (const db::DbError& e) {
        ShowAndLogError(e, objectName(), QStringLiteral("Form_Load"));
    }
}

// --- Toolbar and product -------------------------------------------------------------------

void FrmEstimatingForm1::tbToolBar_ButtonClick(const QString& key) {
    // The current cell is read only after GetRowCol has run.
    GetRowCol();
    const int row = MSHFlexGrid1->currentRow();
    const int col = MSHFlexGrid1->currentColumn();
    if (key == QLatin1String("New")) {
        // The appended row's number equals its grid index, because row 0 holds the headings. It
        // copies the previous row's font code. The cursor keeps its column, but never one left of
        // Description.
        const int added = MSHFlexGrid1->Rows();
        MSHFlexGrid1->SetRows(added + 1);
        MSHFlexGrid1->SetTextMatrix(added, kRowNo, QString::number(added));
        MSHFlexGrid1->SetTextMatrix(added, kFontCmd, MSHFlexGrid1->TextMatrix(added - 1, kFontCmd));
        MSHFlexGrid1->setCurrentCell(added, std::max(col, int(kDescription)));
        paintCurrent(true);
    } else if (key == QLatin1String("Save")) {
        UpdateTxtList();
    } else if (key == QLatin1String("Print")) {
        printEstimate(false);
    } else if (key == QLatin1String("PrintWorkSheet")) {
        printEstimate(true);
    } else if (key == QLatin1String("Delete")) {
        DeleteRow();
    } else if (row >= 1 && (key == QLatin1String("Bold") || key == QLatin1String("Italic") ||
                            key == QLatin1String("Underline"))) {
        if (key == QLatin1String("Bold"))
            MSHFlexGrid1->SetCellFontBold(row, col, !MSHFlexGrid1->CellFontBold(row, col));
        else if (key == QLatin1String("Italic"))
            MSHFlexGrid1->SetCellFontItalic(row, col, !MSHFlexGrid1->CellFontItalic(row, col));
        else
            MSHFlexGrid1->SetCellFontUnderline(row, col, !MSHFlexGrid1->CellFontUnderline(row, col));
    } else if (row >= 1 && (key == QLatin1String("FontPlus") || key == QLatin1String("FontMinus"))) {
        // The row's font code steps up or down by one. If StyleFor knows the new code, its bold,
        // underline and colour go onto the current cell.
        const QString code =
            StepFontCmd(MSHFlexGrid1->TextMatrix(row, kFontCmd), key == QLatin1String("FontPlus") ? 1 : -1);
        MSHFlexGrid1->SetTextMatrix(row, kFontCmd, code);
        if (const auto style = StyleFor(code)) {
            MSHFlexGrid1->SetCellFontBold(row, col, style->bold);
            MSHFlexGrid1->SetCellFontUnderline(row, col, style->underline);
            MSHFlexGrid1->SetCellForeColor(row, col, style->color);
        }
        UpdateTxtList();
    }
}

void FrmEstimatingForm1::nsdProduct_Click() {
    GetRowCol();
    const int row = MSHFlexGrid1->currentRow();
    // Nothing happens outside a data row, or while the picker is disabled in view-only mode.
    if (row < 1 || !nsdProduct->isEnabled())
        return;
    // Confirmation is asked only when the row already has a description, with No as the default
    // button.
    if (!MSHFlexGrid1->TextMatrix(row, kDescription).isEmpty() &&
        MsgBox(QStringLiteral("Replace Date in Row %1.  yes or No?").arg(row),
               vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("Replace Data...")) != vb::vbYes)
        return;
    QList<Line> lines = gridLines();
    // Grid row r is list entry r-1, because row 0 holds the headings.
    Line& line = lines[row - 1];
    // Column 0 of the list is the picker's own text; the fields follow from 1.
    const Product product{nsdProduct->Text(),    nsdProduct->Column(1), nsdProduct->Column(2),
                          nsdProduct->Column(3), nsdProduct->Column(4), nsdProduct->Column(5),
                          nsdProduct->Column(7)};
    // The product's figures are priced with the VAT rate as typed. A height is returned only when
    // the row needs to change.
    const auto height = FillFromProduct(line, product, TxtVatRate->text());
    // Every cell from the page mark onward is sanitized; the row number column is left as it is.
    for (int c = kPageCmd; c < kColumns; ++c)
        line.cell[c] = Sanitize(line.cell[c]);
    setGridLine(row, line);
    if (height)
        MSHFlexGrid1->SetRowHeightTwips(row, *height);
    CmdFont_Click();
    Cal();
    UpdateTxtList();
}

// --- Printouts and letter -------------------------------------------------------------------

void FrmEstimatingForm1::printEstimate(bool workSheet) {
    GetRowCol();
    paintCurrent(false);
    // The flag carries the choice of form into PrintReport1.
    m_workSheet = workSheet;
    PrintReport1();
}

void FrmEstimatingForm1::PrintReport1() {
    PrintRequest request;
    request.estimateId = txtEntry[0]->text();
    request.name = txtEntry[1]->text();
    request.customerId = CusID->text();
    request.address = txtCusAdd->text();
    // The printout's headings are the grid's own row 0.
    for (int c = 0; c < kColumns; ++c)
        request.headings << MSHFlexGrid1->TextMatrix(0, c);
    request.lines = gridLines();
    request.subTotals = {TxtSubTotal[0]->text(), TxtSubTotal[1]->text(), TxtSubTotal[2]->text()};
    request.workSheet = m_workSheet;
    request.pictureFolder = rt::AppPath();
    // The flag is cleared before any refusal below, so a refused work sheet does not turn the next
    // plain print into a work sheet.
    m_workSheet = false;
    // Both forms print totals worked from the cells (the work sheet its grand total), and a cell
    // that is no figure counts 0 in them: nothing is printed until it is put right.
    if (const QList<UnreadFigure> unread = UnreadCells(request.lines, request.headings); !unread.isEmpty()) {
        // Only the first unreadable cell is reported.
        MsgBox(unread.first().Refusal(), vb::vbExclamation);
        return;
    }
    rt::ErrorInfo error;
    const bool printed = PrintEstimate(request, &error);
    // A failure with no description shows nothing.
    if (!printed && !error.description.isEmpty())
        ShowPrinterError(error);
    // The printout walks the grid line by line, so the last line is left the current one.
    if (printed)
        gotoCell(MSHFlexGrid1->Rows() - 1, std::max(0, MSHFlexGrid1->currentColumn()));
}

void FrmEstimatingForm1::CmdPrintEP_Click() {
    printEstimate(false);
}

void FrmEstimatingForm1::CmdPrintEPR_Click() {
    printEstimate(true);
}

void FrmEstimatingForm1::fillestimate() {
    const QString staff = CurrentUser.Name;
    const QString name = txtEntry[1]->text();
    // The date uses the system locale's short format. FullName and FirstName both take the whole
    // name box, and the four address tags come from Text2 to Text5.
    const QList<std::pair<QString, QString>> tags = {
        {QStringLiteral("#ToDaysDate#"),
         QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)},
        {QStringLiteral("#AccountNumber#"), CusID->text()},
        {QStringLiteral("#FullName#"), name},
        {QStringLiteral("#FirstName#"), name},
        {QStringLiteral("#Address#"), Text2->text()},
        {QStringLiteral("#Address1#"), Text3->text()},
        {QStringLiteral("#Address2#"), Text4->text()},
        {QStringLiteral("#PostCode1#"), Text5->text()},
        {QStringLiteral("#StaffName#"), staff},
        {QStringLiteral("#MyCompanyName#"), BusinessInfo.CompanyName},
        {QStringLiteral("#MyCompanyaddress1#"), BusinessInfo.Address},
        {QStringLiteral("#MyCompanyAddress2#"), BusinessInfo.Address1},
        {QStringLiteral("#MyCompanyAddress3#"), BusinessInfo.Address2},
        {QStringLiteral("#MyCompanyPostcode#"), BusinessInfo.PostCode},
        {QStringLiteral("#MyCompanyTelephone#"), BusinessInfo.ContactInfo},
        {QStringLiteral("#MyCompanyFax#"), BusinessInfo.FaxNo},
        {QStringLiteral("#MyCompanyWebsite#"), BusinessInfo.WebAddress},
        {QStringLiteral("#MyCompanyEmail#"), BusinessInfo.EmailAddress},
        {QStringLiteral("#MyCompanyVatNumber#"), BusinessInfo.VatTaxNo},
    };
    // Every tag found in the letter's document is replaced by its value.
    rtf::FillTags(*RichTextBox1->document(), tags);
}

void FrmEstimatingForm1::cmdShowLetter_Click() {
    // Without a customer code, the letter is neither made nor shown.
    if (CusID->text().isEmpty()) {
        MsgBox(QStringLiteral("No customer details found Plaese enter them and try this option again"),
               vb::vbInformation);
        return;
    }
    // A template that cannot be read leaves the letter as it was.
    RichTextBox1->LoadFile(QDir(rt::AppPath()).filePath(kEstimateLetter));
    fillestimate();
    // Each click swaps the two views. The button names the view it will show next, and letter
    // printing works only while the letter is shown.
    const bool showLetter = Views->currentWidget() == MSHFlexGrid1;
    Views->setCurrentWidget(showLetter ? static_cast<QWidget*>(RichTextBox1) : MSHFlexGrid1);
    cmdShowLetter->setText(showLetter ? QStringLiteral("Show Est Data") : QStringLiteral("Show Est Letter"));
    cmdPrintLetter->setEnabled(showLetter);
}

void FrmEstimatingForm1::cmdPrintLetter_Click() {
    // Named as its button, after the job, as the job editor names its own estimate letter.
    PreviewLetter(*RichTextBox1, QStringLiteral("Print Est"),
                  QStringLiteral("Est Letter ") +
                      (m_orderNumber.isEmpty() ? txtEntry[0]->text() : m_orderNumber));
}

// --- Closing and hidden buttons ---------------------------------------------------------------

void FrmEstimatingForm1::cmdSaveAndClose_Click() {
    // The current cell is read before the lines are written, so the last edit is included.
    GetRowCol();
    UpdateTxtList();
    accept();
}

// Closes without writing the lines.
void FrmEstimatingForm1::cmdExit_Click() {
    reject();
}

void FrmEstimatingForm1::cmdCancel_Click() {
    reject();
}

void FrmEstimatingForm1::done(int result) {
    // A write held back to the end of this turn is not lost by closing.
    if (m_writePending)
        writePending();
    QDialog::done(result);
}

void FrmEstimatingForm1::Help_Click() {
    shell::OpenVendorPage(QStringLiteral("/support/"));
}

void FrmEstimatingForm1::cmdUsrHistory_Click() {
    // An empty recordset is passed to the history window.
    ShowModificationHistory(db::Recordset());
}

void FrmEstimatingForm1::cmdNewNumber_Click() {
    // No number taken (the user has been told why): the box keeps what it held.
    const std::optional<int> number =
        TakeNumber(QStringLiteral("tbl_AR_Curtains"), objectName(), QStringLiteral("cmdNewNumber_Click"));
    if (number)
        txtEntry[0]->setText(
            FormatCode(QString::number(*number), QStringLiteral("ET-"), QStringLiteral("00000")));
}

void FrmEstimatingForm1::cmdReset_Click() {
    if (MsgBox(QStringLiteral("Deleting Customers Details  Are You Sure? \r\n"
                              "Putting in a new Customers Details could change a Jobs Estimate for this "
                              "customer."),
               vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("Delete Item...")) != vb::vbYes)
        return;
    // The picker is shown again and cleared between SetHold(true) and SetHold(false), and then the
    // code, name and address boxes are emptied.
    nsdCustomer->setVisible(true);
    nsdCustomer->SetHold(true);
    nsdCustomer->Clear();
    nsdCustomer->SetHold(false);
    CusID->clear();
    txtEntry[1]->clear();
    txtCusAdd->clear();
}

void FrmEstimatingForm1::nsdCustomer_Click() {
    // Column 2 is the name, column 1 the code, and column 3 the first address part. Columns 4 to 6
    // are appended with a comma only when not empty, so "1 High St", "" and "Town" give "1 High
    // St,Town".
    txtEntry[1]->setText(nsdCustomer->Column(2));
    CusID->setText(nsdCustomer->Column(1));
    QString address = nsdCustomer->Column(3);
    for (int c = 4; c <= 6; ++c)
        if (!nsdCustomer->Column(c).isEmpty())
            address += QLatin1Char(',') + nsdCustomer->Column(c);
    txtCusAdd->setText(address);
    nsdCustomer->setVisible(false);
    splitAddress();
}

void FrmEstimatingForm1::CmdAddItem_Click(int index) {
    // Only the first button of the set acts, and only while an MDI host exists.
    if (index != 0 || !ui::MdiHost())
        return;
    ItemWizardOpening opening;
    // The wizard gets the opening's item sink, so the items it makes go to the job that opened
    // this dialog.
    opening.sink = m_opening.items;
    ui::MdiHost()->ShowModalForm(QStringLiteral("MainWizard"), [&opening](QWidget& wizard) {
        if (auto* w = dynamic_cast<IJobItemWizard*>(&wizard))
            w->OpenForJob(opening);
    });
}

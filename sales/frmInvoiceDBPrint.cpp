// The " Printing Options" page of the sales document editor, the printout, the VAT summary
// and the printout check.
#include "sales/frmInvoiceDB.h"

#include "core/data/EditorControls.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/model/BusinessInfo.h"
#include "platform/runtime/AppPath.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"
#include "reports/RunReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The header option's caption while it is ticked, restored by chkBusinessHeader_Click when the box
// is ticked again.
const QString kBusinessHeader = QStringLiteral("Print Business name and address header details.");

// Makes a child check box of parent with the given caption and object name, already ticked or not;
// it connects nothing.
QCheckBox* option(QWidget* parent, const char* name, const char* caption, bool checked) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

} // namespace

// Builds the page and stores each control in its member, so the handlers below and Printout() read
// them directly.
QWidget* frmInvoiceDB::printingPage() {
    auto* page = new QWidget;
    chkPrePrinted =
        option(page, "chkPrePrinted", "Click Here to Print on Veru Paper or own letter headed paper.", false);
    chkLineUp = option(page, "chkLineUp", "Line up Document information", false);
    // Off until "Click Here to Print on Veru Paper" is ticked; chkPrePrinted_Click turns it on and
    // off.
    chkLineUp->setEnabled(false);
    chkBusinessHeader =
        option(page, "chkBusinessHeader", "Print Business name and address header details.", true);
    chkNumbers = option(page, "chkNumbers", "Print Buisiness numbers after business details.", true);
    chkTelephone = option(page, "chkTelephone", "Print Business Phone number after Business Details.", true);
    chkMobile = option(page, "chkMobile", "Print Business Mobile Number after Business Details", false);
    chkBothNumbers = option(page, "chkBothNumbers",
                            "Print both Business Telephone and  Mobile No's after Business Details.", false);
    // Shown ticked and kept with the other options; no printout reads it.
    chkBusinessFooter =
        option(page, "chkBusinessFooter", "Print Business details to the bottom of the printout", true);
    chkFootNote =
        option(page, "chkFootNote", "Print Foot Note Click here and enter in your foot note below.", false);
    // The foot note text is editable only while chkFootNote is ticked, through chkFootNote_Click;
    // the "NOTE:  " start goes into the printout as typed.
    TxtFootNote = NewTextBox(page, QStringLiteral("TxtFootNote"));
    TxtFootNote->setText(QStringLiteral("NOTE:  "));
    TxtFootNote->setEnabled(false);
    // Read-only and narrow, shown beside the "Printed" caption.
    Text1 = NewTextBox(page, QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setMaximumWidth(40);
    cmdPrint = NewButton(page, QStringLiteral("cmdPrint"), QStringLiteral("Print Document"));
    cmdCheckPrintout = NewButton(page, QStringLiteral("cmdCheckPrintout"), QStringLiteral("Check Printout"));
    lblPrinting = new QLabel(QStringLiteral("Printing... Please wait"), page);
    lblPrinting->setObjectName(QStringLiteral("lblPrinting"));
    lblPrinting->setFrameShape(QFrame::Box);
    // Hidden until PrintInvoice's drawing step shows it for the time the document is drawn.
    lblPrinting->setVisible(false);

    auto* layout = new QGridLayout(page);
    int row = 0;
    // One full-width row for each of the nine options, rows 0 to 8, so the foot note box takes row
    // 9 and the buttons row 11.
    for (QCheckBox* box : {chkPrePrinted, chkLineUp, chkBusinessHeader, chkNumbers, chkTelephone, chkMobile,
                           chkBothNumbers, chkBusinessFooter, chkFootNote})
        layout->addWidget(box, row++, 0, 1, 3);
    layout->addWidget(TxtFootNote, row++, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Printed"), page), row, 0);
    layout->addWidget(Text1, row++, 1);
    layout->addWidget(cmdPrint, row, 0);
    layout->addWidget(cmdCheckPrintout, row, 1);
    layout->addWidget(lblPrinting, row++, 2);
    layout->addWidget(new QLabel(QStringLiteral("NOTE: To print has an Invoice, select document type has "
                                                "Invoice and post to customers account."),
                                 page),
                      row++, 0, 1, 3);
    // The stretch row below the last note keeps the controls packed at the top, and column 2 takes
    // any spare width.
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(2, 1);

    // Only these seven boxes react to clicks; chkLineUp and chkBusinessFooter have no handler
    // here.
    const std::pair<QCheckBox*, void (frmInvoiceDB::*)()> handlers[] = {
        {chkPrePrinted, &frmInvoiceDB::chkPrePrinted_Click},
        {chkBusinessHeader, &frmInvoiceDB::chkBusinessHeader_Click},
        {chkNumbers, &frmInvoiceDB::chkNumbers_Click},
        {chkTelephone, &frmInvoiceDB::chkTelephone_Click},
        {chkMobile, &frmInvoiceDB::chkMobile_Click},
        {chkBothNumbers, &frmInvoiceDB::chkBothNumbers_Click},
        {chkFootNote, &frmInvoiceDB::chkFootNote_Click}};
    for (const auto& [box, handler] : handlers)
        connect(box, &QCheckBox::clicked, this, handler);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { PrintInvoice(); });
    connect(cmdCheckPrintout, &QPushButton::clicked, this, [this] { cmdCheckPrintout_Click(); });
    return page;
}

// --- The options and how they hang together ----------------------------------------------

void frmInvoiceDB::chkPrePrinted_Click() {
    // Ticking pre-printed paper warns the user about the business details and makes line-up
    // available.
    if (chkPrePrinted->isChecked()) {
        MsgBox(QStringLiteral(
                   "Note: if you are using your own letter headed paper please untick business details "
                   "below"),
               vb::vbInformation);
        chkLineUp->setEnabled(true);
    } else {
        // Unticking clears line-up as well as disabling it, so a hidden tick never reaches
        // Printout().
        chkLineUp->setChecked(false);
        chkLineUp->setEnabled(false);
    }
}

void frmInvoiceDB::chkBusinessHeader_Click() {
    const bool on = chkBusinessHeader->isChecked();
    // Unticking the header hides all four number options; ticking it shows all four again,
    // whatever chkNumbers holds.
    for (QCheckBox* box : {chkNumbers, chkTelephone, chkMobile, chkBothNumbers})
        box->setVisible(on);
    chkBusinessHeader->setText(on ? kBusinessHeader
                                  : QStringLiteral("No Business Information details to be printed."));
}

// Shows or hides the three phone choices with the numbers option, without changing their ticks.
void frmInvoiceDB::chkNumbers_Click() {
    for (QCheckBox* box : {chkTelephone, chkMobile, chkBothNumbers})
        box->setVisible(chkNumbers->isChecked());
}

void frmInvoiceDB::chkBothNumbers_Click() {
    // "Both numbers" replaces the two single choices, so those two are hidden while it is ticked.
    chkTelephone->setVisible(!chkBothNumbers->isChecked());
    chkMobile->setVisible(!chkBothNumbers->isChecked());
}

// Telephone and mobile exclude each other; setChecked does not emit clicked, so unticking the
// other box does not run its handler.
void frmInvoiceDB::chkTelephone_Click() {
    if (chkTelephone->isChecked())
        chkMobile->setChecked(false);
}

void frmInvoiceDB::chkMobile_Click() {
    if (chkMobile->isChecked())
        chkTelephone->setChecked(false);
}

void frmInvoiceDB::chkFootNote_Click() {
    TxtFootNote->setEnabled(chkFootNote->isChecked());
}

// --- Printing ---------------------------------------------------------------------------------

InvoicePrintout frmInvoiceDB::Printout() const {
    InvoicePrintout p;
    p.kind = cboType->currentText();
    p.invoiceNo = txtInvoiceNo->text();
    // Uses the text box when it is shown for a stored document, otherwise the date picker
    // formatted as "dd-mmm-yyyy".
    p.date = txtDate->isVisibleTo(this) ? txtDate->text()
                                        : rt::FormatDate(dtpDate->date(), QStringLiteral("dd-mmm-yyyy"));
    p.customerName = InvoiceTo->text();
    p.address = Address->text();
    p.address1 = Address1->text();
    p.address2 = Address2->text();
    p.postCode = PostCode->text();
    p.orderNumber = OrderNumber->text();
    p.customerID = CustomersID->text();
    p.lines = gridLines();
    p.subTotal = TxtSubTotal->text();
    p.rate = cbDisc->currentText();
    p.discountAmount = TxtDisc->text();
    p.total = TxtTotal->text();
    // The order must match the fields of the printout's options, ending with the foot note text.
    p.options = {chkPrePrinted->isChecked(),  chkLineUp->isChecked(),    chkBusinessHeader->isChecked(),
                 chkNumbers->isChecked(),     chkTelephone->isChecked(), chkMobile->isChecked(),
                 chkBothNumbers->isChecked(), chkFootNote->isChecked(),  TxtFootNote->text()};
    p.business = BusinessInfo;
    // A missing or unreadable picture leaves the page plain.
    if (!p.options.prePrinted)
        p.background = QImage(rt::ResolvePath(QStringLiteral("veru.bmp")));
    return p;
}

void frmInvoiceDB::PrintInvoice() {
    // Nothing is printed from sums the save refuses.
    if (!sumsUsable())
        return;
    // Marked before the printer set-up, so a cancelled set-up still counts as printed.
    if (!m_printed) {
        // Set once per document; a total above zero on any type but "OPEN" also disables
        // cancelling. For example 12.50 on an invoice disables Cancel, while 12.50 on "OPEN"
        // leaves it enabled.
        setPrinted(true);
        if (ReadFigure(TxtTotal->text(), FigureKind::SignedAmount).value > 0 &&
            cboType->currentText() != QLatin1String("OPEN"))
            cmdCancel->setEnabled(false);
    }
    // Taken before the report starts, so the drawing works from one snapshot of the form.
    const InvoicePrintout printout = Printout();
    reports::ReportOptions options;
    options.documentName = printout.kind + QLatin1Char(' ') + printout.invoiceNo;
    rt::ErrorInfo error;
    // The drawing runs inside the callback, with the wait label and hourglass held only while it
    // draws.
    if (!reports::RunReport(
            options,
            [&](clsMultiPgPreview& rp) {
                lblPrinting->setVisible(true);
                const ui::WaitCursor hourglass;
                invoice::DrawInvoice(rp, printout);
                lblPrinting->setVisible(false);
            },
            &error) &&
        !error.description.isEmpty()) {
        // A failure with a description hides the label and is shown and logged; a false result
        // with an empty description shows nothing.
        lblPrinting->setVisible(false);
        ShowAndLogError(error, objectName(), QStringLiteral("PrintInvoice"));
    }
}

// Shows the VAT text built from the business details and the total, titled with the business's
// Ext1 value and " Summary".
void frmInvoiceDB::cmdVatSummary_Click() {
    MsgBox(invoice::VatSummaryText(BusinessInfo, TxtTotal->text()), vb::vbInformation,
           BusinessInfo.Ext1 + QStringLiteral(" Summary"));
}

void frmInvoiceDB::cmdCheckPrintout_Click() {
    // Shows the check text built from the business details alone.
    MsgBox(invoice::CheckPrintoutText(BusinessInfo), vb::vbOKOnly);
}

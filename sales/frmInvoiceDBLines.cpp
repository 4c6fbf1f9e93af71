// The "Invoice Details" page of the sales document editor: the line entry, the grid and
// the sums.
#include "sales/frmInvoiceDB.h"

#include "core/data/EditorControls.h"
#include "core/data/PickerSources.h"
#include "core/data/modFunction.h"
#include "core/model/modADO.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TextLimit.h"
#include "sales/frmInvoiceAEUpdate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList kGridCaptions = {QStringLiteral("Item No"), QStringLiteral("Description"),
                                   QStringLiteral("Qty"), QStringLiteral("Price"), QStringLiteral("Total")};
const int kGridWidths[] = {800, 5400, 1000, 1200, 1200};

// Makes a box for a figure the code works out rather than one the user types, such as the line
// amount and the three sums.
QLineEdit* sumBox(QWidget* parent, const char* name) {
    QLineEdit* box = NewTextBox(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

// Builds the line-entry frame, the grid and the sums, and wires their handlers. The customer page
// must already be built, because the event filter is also put on its InvoiceTo, ContactName and
// OrderNumber boxes.
QWidget* frmInvoiceDB::linesPage() {
    auto* page = new QWidget;
    fraEntry = new QFrame(page);
    fraEntry->setObjectName(QStringLiteral("fraEntry"));
    NSDataCombo1 = new ui::NSDataCombo(fraEntry);
    NSDataCombo1->setObjectName(QStringLiteral("NSDataCombo1"));
    cmdResetJob = NewButton(fraEntry, QStringLiteral("cmdResetJob"), QStringLiteral("Reset Selection"));
    nsdProduct = new ui::NSDataCombo(fraEntry);
    nsdProduct->setObjectName(QStringLiteral("nsdProduct"));
    // Made in the order they stand, row by row, which Tab follows.
    cmdNewProduct = NewButton(fraEntry, QStringLiteral("cmdNewProduct"), QStringLiteral("Create New"));
    cmdResetProduct =
        NewButton(fraEntry, QStringLiteral("cmdResetProduct"), QStringLiteral("Reset Selection"));
    TxtProDes = NewTextBox(fraEntry, QStringLiteral("TxtProDes"));
    cmdClear = NewButton(fraEntry, QStringLiteral("cmdClear"), QStringLiteral("Clear>"));
    // Typing is limited; a picked job's or product's longer line is kept whole.
    ui::LimitLength(TxtProDes, 65);
    // The entry starts as "0" quantity, "0.00" price and "0.00" amount, the same values
    // cmdResetJob_Click puts back.
    TxtTQty = NewTextBox(fraEntry, QStringLiteral("TxtTQty"));
    TxtTQty->setText(QStringLiteral("0"));
    TxtSP = NewTextBox(fraEntry, QStringLiteral("TxtSP"));
    TxtSP->setText(QStringLiteral("0.00"));
    txtAmount = sumBox(fraEntry, "txtAmount");
    txtAmount->setText(QStringLiteral("0.00"));
    lblAmount = new QLabel(QStringLiteral("Amount"), fraEntry);
    lblAmount->setObjectName(QStringLiteral("lblAmount"));
    TxtPK = NewTextBox(fraEntry, QStringLiteral("TxtPK"));
    TxtPK->setReadOnly(true);
    ckFree = new QCheckBox(QStringLiteral("Free or Message"), fraEntry);
    ckFree->setObjectName(QStringLiteral("ckFree"));
    cmdAdd = NewButton(fraEntry, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    // Add stays off until the quantity changes (TxtTQty_Change) or "Free or Message" is ticked.
    cmdAdd->setEnabled(false);

    // The grid starts with only its header row. Row r holds line r, and m_rowJobs[r - 1] holds
    // that line's job.
    MSFlexGrid1 = new ui::FlexGrid(page);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->SetCols(int(kGridCaptions.size()));
    MSFlexGrid1->SetRows(1);
    for (int c = 0; c < kGridCaptions.size(); ++c) {
        MSFlexGrid1->SetTextMatrix(0, c, kGridCaptions[c]);
        // Each width is divided by 15 when applied, so the description column's 5400 becomes 360
        // pixels. The widths array must have an entry for each caption.
        MSFlexGrid1->setColumnWidth(c, kGridWidths[c] / 15);
    }
    cmdUpdateItem = NewButton(page, QStringLiteral("cmdUpdateItem"), QStringLiteral("&Update Item"));
    cmdDeleteItem = NewButton(page, QStringLiteral("cmdDeleteItem"), QStringLiteral("&Delete Item"));
    // Update and Delete are only enabled once a grid cell is clicked (MSFlexGrid1_Click).
    cmdUpdateItem->setEnabled(false);
    cmdDeleteItem->setEnabled(false);
    TxtSubTotal = sumBox(page, "TxtSubTotal");
    TxtSubTotal->setText(QStringLiteral("0.00"));
    cbDisc = new QComboBox(page);
    cbDisc->setObjectName(QStringLiteral("cbDisc"));
    cbDisc->setEditable(true);
    // A typed rate is the box's text only; Enter does not add it to the list of rates.
    cbDisc->setInsertPolicy(QComboBox::NoInsert);
    cbDisc->addItems({QStringLiteral("0"), QStringLiteral("2.5"), QStringLiteral("5"), QStringLiteral("10"),
                      QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("25"),
                      QStringLiteral("30")});
    // The rate starts at "0". Any rate can be typed, and the list offers only common ones.
    cbDisc->setEditText(QStringLiteral("0"));
    TxtDisc = sumBox(page, "TxtDisc");
    TxtDisc->setText(QStringLiteral("0.00"));
    TxtTotal = sumBox(page, "TxtTotal");
    TxtTotal->setText(QStringLiteral("0.00"));

    auto* entry = new QGridLayout(fraEntry);
    entry->addWidget(new QLabel(QStringLiteral("Customers Estimates or Orders"), fraEntry), 0, 0);
    entry->addWidget(NSDataCombo1, 0, 1, 1, 3);
    entry->addWidget(cmdResetJob, 0, 4);
    entry->addWidget(new QLabel(QStringLiteral("Product Name and Code"), fraEntry), 1, 0);
    entry->addWidget(nsdProduct, 1, 1, 1, 2);
    entry->addWidget(cmdNewProduct, 1, 3);
    entry->addWidget(cmdResetProduct, 1, 4);
    entry->addWidget(new QLabel(QStringLiteral("Description"), fraEntry), 2, 0);
    entry->addWidget(TxtProDes, 2, 1, 1, 3);
    entry->addWidget(cmdClear, 2, 4);
    entry->addWidget(new QLabel(QStringLiteral("Qty"), fraEntry), 3, 0);
    entry->addWidget(TxtTQty, 3, 1);
    entry->addWidget(new QLabel(QStringLiteral("Price"), fraEntry), 3, 2);
    entry->addWidget(TxtSP, 3, 3);
    entry->addWidget(lblAmount, 4, 0);
    entry->addWidget(txtAmount, 4, 1);
    entry->addWidget(new QLabel(QStringLiteral("PK No"), fraEntry), 4, 2);
    entry->addWidget(TxtPK, 4, 3);
    entry->addWidget(ckFree, 5, 0, 1, 2);
    entry->addWidget(cmdAdd, 5, 4);

    // Update and Delete sit in column 0. The stretched column 1 pushes the captions (column 2) and
    // their boxes (column 3) to the right.
    auto* sums = new QGridLayout;
    sums->addWidget(cmdUpdateItem, 0, 0);
    sums->addWidget(cmdDeleteItem, 1, 0);
    sums->setColumnStretch(1, 1);
    const std::pair<const char*, QWidget*> rows[] = {{"Sub Total Inc Vat/Tax:", TxtSubTotal},
                                                     {"Disc.%", cbDisc},
                                                     {"Discount", TxtDisc},
                                                     {"Total Inc Vat/Tax Less any Discount:", TxtTotal}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        sums->addWidget(new QLabel(QString::fromLatin1(caption), page), row, 2);
        sums->addWidget(box, row++, 3);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(fraEntry);
    layout->addWidget(new QLabel(QStringLiteral("Sold Items"), page));
    layout->addWidget(MSFlexGrid1, 1);
    layout->addLayout(sums);

    connect(NSDataCombo1, &ui::NSDataCombo::Chosen, this, [this] { NSDataCombo1_Chosen(); });
    connect(nsdProduct, &ui::NSDataCombo::Chosen, this, [this] { nsdProduct_Chosen(); });
    connect(cmdResetJob, &QPushButton::clicked, this, [this] { cmdResetJob_Click(); });
    // "Clear>" runs the same handler as the job's "Reset Selection", so it empties the whole
    // entry.
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdResetJob_Click(); });
    connect(cmdResetProduct, &QPushButton::clicked, this, [this] { cmdResetProduct_Click(); });
    connect(cmdNewProduct, &QPushButton::clicked, this, [this] { cmdNewProduct_Click(); });
    connect(ckFree, &QCheckBox::clicked, this, [this] { ckFree_Click(); });
    connect(TxtTQty, &QLineEdit::textChanged, this, [this] { TxtTQty_Change(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this] { MSFlexGrid1_Click(); });
    connect(cmdUpdateItem, &QPushButton::clicked, this, [this] { cmdUpdateItem_Click(); });
    connect(cmdDeleteItem, &QPushButton::clicked, this, [this] { cmdDeleteItem_Click(); });
    // Picking a rate from the list works the sums at once.
    connect(cbDisc, &QComboBox::activated, this, [this] { cbDisc_LostFocus(); });
    for (QWidget* box :
         {static_cast<QWidget*>(TxtTQty), static_cast<QWidget*>(TxtSP), static_cast<QWidget*>(cbDisc),
          static_cast<QWidget*>(TxtProDes), static_cast<QWidget*>(InvoiceTo),
          static_cast<QWidget*>(ContactName), static_cast<QWidget*>(OrderNumber)})
        box->installEventFilter(this);
    return page;
}

// The Chosen handlers read these sources by column number (the job key in column 8, its flag in
// column 7, the price in column 4), so those positions must stay in step with the sources.
void frmInvoiceDB::setUpPickers() {
    nsdCustomer->SetUp(CN, pick::CustomerBalances());
    NSDataCombo1->SetUp(CN, pick::EstimatesAndOrders());
    nsdProduct->SetUp(CN, pick::InvoiceProducts());
}

// --- The line entry -------------------------------------------------------------------------

void frmInvoiceDB::Cal() {
    // The quantity and price are read as typed. The price cell is written back in its formatted
    // form, so a quantity of "3" and a price of "2.5" give a price of "2.50" and an amount of
    // "7.50".
    const QStringList cells = invoice::CellsOf(enteredLine());
    txtAmount->setText(cells[3]);
    TxtSP->setText(cells[2]);
}

InvoiceLine frmInvoiceDB::enteredLine() const {
    return invoice::EnteredLine(TxtProDes->text(), TxtTQty->text(), TxtSP->text());
}

// Code that sets the quantity fires this too, so picking a job or product, or a product line
// arriving, also works the amount and enables Add.
void frmInvoiceDB::TxtTQty_Change() {
    Cal();
    cmdAdd->setEnabled(true);
}

// Refuses a job that is already a grid line, or one flagged "Y" that this document did not hold
// when stored. A job flagged "Y" that this stored document holds, but whose line was deleted from
// the grid, may be picked again.
void frmInvoiceDB::NSDataCombo1_Chosen() {
    if (!NSDataCombo1->IsChosen())
        return;
    const int job = NSDataCombo1->Column(8).toInt();
    // A job stands on one document only: this one's grid, or another saved document.
    const bool elsewhere = NSDataCombo1->Column(7) == QLatin1String("Y") && !m_store.HeldJobs().contains(job);
    if (m_rowJobs.contains(job) || elsewhere) {
        cmdResetJob_Click();
        MsgBox(QStringLiteral("This Estimate/Order has already been posted to a customers Invoice"),
               vb::vbInformation);
        return;
    }
    m_pickedJob = job;
    m_pickedOrder = NSDataCombo1->Column(1);
    // Job 0 shows an empty "PK No" rather than "0".
    TxtPK->setText(job ? QString::number(job) : QString());
    TxtProDes->setText(invoice::JobLineDescription(job, NSDataCombo1->Column(1), NSDataCombo1->Column(2),
                                                   NSDataCombo1->Column(3), NSDataCombo1->Column(5)));
    TxtSP->setText(NSDataCombo1->Column(4));
    TxtTQty->setText(QStringLiteral("1"));
    takeRate();
    // Called directly, because setting the quantity to "1" when it already reads "1" fires no
    // change, yet the new price still needs its amount worked out and Add enabled.
    TxtTQty_Change();
}

// The amount is worked out again even when the pick was cleared, so it matches whatever the boxes
// hold.
void frmInvoiceDB::nsdProduct_Chosen() {
    if (nsdProduct->IsChosen()) {
        TxtProDes->setText(invoice::CatalogueLineDescription(nsdProduct->Column(1), nsdProduct->Column(2),
                                                             nsdProduct->Column(3)));
        TxtTQty->setText(QStringLiteral("1"));
        TxtSP->setText(nsdProduct->Column(4));
        takeRate();
    }
    Cal();
}

void frmInvoiceDB::cmdResetJob_Click() {
    NSDataCombo1->SetHold(true);
    NSDataCombo1->Clear();
    NSDataCombo1->SetHold(false);
    nsdProduct->SetText(QString());
    TxtSP->setText(QStringLiteral("0.00"));
    TxtProDes->clear();
    TxtTQty->setText(QStringLiteral("0"));
    TxtPK->clear();
    m_pickedJob = 0;
    m_pickedOrder.clear();
    // Must come last: setting the quantity to "0" above fires TxtTQty_Change, which turns Add back
    // on.
    cmdAdd->setEnabled(false);
}

// Clears the product pick, then everything cmdResetJob_Click clears, including any picked job.
void frmInvoiceDB::cmdResetProduct_Click() {
    nsdProduct->SetHold(true);
    nsdProduct->Clear();
    nsdProduct->SetHold(false);
    cmdResetJob_Click();
}

// Opens the product form through the MDI host, passing this editor to the form as the target for
// its new product line. With no host, nothing opens.
void frmInvoiceDB::cmdNewProduct_Click() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("FrmProductsEA"), [this](QWidget& product) {
            if (auto* creator = dynamic_cast<IProductCreator*>(&product))
                creator->CreateFor(this);
        });
}

void frmInvoiceDB::TakeProductLine(const QString& description, const QString& price,
                                   const QString& quantity) {
    TxtProDes->setText(description);
    TxtSP->setText(price);
    // The quantity is set last, so its change works out the amount with the new price already in
    // place.
    TxtTQty->setText(quantity);
}

// A free or message line is text only: the figure boxes are emptied and hidden, and Add is
// enabled. Unticking shows them empty and turns Add off until a quantity is typed.
void frmInvoiceDB::ckFree_Click() {
    const bool free = ckFree->isChecked();
    if (free)
        for (QLineEdit* box : {txtAmount, TxtSP, TxtTQty})
            box->clear();
    for (QWidget* w : {static_cast<QWidget*>(txtAmount), static_cast<QWidget*>(TxtSP),
                       static_cast<QWidget*>(TxtTQty), static_cast<QWidget*>(lblAmount)})
        w->setVisible(!free);
    cmdAdd->setEnabled(free);
}

void frmInvoiceDB::cmdAdd_Click() {
    if (TxtProDes->text().isEmpty()) {
        MsgBox(QStringLiteral("Nothing to Add!! Need Description."), vb::vbExclamation);
        return;
    }
    // The line's own figures are checked first, then the amount and the sub total the grid would
    // have with this line added, so no line is added whose sums could not be stored.
    if (!FiguresUsable({qtyFigure(), priceFigure()}))
        return;
    const invoice::LineSums sums = invoice::SumsWith(gridLines(), enteredLine());
    if (!WorkedFiguresUsable(
            {{QStringLiteral("Amount"), sums.amount}, {invoice::kSubTotalCaption, sums.subTotal}}, TxtTQty))
        return;
    // Works out the amount again so the amount cell matches the quantity and price just checked.
    Cal();
    // Rows() counts the header row, so the new line goes at the index Rows() had before it grew:
    // the first line lands at row 1.
    const int row = MSFlexGrid1->Rows();
    MSFlexGrid1->SetRows(row + 1);
    QLineEdit* const cells[] = {TxtProDes, TxtTQty, TxtSP, txtAmount};
    for (int c = 1; c <= 4; ++c)
        MSFlexGrid1->SetTextMatrix(row, c, cells[c - 1]->text());
    // The picked job holds only its own line: a product or a typed text put over it holds none.
    const int job = invoice::IsJobLine(TxtProDes->text(), m_pickedJob, m_pickedOrder) ? m_pickedJob : 0;
    m_rowJobs << job;
    rebuildLineText();
    if (job)
        cmdResetJob_Click();
    // Rewrites the grid from the line text, which numbers the new line's "Item No" cell, then
    // works out the sums.
    LoadSingles();
    m_changed = true;
}

// A click on the header row reads m_rowJobs at index -1. value() gives 0 there, so "PK No" is
// cleared.
void frmInvoiceDB::MSFlexGrid1_Click() {
    cmdUpdateItem->setEnabled(true);
    cmdDeleteItem->setEnabled(true);
    // The job the line holds, which its text may no longer tell.
    const int job = m_rowJobs.value(MSFlexGrid1->currentRow() - 1);
    TxtPK->setText(job ? QString::number(job) : QString());
}

// Opens the line editor on the selected line, passing the other lines. Only an edited line is
// written back, but the text and sums are rebuilt either way.
void frmInvoiceDB::cmdUpdateItem_Click() {
    const int row = MSFlexGrid1->currentRow();
    if (row < 1 || row >= MSFlexGrid1->Rows())
        return;
    frmInvoiceAEUpdate item(this);
    QStringList cells;
    for (int c = 1; c <= 4; ++c)
        cells << MSFlexGrid1->TextMatrix(row, c);
    QList<InvoiceLine> others = gridLines();
    // Grid rows are one ahead of the line list because of the header, so row 2 is line index 1.
    others.removeAt(row - 1);
    item.OpenOnLine(cells, others);
    ui::ShowModal(item);
    if (const std::optional<QStringList> updated = item.Updated())
        for (int c = 1; c <= 4; ++c)
            MSFlexGrid1->SetTextMatrix(row, c, updated->value(c - 1));
    rebuildLineText();
    LoadSingles();
    // Cancel is made available again once the total is zero or less.
    if (invoice::Amount(TxtTotal->text()) <= 0)
        cmdCancel->setEnabled(true);
}

// Asks first, with No as the default. m_rowJobs loses the same entry as the grid, so jobs stay
// aligned with their lines.
void frmInvoiceDB::cmdDeleteItem_Click() {
    const int row = MSFlexGrid1->currentRow();
    if (MSFlexGrid1->Rows() <= 1 || row < 1)
        return;
    if (MsgBox(QStringLiteral("Delete item ") + MSFlexGrid1->TextMatrix(row, 0) +
                   QStringLiteral(".  Are You Sure? \r\nThis will delete this item and update the costing."),
               vb::vbYesNo | vb::vbDefaultButton2 | vb::vbExclamation,
               QStringLiteral("Delete Item...")) == vb::vbYes) {
        MSFlexGrid1->removeRow(row);
        m_rowJobs.removeAt(row - 1);
        if (MSFlexGrid1->Rows() > 1)
            MSFlexGrid1->setCurrentCell(std::min(row, MSFlexGrid1->Rows() - 1), 1);
    }
    rebuildLineText();
    LoadSingles();
    TxtPK->clear();
    if (invoice::Amount(TxtTotal->text()) <= 0)
        cmdCancel->setEnabled(true);
}

// TxtList is the stored form of the lines. The grid is the source here, and LoadSingles works from
// this text back to the grid.
void frmInvoiceDB::rebuildLineText() {
    TxtList = invoice::WriteLines(gridLines());
}

// --- The grid and the sums --------------------------------------------------------------------

void frmInvoiceDB::LoadSingles() {
    // Every grid row is rebuilt from the text, with "Item No" renumbered from 1, so a gap left by
    // a deleted line closes.
    const QList<InvoiceLine> lines = invoice::ReadLines(TxtList);
    MSFlexGrid1->SetRows(1 + int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = QStringList{QString::number(i + 1)} + invoice::CellsOf(lines[i]);
        for (int c = 0; c < 5; ++c)
            MSFlexGrid1->SetTextMatrix(i + 1, c, cells[c]);
    }
    // Lines read from a text stored elsewhere hold no job of their own.
    while (m_rowJobs.size() < lines.size())
        m_rowJobs << 0;
    // Drops the jobs of lines the text no longer has.
    m_rowJobs.resize(lines.size());
    cbDisc_LostFocus();
}

// The captions are the names the figure checks give when they refuse a box.
FigureBox frmInvoiceDB::qtyFigure() const {
    return {TxtTQty, QStringLiteral("Qty"), FigureKind::Quantity};
}

FigureBox frmInvoiceDB::priceFigure() const {
    return {TxtSP, QStringLiteral("Price")};
}

FigureBox frmInvoiceDB::rateFigure() const {
    return {cbDisc->lineEdit(), QStringLiteral("Disc.%"), FigureKind::Rate};
}

bool frmInvoiceDB::sumsUsable() {
    // A posted document is locked: it keeps the sums it was posted with.
    if (m_posted)
        return true;
    // The rate and the sums are on the lines page, which is shown for the refusal.
    const QList<InvoiceLine> lines = gridLines();
    // A cell stored as no figure counts 0 in the sums: nothing is worked from them until it is
    // put right.
    if (const QList<UnreadFigure> unread = invoice::UnreadCells(lines); !unread.isEmpty()) {
        SSTab1->setCurrentIndex(1);
        MsgBox(unread.first().Refusal(), vb::vbExclamation);
        return false;
    }
    // Moves to the lines page before the checks show their messages, so the refused rate or sum is
    // in view.
    const double subTotal = invoice::SubTotalOf(lines);
    if (CheckFigure(cbDisc->currentText(), FigureKind::Rate) != FigureFault::None ||
        CheckFigure(subTotal, FigureKind::SignedAmount) != FigureFault::None)
        SSTab1->setCurrentIndex(1);
    // The rate as typed is checked, then the sub total the lines add up to. Either failing stops
    // the save or the post.
    if (!FiguresUsable(FiguresToCheck({rateBox()})) ||
        !WorkedFiguresUsable({{invoice::kSubTotalCaption, subTotal}}, cbDisc))
        return false;
    // A rate typed and saved by Enter has not left its box: the sums follow it here.
    cbDisc_LostFocus();
    return true;
}

// The three sums come from the grid's lines and the rate box's current text, not from the stored
// line text.
void frmInvoiceDB::cbDisc_LostFocus() {
    const invoice::Totals totals = invoice::ComputeTotals(gridLines(), cbDisc->currentText());
    TxtSubTotal->setText(totals.subTotal);
    TxtDisc->setText(totals.discountAmount);
    TxtTotal->setText(totals.total);
}

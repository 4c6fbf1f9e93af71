/*
 * Builds the product-lines page and routes the picker, the grid, the item buttons and the entry's
 * buttons either to the job document or to the callbacks the editor sets. A line added in the
 * entry goes straight into the document's products, and linesChanged then tells the editor;
 * editing, deleting, ordering, making a product and the estimating export are handed to OpenLine,
 * AskToRemove, OrderLine, NewProduct and AddToEstimatingPages, each skipped when unset. Grid rows
 * are 1-based data rows with 0 meaning none, so a handler reads product r - 1. The grid is
 * refilled only by ShowProducts.
 */
#include "jobs/JobProductsView.h"

#include "core/model/BusinessInfo.h"
#include "jobs/JobItemsView.h"
#include "jobs/JobProductEntryView.h"
#include "jobs/model/JobDocument.h"
#include "jobs/model/JobLines.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Fields per estimating line, passed both to ProductEstimatingLines and to joblines::Write so that
// the lines built and the lines written have the same width.
constexpr int kEstimatingFields = 19;

} // namespace

JobProductsView::JobProductsView(QWidget* parent, JobDocument& document)
    : QWidget(parent), m_document(document) {
    setObjectName(QStringLiteral("Frame10"));
    // Made in the order they stand, top to bottom, which Tab follows.
    picPurchase = new QWidget(this);
    picPurchase->setObjectName(QStringLiteral("picPurchase"));
    nsdProduct = new ui::NSDataCombo(picPurchase);
    nsdProduct->setObjectName(QStringLiteral("nsdProduct"));
    auto* purchase = new QHBoxLayout(picPurchase);
    purchase->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Product Name and Code"), picPurchase);
    label->setBuddy(nsdProduct);
    purchase->addWidget(label);
    purchase->addWidget(nsdProduct, 1);
    MSFlexGrid1 = new ui::FlexGrid(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    // The "&" marks each caption's Alt mnemonic; the captions are matched to CmdRooms by index 0,
    // 1 and 2.
    const char* const roomCaptions[] = {"New Item", "Ed&it Item", "Dele&te Item"};
    auto* products = new QGridLayout(this);
    products->addWidget(picPurchase, 0, 0, 1, 3);
    products->addWidget(MSFlexGrid1, 1, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        // CmdRooms is filled in index order, and the "Index" property records the same index on
        // each button.
        auto* b = CmdRooms[size_t(i)] = new QPushButton(QString::fromLatin1(roomCaptions[i]), this);
        b->setObjectName(QStringLiteral("CmdRooms"));
        b->setProperty("Index", i);
        b->setAutoDefault(false);
        // "New Item" is made but kept hidden. "Edit Item" and "Delete Item" show, but start
        // disabled until MSFlexGrid1_Click finds a data row.
        b->setVisible(i != 0);
        b->setEnabled(i == 0); // editing and deleting wait for a line to be picked
        products->addWidget(b, 2, i);
    }
    // The entry goes in the grid's last row, below the buttons, spanning all three columns.
    Entry = new JobProductEntryView(this);
    products->addWidget(Entry, 3, 0, 1, 3);

    connect(nsdProduct, &ui::NSDataCombo::Chosen, this, &JobProductsView::nsdProduct_Click);
    // The entry's field list is turned into a JobProductLine and appended to the document, then
    // the editor is told so it can show and total the new line.
    Entry->LineAdded = [this](const QStringList& line) {
        m_document.AddProduct(JobProductLine::Of(line));
        linesChanged();
    };
    // keepChoice picks between blanking only the picker's text with SetText and calling Clear.
    Entry->PickerCleared = [this](bool keepChoice) {
        if (keepChoice)
            nsdProduct->SetText(QString());
        else
            nsdProduct->Clear();
    };
    connect(MSFlexGrid1, &ui::FlexGrid::Click, this, &JobProductsView::MSFlexGrid1_Click);
    // A double-click runs "Edit Item", so it passes through the same data-row check.
    connect(MSFlexGrid1, &ui::FlexGrid::DblClick, this, [this] { CmdRooms_Click(1); });
    for (int i = 0; i < 3; ++i)
        connect(CmdRooms[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdRooms_Click(i); });
    // The entry's own buttons are wired here because their handlers need the grid's selection and
    // the document.
    connect(Entry->CmdAddToStockOrderList, &QPushButton::clicked, this,
            &JobProductsView::CmdAddToStockOrderList_Click);
    connect(Entry->Command4, &QPushButton::clicked, this, &JobProductsView::Command4_Click);
    connect(Entry->Command19, &QPushButton::clicked, this, &JobProductsView::Command19_Click);
}

const QString JobProductsView::kAlreadyOrdered =
    QStringLiteral("This item has already been added to your 'Purchase Orders List'.");

QString JobProductsView::RowNote(int row, const QString& description, const QString& note) {
    // The note follows the blank line after a single space, e.g. RowNote(3, "Rail", "x") gives
    // "Row: 3 Info: Rail\n\n x".
    return QStringLiteral("Row: ") + QString::number(row) + QStringLiteral(" Info: ") + description +
           QStringLiteral("\n\n ") + note;
}

void JobProductsView::linesChanged() {
    // The callback is optional; when unset, a change is simply not reported.
    if (LinesChanged)
        LinesChanged();
}

void JobProductsView::ShowProducts() {
    // The grid is filled from the document's product fields through the shared
    // JobItemsView::ShowLines.
    JobItemsView::ShowLines(*MSFlexGrid1, joblines::FieldsOf(m_document.Products()));
    // Buttons are only switched off here, never on; they come back when a data row is clicked.
    if (m_document.Products().isEmpty())
        for (QPushButton* b : {CmdRooms[1], CmdRooms[2], Entry->CmdAddToStockOrderList})
            b->setEnabled(false);
}

// The deposit percentage stays as the user set it.
void JobProductsView::nsdProduct_Click() {
    // Typed text that matches no product leaves the entry as it was.
    if (!nsdProduct->IsChosen())
        return;
    const QString name = nsdProduct->Column(2);
    const QString category = nsdProduct->Column(3);
    // Name and category are joined by a comma only when both are present: "Pole" and "Brass" give
    // "Pole,Brass", while "Pole" and "" give "Pole".
    Entry->ShowProduct(name.isEmpty() || category.isEmpty() ? name : name + QLatin1Char(',') + category,
                       nsdProduct->Column(4), nsdProduct->Column(1));
}

void JobProductsView::MSFlexGrid1_Click() {
    // DataRow gives 0 when the click is not on a data row, which turns editing, deleting and
    // ordering off.
    const bool onData = JobItemsView::DataRow(*MSFlexGrid1) != 0;
    for (QPushButton* b : {CmdRooms[1], CmdRooms[2], Entry->CmdAddToStockOrderList})
        b->setEnabled(onData);
}

void JobProductsView::CmdRooms_Click(int index) {
    // "New Item" always uses row 0. Edit and delete need a selected data row and stop without one.
    const int r = index == 0 ? 0 : JobItemsView::DataRow(*MSFlexGrid1);
    if (index != 0 && r == 0)
        return;
    // For row 0 this reads index -1, which QList::value answers with a default-constructed line
    // rather than failing.
    const QStringList line = m_document.Products().value(r - 1).Fields();
    const QString description = line.value(0);
    // A leading "*" marks a line already ordered. The note only informs; the edit or delete still
    // goes ahead.
    if (index != 0 && description.startsWith(QLatin1Char('*')))
        MsgBox(RowNote(r, description,
                       QStringLiteral("This item has been added to your 'Purchase Orders List'.\n") +
                           (index == 1 ? QStringLiteral("You must amend this list also.")
                                       : QStringLiteral("You must delete it from this list also."))),
               vb::vbInformation, QStringLiteral("Veltora Info"));
    // Without AskToRemove nothing is removed. The delete button is disabled either way and waits
    // for the next row click.
    if (index == 2) {
        if (AskToRemove && AskToRemove())
            m_document.RemoveProduct(r);
        CmdRooms[2]->setEnabled(false);
    } else if (OpenLine) {
        OpenLine(r, line);
    }
    // Reached on every path past the row check, including a refused delete, so the editor may be
    // told of a change that did not happen.
    linesChanged();
}

// A line closed unsaved in the purchase-order editor stays unmarked, so it can be ordered again;
// the editor marks a line whose order was saved.
void JobProductsView::CmdAddToStockOrderList_Click() {
    // Ordering needs a selected data row; row 0 means none.
    const int r = JobItemsView::DataRow(*MSFlexGrid1);
    if (r == 0)
        return;
    const JobProductLine line = m_document.Products().value(r - 1);
    const QString& description = line.description;
    // A line already marked with "*" is refused with the fixed note and is not ordered twice.
    if (description.startsWith(QLatin1Char('*'))) {
        MsgBox(RowNote(r, description, kAlreadyOrdered), vb::vbInformation, QStringLiteral("Veltora Info"));
        return;
    }
    // vbDefaultButton2 makes Cancel the default, so pressing Enter does not order; any answer but
    // OK stops here.
    if (MsgBox(QStringLiteral("Row: ") + QString::number(r) +
                   QStringLiteral(" - This Product will be added to\nthe 'Purchase Orders List' "),
               vb::vbOKCancel | vb::vbDefaultButton2 | vb::vbQuestion) != vb::vbOK)
        return;
    // OrderLine gets the 1-based row; the "*" mark is not added here.
    if (OrderLine)
        OrderLine(r, line);
}

void JobProductsView::Command4_Click() {
    // The product editor is opened through the callback; nothing happens when it is unset.
    if (NewProduct)
        NewProduct();
}

// A new page starts at the first line and at every twentieth after it.
void JobProductsView::Command19_Click() {
    // The business VAT rate is passed as text, and each line is built with kEstimatingFields
    // fields.
    const QList<QStringList> lines =
        m_document.ProductEstimatingLines(BusinessInfo.VatRateText(), kEstimatingFields);
    if (AddToEstimatingPages)
        AddToEstimatingPages(joblines::Write(lines, kEstimatingFields).remove(QLatin1Char('\r')));
}

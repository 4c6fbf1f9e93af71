// The job editor's product entry: picking or typing a product line, its amount, adding,
// changing and deleting lines, passing a line to a purchase order, the fire-retardant
// surcharge, a new product made from the job and the lines copied to the estimating pages.
#include "jobs/FrmCurtainsAE.h"
#include "jobs/JobDetailsView.h"

#include "core/data/PurchaseOrderEntry.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/modFunction.h"
#include "core/model/BusinessInfo.h"
#include "core/model/CurrentUser.h"
#include "jobs/FrmCurtainsAEUpdate.h"
#include "jobs/JobProductEntryView.h"
#include "jobs/JobProductsView.h"
#include "jobs/model/JobLines.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kEstimatingFields = 19;

QString rowNote(int row, const QString& description, const QString& note) {
    return QStringLiteral("Row: ") + QString::number(row) + QStringLiteral(" Info: ") + description +
           QStringLiteral("\n\n ") + note;
}

} // namespace

void FrmCurtainsAE::buildProductEntry(QWidget* hidden) {
    ProductEntry = Products->Entry;
    StockOnOrderCancel = new QLineEdit(QStringLiteral("0"), hidden);
    StockOnOrderCancel->setObjectName(QStringLiteral("StockOnOrderCancel"));

    connect(Products->nsdProduct, &ui::NSDataCombo::Chosen, this, &FrmCurtainsAE::nsdProduct_Click);
    ProductEntry->LineAdded = [this](const QStringList& line) {
        m_document.AddProduct(line);
        RebuildTxtList();
        m_changed = true;
        showProducts();
    };
    ProductEntry->PickerCleared = [this](bool keepChoice) {
        if (keepChoice)
            Products->nsdProduct->SetText(QString());
        else
            Products->nsdProduct->Clear();
    };
    connect(Products->MSFlexGrid1, &QTableWidget::cellClicked, this, &FrmCurtainsAE::MSFlexGrid1_Click);
    connect(Products->MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this] { CmdRooms_Click(1); });
    connect(ProductEntry->CmdAddToStockOrderList, &QPushButton::clicked, this,
            &FrmCurtainsAE::CmdAddToStockOrderList_Click);
    connect(ProductEntry->Command4, &QPushButton::clicked, this, &FrmCurtainsAE::Command4_Click);
    connect(ProductEntry->Command19, &QPushButton::clicked, this, &FrmCurtainsAE::Command19_Click);
    connect(TxtListEstPages, &QPlainTextEdit::textChanged, this, &FrmCurtainsAE::TxtListEstPages_Change);
}

// A picked product fills the entry; the deposit percentage stays as the user set it.
void FrmCurtainsAE::nsdProduct_Click() {
    if (!Products->nsdProduct->IsChosen())
        return;
    const QString name = Products->nsdProduct->Column(2);
    const QString category = Products->nsdProduct->Column(3);
    ProductEntry->ShowProduct(name.isEmpty() || category.isEmpty() ? name
                                                                   : name + QLatin1Char(',') + category,
                              Products->nsdProduct->Column(4), Products->nsdProduct->Column(1));
}

// Edit, delete and ordering act on a data row only.
void FrmCurtainsAE::MSFlexGrid1_Click() {
    const bool onData = dataRow(*Products->MSFlexGrid1) != 0;
    for (QPushButton* b :
         {Products->CmdRooms[1], Products->CmdRooms[2], ProductEntry->CmdAddToStockOrderList})
        b->setEnabled(onData);
}

bool FrmCurtainsAE::SetProductLine(int row, const QStringList& fields) {
    return m_document.ReplaceProduct(row, fields);
}

void FrmCurtainsAE::AppendProductText(const QStringList& fields) {
    m_document.AddProduct(fields);
    RebuildTxtList();
}

void FrmCurtainsAE::CmdRooms_Click(int index) {
    m_changed = true;
    if (index == 0) {
        FrmCurtainsAEUpdate add(this, this);
        ui::ShowModal(add);
        return;
    }
    const int r = dataRow(*Products->MSFlexGrid1);
    if (r == 0)
        return;
    const QStringList line = m_document.Products().value(r - 1);
    const QString description = line.value(0);
    if (description.startsWith(QLatin1Char('*')))
        MsgBox(rowNote(r, description,
                       QStringLiteral("This item has been added to your 'Purchase Orders List'.\n") +
                           (index == 1 ? QStringLiteral("You must amend this list also.")
                                       : QStringLiteral("You must delete it from this list also."))),
               vb::vbInformation, QStringLiteral("Veltora Info"));
    if (index == 1) {
        FrmCurtainsAEUpdate edit(this, this);
        edit.Text5->setText(QString::number(r));
        edit.Text1->setText(description);
        edit.Text2->setText(line.value(1));
        edit.Text3->setText(line.value(2));
        edit.Text4->setText(line.value(3));
        edit.TxtSuppliersName->setText(line.value(4));
        edit.CmdProcess->setText(QStringLiteral("&Update"));
        ui::ShowModal(edit);
    } else {
        if (askToRemove(*Products->MSFlexGrid1))
            m_document.RemoveProduct(r);
        Products->CmdRooms[2]->setEnabled(false);
    }
    RebuildTxtList();
    showProducts();
}

// The purchase-order editor gets the line; the line is marked "*" only when that editor
// reports a save, so a line closed unsaved can be ordered again.
void FrmCurtainsAE::CmdAddToStockOrderList_Click() {
    StockOnOrderCancel->setText(QStringLiteral("0"));
    const int r = dataRow(*Products->MSFlexGrid1);
    if (r == 0)
        return;
    const QStringList line = m_document.Products().value(r - 1);
    const QString description = line.value(0);
    const QString quantity = line.value(1);
    if (description.startsWith(QLatin1Char('*'))) {
        MsgBox(rowNote(r, description,
                       QStringLiteral("This item has already been added to your 'Purchase Orders List'.")),
               vb::vbInformation, QStringLiteral("Veltora Info"));
        return;
    }
    if (MsgBox(QStringLiteral("Row: ") + QString::number(r) +
                   QStringLiteral(" - This Product will be added to\nthe 'Purchase Orders List' "),
               vb::vbOKCancel | vb::vbDefaultButton2 | vb::vbQuestion) != vb::vbOK)
        return;
    // The editor loads itself as a new order (its number, date and statuses) from the line.
    const int result = showModalForm(QStringLiteral("frmStockOnOrderAE"), [&](QWidget& order) {
        if (auto* entry = dynamic_cast<IPurchaseOrderEntry*>(&order))
            entry->RaiseFromJob({Details->txtEntry[0]->text(),
                                 Details->txtEntry[1]->text() + QLatin1Char(',') + Details->CusID->text(),
                                 description, quantity, [this, r, description] {
                                     return m_store.MarkOrderedLine(r - 1, description, CurrentUser.PK);
                                 }});
    });
    if (result != QDialog::Accepted || StockOnOrderCancel->text() != QLatin1String("0"))
        return;
    m_document.MarkOrdered(r);
    RebuildTxtList();
    showProducts();
    cmdCancel->setEnabled(false);
    m_changed = true;
}

// The product editor creates a product for this job; it gets only the product entry,
// never the job's customer boxes.
void FrmCurtainsAE::Command4_Click() {
    showModalForm(QStringLiteral("FrmProductsEA"), [this](QWidget& product) {
        if (auto* creator = dynamic_cast<IProductCreator*>(&product))
            creator->CreateFor(this, QStringLiteral("0"));
    });
}

void FrmCurtainsAE::TakeProductLine(const QString& description, const QString& price,
                                    const QString& quantity) {
    ProductEntry->TakeLine(description, price, quantity);
}

// Each product line as an estimating-page line, its unit price without VAT at the
// business rate; a new page starts at the first line and at every twentieth after it.
void FrmCurtainsAE::Command19_Click() {
    const QList<QStringList> lines =
        m_document.ProductEstimatingLines(BusinessInfo.VatTaxRate, kEstimatingFields);
    TxtListEstPages->setPlainText(TxtListEstPages->toPlainText() +
                                  joblines::Write(lines, kEstimatingFields).remove(QLatin1Char('\r')));
}

// The estimating pages go to the job's row at once; a failure is logged and the editor
// goes on (the job's own save writes them again).
void FrmCurtainsAE::TxtListEstPages_Change() {
    QString text = TxtListEstPages->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const SaveResult result = m_store.WriteEstimatingPages(text, CurrentUser.PK);
    if (result.status != SaveStatus::Saved)
        LogError(result.error, objectName(), QStringLiteral("TxtListEstPages_Change"));
}

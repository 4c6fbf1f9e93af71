/*
 * A list window over tbl_AR_StockOnOrder that edits purchase orders and prints the listed ones as
 * the purchase-order sheet. Four quick-search boxes search one field each on Enter. An eight-line
 * supplier block is filled from the supplier picker or typed in. Sheet gathers that block and the
 * list's rows, and PrintReport2 passes them to RunReport, which draws them with
 * DrawPurchaseOrderSheet while lblCompiling and ProgressBar1 show progress. Delete needs
 * administrator rights, and a request to add an order does nothing.
 */
#include "suppliers/frmStockOnOrder.h"

#include "core/data/PickerSources.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/UserRights.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ListView.h"
#include "platform/ui/NSDataCombo.h"
#include "platform/ui/Prompts.h"
#include "reports/CompilingProgress.h"
#include "reports/RunReport.h"
#include "suppliers/frmStockOnOrderAE.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

ListConfig purchaseOrderList() {
    ListConfig config;
    config.name = QStringLiteral("frmStockOnOrder");
    config.fields = QStringLiteral(
        "PK, Reference, CustomerIDName, SuppliersName, Product, Qty, DateCreated, DateOrdered, DateReceived, "
        "Status");
    config.tables = QStringLiteral("tbl_AR_StockOnOrder");
    config.sortOrder = QStringLiteral("PK ASC");
    // Up to 500 orders fill a page, and the printed sheet takes only the rows of the page on
    // screen.
    config.pageSize = 500;
    config.columns = {{QStringLiteral("PK"), 600},
                      {QStringLiteral("Reference"), 1200},
                      {QStringLiteral("CustomerIDName"), 2400},
                      {QStringLiteral("SuppliersName"), 2000},
                      {QStringLiteral("Product"), 3000},
                      {QStringLiteral("Qty"), 600},
                      {QStringLiteral("DateCreated"), 1300},
                      {QStringLiteral("DateOrdered"), 1300},
                      {QStringLiteral("DateReceived"), 1300},
                      {QStringLiteral("Status"), 2000}};
    config.table = QStringLiteral("tbl_AR_StockOnOrder");
    // The editor refreshes the list after a saved change.
    config.refreshAfterEditor = false;
    // A double click opens the row in OpenEditor for editing.
    config.editOnDoubleClick = true;
    return config;
}

// The quick searches' fields and the columns each offers.
const std::pair<const char*, int> kQuickFields[] = {
    {"Reference", 9}, {"CustomerIDName", 9}, {"SuppliersName", 9}, {"Status", 10}};

} // namespace

frmStockOnOrder::frmStockOnOrder(QWidget* parent) : ListWindow(purchaseOrderList(), parent) {
    auto* quick = new QHBoxLayout;
    quick->addWidget(new QLabel(QStringLiteral("Quick search options"), this));
    const char* captions[] = {"Reference:", "CustomerIDName:", "Suppliers Name:", "Status:"};
    for (int i = 0; i < 4; ++i) {
        // All four boxes share one object name and are told apart by their Index property, like a
        // control array.
        txtQuick[size_t(i)] = new QLineEdit(this);
        txtQuick[size_t(i)]->setObjectName(QStringLiteral("txtQuick"));
        txtQuick[size_t(i)]->setProperty("Index", i);
        quick->addWidget(new QLabel(QString::fromLatin1(captions[i]), this));
        quick->addWidget(txtQuick[size_t(i)]);
        // i is captured by value, so each box's Enter searches with its own field.
        connect(txtQuick[size_t(i)], &QLineEdit::returnPressed, this, [this, i] { txtQuick_KeyPress(i); });
    }

    auto* block = new QGridLayout;
    // The empty labels belong to the second and third address lines, which sit under "Address".
    const char* labels[] = {"Suppliers Name", "Address", "",       "",
                            "Post C",         "Tele No", "Fax No", "Account Ref"};
    for (int i = 0; i < 8; ++i) {
        txtSupplier[size_t(i)] = new QLineEdit(this);
        txtSupplier[size_t(i)]->setObjectName(QStringLiteral("txtSupplier"));
        txtSupplier[size_t(i)]->setProperty("Index", i);
        block->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), i % 4, (i / 4) * 3);
        block->addWidget(txtSupplier[size_t(i)], i % 4, (i / 4) * 3 + 1);
    }
    cmdSearch = new QPushButton(QStringLiteral("Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    block->addWidget(cmdSearch, 0, 2);
    lblPicker = new QLabel(QStringLiteral("Get Suppliers details"), this);
    lblPicker->setObjectName(QStringLiteral("lblPicker"));
    nsdSupplier = new ui::NSDataCombo(this);
    nsdSupplier->setObjectName(QStringLiteral("nsdSupplier"));
    cmdReset = new QPushButton(QStringLiteral("Reset"), this);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    block->addWidget(lblPicker, 0, 6);
    block->addWidget(nsdSupplier, 1, 6);
    block->addWidget(cmdReset, 2, 6);
    // The two notes span all seven grid columns in rows 4 and 5, below the supplier fields and the
    // picker.
    block->addWidget(
        new QLabel(QStringLiteral("Purchase orders are enter in through the orders dialog screen."), this), 4,
        0, 1, 7);
    block->addWidget(new QLabel(QStringLiteral("but you can edit and print them from here."), this), 5, 0, 1,
                     7);
    // The compiling label and bar sit at the end of the quick-search row.
    const reports::CompilingProgress compiling = reports::NewCompilingProgress(this);
    lblCompiling = compiling.label;
    ProgressBar1 = compiling.bar;
    quick->addWidget(lblCompiling);
    quick->addWidget(ProgressBar1);
    TopArea()->addLayout(quick);
    TopArea()->addLayout(block);

    // The picker is filled from the supplier contacts on the CN connection before its Chosen
    // signal is connected.
    nsdSupplier->SetUp(CN, pick::SupplierContacts());

    connect(cmdSearch, &QPushButton::clicked, this, &frmStockOnOrder::cmdSearch_Click);
    connect(nsdSupplier, &ui::NSDataCombo::Chosen, this, &frmStockOnOrder::nsdSupplier_Chosen);
    connect(cmdReset, &QPushButton::clicked, this, &frmStockOnOrder::cmdReset_Click);
    // Form_Load runs last, once every box, button and signal is in place.
    Form_Load();
}

void frmStockOnOrder::txtQuick_KeyPress(int index) {
    // index 0 to 3 picks the field and column count in step with the box order. Status passes 10
    // columns, the other three pass 9.
    const auto& [field, columns] = kQuickFields[index];
    QuickSearch(QString::fromLatin1(field), txtQuick[size_t(index)]->text(), columns);
}

void frmStockOnOrder::cmdSearch_Click() {
    // Only an empty name is refused; a name of spaces alone is searched as typed.
    if (txtSupplier[0]->text().isEmpty()) {
        MsgBox(QStringLiteral("Enter suppliers name!"), vb::vbExclamation);
        return;
    }
    // Searches like the "Suppliers Name:" quick search, using the block's name instead.
    QuickSearch(QStringLiteral("SuppliersName"), txtSupplier[0]->text(), 9);
}

void frmStockOnOrder::nsdSupplier_Chosen() {
    if (nsdSupplier->IsChosen()) {
        // The picker's columns map from column 2 onward. The name is column 2, the address lines
        // and post code columns 3 to 6, and telephone, fax and account ref columns 8 to 10; column
        // 7 is skipped. For i = 5 that is column 8.
        txtSupplier[0]->setText(nsdSupplier->Column(2));
        // The address lines and post code only when the supplier has them; the numbers always.
        for (int i = 1; i <= 4; ++i)
            if (const QString value = nsdSupplier->Column(i + 2); !value.isEmpty())
                txtSupplier[size_t(i)]->setText(value);
        for (int i = 5; i <= 7; ++i)
            txtSupplier[size_t(i)]->setText(nsdSupplier->Column(i + 3));
    }
    // The picker and its label hide even when nothing was chosen; only Reset shows them again.
    nsdSupplier->setVisible(false);
    lblPicker->setVisible(false);
}

void frmStockOnOrder::cmdReset_Click() {
    // No is the default button, so pressing Enter keeps the details.
    if (MsgBox(QStringLiteral("Replace Suppliers Details  Are You Sure? "),
               vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2,
               QStringLiteral("Replace Item...")) != vb::vbYes)
        return;
    // The picker is cleared between SetHold(true) and SetHold(false), then the eight lines are
    // emptied and the picker is offered again.
    nsdSupplier->SetHold(true);
    nsdSupplier->Clear();
    nsdSupplier->SetHold(false);
    for (QLineEdit* box : txtSupplier)
        box->clear();
    nsdSupplier->setVisible(true);
    lblPicker->setVisible(true);
}

void frmStockOnOrder::VerbDelete() {
    // Rights are checked before the base delete runs, so a user without them sees only the access
    // message.
    if (!AdminRightsHeld(AdminCheck::Level)) {
        MsgBox(msg::kAdminNeeded, vb::vbCritical, msg::kAccessDenied);
        return;
    }
    ListWindow::VerbDelete();
}

void frmStockOnOrder::OpenEditor(int state, int pk) {
    // Orders are raised from jobs: the list only edits them.
    if (state == 0)
        return;
    frmStockOnOrderAE editor;
    // Any state other than 0 opens the editor in state 1 on the row's key.
    editor.State = 1;
    editor.PK = pk;
    // srcList gives the editor this list, since the configuration leaves refreshing after a save
    // to the editor.
    editor.srcList = this;
    editor.ShowModal();
}

PurchaseOrderSheet frmStockOnOrder::Sheet() const {
    PurchaseOrderSheet sheet;
    // The count is of the items on screen, and they are read by index from 1 to count.
    const int count = lvList->ListItems().Count();
    const QString supplier = txtSupplier[0]->text().trimmed();
    // An empty supplier leaves "Purchase Orders " followed directly by the date.
    sheet.documentName = QStringLiteral("Purchase Orders ") +
                         (supplier.isEmpty() ? QString() : supplier + QLatin1Char(' ')) +
                         rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-mmm-yyyy"));
    sheet.subtitle = windowTitle() + QStringLiteral(" - Purchase orders in list = ") +
                     QString::number(count) + QStringLiteral(" - Date printed ") +
                     rt::FormatDate(QDate::currentDate(), QStringLiteral("dd/mm/yyyy"));
    for (size_t i = 0; i < txtSupplier.size(); ++i)
        sheet.supplier[i] = txtSupplier[i]->text();
    // The user's name follows "FROM: " in the sheet's heading block.
    sheet.userName = CurrentUser.Name;
    // Sub-items: Reference 1, CustomerIDName 2, SuppliersName 3, Product 4, Qty 5, Status 9.
    for (int r = 1; r <= count; ++r) {
        const ui::ListItem* item = lvList->ListItems().Item(r);
        // The three date columns, sub-items 6 to 8, are left off the sheet.
        sheet.rows.append({item->SubItems(1), item->SubItems(2), item->SubItems(3), item->SubItems(4),
                           item->SubItems(5), item->SubItems(9)});
    }
    return sheet;
}

void frmStockOnOrder::PrintReport2() {
    const PurchaseOrderSheet sheet = Sheet();
    reports::ReportOptions options;
    // Orientation 2 is the landscape the sheet is drawn for.
    options.orientation = 2;
    options.documentName = sheet.documentName;
    rt::ErrorInfo error;
    // An error is shown and logged only when RunReport fails with a description; a failure with an
    // empty description shows nothing.
    if (!reports::RunReport(
            options,
            [&](clsMultiPgPreview& rp) {
                // Drawn once for the preview and again for the printer: each pass shows its progress.
                reports::CompilingPass pass({lblCompiling, ProgressBar1}, int(sheet.rows.size()));
                // Each drawn row's number moves this pass's progress bar.
                DrawPurchaseOrderSheet(rp, sheet, [&pass](int drawn) { pass.Step(drawn); });
            },
            &error) &&
        !error.description.isEmpty())
        ShowAndLogError(error, objectName(), QStringLiteral("PrintReport2"));
}

void frmStockOnOrder::PrintList() {
    // The list's Print verb prints the purchase-order sheet instead of the base list printout.
    PrintReport2();
}

/*
 * The product list window: a paged list of products with five quick-search boxes, a picture of the
 * selected product, export of the rows on view to the workbook dialog, and printed reports. A cart
 * file can also be written, and editing goes through a modal product editor that other code may
 * open too. RowsOnView is the one snapshot shared by the printouts and the cart file.
 * RefreshProductList lets other windows reload an open list.
 */
#include "products/frmProduct.h"

#include "core/data/ListExport.h"
#include "core/data/ShowAndLogError.h"
#include "core/data/UserRights.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "core/model/Session.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "products/FrmProductsEA.h"
#include "products/model/CartExport.h"
#include "reports/CompilingProgress.h"
#include "reports/RunReport.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Kept as text and read as a number both for the list's first page size and for the page-size
// list, so the two start equal.
const QString kFirstPageSize = QStringLiteral("500");
// Matches the fourteen entries of the field list, with PK at both ends; RowsOnView reads sub items
// 1 to 13.
constexpr int kColumns = 14;

ListConfig productList() {
    ListConfig config;
    config.name = QStringLiteral("frmProduct");
    config.fields =
        QStringLiteral("PK, SName, ProductNameCode,ProductReference, Description, Category, BookName, "
                       "SellingPrice, YourCode, Width, PRepeat, RepeatInfo, FullPhotoPath, PK");
    config.tables = QStringLiteral("tbl_AR_Products");
    config.sortOrder = QStringLiteral("SName ASC");
    config.pageSize = kFirstPageSize.toInt();
    // Every column starts at the same width and takes its field name as caption.
    for (const char* field :
         {"PK", "SName", "ProductNameCode", "ProductReference", "Description", "Category", "BookName",
          "SellingPrice", "YourCode", "Width", "PRepeat", "RepeatInfo", "FullPhotoPath", "PK"})
        config.columns.append({QString::fromLatin1(field), 1400});
    config.table = QStringLiteral("tbl_AR_Products");
    config.editOnDoubleClick = true;
    // The editor asks whether to reload the list once it saved.
    config.refreshAfterEditor = false;
    return config;
}

// The quick-search boxes' fields, Text1 to Text5.
const char* const kQuickFields[] = {"Description", "ProductReference", "SName", "ProductNameCode",
                                    "YourCode"};

} // namespace

frmProduct::frmProduct(QWidget* parent) : ListWindow(productList(), parent) {
    Combo1 = NewPageSizeList(kFirstPageSize.toInt(), 20000);
    cmdGo = new QPushButton(QStringLiteral("Go"), this);
    cmdGo->setObjectName(QStringLiteral("cmdGo"));
    // Pointers to the members let one loop create Text1 to Text5. i is captured by value, so each
    // box reports its own 1-based number.
    QLineEdit** boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    for (int i = 0; i < 5; ++i) {
        *boxes[i] = new QLineEdit(this);
        (*boxes[i])->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        connect(*boxes[i], &QLineEdit::returnPressed, this, [this, i] { Text_KeyPress(i + 1); });
    }
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(120, 90);
    Image1->setScaledContents(true);
    CmdExport = new QPushButton(QStringLiteral("Export"), this);
    CmdExport->setObjectName(QStringLiteral("CmdExport"));
    cmdPrintLarge = new QPushButton(QStringLiteral("Print Your Code's Large"), this);
    cmdPrintLarge->setObjectName(QStringLiteral("cmdPrintLarge"));
    cmdPrintSmall = new QPushButton(QStringLiteral("Print Your Code's Small"), this);
    cmdPrintSmall->setObjectName(QStringLiteral("cmdPrintSmall"));
    MakeFile = new QPushButton(QStringLiteral("MakeFile"), this);
    MakeFile->setObjectName(QStringLiteral("MakeFile"));
    TxtCat = new QLineEdit(QStringLiteral("0"), this);
    TxtCat->setObjectName(QStringLiteral("TxtCat"));
    const reports::CompilingProgress compiling = reports::NewCompilingProgress(this);
    lblCompiling = compiling.label;
    ProgressBar1 = compiling.bar;
    // These four start hidden but are still built, laid out and connected, so their handlers run
    // only if something shows them.
    for (QWidget* hidden : std::initializer_list<QWidget*>{cmdPrintLarge, cmdPrintSmall, MakeFile, TxtCat})
        hidden->setVisible(false);

    auto* searches = new QHBoxLayout;
    searches->setContentsMargins(4, 0, 4, 0);
    const char* const captions[] = {
        "Description:", "Product Ref:", "Suppliers Name:", "Product Name:", "Your Code:"};
    for (int i = 0; i < 5; ++i) {
        searches->addWidget(new QLabel(QString::fromLatin1(captions[i]), this));
        searches->addWidget(*boxes[i]);
    }
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 0, 4, 0);
    bar->addWidget(
        new QLabel(QStringLiteral("Quick search for a product , Enter in string and press enter."), this));
    bar->addStretch(1);
    bar->addWidget(new QLabel(QStringLiteral("Records on View"), this));
    bar->addWidget(Combo1);
    bar->addWidget(cmdGo);
    bar->addWidget(CmdExport);
    bar->addWidget(new QLabel(QStringLiteral("Product Image>"), this));
    bar->addWidget(Image1);
    for (QWidget* hidden : std::initializer_list<QWidget*>{cmdPrintLarge, cmdPrintSmall, TxtCat, MakeFile,
                                                           lblCompiling, ProgressBar1})
        bar->addWidget(hidden);
    // Both layouts go in at the list's current index. searches lands there first, then bar lands
    // between searches and the list, giving the order searches, bar, list.
    auto* top = static_cast<QBoxLayout*>(layout());
    top->insertLayout(top->indexOf(lvList), searches);
    top->insertLayout(top->indexOf(lvList), bar);

    connect(cmdGo, &QPushButton::clicked, this, &frmProduct::cmdGo_Click);
    connect(CmdExport, &QPushButton::clicked, this, &frmProduct::CmdExport_Click);
    connect(cmdPrintLarge, &QPushButton::clicked, this, &frmProduct::cmdPrintLarge_Click);
    connect(cmdPrintSmall, &QPushButton::clicked, this, &frmProduct::cmdPrintSmall_Click);
    connect(MakeFile, &QPushButton::clicked, this, &frmProduct::MakeFile_Click);
    // Form_Load runs last, after every widget above exists.
    Form_Load();
}

QList<QStringList> frmProduct::RowsOnView() const {
    QList<QStringList> rows;
    // List items are numbered from 1. Each row holds sub items 1 to 13, so row cell k is sub item
    // k + 1 and the item text is left out.
    for (int i = 1; i <= lvList->ListItems().Count(); ++i) {
        QStringList row;
        for (int column = 1; column < kColumns; ++column)
            row << lvList->ListItems().Item(i)->SubItems(column);
        rows << row;
    }
    return rows;
}

void frmProduct::cmdGo_Click() {
    GoWithPageSize(*Combo1);
}

void frmProduct::Text_KeyPress(int index) {
    QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5};
    // index runs from 1 to 5 and picks from kQuickFields and the boxes in the same order. Only the
    // product-reference box is emptied after its search.
    QuickSearch(QString::fromLatin1(kQuickFields[index - 1]), boxes[index - 1]->text(), 9);
    if (index == 2)
        Text2->clear();
}

void frmProduct::CmdExport_Click() {
    if (lvList->ListItems().Count() == 0) {
        MsgBox(QStringLiteral("Nothing to export!"), vb::vbCritical);
        return;
    }
    // "0": the rows come from the product list.
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("frmExcel"), [this](QWidget& excel) {
            if (auto* target = dynamic_cast<IListExport*>(&excel))
                target->SetSource(ExportSource::Products, RowsShownBy(*lvList));
        });
}

void frmProduct::print(ProductPrintout printout) {
    // The subtitle names the window, the number of items on view and today's date.
    const QString subtitle = windowTitle() + QStringLiteral(" - Product Count in list = ") +
                             QString::number(lvList->ListItems().Count()) +
                             QStringLiteral(" - Date printed ") +
                             rt::FormatDate(QDate::currentDate(), QStringLiteral("dd/mm/yyyy"));
    // Rows are taken once, so the preview pass and the printer pass draw the same snapshot.
    const QList<QStringList> rows = RowsOnView();
    reports::ReportOptions options;
    options.orientation = 2;
    options.documentName = (printout == ProductPrintout::List ? QStringLiteral("Product List")
                                                              : ProductReportLayoutOf(printout).title) +
                           QLatin1Char(' ') +
                           rt::FormatDate(QDate::currentDate(), QStringLiteral("dd-mmm-yyyy"));
    rt::ErrorInfo error;
    const bool ran = reports::RunReport(
        options,
        [&](clsMultiPgPreview& rp) {
            // Drawn once for the preview and again for the printer: each pass shows its progress.
            reports::CompilingPass pass({lblCompiling, ProgressBar1}, int(rows.size()));
            DrawProductReport(rp, printout, subtitle, rows, [&pass](int drawn) { pass.Step(drawn); });
        },
        &error);
    // A failed run with an empty description stays silent.
    if (!ran && !error.description.isEmpty())
        ShowAndLogError(error, objectName(), QStringLiteral("PrintReport2"));
}

void frmProduct::PrintReport2() {
    print(ProductPrintout::List);
}

// Goes through PrintReport2, so both names print the same list.
void frmProduct::PrintList() {
    PrintReport2();
}

void frmProduct::cmdPrintLarge_Click() {
    print(ProductPrintout::YourCodeLarge);
}

void frmProduct::cmdPrintSmall_Click() {
    print(ProductPrintout::YourCodeSmall);
}

void frmProduct::MakeFile_Click() {
    QList<CartRow> rows;
    for (const QStringList& r : RowsOnView())
        rows.append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(6)});
    rt::ErrorInfo error;
    // The category text goes to WriteCartFile as typed, and each of the three results ends in its
    // own message.
    switch (WriteCartFile(rows, TxtCat->text(), &error)) {
    case CartExportResult::NoCategory:
        MsgBox(QStringLiteral("Enter Category Index id number"), vb::vbCritical);
        break;
    case CartExportResult::Failed:
        MsgBox(QStringLiteral("Product-list.txt could not be written:\r\n") + error.description,
               vb::vbExclamation);
        break;
    case CartExportResult::Written:
        MsgBox(QStringLiteral("Done"));
        break;
    }
}

void frmProduct::SelectionShown(const ui::ListItem* item) {
    if (!item)
        return;
    // A picture that cannot be loaded leaves the area as it was.
    const QPixmap picture(item->SubItems(12));
    if (!picture.isNull())
        Image1->setPixmap(picture);
}

// Only an administrator deletes products, and is asked before anything else (an empty
// list included).
void frmProduct::VerbDelete() {
    if (!AdminRightsHeld(AdminCheck::Level)) {
        MsgBox(msg::kAdminNeeded, vb::vbCritical, msg::kAccessDenied);
        return;
    }
    ListWindow::VerbDelete();
}

void frmProduct::OpenEditor(int state, int pk) {
    OpenProductEditor(state, pk);
}

// Shared by the list and other windows. State and PK must be set before ShowModal, and the editor
// is destroyed once it returns.
void OpenProductEditor(int state, int pk) {
    FrmProductsEA editor;
    editor.State = state;
    editor.PK = pk;
    editor.ShowModal();
}

void RefreshProductList() {
    // Does nothing when no product list is open.
    if (auto* list = ui::FindForm<frmProduct>())
        list->RefreshRecords();
}

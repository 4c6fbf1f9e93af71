/*
 * Lists suppliers from tbl_AP_Supplier through the shared ListWindow, configured by
 * supplierList(), and adds a search bar above the list. Go applies the chosen page size, and Enter
 * in the name box runs a quick search on Name. Two hidden buttons export the rows on view or write
 * the category file from their names. OpenEditor and DeleteAllowed are the hooks ListWindow calls
 * for New/Edit and for Delete; after an edit the list goes back to its first page size.
 */
#include "suppliers/frmSupplier.h"

#include "core/data/EditorSave.h"
#include "core/data/ListExport.h"
#include "core/data/UserRights.h"
#include "core/data/frmSearch.h"
#include "core/model/CurrentUser.h"
#include "platform/ui/FormFactory.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "suppliers/SupplierLists.h"
#include "suppliers/model/SupplierStore.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// SubItems counts from the second column, so index 1 reads "Name" and not "Supplier ID".
constexpr int kNameSubItem = 1; // the second column, "Name"
// The size is held as text because it must match the combo item's text in OpenEditor; toInt gives
// 500 for the list's page size.
const QString kFirstPageSize = QStringLiteral("500");

ListConfig supplierList() {
    ListConfig config;
    config.name = QStringLiteral("frmSupplier");
    // The fields pair with the columns one to one, 17 each. PostCode appears twice, filling both
    // the "PostCode" and the "Post Code" columns.
    config.fields = QStringLiteral(
        "SupplierID, Name, Address, Address1, Address2, PostCode, ContactPerson, ContactNo, FaxNumber, "
        "AccountRef, SuppliersDiscountRate, PostCode, RepName, RepNo, WebAddress, EmailAddress, PK");
    config.tables = QStringLiteral("tbl_AP_Supplier");
    config.sortOrder = QStringLiteral("Name ASC");
    config.pageSize = kFirstPageSize.toInt();
    config.columns = {{QStringLiteral("Supplier ID"), 1200},
                      {QStringLiteral("Name"), 2600},
                      {QStringLiteral("Address"), 2400},
                      {QStringLiteral("Address1"), 1800},
                      {QStringLiteral("Address2"), 1800},
                      {QStringLiteral("PostCode"), 1100},
                      {QStringLiteral("Contact Person"), 1800},
                      {QStringLiteral("Contact No"), 1400},
                      {QStringLiteral("Fax"), 1400},
                      {QStringLiteral("Account Ref"), 1400},
                      {QStringLiteral("SuppliersDiscountRate"), 1000},
                      {QStringLiteral("Post Code"), 1100},
                      {QStringLiteral("Rep Name"), 1500},
                      {QStringLiteral("Rep No"), 1400},
                      {QStringLiteral("Web Site"), 2000},
                      {QStringLiteral("EmailAddress"), 2000},
                      {QStringLiteral("PK"), 600}};
    config.table = QStringLiteral("tbl_AP_Supplier");
    // The balance is checked first, then the store asks for an administrator.
    config.deleteNeedsAdmin = false;
    config.updateInfoAfterDelete = false;
    // The editor refreshes the list after a save; an edit starts the list again.
    config.refreshAfterEditor = false;
    config.editOnDoubleClick = true;
    return config;
}

} // namespace

frmSupplier::frmSupplier(QWidget* parent) : ListWindow(supplierList(), parent) {
    // The page-size list runs from the first size, 500, up to 5000 rows.
    Combo1 = NewPageSizeList(kFirstPageSize.toInt(), 5000);
    cmdGo = new QPushButton(QStringLiteral("Go"), this);
    cmdGo->setObjectName(QStringLiteral("cmdGo"));
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    CmdExport = new QPushButton(QStringLiteral("Export"), this);
    CmdExport->setObjectName(QStringLiteral("CmdExport"));
    CmdExport->setVisible(false);
    Command3 = new QPushButton(QStringLiteral("Category file"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setVisible(false);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 0, 4, 0);
    bar->addWidget(new QLabel(QStringLiteral("Records on View"), this));
    bar->addStretch(1);
    bar->addWidget(new QLabel(QStringLiteral("Suppliers Name:"), this));
    bar->addWidget(Text3);
    bar->addWidget(Combo1);
    bar->addWidget(cmdGo);
    bar->addWidget(CmdExport);
    bar->addWidget(Command3);
    // The base window's top layout is treated as a box layout, so the bar can be inserted directly
    // above the list view.
    auto* top = static_cast<QBoxLayout*>(layout());
    top->insertLayout(top->indexOf(lvList), bar);

    connect(cmdGo, &QPushButton::clicked, this, &frmSupplier::cmdGo_Click);
    connect(Text3, &QLineEdit::returnPressed, this, &frmSupplier::Text3_KeyPress);
    connect(CmdExport, &QPushButton::clicked, this, &frmSupplier::CmdExport_Click);
    connect(Command3, &QPushButton::clicked, this, &frmSupplier::Command3_Click);
    // Form_Load runs last, once the bar and its connections exist.
    Form_Load();
}

void frmSupplier::cmdGo_Click() {
    GoWithPageSize(*Combo1);
}

void frmSupplier::Text3_KeyPress() {
    QuickSearch(QStringLiteral("Name"), Text3->text(), 10);
}

QStringList frmSupplier::NamesOnView() const {
    QStringList names;
    // ListItems counts from 1, so the loop runs from 1 to Count inclusive.
    for (int i = 1; i <= lvList->ListItems().Count(); ++i)
        names.append(lvList->ListItems().Item(i)->SubItems(kNameSubItem));
    return names;
}

void frmSupplier::CmdExport_Click() {
    // An empty list is refused before the export window is opened.
    if (lvList->ListItems().Count() == 0) {
        MsgBox(QStringLiteral("Nothing to export!"), vb::vbCritical);
        return;
    }
    // The export window takes the rows on view; "1" says they come from the supplier list.
    if (ui::IMdiHost* host = ui::MdiHost())
        host->ShowModalForm(QStringLiteral("frmExcel"), [this](QWidget& excel) {
            if (auto* target = dynamic_cast<IListExport*>(&excel))
                target->SetSource(ExportSource::Suppliers, RowsShownBy(*lvList));
        });
}

void frmSupplier::Command3_Click() {
    rt::ErrorInfo error;
    // WriteCategoryFile fills error when it fails, and its description is shown.
    if (!SupplierStore::WriteCategoryFile(NamesOnView(), &error))
        MsgBox(QStringLiteral("Category-list.txt could not be written:\r\n") + error.description,
               vb::vbExclamation);
}

void frmSupplier::OpenEditor(int state, int pk) {
    // A new supplier opens with state 0 and key 0, and the list is left as it is.
    if (state == 0) {
        OpenSupplierEditor({0, 0, SupplierOpener::SupplierList});
        return;
    }
    // An edit opens state 1 on the chosen row, then resets the page size and reloads from page 1.
    OpenSupplierEditor({1, pk, SupplierOpener::SupplierList});
    // The list starts again as it opened: the first page size, no search, page 1.
    Combo1->setCurrentText(kFirstPageSize);
    SetPageSize(kFirstPageSize.toInt());
    RefreshRecords();
}

bool frmSupplier::DeleteAllowed(int pk) {
    rt::ErrorInfo error;
    // The user's admin rights go to the store's delete check; ReportDeleteVerdict tells the user
    // the verdict and returns it.
    return ReportDeleteVerdict(SupplierStore::CheckDelete(pk, AdminRightsHeld(AdminCheck::Level), &error),
                               error);
}

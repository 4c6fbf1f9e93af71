/*
 * Lists tbl_AR_PaymentAccounts 100 rows at a time, highest PK first, with a total label added to
 * the bottom bar. The total is recalculated on activation and whenever a page is shown. Editing
 * and voiding both require administrator rights. Editing opens frmPaymentsDB modally with this
 * list as its source.
 */
#include "sales/FrmPayments.h"

#include "core/data/ListFillers.h"
#include "core/data/UserRights.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "core/model/CurrentUser.h"
#include "core/model/EditorMessages.h"
#include "core/model/modADO.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"
#include "sales/ViewVoidList.h"
#include "sales/frmPaymentsDB.h"
#include "sales/model/PaymentStore.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// Counting the fields from 0: PK 0, CustomersID 1, OrderID 2, Description 3, Date 4, AmtPaid 5.
constexpr int kAmountColumn = 5; // sub-item of "AmtPaid"

ListConfig paymentsList() {
    ListConfig config;
    config.name = QStringLiteral("FrmPayments");
    config.title =
        QStringLiteral("Customer payments are entered in through the customers order screen under the tab "
                       "'Payments'.");
    config.fields = QStringLiteral("PK,CustomersID, OrderID, Description, Date,AmtPaid, PK");
    config.tables = QStringLiteral("tbl_AR_PaymentAccounts");
    config.sortOrder = QStringLiteral("PK DESC");
    config.pageSize = 100;
    config.columns = {{QStringLiteral("No"), 800},       {QStringLiteral("CustomersID"), 1500},
                      {QStringLiteral("OrderID"), 1500}, {QStringLiteral("Description"), 4500},
                      {QStringLiteral("Date"), 1500},    {QStringLiteral("AmtPaid"), 1500},
                      {QStringLiteral("PK"), 0}};
    config.table = QStringLiteral("tbl_AR_PaymentAccounts");
    // The transaction dialog refreshes the list itself after a save.
    config.refreshAfterEditor = false;
    config.editOnDoubleClick = true;
    config.verbFaces = ViewVoidFaces(QStringLiteral("Edit"));
    return config;
}

bool adminOrRefuse() {
    if (AdminRightsHeld(AdminCheck::Level))
        return true;
    // On refusal, shows the access-denied message and performs no action.
    MsgBox(msg::kAdminNeeded, vb::vbCritical, msg::kAccessDenied);
    return false;
}

} // namespace

FrmPayments::FrmPayments(QWidget* parent) : ListWindow(paymentsList(), parent) {
    Label1 = new QLabel(QStringLiteral("Total Amount Paid on Screen: "), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblTotal = new QLabel(QStringLiteral("0.00"), Picture1);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    // The labels are placed at positions 1 and 2 only when the bottom bar uses a horizontal
    // layout.
    if (auto* bottom = qobject_cast<QHBoxLayout*>(Picture1->layout())) {
        bottom->insertWidget(1, Label1);
        bottom->insertWidget(2, lblTotal);
    }
    // Runs after the labels exist, because Cal writes to lblTotal.
    Form_Load();
}

void FrmPayments::Cal() {
    // Sums only the rows currently loaded in the list.
    lblTotal->setText(FormatMoney(ColumnTotal(*lvList, kAmountColumn)));
}

void FrmPayments::Form_Activate() {
    ListWindow::Form_Activate();
    // The base activation runs first, then the total is computed from what it shows.
    Cal();
}

void FrmPayments::VerbEdit() {
    if (adminOrRefuse())
        ListWindow::VerbEdit();
}

void FrmPayments::VerbDelete() {
    // Through the store, so that the job the payment was for is recomputed with it.
    if (adminOrRefuse())
        VoidRecord(*this, SelectedKey(), {},
                   [](db::Recordset& row, rt::ErrorInfo* error) { return PaymentStore::Delete(row, error); });
}

void FrmPayments::OpenEditor(int state, int pk) {
    frmPaymentsDB editor(this);
    editor.srcList = this;
    editor.State = state;
    editor.PK = pk;
    // The editor is shown only when its loading succeeds.
    if (editor.Form_Load())
        ui::ShowModal(editor);
}

void FrmPayments::PageShown() {
    // Each newly shown page replaces the rows, so the total is recomputed.
    Cal();
}

#include "sales/FrmPayments.h"

#include "core/data/EditorMessages.h"
#include "core/data/ListFillers.h"
#include "core/data/modADO.h"
#include "core/data/modFunction.h"
#include "core/data/modProcedure.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"
#include "sales/frmPaymentsDB.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace {

constexpr int kAmountColumn = 5; // sub-item of "AmtPaid"
constexpr int kEditButton = 4;   // toolbar buttons, separators counted
constexpr int kDeleteButton = 6;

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
    return config;
}

bool adminOrRefuse() {
    if (ui::IsAdminLevel())
        return true;
    MsgBox(msg::kAdminNeeded, vb::vbCritical, msg::kAccessDenied);
    return false;
}

void setAction(QMenu* menu, const char* name, const QString& text) {
    if (!menu)
        return;
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(name))
            action->setText(text);
}

} // namespace

FrmPayments::FrmPayments(QWidget* parent) : ListWindow(paymentsList(), parent) {
    Label1 = new QLabel(QStringLiteral("Total Amount Paid on Screen: "), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblTotal = new QLabel(QStringLiteral("0.00"), Picture1);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    if (auto* bottom = qobject_cast<QHBoxLayout*>(Picture1->layout())) {
        bottom->insertWidget(1, Label1);
        bottom->insertWidget(2, lblTotal);
    }
    Form_Load();
}

void FrmPayments::Cal() {
    lblTotal->setText(FormatMoney(ColumnTotal(*lvList, kAmountColumn)));
}

void FrmPayments::Form_Activate() {
    ListWindow::Form_Activate();
    SetViewVoidButtons(true);
    Cal();
}

void FrmPayments::Form_Deactivate() {
    ListWindow::Form_Deactivate();
    SetViewVoidButtons(false);
}

void FrmPayments::SetViewVoidButtons(bool viewVoid) {
    ui::IMdiHost* host = ui::MdiHost();
    if (!host)
        return;
    if (ui::KeyedToolBar* bar = host->ToolBar()) {
        if (QAction* edit = bar->Button(kEditButton)) {
            edit->setText(QStringLiteral("Edit"));
            bar->SetImage(kEditButton, viewVoid ? 13 : 2);
        }
        if (QAction* remove = bar->Button(kDeleteButton)) {
            remove->setText(viewVoid ? QStringLiteral("Void") : QStringLiteral("Delete"));
            bar->SetImage(kDeleteButton, viewVoid ? 14 : 4);
        }
    }
    setAction(host->ActionMenu(), "mnuRAES",
              viewVoid ? QStringLiteral("View Selected") : QStringLiteral("Edit Selected"));
    setAction(host->ActionMenu(), "mnuRADS",
              viewVoid ? QStringLiteral("Void Selected") : QStringLiteral("Delete Selected"));
}

void FrmPayments::VerbEdit() {
    if (adminOrRefuse())
        ListWindow::VerbEdit();
}

void FrmPayments::VerbDelete() {
    if (!adminOrRefuse())
        return;
    if (lvList->ListItems().Count() == 0) {
        MsgBox(QStringLiteral("No record to void."), vb::vbExclamation);
        return;
    }
    const int key = SelectedKey();
    if (!RecordExists(Config().table, QStringLiteral("PK"), QString::number(key), 0)) {
        MsgBox(msg::kRecordRemoved, vb::vbExclamation);
        RefreshRecords();
        return;
    }
    if (MsgBox(QStringLiteral(
                   "Are you sure you want to void the selected record?\r\n\r\nWARNING: You cannot undo "
                   "this operation.This will permanently remove the record."),
               vb::vbCritical | vb::vbYesNo, QStringLiteral("Confirm Record")) != vb::vbYes)
        return;
    const ui::WaitCursor hourglass;
    DeleteRecord(Config().table, QStringLiteral("PK"), QString(), -1, key);
    RefreshRecords();
    if (ui::IMdiHost* host = ui::MdiHost())
        host->UpdateInfoMsg();
    MsgBox(QStringLiteral("Record has been successfully removed."), vb::vbInformation,
           QStringLiteral("Confirm"));
}

void FrmPayments::OpenEditor(int state, int pk) {
    frmPaymentsDB editor(this);
    editor.srcList = this;
    editor.State = state;
    editor.PK = pk;
    if (editor.Form_Load())
        ui::ShowModal(editor);
}

void FrmPayments::PageShown() {
    Cal();
}

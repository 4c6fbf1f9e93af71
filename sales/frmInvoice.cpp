/*
 * Lists the sales documents in tbl_AR_Invoice by number, opens each one in frmInvoiceDB and voids
 * only those that voidAllowed accepts. invoiceList gives ListWindow the fields, columns and verbs.
 * PageShown reformats the amount columns after each page is shown. Delete runs VoidRecord, which
 * asks voidAllowed about the selected key before it hands the row to InvoiceStore::Void. The
 * editor gets this list as srcList so that it can refresh it after a save.
 */
#include "sales/frmInvoice.h"

#include "core/data/modFunction.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "sales/ViewVoidList.h"
#include "sales/frmInvoiceDB.h"
#include "sales/model/InvoiceStore.h"

namespace {

ListConfig invoiceList() {
    ListConfig config;
    config.name = QStringLiteral("frmInvoice");
    // PK, the thirteenth field, has no entry in columns; the twelve columns follow the first
    // twelve fields in order.
    config.fields =
        QStringLiteral("InvoiceNo,Date,CustomersID, CustomersName, "
                       "FullAddress,SubTotal,Discount,DiscountAmount,Total,Status,Posted,Printed, PK");
    config.tables = QStringLiteral("tbl_AR_Invoice");
    config.sortOrder = QStringLiteral("InvoiceNo");
    config.columns = {{QStringLiteral("Invoice No"), 1840},  {QStringLiteral("Date"), 1840},
                      {QStringLiteral("CustomersID"), 1440}, {QStringLiteral("CustomersName"), 1440},
                      {QStringLiteral("FullAddress"), 1440}, {QStringLiteral("SubTotal"), 1440},
                      {QStringLiteral("Discount"), 1440},    {QStringLiteral("DiscountAmount"), 1440},
                      {QStringLiteral("Total"), 1440},       {QStringLiteral("Status"), 1440},
                      {QStringLiteral("Posted"), 1000},      {QStringLiteral("Printed"), 1440}};
    config.table = QStringLiteral("tbl_AR_Invoice");
    // The editor refreshes the list itself after a save.
    config.refreshAfterEditor = false;
    config.editOnDoubleClick = true;
    config.verbFaces = ViewVoidFaces(QStringLiteral("View"));
    return config;
}

// The documents the list may void: never posted, and without an amount.
bool voidAllowed(int key) {
    // Both figures come from one query. IFNULL turns a missing Posted or SubTotal into an empty
    // text, so a null Posted never reads as "Y".
    const QString sql = QStringLiteral("SELECT PK, IFNULL(Posted, '') AS Posted, IFNULL(SubTotal, '') AS "
                                       "SubTotal FROM tbl_AR_Invoice WHERE PK = ?");
    rt::ErrorInfo error;
    const std::optional<QString> posted = LookupValue(sql, QStringLiteral("Posted"), {key}, &error);
    // SubTotal is looked up only when Posted was found. An empty subTotal therefore stands for
    // either failed lookup, and error holds that failure.
    const std::optional<QString> subTotal =
        posted ? LookupValue(sql, QStringLiteral("SubTotal"), {key}, &error) : std::nullopt;
    if (!subTotal) {
        ListWindow::ReportFailure(error);
        return false;
    }
    if (*posted == QLatin1String("Y")) {
        MsgBox(QStringLiteral("The selected invoice record cannot be remove or void because it has already "
                              "been posted to a customers account."),
               vb::vbExclamation);
        return false;
    }
    // Any positive amount refuses the void: "12.50" is refused, while "0" or a negative amount
    // passes.
    if (MoneyVal(*subTotal) > 0) {
        MsgBox(QStringLiteral("The selected invoice record cannot be deleted, you have a subtotal amount on "
                              "this invoice. Remove all items from invoice and try again."),
               vb::vbExclamation);
        return false;
    }
    return true;
}

} // namespace

frmInvoice::frmInvoice(QWidget* parent) : ListWindow(invoiceList(), parent) {
    Form_Load();
}

void frmInvoice::VerbDelete() {
    // The jobs the document held can go onto another document again.
    VoidRecord(*this, SelectedKey(), voidAllowed,
               [](db::Recordset& row, rt::ErrorInfo* error) { return InvoiceStore::Void(row, error); });
}

void frmInvoice::OpenEditor(int state, int pk) {
    // The editor runs modally on the stack. srcList lets it refresh this list after its own save.
    frmInvoiceDB editor(this);
    editor.State = state;
    editor.PK = pk;
    editor.srcList = this;
    editor.ShowModal();
}

// The amounts are stored as plain numbers; the list shows them as money.
void frmInvoice::PageShown() {
    // Items are numbered from 1. Counting InvoiceNo as field 0, sub-items 5, 7 and 8 are SubTotal,
    // DiscountAmount and Total; sub-item 6, the Discount rate, is left as stored.
    for (int i = 1; i <= lvList->ListItems().Count(); ++i) {
        ui::ListItem* item = lvList->ListItems().Item(i);
        for (const int column : {5, 7, 8})
            item->SetSubItems(column, FormatMoney(MoneyVal(item->SubItems(column))));
    }
}

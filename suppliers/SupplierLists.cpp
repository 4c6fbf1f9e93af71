/*
 * Shared pieces of the supplier windows: showing the supplier editor modally for an opening, and
 * the list configuration of the supplier payment ledger.
 */
#include "suppliers/SupplierLists.h"

#include "core/data/modFunction.h"
#include "platform/ui/ListView.h"
#include "suppliers/frmSupplierAE.h"

#include <QLineEdit>
#include <QPushButton>

void OpenSupplierEditor(const SupplierEditorOpening& opening) {
    frmSupplierAE editor;
    // OpenFor prepares the editor for the opening before ShowModal shows it and waits for it to
    // close.
    editor.OpenFor(opening);
    editor.ShowModal();
}

ListConfig LedgerListConfig(const QString& name) {
    ListConfig config;
    config.name = name;
    config.fields = QStringLiteral(
        "TransactionNo,InvoiceNo,SuppliersName,SuppliersID,Date,CreditAmount,DebtAmount,SalesPerson, PK");
    config.tables = QStringLiteral("SuppliersPaymentAccounts");
    config.sortOrder = QStringLiteral("PK DESC");
    config.pageSize = 75;
    // CreditAmount and DebtAmount are the sixth and seventh columns, which is what kCreditSubItem
    // 5 and kDebtSubItem 6 count from zero.
    config.columns = {{QStringLiteral("TransactionNo"), 1900}, {QStringLiteral("InvoiceNo"), 1300},
                      {QStringLiteral("SuppliersName"), 2400}, {QStringLiteral("SuppliersID"), 1200},
                      {QStringLiteral("Date"), 1200},          {QStringLiteral("CreditAmount"), 1300},
                      {QStringLiteral("DebtAmount"), 1300},    {QStringLiteral("SalesPerson"), 1500}};
    config.table = QStringLiteral("SuppliersPaymentAccounts");
    // The list is not reloaded after the editor closes.
    config.refreshAfterEditor = false;
    return config;
}

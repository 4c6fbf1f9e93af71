#include "jobs/CustomerLists.h"

#include "core/data/ListWindow.h"
#include "core/data/modFunction.h"
#include "jobs/frmCustomerAE.h"
#include "platform/db/Variant.h"

#include <QLineEdit>

void OpenCustomerEditor(int state, int pk, const QString& txtinfo) {
    frmCustomerAE editor;
    editor.State = state;
    editor.PK = pk;
    editor.Txtinfo->setText(txtinfo);
    editor.ShowModal();
}

bool BalanceBlocksDelete(const db::Variant& balance) {
    if (balance.IsNull())
        return false;
    return (balance.IsNumber() ? balance.ToDouble() : MoneyVal(balance.Text())) > 0;
}

void FilterWithinBase(ListWindow& list, const QString& srcCondition) {
    clsSQLSelectParser& parser = list.Parser();
    parser.RestoreStatement();
    if (!srcCondition.isEmpty())
        parser.wCondition = QStringLiteral("(") + parser.wCondition + QStringLiteral(") AND (") +
                            srcCondition + QStringLiteral(")");
    list.ReloadRecords(parser.SQLStatement());
}

/*
 * Shows the due cheques, or with Kind::Fittings the due fittings, as a tick list. dueList picks
 * the window name, query and table for the kind. It keeps rows whose DateDue is today or earlier
 * and not yet cleared, newest due first. ApplyTicked marks the ticked rows cleared after a
 * confirmation. FrmDueFitting reuses the whole window and only swaps the visible title.
 */
#include "sales/frmDueChecks.h"

#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

ListConfig dueList(bool cheques, const QDate& today) {
    ListConfig config;
    config.name = cheques ? QStringLiteral("frmDueChecks") : QStringLiteral("FrmDueFitting");
    config.title = QStringLiteral("Due Check Records");
    config.fields = QStringLiteral(
        "CheckNo,DateDue,DateIssued,AccountName,AccountNo,CheckAmount,BankName,Address,VanName,PK");
    config.tables = cheques ? QStringLiteral("qry_AR_PDCManager") : QStringLiteral("qry_AR_FittingManager");
    // The limit is an ISO date, bound: it means today whatever the machine's date format.
    config.where = QStringLiteral("((date(DateDue) <= ?) AND (Cleared='N'))");
    config.whereParams = {today.toString(Qt::ISODate)};
    config.sortOrder = QStringLiteral("DateDue DESC");
    config.pageSize = 75;
    // Nine columns cover the first nine fields; PK, the last field, gets none.
    config.columns = {{QStringLiteral("Check No"), 1200},    {QStringLiteral("Date Due"), 1300},
                      {QStringLiteral("Date Issued"), 1300}, {QStringLiteral("Account Name"), 2200},
                      {QStringLiteral("Account No"), 1300},  {QStringLiteral("Check Amount"), 1400},
                      {QStringLiteral("Bank Name"), 1800},   {QStringLiteral("Address"), 2500},
                      {QStringLiteral("Van"), 1200}};
    // Rows are read through the query in `tables`; `table` names the table behind it, which
    // m_table keeps.
    config.table = cheques ? QStringLiteral("tbl_AR_PDCManager") : QStringLiteral("tbl_AR_FittingManager");
    return config;
}

} // namespace

// Without a kind, the window shows cheques.
frmDueChecks::frmDueChecks(const QDate& today, QWidget* parent)
    : frmDueChecks(Kind::Cheques, today, parent) {}

frmDueChecks::frmDueChecks(Kind kind, const QDate& today, QWidget* parent)
    : TickListWindow(dueList(kind == Kind::Cheques, today),
                     {QStringLiteral("Clear"), QStringLiteral("Clear All Checked Records")}, parent),
      m_table(Config().table) {
    // Form_Load runs in the constructor rather than on first show.
    Form_Load();
}

void frmDueChecks::ApplyTicked() {
    const ui::ListItems& rows = lvList->ListItems();
    if (rows.Count() == 0) {
        MsgBox(QStringLiteral("No record to clear."), vb::vbExclamation);
        return;
    }
    const int answer =
        MsgBox(QStringLiteral("Are you sure that you want to clear all the checked records in the "
                              "list?\r\n\r\nNOTE: This will clear the all the checked records in "
                              "the list from the due checks."),
               vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2);
    // Default button 2 makes No the default; any answer but Yes leaves every row as it was.
    if (answer != vb::vbYes)
        return;
    // Sets Cleared to Y on each ticked row; the third argument is the text of the success message.
    SetTickedColumn(QStringLiteral("Cleared"), QStringLiteral("Y"),
                    QStringLiteral("Record has been successfully cleared"));
}

FrmDueFitting::FrmDueFitting(const QDate& today, QWidget* parent)
    : frmDueChecks(Kind::Fittings, today, parent) {
    Label1 = new QLabel(QStringLiteral("Due Fitting  Records"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(lblTitle->font());
    // The copied title stays beneath, hidden by this one.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->insertWidget(box->indexOf(lblTitle), Label1);
    lblTitle->setVisible(false);
}

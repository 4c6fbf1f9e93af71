#include "sales/frmDueChecks.h"

#include "core/data/modADO.h"
#include "core/data/modFunction.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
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
    config.columns = {{QStringLiteral("Check No"), 1200},    {QStringLiteral("Date Due"), 1300},
                      {QStringLiteral("Date Issued"), 1300}, {QStringLiteral("Account Name"), 2200},
                      {QStringLiteral("Account No"), 1300},  {QStringLiteral("Check Amount"), 1400},
                      {QStringLiteral("Bank Name"), 1800},   {QStringLiteral("Address"), 2500},
                      {QStringLiteral("Van"), 1200}};
    config.table = cheques ? QStringLiteral("tbl_AR_PDCManager") : QStringLiteral("tbl_AR_FittingManager");
    return config;
}

QAction* actionItem(QMenu* menu, const char* name) {
    if (!menu)
        return nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

} // namespace

frmDueChecks::frmDueChecks(const QDate& today, QWidget* parent)
    : frmDueChecks(Kind::Cheques, today, parent) {}

frmDueChecks::frmDueChecks(Kind kind, const QDate& today, QWidget* parent)
    : ListWindow(dueList(kind == Kind::Cheques, today), parent), m_table(Config().table) {
    lvList->SetCheckboxes(true);
    connect(lvList, &ui::ListView::ItemClick, this, [this](ui::ListItem* item) { lvList_ItemClick(item); });
    Form_Load();
}

void frmDueChecks::CommandPass(const QString& srcPerformWhat) {
    if (srcPerformWhat == QLatin1String("New"))
        tickAll(true);
    else if (srcPerformWhat == QLatin1String("Edit"))
        tickAll(false);
    else if (srcPerformWhat == QLatin1String("Delete"))
        clearTicked();
    else if (srcPerformWhat == QLatin1String("Print")) {
        WriteReportDsn();
        DeleteReportDsn();
    } else
        ListWindow::CommandPass(srcPerformWhat);
}

void frmDueChecks::lvList_ItemClick(ui::ListItem* item) {
    // With a single row a click leaves its tick alone.
    if (item && lvList->ListItems().Count() > 1)
        item->SetChecked(!item->Checked());
}

void frmDueChecks::tickAll(bool ticked) {
    for (int i = 1; i <= lvList->ListItems().Count(); ++i)
        lvList->ListItems().Item(i)->SetChecked(ticked);
}

void frmDueChecks::clearTicked() {
    const ui::ListItems& rows = lvList->ListItems();
    if (rows.Count() == 0) {
        MsgBox(QStringLiteral("No record to clear."), vb::vbExclamation);
        return;
    }
    const int answer =
        MsgBox(QStringLiteral("Are you sure that you want to clear all the checked records in the "
                              "list?\r\n\r\nNOTE: This will clear the all the checked records in "
                              "the list from the due checks."),
               vb::vbQuestion | vb::vbYesNo);
    if (answer != vb::vbYes)
        return;
    const ui::WaitCursor hourglass;
    try {
        // All ticked rows change together; a row removed meanwhile changes nothing.
        db::Transaction tx(CN);
        for (int i = 1; i <= rows.Count(); ++i)
            if (rows.Item(i)->Checked())
                CN.Execute(QStringLiteral("UPDATE %1 SET Cleared = 'Y' WHERE PK = ?").arg(m_table),
                           {TagKey(rows.Item(i)->Tag()).toInt()});
        tx.Commit();
    } catch (const db::DbError& e) {
        if (e.number == db::kGeneralFailure)
            ReportRefusedDelete(e.description);
        return;
    }
    RefreshRecords();
    if (ui::IMdiHost* host = ui::MdiHost())
        host->UpdateInfoMsg();
    MsgBox(QStringLiteral("Record has been successfully cleared"), vb::vbInformation,
           QStringLiteral("Confirm"));
}

void frmDueChecks::Form_Activate() {
    if (ui::IMdiHost* host = ui::MdiHost()) {
        host->SelectOpenForm(Config().name);
        host->ShowTBButton(QString(), true);
    }
    setVerbFaces(true);
}

void frmDueChecks::Form_Deactivate() {
    if (ui::IMdiHost* host = ui::MdiHost())
        host->HideTBButton(QString(), true);
    setVerbFaces(false);
}

// The toolbar's buttons 3, 4 and 6 and the matching "&Action" items: tick commands while
// this window is active, the usual verbs otherwise.
void frmDueChecks::setVerbFaces(bool due) {
    ui::IMdiHost* host = ui::MdiHost();
    if (!host)
        return;
    struct Face {
        int button;
        const char* item;
        const char* caption;
        int picture;
        const char* itemCaption;
    };
    static const Face dueFaces[] = {{3, "mnuRACN", "Check All", 15, "Check All"},
                                    {4, "mnuRAES", "Uncheck All", 16, "Uncheck All"},
                                    {6, "mnuRADS", "Clear", 17, "Clear All Checked Records"}};
    static const Face verbFaces[] = {{3, "mnuRACN", "New", 1, "Create New"},
                                     {4, "mnuRAES", "Edit", 2, "Edit Selected"},
                                     {6, "mnuRADS", "Delete", 4, "Delete Selected"}};
    for (const Face& f : due ? dueFaces : verbFaces) {
        if (ui::KeyedToolBar* bar = host->ToolBar(); bar && bar->Button(f.button)) {
            bar->Button(f.button)->setText(QString::fromLatin1(f.caption));
            bar->SetImage(f.button, f.picture);
        }
        if (QAction* item = actionItem(host->ActionMenu(), f.item))
            item->setText(QString::fromLatin1(f.itemCaption));
    }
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

#include "core/data/TickListWindow.h"

#include "core/data/modFunction.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

namespace {

QAction* actionItem(QMenu* menu, const char* name) {
    if (!menu)
        return nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

} // namespace

TickListWindow::TickListWindow(const ListConfig& config, const TickFaces& faces, QWidget* parent)
    : ListWindow(config, parent), m_faces(faces) {
    lvList->SetCheckboxes(true);
    connect(lvList, &ui::ListView::ItemClick, this, [this](ui::ListItem* item) { lvList_ItemClick(item); });
}

void TickListWindow::CommandPass(const QString& srcPerformWhat) {
    if (srcPerformWhat == QLatin1String("New"))
        TickAll(true);
    else if (srcPerformWhat == QLatin1String("Edit"))
        TickAll(false);
    else if (srcPerformWhat == QLatin1String("Delete"))
        ApplyTicked();
    else if (srcPerformWhat == QLatin1String("Print")) {
        WriteReportDsn();
        DeleteReportDsn();
    } else
        ListWindow::CommandPass(srcPerformWhat);
}

void TickListWindow::lvList_ItemClick(ui::ListItem* item) {
    // With a single row a click leaves its tick alone.
    if (item && lvList->ListItems().Count() > 1)
        item->SetChecked(!item->Checked());
}

void TickListWindow::TickAll(bool ticked) {
    for (int i = 1; i <= lvList->ListItems().Count(); ++i)
        lvList->ListItems().Item(i)->SetChecked(ticked);
}

QList<int> TickListWindow::TickedKeys() const {
    QList<int> keys;
    const ui::ListItems& rows = lvList->ListItems();
    for (int i = 1; i <= rows.Count(); ++i)
        if (rows.Item(i)->Checked())
            keys << TagKey(rows.Item(i)->Tag()).toInt();
    return keys;
}

void TickListWindow::SetTickedColumn(const QString& column, const QString& value, const QString& done) {
    const ui::WaitCursor hourglass;
    try {
        db::Transaction tx(CN);
        for (const int key : TickedKeys())
            CN.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE PK = ?").arg(Config().table, column),
                       {value, key});
        tx.Commit();
    } catch (const db::DbError& e) {
        if (e.number == db::kGeneralFailure)
            ReportRefusedDelete(e.description);
        return;
    }
    RefreshRecords();
    if (ui::IMdiHost* host = ui::MdiHost())
        host->UpdateInfoMsg();
    MsgBox(done, vb::vbInformation, QStringLiteral("Confirm"));
}

void TickListWindow::Form_Activate() {
    ListWindow::Form_Activate();
    setVerbFaces(true);
}

void TickListWindow::Form_Deactivate() {
    ListWindow::Form_Deactivate();
    setVerbFaces(false);
}

void TickListWindow::closeEvent(QCloseEvent* event) {
    setVerbFaces(false);
    ListWindow::closeEvent(event);
}

// The toolbar's buttons 3, 4 and 6 and the matching "&Action" items: tick commands while
// this window is active, the usual verbs otherwise.
void TickListWindow::setVerbFaces(bool ticking) {
    ui::IMdiHost* host = ui::MdiHost();
    if (!host)
        return;
    struct Face {
        int button;
        const char* item;
        QString caption;
        int picture;
        QString itemCaption;
    };
    const Face tickFaces[] = {
        {3, "mnuRACN", QStringLiteral("Check All"), 15, QStringLiteral("Check All")},
        {4, "mnuRAES", QStringLiteral("Uncheck All"), 16, QStringLiteral("Uncheck All")},
        {6, "mnuRADS", m_faces.apply, 17, m_faces.applyItem}};
    const Face verbFaces[] = {{3, "mnuRACN", QStringLiteral("New"), 1, QStringLiteral("Create New")},
                              {4, "mnuRAES", QStringLiteral("Edit"), 2, QStringLiteral("Edit Selected")},
                              {6, "mnuRADS", QStringLiteral("Delete"), 4, QStringLiteral("Delete Selected")}};
    for (const Face& f : ticking ? tickFaces : verbFaces) {
        if (ui::KeyedToolBar* bar = host->ToolBar(); bar && bar->Button(f.button)) {
            bar->Button(f.button)->setText(f.caption);
            bar->SetImage(f.button, f.picture);
        }
        if (QAction* item = actionItem(host->ActionMenu(), f.item))
            item->setText(f.itemCaption);
    }
}

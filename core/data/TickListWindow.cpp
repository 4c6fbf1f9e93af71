/*
 * Turns a list window into a tick list. The constructor swaps the toolbar faces for tick commands
 * and switches on check boxes. CommandPass maps the unchanged verbs New, Edit and Delete to tick
 * all, untick all and the subclass's ApplyTicked. SetTickedColumn is a shared write that a
 * subclass's ApplyTicked can use. Ticks live only in the list view rows of the current page and
 * are read back through each row's tag.
 */
#include "core/data/TickListWindow.h"

#include "core/data/EditorSave.h"
#include "core/data/modFunction.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/IMdiHost.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

namespace {

// The toolbar's New, Edit and Delete become the tick commands while the list is active.
ListConfig withTickFaces(ListConfig config, const TickFaces& faces) {
    // Buttons 3, 4 and 6 are New, Edit and Delete, and 15, 16 and 17 are the pictures shown on
    // them.
    config.verbFaces = {{3, QStringLiteral("Check All"), 15, QStringLiteral("Check All")},
                        {4, QStringLiteral("Uncheck All"), 16, QStringLiteral("Uncheck All")},
                        {6, faces.apply, 17, faces.applyItem}};
    return config;
}

} // namespace

TickListWindow::TickListWindow(const ListConfig& config, const TickFaces& faces, QWidget* parent)
    : ListWindow(withTickFaces(config, faces), parent) {
    lvList->SetCheckboxes(true);
    // Row clicks are connected here, so every subclass flips ticks the same way.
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
    // ListItems are indexed from 1 to Count, both included.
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
    // The hourglass stays until the function returns, including on the catch path.
    const ui::WaitCursor hourglass;
    try {
        // All rows share one transaction. If any update throws, Commit is never reached.
        db::Transaction tx(CN);
        for (const int key : TickedKeys())
            CN.Update(Config().table, {{column, value}}, QStringLiteral("WHERE PK = ?"), {key});
        tx.Commit();
    } catch (const db::DbError& e) {
        // Nothing is deleted here: a busy database is said to be busy, anything else reported.
        ReportDatabaseError(e, Config().name, QStringLiteral("SetTickedColumn"));
        return;
    }
    // The list is reloaded only after the commit, so it shows the stored values.
    RefreshRecords();
    if (ui::IMdiHost* host = ui::MdiHost())
        host->UpdateInfoMsg();
    MsgBox(done, vb::vbInformation, QStringLiteral("Confirm"));
}

/*
 * Reads the rows of a product tick list and runs a change over them, stopping to ask the user
 * whenever another copy of the program has saved different values since the list was read.
 * ListedRows turns the list view into PageRow values, with each row's values keyed by column
 * caption. ApplyUnlessChangedMeanwhile passes those rows to the caller's apply function. On a
 * Changed result it shows the differences through applyToChanged, then either re-loads the list or
 * tries again from the values stored now.
 */
#include "products/ListedProducts.h"

#include "core/data/TickListWindow.h"
#include "core/data/modFunction.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"

// List items are numbered from 1 to Count(). The first column's value is the item text and column
// c's value is SubItems(c). The row's key is TagKey of the item tag, converted with toInt.
QList<PageRow> ListedRows(const ui::ListView& list, const QList<ListColumn>& columns) {
    QList<PageRow> rows;
    const ui::ListItems& items = list.ListItems();
    for (int i = 1; i <= items.Count(); ++i) {
        const ui::ListItem* item = items.Item(i);
        PageRow row{TagKey(item->Tag()).toInt(), item->Checked(), {}};
        for (int c = 0; c < columns.size(); ++c)
            row.values.insert(columns[c].caption, c == 0 ? item->Text() : item->SubItems(c));
        rows << row;
    }
    return rows;
}

namespace {

// A value in the question, quoted and shortened when long.
QString quotedValue(const QString& text) {
    // Text of up to 24 characters stays whole; longer text keeps its first 21 characters plus
    // "...", so a 30-character name shows as 21 characters and "...".
    return QLatin1Char('"') + (text.size() <= 24 ? text : text.left(21) + QStringLiteral("...")) +
           QLatin1Char('"');
}

// Asks whether to apply the change to the products as another copy has saved them since the
// list was read, naming each value that changed.
bool applyToChanged(bool deleting, const QList<ChangedValue>& changed) {
    // At most ten changes are named; with 13 changed values, ten lines are shown and then "and 3
    // more".
    constexpr int kShown = 10;
    QStringList lines;
    for (qsizetype i = 0; i < changed.size() && i < kShown; ++i)
        lines << QStringLiteral("Product %1: %2 was %3, now %4")
                     .arg(QString::number(changed[i].key), changed[i].column, quotedValue(changed[i].listed),
                          quotedValue(changed[i].stored));
    if (changed.size() > kShown)
        lines << QStringLiteral("and %1 more").arg(changed.size() - kShown);
    const QString question =
        deleting
            ? QStringLiteral("Delete the products as they are now?\r\n(No re-loads the list and deletes "
                             "nothing.)")
            : QStringLiteral("Apply the change to the products as they are now?\r\n(No re-loads the list "
                             "and changes nothing.)");
    // No is the default button, so only an explicit Yes lets the change go on.
    return MsgBox(QStringLiteral("Some values of the listed products have been changed and saved by another "
                                 "user since the list was read:\r\n\r\n") +
                      lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n") + question,
                  vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2) == vb::vbYes;
}

} // namespace

std::optional<ChangeResult>
ApplyUnlessChangedMeanwhile(TickListWindow& list, QList<PageRow> rows, bool deleting,
                            const std::function<ChangeResult(const QList<PageRow>&)>& apply) {
    // Any status other than Changed ends the loop and is returned. On No, the list is re-read and
    // nullopt means nothing was written. On Yes, the stored values replace the listed ones in this
    // copy of the rows and apply runs again, so a further change made in the meantime is asked
    // about in turn.
    for (;;) {
        const ChangeResult result = apply(rows);
        if (result.status != ChangeStatus::Changed)
            return result;
        if (!applyToChanged(deleting, result.changed)) {
            list.RefreshRecords();
            return std::nullopt;
        }
        TakeStoredValues(rows, result.changed);
    }
}

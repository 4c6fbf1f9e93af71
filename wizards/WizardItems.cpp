/*
 * Keeps the table of wizard windows and their item-number prefixes, and builds item numbers as
 * prefix, day and counter. It also strips the separator and line-break characters from field
 * values. It writes item rows to the job through IJobItemSink, and every change that is written is
 * followed by ItemsChanged.
 */
#include "wizards/WizardItems.h"

#include "core/data/IJobItemSink.h"
#include "core/data/modADO.h"
#include "platform/runtime/VbFormat.h"

namespace wizarditems {

namespace {

// Each window maps to a prefix; FrmTieBacksWizard and WizardTemp share "TBS".
constexpr WizardKind kKinds[] = {
    {"MainWizard", "C", "CurtainWizard"},      {"WizardNewBlinds", "AB", "A-BlindsWizard"},
    {"WizardForBlinds", "SB", "BlindsWizard"}, {"WizardCushions", "SCU", "CushionWizard"},
    {"WizardPelmet", "HPL", "PelmetWizard"},   {"FrmTieBacksWizard", "TBS", "TieBacksWizard"},
    {"WizardTemp", "TBS", "TieBacksWizard"},
};

} // namespace

// Linear search: the first entry with the same window name is returned, or null when none matches.
const WizardKind* KindOf(const QString& window) {
    for (const WizardKind& kind : kKinds)
        if (window == QLatin1String(kind.window))
            return &kind;
    return nullptr;
}

// For example, prefix "SB" with counter 42 gives "SB", the day's eight digits, then "-42".
QString ItemNumber(const QString& prefix, const QDate& day, int counter) {
    return prefix + day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') + QString::number(counter);
}

// Here the counter comes from GetNextNumber, and a number is always returned, with or without a
// prefix.
QString NewItemNumber(const QString& window, const QDate& day) {
    const WizardKind* kind = KindOf(window);
    const int counter = GetNextNumber(QStringLiteral("tbl_AR_PaymentHistory"));
    return ItemNumber(kind ? QString::fromLatin1(kind->prefix) : QString(), day, counter);
}

// For example, "a|b~c" followed by a line break becomes "a/b-c " with a space at the end.
QString CleanField(QString value) {
    value.replace(QLatin1Char('~'), QLatin1Char('-'));
    value.replace(QLatin1Char('|'), QLatin1Char('/'));
    for (QChar c : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('\t')})
        value.replace(c, QLatin1Char(' '));
    return value;
}

void SaveItem(IJobItemSink& job, const QStringList& columns) {
    job.AppendItemRow(columns);
    job.ItemsChanged();
}

// With byItemNumber set, the first row whose cell 5 equals columns[4] is taken. An empty number
// matches no row. Otherwise the row comes from rowText, and any row outside 1 to ItemRows returns
// false with nothing written.
bool UpdateItem(IJobItemSink& job, const QString& rowText, const QStringList& columns, bool byItemNumber) {
    int row = 0;
    if (byItemNumber) {
        const QString number = columns.value(4);
        for (int r = 1; r <= job.ItemRows() && row == 0; ++r)
            if (!number.isEmpty() && job.ItemCell(r, 5) == number)
                row = r;
    } else {
        row = int(rt::Val(rowText));
    }
    if (row < 1 || row > job.ItemRows())
        return false;
    job.SetItemCells(row, columns);
    job.ItemsChanged();
    return true;
}

} // namespace wizarditems

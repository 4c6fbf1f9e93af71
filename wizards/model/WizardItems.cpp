/*
 * Shared helpers the make-up wizards use to number, serialise and hand over their items. KindOf
 * looks a window name up in a fixed table. ItemNumber builds a number from a prefix, a date and a
 * counter. WriteRecord and ReadRecord turn a value list into a "~"-terminated string and back.
 * SaveItem and UpdateItem pass item columns to the job through IJobItemSink.
 */
#include "wizards/model/WizardItems.h"

#include "core/model/modADO.h"
#include "jobs/model/IJobItemSink.h"
#include "jobs/model/JobLines.h"
#include "platform/runtime/VbFormat.h"

namespace wizarditems {

namespace {

// Two windows share the prefix TBS and the tag TieBacksWizard; KindOf returns the first entry
// whose window matches.
constexpr WizardKind kKinds[] = {
    {"MainWizard", "C", "CurtainWizard"},      {"WizardNewBlinds", "AB", "A-BlindsWizard"},
    {"WizardForBlinds", "SB", "BlindsWizard"}, {"WizardCushions", "SCU", "CushionWizard"},
    {"WizardPelmet", "HPL", "PelmetWizard"},   {"FrmTieBacksWizard", "TBS", "TieBacksWizard"},
    {"WizardTemp", "TBS", "TieBacksWizard"},
};

} // namespace

const WizardKind* KindOf(const QString& window) {
    for (const WizardKind& kind : kKinds)
        if (window == QLatin1String(kind.window))
            return &kind;
    return nullptr;
}

QString ItemNumber(const QString& prefix, const QDate& day, int counter) {
    return prefix + day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') + QString::number(counter);
}

QString WriteRecord(const QStringList& values) {
    QString record;
    for (const QString& value : values)
        record += joblines::CleanField(value) + QLatin1Char('~');
    return record;
}

QStringList ReadRecord(const QString& record, int stopAfter) {
    QStringList fields;
    QString field;
    for (QChar c : record) {
        // Checked before each character, so once stopAfter fields are collected the rest is
        // ignored. Only a "~" stores a field, so "a~b~c" with stopAfter 4 gives a, b, "", "".
        if (fields.size() >= stopAfter)
            break;
        if (c == QLatin1Char('~')) {
            fields << field;
            field.clear();
        } else if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            field += c;
        }
    }
    while (fields.size() < stopAfter)
        fields << QString();
    return fields;
}

void SaveItem(IJobItemSink& job, const QStringList& columns) {
    job.AddItemLine(columns);
}

bool UpdateItem(IJobItemSink& job, const QString& rowText, const QStringList& columns, bool byItemNumber) {
    int row = 0;
    if (byItemNumber) {
        const QString number = columns.value(4);
        // Rows run from 1 and the search stops at the first match; an empty item number matches
        // nothing, so row stays 0.
        for (int r = 1; r <= job.ItemCount() && row == 0; ++r)
            if (!number.isEmpty() && job.ItemLine(r).value(4) == number)
                row = r;
    } else {
        // The row text's numeric value, truncated to an int.
        row = int(rt::Val(rowText));
    }
    // Columns past the given ones keep what the row holds.
    QStringList line = job.ItemLine(row);
    // An empty line from ItemLine stops the update before anything is replaced.
    if (line.isEmpty())
        return false;
    // Given columns overwrite from the first one and any beyond the line's length are appended;
    // later columns keep their text.
    for (int c = 0; c < columns.size(); ++c) {
        if (c < line.size())
            line[c] = columns[c];
        else
            line << columns[c];
    }
    return job.ReplaceItemLine(row, line);
}

} // namespace wizarditems

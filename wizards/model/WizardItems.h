#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class IJobItemSink;

// What every make-up wizard shares when it hands its item to the job: the item number and
// the job's item row.
namespace wizarditems {

// A wizard window's item-number prefix and the tag its rows carry in column 4.
struct WizardKind {
    const char* window;
    const char* prefix;
    const char* tag;
};
// nullptr for a window that is not a make-up wizard.
const WizardKind* KindOf(const QString& window);

// prefix + yyyymmdd + "-" + counter: "C20240315-57".
QString ItemNumber(const QString& prefix, const QDate& day, int counter);
// A wizard's "~" record: every value cleaned (joblines::CleanField) and followed by "~".
QString WriteRecord(const QStringList& values);
// The record's fields 1 to `stopAfter`: each "~" ends one, CR and LF are skipped, what
// follows field `stopAfter` or the last "~" is dropped, and fields not reached are empty.
QStringList ReadRecord(const QString& record, int stopAfter);

// Appends the item (columns 1 to 6) after the job's last row, whatever row is selected. The
// job's line text keeps "|", CR, LF and TAB out of the columns when it is written.
void SaveItem(IJobItemSink& job, const QStringList& columns);

// Overwrites the item's row with `columns` (1 to 6 for the curtain wizard, 1 to 5 for the
// others, whose column 6 stays). The row is Val(`rowText`); with `byItemNumber` (a wizard
// reopened from the estimating pages, whose row numbers are not the job's) it is the row
// whose column 5 holds the item number columns[4]. False, with nothing written, when there
// is no such row.
bool UpdateItem(IJobItemSink& job, const QString& rowText, const QStringList& columns,
                bool byItemNumber = false);

} // namespace wizarditems

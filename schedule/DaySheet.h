#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QDate>
#include <QList>
#include <QString>

class clsMultiPgPreview;

// The printed list of one staff member's day: a line a slot, blocked slots shaded black.
namespace schedule {

struct DaySheetLine {
    QString time;
    QString name;
    QString address;
    QString telephone;
    QString reason;
    bool blocked = false;
};

// "<name> <address>    <telephone>    <reason>", the text of a booked slot's line.
QString DaySheetText(const DaySheetLine& line);
// One pass of the sheet: "Appointments for: " and the staff entry, the day, the lines.
void DrawDaySheet(clsMultiPgPreview& rp, const QString& staffEntry, const QDate& day,
                  const QList<DaySheetLine>& lines);
// Previews (and prints when asked) the sheet; false when the set-up was cancelled, or,
// with the reason in `error`, when the print job failed.
bool PrintDaySheet(const QString& staffEntry, const QDate& day, const QList<DaySheetLine>& lines,
                   rt::ErrorInfo* error = nullptr);

} // namespace schedule

#pragma once

#include <QDate>
#include <QString>
#include <optional>

// A date typed by hand into a box, read by the one date reader (rt::ParseDate: "15-Mar-2026",
// "15/3/2026", "2026-03-15"), strictly: a day past its month's end, a month 13 or a word is
// refused by the box's caption, with the text as typed quoted. An empty text is no date and is
// not refused.
struct MadeDate {
    std::optional<QDate> value;
    QString refusal;
};
MadeDate MakeDate(const QString& caption, const QString& text);
// A typed date as it is shown and stored, "15-Mar-2026"; a text that is no date stays as it is.
QString DateText(const QString& text);

/*
 * Turns typed text into a QDate or a refusal through rt::ParseDate, and DateText reuses that
 * reading to put a date in its shown form.
 */
#include "core/model/TypedDate.h"

#include "platform/runtime/VbFormat.h"

namespace {
// The longest typed text quoted whole in a refusal, as for a figure.
constexpr int kQuotedLength = 24;
} // namespace

MadeDate MakeDate(const QString& caption, const QString& text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    const QDateTime read = rt::ParseDate(typed);
    if (read.isValid())
        return {read.date(), QString()};
    // A long text is cut to its first 21 characters and "...", so the quote stays at most 24
    // characters long.
    const QString quoted =
        typed.size() <= kQuotedLength ? typed : typed.left(kQuotedLength - 3) + QStringLiteral("...");
    return {std::nullopt,
            QStringLiteral("The date in \"%1\" must be a date such as 15-Mar-2026: \"%2\" cannot be used.")
                .arg(caption, quoted)};
}

QString DateText(const QString& text) {
    // The caption is empty because only the value is used; an empty or unreadable text comes back
    // unchanged.
    const MadeDate date = MakeDate(QString(), text);
    return date.value ? rt::FormatDate(*date.value, QStringLiteral("dd-MMM-yyyy")) : text;
}

#pragma once

#include "platform/runtime/VbFormat.h"

#include <QString>

// A typed number re-formatted with a number pattern ("0.0", "0.00") as a box does when
// the focus leaves it; an empty text, or one that is no number, stays as typed.
inline QString FormatTypedNumber(const QString& text, const QString& pattern) {
    if (!rt::IsNumeric(text))
        return text;
    return rt::Format(rt::Val(QString(text).remove(QLatin1Char(','))), pattern);
}

#pragma once

#include "core/model/Values.h"
#include "platform/runtime/VbFormat.h"

#include <QString>

// A typed number re-formatted with a number pattern ("0.0", "0.00") as a box does when
// the focus leaves it, read by the one reader as a figure of the kind; an empty text, or one
// that is no such figure, stays as typed for the box's check to refuse.
inline QString FormatTypedNumber(const QString& text, const QString& pattern,
                                 FigureKind kind = FigureKind::SignedAmount) {
    const Figure figure = ReadFigure(text, kind);
    if (text.trimmed().isEmpty() || !figure.usable())
        return text;
    return rt::Format(figure.value, pattern);
}

#pragma once

#include <QtGlobal>

#include <cmath>

namespace rtf {

// The largest length RTF holds: 22 inches, the largest page. Every position, indent
// and size is kept within it, so that sums and differences of lengths stay far from
// the limits of int.
constexpr int kMaxTwips = 31680;

// The largest font size, in half points (1,638 points), as word processors allow.
constexpr int kMaxHalfPoints = 3276;

// A length in twips brought within what RTF holds; NaN counts as 0.
inline int ClampTwips(double twips) {
    if (std::isnan(twips))
        return 0;
    return qRound(qBound(-double(kMaxTwips), twips, double(kMaxTwips)));
}

// RTF measures in twips; QTextDocument lengths are pixels at 96 dpi, 15 twips each.
inline qreal TwipsToPixels(int twips) {
    return twips / 15.0;
}
inline int PixelsToTwips(qreal pixels) {
    return ClampTwips(pixels * 15.0);
}

} // namespace rtf

#pragma once

#include <QTextFormat>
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

// Set on the image format of a metafile's placeholder: a picture this program cannot draw,
// shown as a framed box of its size. The writer writes it back as a metafile of that size
// without data rather than as a bitmap, so its size in the file stays a few bytes.
constexpr int kPlaceholderProperty = QTextFormat::UserProperty + 0x5254;

// Set on the block of a cell that its row named with a boundary but never filled: a row
// has as many cells as its table has columns, so such a row is padded with empty cells.
// The writer leaves them out at the end of a row, which is then written with the cells
// it was read with.
constexpr int kPaddingCellProperty = QTextFormat::UserProperty + 0x5255;

// The longer side of a placeholder's bitmap, in pixels; it is drawn scaled to its size.
constexpr int kPlaceholderSide = 64;

} // namespace rtf

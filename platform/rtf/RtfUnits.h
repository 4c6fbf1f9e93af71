#pragma once

#include <QtGlobal>

namespace rtf {

// RTF measures in twips; QTextDocument lengths are pixels at 96 dpi, 15 twips each.
inline qreal TwipsToPixels(int twips) { return twips / 15.0; }
inline int PixelsToTwips(qreal pixels) { return qRound(pixels * 15.0); }

} // namespace rtf

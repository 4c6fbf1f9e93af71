#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

// Sizes in the program's windows are given in twips: 1440 an inch, 15 a pixel at
// 96 dpi. The conversion is fixed so that layouts come out the same on every screen.
namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounds half away from zero, so that -7 and 7 twips map symmetrically.
inline int TwipsToPixels(int twips) {
    return int(std::lround(double(twips) / kTwipsPerPixel));
}
inline int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

inline QPoint TwipsToPixels(const QPoint& p) {
    return {TwipsToPixels(p.x()), TwipsToPixels(p.y())};
}
inline QPoint PixelsToTwips(const QPoint& p) {
    return {PixelsToTwips(p.x()), PixelsToTwips(p.y())};
}
inline QSize TwipsToPixels(const QSize& s) {
    return {TwipsToPixels(s.width()), TwipsToPixels(s.height())};
}
inline QSize PixelsToTwips(const QSize& s) {
    return {PixelsToTwips(s.width()), PixelsToTwips(s.height())};
}
inline QRect TwipsToPixels(const QRect& r) {
    return {TwipsToPixels(r.topLeft()), TwipsToPixels(r.size())};
}
inline QRect PixelsToTwips(const QRect& r) {
    return {PixelsToTwips(r.topLeft()), PixelsToTwips(r.size())};
}

} // namespace ui

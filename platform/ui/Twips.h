#pragma once

// Window and column sizes are given in twips: 1440 an inch, 15 a pixel at 96 dpi.
// Qt's device-independent pixels already carry the screen scaling, so the ratio is fixed.
namespace ui {

constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel : -TwipsToPixels(-twips);
}

constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

} // namespace ui

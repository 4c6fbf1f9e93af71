#pragma once

#include "platform/print/DisplayList.h"

#include <QImage>

class QPainter;
class QPaintDevice;

namespace print {

// How inches and pen units become device pixels.
struct RenderTarget {
    double pxPerInchX = 96;
    double pxPerInchY = 96;
    double pxPerPenUnit = 1;

    // A printer, or any device drawn at its own resolution: a pen unit is 1/600 inch.
    static RenderTarget ForDevice(const QPaintDevice& device);
    // A preview page image: the printable area stretched over the whole image, and a
    // pen unit of one image pixel.
    static RenderTarget ForCanvas(const QSizeF& pageInches, const QSize& imagePixels);
};

// The one place where drawing operations become QPainter calls. The painter's device
// origin must be the top-left corner of the printable area.
void RenderPage(const Page& page, QPainter& painter, const RenderTarget& target);

// Preview page images: 96 pixels an inch, (width + 0.25) x (height + 0.25) inches,
// white, with the printable area stretched over the whole image.
constexpr int kCanvasDpi = 96;
QSize CanvasSize(const QSizeF& pageInches);
QImage RenderPageImage(const Page& page);

} // namespace print

#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <variant>
#include <vector>

// A printed page as a list of drawing operations. Every coordinate is in inches from
// the top-left corner of the printable area; y grows downwards. The same list is
// rendered onto a printer or onto a page image, so what a test reads here is what
// both of them show.
namespace print {

// A font as reports name it ("Times New Roman", 10 pt, bold ...). The face is kept as
// written; the installed family that stands in for it is chosen when measuring and
// drawing (Fonts.h).
struct FontSpec {
    QString face;
    double sizePt = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;

    bool operator==(const FontSpec&) const = default;
};

// Text whose cell starts at (x, yTop); w and h are the measured cell. The text is
// what is drawn (Symbol-font codes already turned into Unicode).
struct TextOp {
    double x = 0, yTop = 0, w = 0, h = 0;
    QString text;
    FontSpec font;
    QColor fg;
    bool opaque = false; // the cell is filled with bg behind the text
    QColor bg;
};

// Text turned anticlockwise by `degrees` about the top-left corner of its cell.
struct RotTextOp {
    double x = 0, y = 0;
    QString text;
    FontSpec font;
    int degrees = 0;
    QColor fg;
};

// Pen widths are in pen units of the destination the page was drawn for: canvas
// pixels on preview pages, 1/600 inch on printer pages (RenderTarget says which).
struct LineOp {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int pen = 1;
    QColor colour;
};

// The outline and fill of a shape. Fill styles as the reports number them: 0 solid,
// 1 none, 2 horizontal, 3 vertical, 4 upward diagonal, 5 downward diagonal, 6 cross,
// 7 diagonal cross.
struct ShapeStyle {
    int pen = 1;
    QColor lineColour;
    int fillStyle = 1;
    QColor fillColour;
};

struct RectOp {
    double x = 0, y = 0, w = 0, h = 0;
    ShapeStyle style;
};

struct EllipseOp {
    double cx = 0, cy = 0, rx = 0, ry = 0;
    ShapeStyle style;
};

// A picture stretched over the rectangle.
struct ImageOp {
    double x = 0, y = 0, w = 0, h = 0;
    QImage image;
};

using Op = std::variant<TextOp, RotTextOp, LineOp, RectOp, EllipseOp, ImageOp>;

struct Page {
    QSizeF size; // printable width and height in inches
    std::vector<Op> ops;

    // The operations of one kind, in drawing order (for readers and tests).
    template <class T> std::vector<T> all() const {
        std::vector<T> out;
        for (const Op& op : ops)
            if (const T* item = std::get_if<T>(&op))
                out.push_back(*item);
        return out;
    }
};

// Colours as the reports write them: 0x00BBGGRR.
inline QColor FromVbColor(int colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace print

// The one render function, on page images and on devices of other resolutions.
#include "platform/print/RenderPage.h"
#include "platform/print/Fonts.h"
#include "tests/support/PrintTest.h"

#include <QPainter>

namespace {

using test::InkBounds;
using test::InkIn;

class RenderPageTest : public test::PrintTest {};

// A white image of a device at `dpi`, with `page` drawn on it as on a printer.
QImage RenderAtDpi(const print::Page& page, int dpi) {
    QImage image(qRound(page.size.width() * dpi), qRound(page.size.height() * dpi), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    print::RenderPage(page, painter, print::RenderTarget::ForDevice(image));
    return image;
}

print::TextOp TextAt(double x, double y, const QString& text, const print::FontSpec& font) {
    print::TextOp op;
    op.x = x;
    op.yTop = y;
    op.w = print::TextWidth(font, text);
    op.h = print::TextHeight(font, text);
    op.text = text;
    op.font = font;
    op.fg = Qt::black;
    return op;
}

TEST_F(RenderPageTest, PageImageIsTheStretchedPrintableAreaAt96Dpi) {
    print::Page page{QSizeF(8.0, 10.0), {}};
    const QImage blank = print::RenderPageImage(page);
    EXPECT_EQ(blank.size(), QSize(792, 984)); // (8 + 0.25) x (10 + 0.25) inches
    EXPECT_EQ(blank.logicalDpiX(), 96);
    EXPECT_TRUE(InkBounds(blank).isNull());

    // The page's bottom-right corner is the image's: a box to (8, 10) reaches its edge.
    print::RectOp box;
    box.x = 6.0;
    box.y = 8.0;
    box.w = 2.0;
    box.h = 2.0;
    box.style = {1, Qt::black, 0, Qt::black};
    page.ops.emplace_back(box);
    const QRect ink = InkBounds(print::RenderPageImage(page));
    EXPECT_NEAR(ink.left(), 6.0 * 792 / 8, 1.5);
    EXPECT_NEAR(ink.top(), 8.0 * 984 / 10, 1.5);
    EXPECT_GE(ink.right(), 790);
    EXPECT_GE(ink.bottom(), 982);
}

TEST_F(RenderPageTest, TextInksItsCellOnly) {
    const print::FontSpec font{QStringLiteral("Times New Roman"), 24};
    print::Page page{QSizeF(8.0, 10.0), {TextAt(2.0, 3.0, QStringLiteral("Hello"), font)}};
    const QImage image = print::RenderPageImage(page);
    const auto target = print::RenderTarget::ForCanvas(page.size, image.size());
    const auto& op = std::get<print::TextOp>(page.ops.front());
    const QRect cell(qRound(op.x * target.pxPerInchX), qRound(op.yTop * target.pxPerInchY),
                     qRound(op.w * target.pxPerInchX), qRound(op.h * target.pxPerInchY));
    EXPECT_GT(InkIn(image, cell), 50);
    EXPECT_TRUE(cell.adjusted(-2, -2, 2, 2).contains(InkBounds(image)))
        << "ink " << InkBounds(image).x() << "," << InkBounds(image).y() << " " << InkBounds(image).width()
        << "x" << InkBounds(image).height();
}

// A long run drawn at a low resolution must end where it was measured, or a leader of
// dots would stop short of the figure after it.
TEST_F(RenderPageTest, TextEndsWhereItWasMeasuredOnEveryDevice) {
    const print::TextOp dots =
        TextAt(0.5, 1.0, QString(120, QLatin1Char('.')), {QStringLiteral("Arial"), 10});
    const print::Page page{QSizeF(8.0, 3.0), {dots}};
    const double end = dots.x + dots.w;
    const QImage canvas = print::RenderPageImage(page);
    EXPECT_NEAR(InkBounds(canvas).right(),
                end * print::RenderTarget::ForCanvas(page.size, canvas.size()).pxPerInchX, 3);
    for (int dpi : {72, 150, 300}) {
        SCOPED_TRACE(dpi);
        EXPECT_NEAR(InkBounds(RenderAtDpi(page, dpi)).right(), end * dpi, 0.03 * dpi);
    }
}

TEST_F(RenderPageTest, OpaqueTextFillsItsCell) {
    print::TextOp op = TextAt(1.0, 1.0, QStringLiteral("ab"), {QStringLiteral("Arial"), 10});
    op.opaque = true;
    op.bg = Qt::yellow;
    const QImage image = RenderAtDpi(print::Page{QSizeF(4, 4), {op}}, 96);
    EXPECT_EQ(image.pixel(97, 97), QColor(Qt::yellow).rgb()); // just inside the cell's top-left corner
}

// The rotated text must land where the page puts it on a printer of any resolution.
TEST_F(RenderPageTest, RotatedTextIsPlacedFromTheDeviceResolution) {
    const print::FontSpec font{QStringLiteral("Arial"), 14};
    print::RotTextOp op;
    op.x = 2.0;
    op.y = 3.0;
    op.text = QStringLiteral("Rotated");
    op.font = font;
    op.degrees = 90;
    op.fg = Qt::black;
    const print::Page page{QSizeF(4.0, 4.0), {op}};
    const double width = print::TextWidth(font, op.text);
    const double height = print::TextHeight(font, op.text);
    for (int dpi : {150, 300, 600}) {
        SCOPED_TRACE(dpi);
        const QRect ink = InkBounds(RenderAtDpi(page, dpi));
        // Turned anticlockwise about the cell's top-left corner, the text runs up from
        // (2, 3) and its cell lies right of x = 2.
        EXPECT_GE(ink.left(), 2.0 * dpi - 2);
        EXPECT_LE(ink.right(), (2.0 + height) * dpi + 2);
        EXPECT_LE(ink.bottom(), 3.0 * dpi + 2);
        EXPECT_GE(ink.top(), (3.0 - width) * dpi - 2);
        EXPECT_GT(ink.height(), 0.8 * width * dpi);
    }
}

TEST_F(RenderPageTest, PenWidthsFollowTheTarget) {
    print::LineOp line;
    line.x1 = 0.5;
    line.y1 = 1.0;
    line.x2 = 2.5;
    line.y2 = 1.0;
    line.colour = Qt::black;
    const struct {
        int pen;
        int dpi;
        int pixels;
    } cases[] = {{1, 600, 1}, {6, 600, 6}, {6, 1200, 12}, {6, 300, 3}, {1, 150, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pen " << c.pen << " at " << c.dpi);
        line.pen = c.pen;
        EXPECT_EQ(InkBounds(RenderAtDpi(print::Page{QSizeF(3, 2), {line}}, c.dpi)).height(), c.pixels);
    }
    // On a page image a pen unit is one pixel.
    line.pen = 3;
    EXPECT_EQ(InkBounds(print::RenderPageImage(print::Page{QSizeF(3, 2), {line}})).height(), 3);
}

TEST_F(RenderPageTest, FillStylesPaintInsideTheBox) {
    const struct {
        int style;
        bool solid;
        bool any;
    } cases[] = {{0, true, true},  {1, false, false}, {2, false, true}, {3, false, true},
                 {4, false, true}, {5, false, true},  {6, false, true}, {7, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        print::RectOp box;
        box.x = 1.0;
        box.y = 1.0;
        box.w = 1.0;
        box.h = 1.0;
        box.style = {1, Qt::black, c.style, Qt::red};
        const QImage image = RenderAtDpi(print::Page{QSizeF(3, 3), {box}}, 96);
        const QRect inside(100, 100, 88, 88);
        const int painted = InkIn(image, inside);
        EXPECT_EQ(painted == inside.width() * inside.height(), c.solid);
        EXPECT_EQ(painted > 0, c.any);
    }
}

TEST_F(RenderPageTest, PicturesAreStretchedOverTheirRectangle) {
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QImage image =
        RenderAtDpi(print::Page{QSizeF(4, 4), {print::ImageOp{1.0, 2.0, 2.0, 1.0, picture}}}, 100);
    EXPECT_EQ(InkBounds(image), QRect(100, 200, 200, 100));
    EXPECT_EQ(image.pixel(150, 250), QColor(Qt::blue).rgb());
}

} // namespace

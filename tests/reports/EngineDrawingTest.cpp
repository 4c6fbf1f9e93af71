// The report engine's rules, shapes, pictures, rotated text and colour settings.
#include "platform/runtime/ErrorInfo.h"
#include "tests/support/ReportTest.h"

namespace {

using print::LineOp;

// Helpers that read the rules and boxes on the current page of ReportPreview, the engine set up by
// startDoc.
class EngineDrawingTest : public test::ReportTest {
protected:
    std::vector<LineOp> rules() const { return ReportPreview->CurrentPage().all<LineOp>(); }
    std::vector<print::RectOp> boxes() const { return ReportPreview->CurrentPage().all<print::RectOp>(); }
};

// On the canvas, DrawWidth sets a pen of half the value, rounded to even with a minimum of 1, and
// reads back double the pen. For example, 3 gives 1.5, rounded to 2, read as 4; 5 gives 2.5,
// rounded to 2, read as 4; 0 and -5 give pen 1, read as 2. On the printer the pen is the value
// itself, at least 1, and reads back unchanged.
TEST_F(EngineDrawingTest, DrawWidthOnTheCanvasIsHalvedAndReadBackDoubled) {
    const struct {
        bool printer;
        int set;
        int pen;
        int get;
    } cases[] = {
        {false, 1, 1, 2}, {false, 2, 1, 2}, {false, 3, 2, 4},  {false, 4, 2, 4}, {false, 5, 2, 4},
        {false, 6, 3, 6}, {false, 0, 1, 2}, {false, -5, 1, 2}, {true, 3, 3, 3},  {true, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.printer ? "printer " : "canvas ") << c.set);
        clsMultiPgPreview& rp = startDoc(c.printer);
        rp.DrawWidth(c.set);
        EXPECT_EQ(rp.DrawWidth(), c.get);
        rp.pLine(0, 1, 0, false);
        EXPECT_EQ(rules().back().pen, c.pen);
        // Reading and setting again changes nothing.
        rp.DrawWidth(rp.DrawWidth());
        // For example, a read of 4 set again gives pen 2 once more and still reads 4.
        EXPECT_EQ(rp.DrawWidth(), c.get);
    }
}

TEST_F(EngineDrawingTest, HorizontalRules) {
    clsMultiPgPreview& rp = startDoc();
    const double width = rp.GetPaperWidth();
    rp.CurrentX(1.0);
    rp.CurrentY(2.0);
    // left -1 starts at CurrentX 1, and true adds a 0.03 gap before the rule. From y 2 the rule
    // sits at 2.03, and CurrentY moves a further 0.03 to 2.06. Width 4 becomes pen 2 on the
    // canvas.
    rp.pLine(-1, 4.0, 4, true);
    LineOp rule = rules().back();
    EXPECT_EQ(rule.x1, 1.0);
    EXPECT_EQ(rule.x2, 4.0);
    EXPECT_NEAR(rule.y1, 2.03, 1e-12);
    EXPECT_EQ(rule.y2, rule.y1);
    EXPECT_EQ(rule.pen, 2);
    EXPECT_NEAR(rp.CurrentY(), 2.06, 1e-12);
    EXPECT_EQ(rp.CurrentX(), 1.0);
    EXPECT_EQ(rp.DrawWidth(), 2) << "a line width applies to its own line only";

    // Without the gap, the rule is drawn at the current 2.06.
    rp.pLine(3.0, 2.0, 0, false); // a right end left of the start runs to the edge
    rule = rules().back();
    EXPECT_EQ(rule.x1, 3.0);
    EXPECT_EQ(rule.x2, width);
    EXPECT_NEAR(rule.y1, 2.06, 1e-12);

    rp.CurrentY(5.0);
    // A double rule with the gap: rules at 5.03 and 5.06, then CurrentY 0.06 lower at 5.12. right
    // 0 is left of 0.5, so the rules run to the paper edge.
    rp.pDoubleLine(0.5, 0, 1, true);
    const auto all = rules();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_NEAR(all[2].y1, 5.03, 1e-12);
    EXPECT_NEAR(all[3].y1, 5.06, 1e-12);
    EXPECT_EQ(all[3].x1, 0.5);
    EXPECT_EQ(all[3].x2, width);
    EXPECT_NEAR(rp.CurrentY(), 5.12, 1e-12);
    // Without the gap, the block starts at 5.12 and ends at 5.12 + 0.03 + 0.06 = 5.21. CurrentX is
    // untouched throughout.
    rp.pDoubleLine(-1, 2.0, 1, false); // -1 is a position like any other here
    EXPECT_EQ(rules().back().x1, -1.0);
    EXPECT_NEAR(rp.CurrentY(), 5.21, 1e-12);
    EXPECT_EQ(rp.CurrentX(), 1.0);
}

TEST_F(EngineDrawingTest, VerticalRuleDownToTheFooter) {
    clsMultiPgPreview& rp = startDoc();
    rp.FontName(QStringLiteral("Courier New"));
    rp.FontSize(14);
    rp.CurrentX(1.5);
    rp.CurrentY(2.0);
    // With all -1: x comes from CurrentX and the top from CurrentY. The bottom is the paper height
    // less two lines of the current face at 10 points, not at the 14 that was set. Font and
    // position are left as they were.
    rp.pVerticalLine(-1, -1, -1, 0);
    LineOp rule = rules().back();
    EXPECT_EQ(rule.x1, 1.5);
    EXPECT_EQ(rule.x2, 1.5);
    EXPECT_EQ(rule.y1, 2.0);
    const double footer =
        2 * print::TextHeight({QStringLiteral("Courier New"), 10}, QStringLiteral("Sample Text"));
    EXPECT_NEAR(rule.y2, rp.GetPaperHeight() - footer, 1e-12);
    EXPECT_EQ(rp.FontSize(), 14);
    EXPECT_EQ(rp.CurrentX(), 1.5);
    EXPECT_EQ(rp.CurrentY(), 2.0);

    // An x past the right edge is pulled back to 0.01 inside it.
    rp.pVerticalLine(rp.GetPaperWidth() + 1, 1.0, 3.0, 0);
    EXPECT_NEAR(rules().back().x1, rp.GetPaperWidth() - 0.01, 1e-12);
}

TEST_F(EngineDrawingTest, BoxDefaultsToALineHighBandAcrossThePaper) {
    clsMultiPgPreview& rp = startDoc();
    rp.ForeColor(255);
    rp.CurrentX(0);
    rp.CurrentY(2.0);
    // Each -1 takes a default: x and y from the current position, the paper width, one line of the
    // current font, and the ForeColor 255, which the op holds as red. The last argument 1 is the
    // fill style.
    rp.pBox(-1, -1, -1, -1, -1, -1, 1);
    ASSERT_EQ(boxes().size(), 1u);
    const print::RectOp band = boxes().front();
    EXPECT_EQ(band.x, 0.0);
    EXPECT_EQ(band.y, 2.0);
    EXPECT_EQ(band.w, rp.GetPaperWidth());
    EXPECT_DOUBLE_EQ(band.h, rp.GetTextHeight(QStringLiteral("Sample Text")));
    EXPECT_EQ(band.style.lineColour, QColor(Qt::red));
    EXPECT_EQ(band.style.fillStyle, 1);
    EXPECT_EQ(rp.CurrentX(), 0.0);
    EXPECT_EQ(rp.CurrentY(), 2.0);
}

TEST_F(EngineDrawingTest, BoxFillsApplyToTheirOwnBox) {
    clsMultiPgPreview& rp = startDoc();
    // The first box has fill 65280 in style 0, read as green. The second has a fill of -1, which
    // takes the line colour 255. The third uses style 1.
    rp.pBox(1, 1, 2, 1, 0, 65280, 0);
    rp.pBox(1, 3, 2, 1, 255, -1, 6);
    rp.pBox(1, 5, 2, 1, 0, 65280, 1);
    const auto all = boxes();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].style.fillStyle, 0);
    EXPECT_EQ(all[0].style.fillColour, QColor(0, 255, 0));
    EXPECT_EQ(all[1].style.fillStyle, 6);
    EXPECT_EQ(all[1].style.fillColour, QColor(Qt::red)) << "the fill takes the line colour";
    EXPECT_EQ(all[2].style.fillStyle, 1);
    try {
        // Fill style 8 throws ErrorInfo number 380 instead of drawing.
        rp.pBox(1, 1, 1, 1, 0, 0, 8);
        FAIL() << "a fill style that does not exist was drawn";
    } catch (const rt::ErrorInfo& error) {
        EXPECT_EQ(error.number, 380);
    }
}

// The radius sets the longer axis. An aspect below 1 multiplies the vertical radius by it, and an
// aspect above 1 divides the horizontal radius by it, so 2.0 gives 0.5 by 1.0. With -1 colours and
// style 0 the fill is black, and the position moves to the centre.
TEST_F(EngineDrawingTest, CircleAspectMakesAnEllipse) {
    const struct {
        double aspect;
        double rx;
        double ry;
    } cases[] = {{1.0, 1.0, 1.0}, {0.5, 1.0, 0.5}, {2.0, 0.5, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        clsMultiPgPreview& rp = startDoc();
        rp.pCircle(3.0, 4.0, 1.0, -1, -1, 0, c.aspect);
        const print::EllipseOp ellipse = rp.CurrentPage().all<print::EllipseOp>().front();
        EXPECT_EQ(ellipse.cx, 3.0);
        EXPECT_EQ(ellipse.cy, 4.0);
        EXPECT_EQ(ellipse.rx, c.rx);
        EXPECT_EQ(ellipse.ry, c.ry);
        EXPECT_EQ(ellipse.style.fillStyle, 0);
        EXPECT_EQ(ellipse.style.fillColour, QColor(Qt::black));
        EXPECT_EQ(rp.CurrentX(), 3.0);
        EXPECT_EQ(rp.CurrentY(), 4.0);
    }
}

// CurrentX 0.7 and CurrentY 0.9 appear in no expected placement, so a position taken from them
// would show. The kept wide picture shrinks to 4 by 2 with top 4 = (10 - 2) / 2. With no size and
// the ratio kept, it spans the 8-inch width at height 4, with top (10 - 4) / 2 = 3.
TEST_F(EngineDrawingTest, PicturePlacement) {
    const QImage wide(200, 100, QImage::Format_RGB32);
    const QImage tall(100, 200, QImage::Format_RGB32);
    const struct {
        const char* name;
        QImage picture;
        double left, top, width, height;
        bool fit, keepRatio;
        print::ImageOp placed;
    } cases[] = {
        {"wide kept in 4 x 4", wide, -1, -1, 4, 4, false, true, {0, 4, 4, 2, {}}},
        {"tall kept in 4 x 4", tall, -1, -1, 4, 4, false, true, {3, 0, 2, 4, {}}},
        {"wide kept at a position", wide, 1, 1.5, 4, 4, false, true, {1, 1.5, 4, 2, {}}},
        {"no size: fitted to the page", wide, -1, -1, 0, 0, false, true, {0, 3, 8, 4, {}}},
        {"stretched over the page", tall, -1, -1, 0, 0, false, false, {0, 0, 8, 10, {}}},
        {"height takes the width", wide, 1, 2, 3, 0, false, false, {1, 2, 3, 3, {}}},
        {"centred without keeping", wide, 1, -1, 3, 2, false, false, {1, 4, 3, 2, {}}},
    };
    UsePaper(8.0, 10.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsMultiPgPreview& rp = startDoc();
        rp.CurrentX(0.7);
        rp.CurrentY(0.9);
        rp.pPrintPicture(c.picture, c.left, c.top, c.width, c.height, c.fit, c.keepRatio);
        const auto images = rp.CurrentPage().all<print::ImageOp>();
        ASSERT_EQ(images.size(), 1u);
        EXPECT_DOUBLE_EQ(images[0].x, c.placed.x);
        EXPECT_DOUBLE_EQ(images[0].y, c.placed.y);
        EXPECT_DOUBLE_EQ(images[0].w, c.placed.w);
        EXPECT_DOUBLE_EQ(images[0].h, c.placed.h);
        EXPECT_EQ(rp.CurrentX(), 0.7);
        EXPECT_EQ(rp.CurrentY(), 0.9);
    }
    clsMultiPgPreview& rp = startDoc();
    // A null image draws nothing.
    rp.pPrintPicture(QImage(), -1, -1, 4, 4, false, true);
    EXPECT_TRUE(rp.CurrentPage().ops.empty());
}

// Rotated text takes only the face and size from the current font, dropping bold and underline.
// ForeColor 16711680 comes out blue.
TEST_F(EngineDrawingTest, RotatedTextUsesFaceAndSizeOnly) {
    clsMultiPgPreview& rp = startDoc(true);
    rp.FontName(QStringLiteral("Times New Roman"));
    rp.FontSize(14);
    rp.FontBold(true);
    rp.FontUnderline(true);
    rp.ForeColor(16711680);
    rp.CurrentY(3.0);
    // Angles are clamped to 0 through 359, so 400 draws at 359 and -10 draws at 0.
    const struct {
        int degree;
        int drawn;
    } cases[] = {{90, 90}, {400, 359}, {-10, 0}};
    for (const auto& c : cases) {
        // The x argument also sets CurrentX to 2, and y is CurrentY 3 on each call.
        rp.pPrintRotate(QStringLiteral("Side"), c.degree, 2.0);
        const print::RotTextOp op = rp.CurrentPage().all<print::RotTextOp>().back();
        EXPECT_EQ(op.degrees, c.drawn);
        EXPECT_EQ(op.x, 2.0);
        EXPECT_EQ(op.y, 3.0);
        EXPECT_EQ(op.font, (print::FontSpec{QStringLiteral("Times New Roman"), 14}));
        EXPECT_EQ(op.fg, QColor(Qt::blue));
    }
    EXPECT_EQ(rp.CurrentX(), 2.0);
    EXPECT_EQ(rp.CurrentY(), 3.0);
    // An empty text adds no op and leaves CurrentX at 2 rather than 5.
    rp.pPrintRotate(QString(), 90, 5.0);
    EXPECT_EQ(rp.CurrentPage().all<print::RotTextOp>().size(), 3u);
    EXPECT_EQ(rp.CurrentX(), 2.0);
}

TEST_F(EngineDrawingTest, BackgroundIsOpaqueInAColourOrTransparent) {
    for (bool printer : {false, true}) {
        SCOPED_TRACE(printer ? "printer" : "canvas");
        clsMultiPgPreview& rp = startDoc(printer);
        // Text starts transparent. Setting a BackColor makes it opaque, so the next text carries
        // 65535, which it reads as yellow.
        EXPECT_TRUE(rp.FontTransparent());
        rp.BackColor(65535);
        EXPECT_FALSE(rp.FontTransparent());
        rp.pPrint(QStringLiteral("marked"), 1.0, false);
        EXPECT_TRUE(texts().back().opaque);
        EXPECT_EQ(texts().back().bg, QColor(Qt::yellow));

        rp.CurrentY(4.0);
        rp.FontTransparent(true);
        // The canvas only changes the flag; the printer goes through BackColor -1.
        EXPECT_EQ(rp.BackColor(), printer ? 0xFFFFFF : 65535);
        EXPECT_EQ(rp.CurrentY(), 4.0);
        rp.pPrint(QStringLiteral("plain"), 1.0, false);
        EXPECT_FALSE(texts().back().opaque);
        // BackColor -1 turns transparency back on and reads white. None of these setters draws, so
        // only the two texts are on the page.
        rp.BackColor(255);
        rp.BackColor(-1);
        EXPECT_TRUE(rp.FontTransparent());
        EXPECT_EQ(rp.BackColor(), 0xFFFFFF);
        EXPECT_EQ(texts().size(), 2u);
    }
}

// The printer keeps its settings while the preview draws: the printed pass starts as
// the preview did.
TEST_F(EngineDrawingTest, EachDestinationKeepsItsOwnSettings) {
    // Face, size and colour set before pStartDoc carry onto the canvas; bold does not, and the
    // canvas DrawWidth reads its own 2.
    clsMultiPgPreview rp;
    rp.FontName(QStringLiteral("Courier New"));
    rp.FontSize(14);
    rp.ForeColor(255);
    rp.FontBold(true);
    rp.DrawWidth(5);
    rp.SendToPrinter(false);
    rp.pStartDoc();
    EXPECT_EQ(rp.FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(rp.FontSize(), 14);
    EXPECT_EQ(rp.ForeColor(), 255);
    EXPECT_FALSE(rp.FontBold());
    EXPECT_EQ(rp.DrawWidth(), 2);
    rp.FontSize(8);
    // Switching back to the printer shows its own values: size 14 despite the canvas change to 8,
    // bold on, and draw width 5.
    rp.SendToPrinter(true);
    EXPECT_EQ(rp.FontSize(), 14);
    EXPECT_TRUE(rp.FontBold());
    EXPECT_EQ(rp.DrawWidth(), 5);
}

} // namespace

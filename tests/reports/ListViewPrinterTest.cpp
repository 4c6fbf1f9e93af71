// The list-view printer on recording surfaces (the 96-dpi canvas and a 600-dpi printer)
// over a fake list: blocks of rows, placement, line widths, ellipsis, fonts and lines.
#include "reports/ListViewPrinter.h"
#include "platform/print/ReportSurface.h"
#include "platform/ui/ListView.h"
#include "tests/support/PrintTest.h"

namespace {

class FakeList final : public ListViewSource {
public:
    QStringList headings{QStringLiteral("Name"), QStringLiteral("Town")};
    std::vector<int> widths{100, 60};
    std::vector<int> alignments{0, 0};
    int items = 25;
    int boldRow = 0, boldCol = -1;

    int ColumnCount() const override { return int(headings.size()); }
    QString HeadingText(int col) const override { return headings[col]; }
    int HeadingWidth(int col) const override { return widths[col]; }
    int HeadingAlignment(int col) const override { return alignments[col]; }
    QImage HeadingIcon(int) const override { return {}; }
    int ItemCount() const override { return items; }
    QString CellText(int row, int col) const override { return QStringLiteral("r%1c%2").arg(row).arg(col); }
    bool CellBold(int row, int col) const override { return row == boldRow && col == boldCol; }
    QColor CellColor(int row, int col) const override {
        return row == boldRow && col == boldCol ? QColor(Qt::red) : QColor();
    }
    QImage CellIcon(int, int) const override { return {}; }
    QColor ForeColor() const override { return Qt::blue; }
};

class ListViewPrinterTest : public test::PrintTest {
protected:
    print::Page page{QSizeF(8, 10), {}};
    print::ReportSurface canvas{page, false, 96};
    FakeList list;
    ListViewPrinter printer;

    void SetUp() override {
        PrintTest::SetUp();
        printer.ListViewName(&list);
    }

    QStringList drawn() const {
        QStringList texts;
        for (const auto& op : page.all<print::TextOp>())
            texts << op.text;
        return texts;
    }
};

// Ten rows make a block: with 25 items the blocks are 1–10, 11–20 and 21–30, and rows count from
// 1, since the first block draws "r1c0". Only the block that reaches row 25 sets LastRowPrinted.
// The next SetRows call after that starts again at rows 1–10.
TEST_F(ListViewPrinterTest, BlocksOfRowsUntilTheLast) {
    const std::pair<int, int> blocks[] = {{1, 10}, {11, 20}, {21, 30}};
    for (const auto& [from, to] : blocks) {
        // Each block's texts are checked alone, so the ops of the previous block are cleared
        // first.
        page.ops.clear();
        printer.SetRows();
        EXPECT_EQ(printer.RowFrom, from);
        EXPECT_EQ(printer.RowTo, to);
        printer.PrintBody(canvas);
        const QStringList texts = drawn();
        EXPECT_EQ(texts.first(), QStringLiteral("r%1c0").arg(from));
        // The last block asks for rows up to 30, but only 25 rows exist, so its last text is
        // "r25c1".
        EXPECT_EQ(texts.last(), QStringLiteral("r%1c1").arg(std::min(to, 25)));
        EXPECT_EQ(printer.LastRowPrinted, to >= 25);
    }
    printer.SetRows();
    EXPECT_EQ(printer.RowFrom, 1);
    EXPECT_EQ(printer.RowTo, 10);

    page.ops.clear();
    list.items = 0;
    // A new printer over an empty list prints nothing and counts its first block as the last.
    ListViewPrinter empty;
    empty.ListViewName(&list);
    empty.SetRows();
    empty.PrintBody(canvas);
    EXPECT_TRUE(empty.LastRowPrinted);
    EXPECT_TRUE(drawn().isEmpty());
}

// Positions are in twips and the page is in inches. PosX 1440 lands at x 1.0 and PosY 720 at y
// 0.5. CurrentX moves past both columns: (100 + 60) pixels × 15 twips = 2400. CurrentY moves past
// the one head row of 250 twips.
TEST_F(ListViewPrinterTest, PlacementWithAndWithoutTheBorder) {
    printer.PosX = 1440;
    printer.PosY = 720;
    printer.DrawBorder = false;
    printer.PrintHead(canvas);
    auto lines = page.all<print::LineOp>();
    ASSERT_FALSE(lines.empty());
    EXPECT_DOUBLE_EQ(lines[0].x1, 1.0);
    EXPECT_DOUBLE_EQ(lines[0].y1, 0.5);
    EXPECT_EQ(printer.CurrentX, 1440 + 160 * 15);
    EXPECT_EQ(printer.CurrentY, 720 + 250);

    page.ops.clear();
    // With the border, the lines move in by 5 canvas pixels, which is 5/96 inch, and the frame
    // stays at the unshifted origin. CurrentX and CurrentY each gain 75 twips on both sides. For
    // example, CurrentY = 720 + (1 head + 10 body rows) × 250 + 150.
    printer.DrawBorder = true;
    printer.SetRows();
    printer.PrintHead(canvas);
    printer.PrintBody(canvas);
    lines = page.all<print::LineOp>();
    EXPECT_DOUBLE_EQ(lines[0].x1, 1.0 + 5 / 96.0);
    EXPECT_DOUBLE_EQ(lines[0].y1, 0.5 + 5 / 96.0);
    const auto border = page.all<print::RectOp>();
    ASSERT_EQ(border.size(), 1u);
    EXPECT_DOUBLE_EQ(border[0].x, 1.0);
    EXPECT_DOUBLE_EQ(border[0].y, 0.5);
    EXPECT_EQ(printer.CurrentX, 1440 + 160 * 15 + 2 * 75);
    EXPECT_EQ(printer.CurrentY, 720 + 11 * 250 + 2 * 75);
}

// Each case sets style slot 2 on either surface. On the 600-dpi printer a width of 1 stays 1,
// while 2 and 3 grow to 12 and 19. On the canvas 2.7 drops its fraction to 2, -3 counts as 3, and
// 0 becomes 1.
TEST_F(ListViewPrinterTest, LineWidths) {
    print::Page printed{QSizeF(8, 10), {}};
    const print::ReportSurface printerSurface(printed, true, 600);
    struct Case {
        bool onPrinter;
        double width;
        int expected;
    };
    for (const Case& c : {Case{false, 1, 1}, Case{true, 1, 1}, Case{true, 2, 12}, Case{true, 3, 19},
                          Case{false, 2.7, 2}, Case{false, -3, 3}, Case{false, 0, 1}}) {
        printer.SetLine(c.onPrinter ? printerSurface : canvas, 2, c.width, Qt::green);
        EXPECT_EQ(printer.Style(2).width, c.expected) << c.onPrinter << " " << c.width;
    }
    EXPECT_EQ(printer.Style(2).color, QColor(Qt::green));
    EXPECT_EQ(printer.Style(1).width, 1) << "the other styles are untouched";
}

// The 40-pixel first column cuts "Customer Name" and ends it with an ellipsis that fits in 34
// pixels. The right-aligned second heading ends 3 pixels short of its column's right edge, at 100
// + 40 = 140 pixels. The source's heading text is left as it was.
TEST_F(ListViewPrinterTest, HeadingsAreCutWithAnEllipsisAndAligned) {
    list.headings = {QStringLiteral("Customer Name"), QStringLiteral("Town")};
    list.widths = {40, 100};
    list.alignments = {0, 1};
    printer.DrawBorder = false;
    printer.PrintHead(canvas);
    const auto texts = page.all<print::TextOp>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].text.endsWith(QChar(0x2026))) << texts[0].text.toStdString();
    EXPECT_LE(texts[0].w, 34 / 96.0);
    EXPECT_EQ(list.headings[0], QStringLiteral("Customer Name"));
    EXPECT_NEAR(texts[1].x + texts[1].w, (140 - 3) / 96.0, 1e-9);
}

// Row 1, column 0 is the first cell drawn, so texts[0] is the bold red cell. The next cell has no
// colour of its own, because CellColor returns an invalid QColor, so it takes the list's blue
// ForeColor.
TEST_F(ListViewPrinterTest, BoldColouredCellThenTheListsColour) {
    list.boldRow = 1;
    list.boldCol = 0;
    printer.SetRows();
    printer.PrintBody(canvas);
    const auto texts = page.all<print::TextOp>();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_EQ(texts[0].fg, QColor(Qt::red));
    EXPECT_FALSE(texts[1].font.bold);
    EXPECT_EQ(texts[1].fg, QColor(Qt::blue));
}

// With 3 rows and no border, the lines across are the head's top at 0, one under the head at one
// row, and one under each body row, the last at 4 rows. Two columns give 3 lines down, each
// running the height of the head plus 3 rows.
TEST_F(ListViewPrinterTest, RowAndColumnLines) {
    list.items = 3;
    printer.DrawBorder = false;
    printer.SetRows();
    printer.PrintHead(canvas);
    printer.PrintBody(canvas);
    std::vector<double> across, down;
    for (const auto& line : page.all<print::LineOp>())
        (line.y1 == line.y2 ? across : down).push_back(line.y1 == line.y2 ? line.y1 : line.y2 - line.y1);
    // One row is 250 twips, taken in inches.
    const double row = 250 / 1440.0;
    EXPECT_EQ(across.size(), 2u + 3u);
    EXPECT_DOUBLE_EQ(across[0], 0);
    EXPECT_DOUBLE_EQ(across[1], row);
    EXPECT_DOUBLE_EQ(across.back(), 4 * row);
    ASSERT_EQ(down.size(), 3u);
    for (double height : down)
        EXPECT_DOUBLE_EQ(height, 4 * row);

    // Without the head, a line along the table's top comes after the rows.
    page.ops.clear();
    // Three rows already ended the previous pass, so SetRows starts again at row 1.
    printer.SetRows();
    printer.PrintBody(canvas);
    across.clear();
    for (const auto& line : page.all<print::LineOp>())
        if (line.y1 == line.y2)
            across.push_back(line.y1);
    ASSERT_EQ(across.size(), 4u);
    EXPECT_DOUBLE_EQ(across.back(), 0);
}

// The list control reads as the printer expects: widths in screen pixels, sub-items as
// the later columns, the row's bold in every cell.
TEST_F(ListViewPrinterTest, ReadsTheListControl) {
    // A width of 1500 twips reads as 100 screen pixels, at 15 twips per pixel. Row 1 of the source
    // is the control's first item, and column 1 is its first sub-item. SetBold on the item makes
    // every cell of that row bold.
    ui::ListView control;
    control.ColumnHeaders().Add(QString(), QStringLiteral("Name"), 1500);
    control.ColumnHeaders().Add(QString(), QStringLiteral("Town"), 900, vb::lvwColumnRight);
    ui::ListItem* item = control.ListItems().Add(QString(), QStringLiteral("Ann"));
    item->SetSubItems(1, QStringLiteral("York"));
    item->SetBold(true);
    const ListViewControlSource source(control);
    EXPECT_EQ(source.ColumnCount(), 2);
    EXPECT_EQ(source.HeadingText(1), QStringLiteral("Town"));
    EXPECT_EQ(source.HeadingWidth(0), 100);
    EXPECT_EQ(source.HeadingAlignment(1), 1);
    EXPECT_EQ(source.ItemCount(), 1);
    EXPECT_EQ(source.CellText(1, 1), QStringLiteral("York"));
    EXPECT_TRUE(source.CellBold(1, 1));

    printer.ListViewName(&source);
    printer.SetRows();
    printer.PrintBody(canvas);
    EXPECT_EQ(drawn(), (QStringList{QStringLiteral("Ann"), QStringLiteral("York")}));
    EXPECT_TRUE(printer.LastRowPrinted);
}

} // namespace

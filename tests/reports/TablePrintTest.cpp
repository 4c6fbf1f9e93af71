// The table printer on a recording surface (a page 10 inches high): its properties and
// error 380, rows per page, merged cells, page events and how a cell is drawn.
#include "platform/print/ReportSurface.h"
#include "platform/runtime/ErrorInfo.h"
#include "reports/clsTablePrint.h"
#include "tests/support/PrintTest.h"

namespace {

// Six-point text stays lower than the 0.25 in rows, so rows keep their minimum height.
const print::FontSpec kSmall{QStringLiteral("Arial"), 6};

class TablePrintTest : public test::PrintTest {
protected:
    // The page is 8 by 10 inches; the surface records every drawing operation into it.
    print::Page page{QSizeF(8, 10), {}};
    print::ReportSurface out{page, false, 96};

    // Returns the number of an rt::ErrorInfo that act throws, or 0 when act returns normally; any
    // other exception passes through.
    static long long ErrorOf(const std::function<void()>& act) {
        try {
            act();
        } catch (const rt::ErrorInfo& error) {
            return error.number;
        }
        return 0;
    }

    // A table of `rows` x `cols` in 6-point text: rows 0.25 in, header 1 in, margins 1 in.
    static void Setup(clsTablePrint& t, int rows, int cols) {
        t.Rows(rows);
        t.Cols(cols);
        t.FontMatrix(-1, -1, kSmall);
        t.HeaderFont(-1, -1, kSmall);
        t.FooterFont(-1, kSmall);
        t.MarginTop = 1;
        t.MarginBottom = 1;
        t.RowHeightMin = 0.25;
        t.HeaderRowHeightMin = 1;
        // A column index of -1 sets every column to 1 inch.
        t.ColWidth(-1, 1);
    }

    std::vector<print::RectOp> boxes() const { return page.all<print::RectOp>(); }
    std::vector<print::TextOp> texts() const { return page.all<print::TextOp>(); }
};

TEST_F(TablePrintTest, PropertiesAndInvalidValues) {
    clsTablePrint t;
    // Defaults: 5 rows, 2 columns, one header row, a footer, and columns 15 inches wide.
    EXPECT_EQ(t.Rows(), 5);
    EXPECT_EQ(t.Cols(), 2);
    EXPECT_EQ(t.HeaderRows(), 1);
    EXPECT_TRUE(t.HasFooter);
    EXPECT_EQ(t.ColWidth(1), 15);
    t.TextMatrix(1, 1, QStringLiteral("kept"));
    t.ColWidth(0, 3);

    // Each invalid value raises 380 and leaves the table unchanged, as the reads below show.
    const std::function<void()> invalid[] = {[&] { t.Cols(0); }, [&] { t.HeaderRows(0); },
                                             [&] { t.Rows(-1); }};
    for (const auto& act : invalid)
        EXPECT_EQ(ErrorOf(act), 380);
    EXPECT_EQ(t.Rows(), 5);
    EXPECT_EQ(t.Cols(), 2);
    EXPECT_EQ(t.HeaderRows(), 1);
    EXPECT_EQ(t.TextMatrix(1, 1), QStringLiteral("kept"));
    EXPECT_EQ(t.ColWidth(0), 3);

    t.Cols(3); // re-dimensioning clears the cells and the widths
    EXPECT_EQ(t.TextMatrix(1, 1), QString());
    EXPECT_EQ(t.ColWidth(0), 15);

    // -1 stands for every row or column: (-1, -1) fills the whole table, (-1, 1) all of column 1,
    // (2, -1) all of row 2.
    t.TextMatrix(-1, -1, QStringLiteral("x"));
    EXPECT_EQ(t.TextMatrix(4, 2), QStringLiteral("x"));
    t.TextMatrix(-1, 1, QStringLiteral("y"));
    EXPECT_EQ(t.TextMatrix(0, 1), QStringLiteral("y"));
    EXPECT_EQ(t.TextMatrix(4, 1), QStringLiteral("y"));
    EXPECT_EQ(t.TextMatrix(4, 2), QStringLiteral("x"));
    t.TextMatrix(2, -1, QStringLiteral("z"));
    EXPECT_EQ(t.TextMatrix(2, 0), QStringLiteral("z"));
    EXPECT_EQ(t.TextMatrix(3, 0), QStringLiteral("x"));
    t.ColWidth(-1, 2);
    EXPECT_EQ(t.ColWidth(2), 2);
    // After row 0's font is set, ColFont of column 1 reads Courier; setting ColFont then reaches
    // row 4 as well.
    t.FontMatrix(0, 1, print::FontSpec{QStringLiteral("Courier New"), 9});
    EXPECT_EQ(t.ColFont(1).face, QStringLiteral("Courier New"));
    t.ColFont(1, kSmall);
    EXPECT_EQ(t.FontMatrix(4, 1), kSmall);
    // Row 5 is one past the last of 5 rows, so it raises 9.
    EXPECT_EQ(ErrorOf([&] { t.TextMatrix(5, 0); }), 9);

    // Zero rows is accepted, unlike -1, and afterwards every cell is out of range.
    t.Rows(0);
    EXPECT_EQ(t.Rows(), 0);
    EXPECT_EQ(ErrorOf([&] { t.TextMatrix(0, 0); }), 9);
}

TEST_F(TablePrintTest, RowsPerPage) {
    clsTablePrint t;
    Setup(t, 5, 2);
    t.HeaderRowHeightMin = 0.5;
    t.FooterRowHeightMin = 0.5;
    // The 10 in page less 1 in top and bottom margins leaves 8 in; a 0.5 in header and a 0.5 in
    // footer leave 7, and 7 / 0.25 = 28. The omitted argument gives the same 28, and with neither
    // header nor footer 8 / 0.25 = 32.
    EXPECT_EQ(t.CalcNumRowsPerPage(out, true, true), 28);
    EXPECT_EQ(t.CalcNumRowsPerPage(out, true), 28);
    EXPECT_EQ(t.CalcNumRowsPerPage(out, false, false), 32);

    // The inner spacing counts once; text lower than the minimum leaves it as it is.
    t.CellYOffset = 0.05;
    t.FontMatrix(-1, -1, print::FontSpec{QStringLiteral("Arial"), 8});
    // 8-point text plus 0.1 in of spacing still fits in 0.25 in, so 32 rows fit.
    EXPECT_EQ(t.CalcNumRowsPerPage(out, false, false), 32);
    const print::FontSpec large{QStringLiteral("Arial"), 12};
    t.FontMatrix(-1, -1, large);
    // 12-point text is taller than the minimum, so a row is the text height plus 0.05 in above and
    // below.
    EXPECT_EQ(t.CalcNumRowsPerPage(out, false, false), std::floor(8 / (print::TextHeight(large, {}) + 0.1)));

    t.Rows(0);
    t.RowHeightMin = 0;
    t.CellYOffset = 0;
    // A row height of zero gives 0 rows per page.
    EXPECT_EQ(t.CalcNumRowsPerPage(out, true), 0);
}

TEST_F(TablePrintTest, MergedCells) {
    {
        clsTablePrint t;
        Setup(t, 4, 1);
        t.HasFooter = false;
        t.Rows(4);
        t.FontMatrix(-1, -1, kSmall);
        for (int r = 0; r < 4; ++r)
            t.TextMatrix(r, 0, r < 3 ? QStringLiteral("A") : QStringLiteral("B"));
        // Equal neighbouring values in column 0 merge, so the three "A" rows become one cell.
        t.MergeCol(0, true);
        out.CurrentY = 1;
        t.DrawTable(out, 0, 1);
        const auto cells = boxes();
        ASSERT_EQ(cells.size(), 3u); // the header and two body cells
        // CurrentY 1 plus the 1 in header puts the body at 2; the merged "A" is 3 * 0.25 = 0.75
        // tall, and "B" starts at 2.75.
        EXPECT_DOUBLE_EQ(cells[1].y, 2);
        EXPECT_DOUBLE_EQ(cells[1].h, 0.75);
        EXPECT_DOUBLE_EQ(cells[2].y, 2.75);
        EXPECT_DOUBLE_EQ(cells[2].h, 0.25);
    }
    page.ops.clear();
    {
        clsTablePrint t;
        Setup(t, 1, 3);
        t.HeaderText(0, 0, QStringLiteral("X"));
        t.HeaderText(0, 1, QStringLiteral("X"));
        t.HeaderText(0, 2, QStringLiteral("Y"));
        // The two "X" header cells merge into one 2 in wide cell at x 0, and "Y" starts at 2;
        // centring puts the text's middle at x 1.
        t.MergeHeaderRow(0, true);
        t.CenterMergedHeader = true;
        out.CurrentY = 1;
        t.DrawTable(out, 0, 1);
        const auto cells = boxes();
        ASSERT_GE(cells.size(), 2u);
        EXPECT_DOUBLE_EQ(cells[0].x, 0);
        EXPECT_DOUBLE_EQ(cells[0].w, 2);
        EXPECT_DOUBLE_EQ(cells[1].x, 2);
        const auto x = texts()[0];
        EXPECT_EQ(x.text, QStringLiteral("X"));
        EXPECT_NEAR(x.x + x.w / 2, 1, 1e-9);
    }
    page.ops.clear();
    {
        // A run never crosses a page: two pages of two rows, each one cell.
        clsTablePrint t;
        Setup(t, 4, 1);
        t.HasFooter = false;
        t.TextMatrix(-1, 0, QStringLiteral("A"));
        t.MergeCol(0, true);
        t.PrintHeaderOnEveryPage = true;
        // A bottom margin of 7.5 leaves 10 - 1 - 7.5 = 1.5 in per page: the 1 in header plus two
        // 0.25 in rows. So the four "A" rows split into two merged cells of 0.5, one per page, and
        // h < 1 filters out the header cells.
        t.MarginBottom = 10 - 1 - 1 - 0.5;
        out.CurrentY = 1;
        t.DrawTable(out, 0, 1);
        std::vector<double> heights;
        for (const auto& cell : boxes())
            if (cell.h < 1)
                heights.push_back(cell.h);
        EXPECT_EQ(heights, (std::vector<double>{0.5, 0.5}));
    }
}

TEST_F(TablePrintTest, PageEvents) {
    struct Case {
        bool cancel;
        bool everyPage;
        double endY;
    };
    // Trace: 30 rows, of which 28 fit under the header (7 in / 0.25), so NewPage fires once with
    // last row 27. If it is not cancelled, two rows follow on the new page, ending at 1.5, or at
    // 2.5 below a repeated header; if it is cancelled, drawing stops at 1 + 1 + 7 = 9.
    for (const Case& c : {Case{false, false, 1 + 2 * 0.25}, Case{true, false, 1 + 1 + 28 * 0.25},
                          Case{false, true, 1 + 1 + 2 * 0.25}}) {
        page.ops.clear();
        clsTablePrint t;
        Setup(t, 30, 2);
        t.HasFooter = false;
        t.PrintHeaderOnEveryPage = c.everyPage;
        t.HeaderText(-1, -1, QStringLiteral("H"));
        std::vector<int> lastRows;
        t.NewPage = [&](int last, bool& cancel, bool&, print::ReportSurface&) {
            lastRows.push_back(last);
            cancel = c.cancel;
        };
        out.CurrentY = 1;
        t.DrawTable(out, 0, 1);
        EXPECT_EQ(lastRows, std::vector<int>{27});
        EXPECT_DOUBLE_EQ(out.CurrentY, c.endY) << "cancel " << c.cancel << " every page " << c.everyPage;
        int headers = 0;
        for (const auto& text : texts())
            headers += text.text == QStringLiteral("H");
        // Each header row has two "H" cells, and it is repeated only when every page gets one and
        // the break was not cancelled.
        EXPECT_EQ(headers, 2 * ((c.everyPage && !c.cancel) ? 2 : 1));
    }

    // Starting at a later page number without PrintHeaderOnEveryPage: no header.
    page.ops.clear();
    clsTablePrint t;
    Setup(t, 3, 2);
    t.HeaderText(-1, -1, QStringLiteral("H"));
    out.CurrentY = 1;
    // The third argument is the starting page number; since it is past the first page, the header
    // is skipped.
    t.DrawTable(out, 0, 2);
    for (const auto& text : texts())
        EXPECT_NE(text.text, QStringLiteral("H"));
}

// A row taller than a page takes a page of its own, so the drawing ends; a body without
// height draws the header and footer only.
TEST_F(TablePrintTest, RowsTallerThanAPageAndNoBody) {
    clsTablePrint t;
    Setup(t, 3, 1);
    // Rows of 20 in cannot fit in the 8 in body; the three rows raise two page events.
    t.RowHeightMin = 20;
    int events = 0;
    t.NewPage = [&](int, bool&, bool&, print::ReportSurface&) { ++events; };
    out.CurrentY = 1;
    t.DrawTable(out, 0, 1);
    EXPECT_EQ(events, 2);

    page.ops.clear();
    clsTablePrint empty;
    Setup(empty, 0, 2);
    empty.RowHeightMin = 0;
    empty.HeaderText(0, 0, QStringLiteral("Head"));
    empty.FooterText(0, QStringLiteral("Foot"));
    // The counter goes on from 2, so an unchanged 2 means the empty body raised no page event.
    empty.NewPage = [&](int, bool&, bool&, print::ReportSurface&) { ++events; };
    out.CurrentY = 1;
    empty.DrawTable(out, 0, 1);
    EXPECT_EQ(events, 2);
    QStringList drawn;
    for (const auto& text : texts())
        drawn << text.text;
    EXPECT_EQ(drawn, (QStringList{QStringLiteral("Head"), QStringLiteral("Foot")}));
}

TEST_F(TablePrintTest, CellDrawing) {
    clsTablePrint t;
    Setup(t, 1, 2);
    t.HasFooter = false;
    t.MarginLeft = 0.5;
    t.CellXOffset = 0.1;
    t.ColWidth(-1, 2);
    t.RowHeightMin = 0.5;
    t.TextMatrix(0, 0, QStringLiteral("R&D"));
    t.TextMatrix(0, 1, QStringLiteral("Right"));
    // Alignment 2 right-aligns column 1, as the check on its right edge below shows.
    t.ColAlignment(1, 2);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setDotsPerMeterX(3780); // 96 dpi
    picture.setDotsPerMeterY(3780);
    t.PictureMatrix(0, 0, picture);
    out.Font = print::FontSpec{QStringLiteral("Times New Roman"), 14};
    out.CurrentY = 1;
    t.DrawTable(out, 0, 1);

    // DrawTable changes the surface font for each cell and puts the caller's back afterwards.
    EXPECT_EQ(out.Font.face, QStringLiteral("Times New Roman")) << "the caller's font comes back";
    const auto cells = boxes();
    ASSERT_EQ(cells.size(), 4u); // two header cells, then the body's
    EXPECT_DOUBLE_EQ(cells[2].x, 0.5);
    EXPECT_DOUBLE_EQ(cells[2].w, 2);
    // The body starts below the 1 in header (1 + 1 = 2) at the 0.5 in left margin, one 2 in column
    // wide and 0.5 in tall.
    EXPECT_DOUBLE_EQ(cells[2].y, 2);
    EXPECT_DOUBLE_EQ(cells[2].h, 0.5);
    const auto drawn = texts();
    // The ampersand stays in the drawn text.
    const auto rd = std::find_if(drawn.begin(), drawn.end(), [](const auto& op) { return op.text == "R&D"; });
    ASSERT_NE(rd, drawn.end());
    // The text starts at the cell's left edge plus the inner offset, 0.5 + 0.1, and is centred
    // vertically in the 0.5 in row.
    EXPECT_DOUBLE_EQ(rd->x, 0.6);
    EXPECT_NEAR(rd->yTop, 2 + (0.5 - rd->h) / 2, 1e-9);
    const auto right =
        std::find_if(drawn.begin(), drawn.end(), [](const auto& op) { return op.text == "Right"; });
    ASSERT_NE(right, drawn.end());
    // The right-aligned text ends at the second cell's right edge less the offset: 0.5 + 2 + 2 -
    // 0.1 = 4.4.
    EXPECT_NEAR(right->x + right->w, 0.5 + 4 - 0.1, 1e-9);

    const auto images = page.all<print::ImageOp>();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_DOUBLE_EQ(images[0].x, 0.6);
    // The picture is stretched to the cell's inner width (2 - 2 * 0.1 = 1.8) and the full row
    // height, whatever its own 200 by 100 size.
    EXPECT_DOUBLE_EQ(images[0].w, 1.8);
    EXPECT_DOUBLE_EQ(images[0].h, 0.5);
    EXPECT_DOUBLE_EQ(images[0].y, 2);
    // At the surface's 96 DPI, 1.8 in is 172.8, rounded to 173 pixels, and 0.5 in is 48.
    EXPECT_EQ(images[0].image.size(), QSize(173, 48));
}

} // namespace

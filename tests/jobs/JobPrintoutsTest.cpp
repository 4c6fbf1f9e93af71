// The job's printed document and its work summaries, drawn on the recording surface.
#include "jobs/JobPrintouts.h"
#include "reports/RunReport.h"
#include "tests/support/ReportTest.h"

#include "reports/PrintColumns.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using jobprint::JobPrintout;

// Builds the business record shared by every printout here, with fixed name, address, contact and
// tax texts; only the tax rate varies, and it goes through SetVatRate rather than being set as a
// field.
BusinessInfoRecord business(const QString& rate) {
    BusinessInfoRecord b;
    b.CompanyName = "Drapes Ltd";
    b.Address = "1 Mill Lane";
    b.Address1 = "Northtown";
    b.Address2 = "Shire";
    b.PostCode = "NT1 2AB";
    b.ContactInfo = "01234 567890";
    b.FaxNo = "01234 000000";
    b.VatTaxNo = "GB123";
    b.SetVatRate(rate);
    b.AllCurrency = "All prices in GBP";
    b.Ext1 = "VAT";
    return b;
}

// A job of `items` rows "Item 1", "Item 2", ... priced 10.00 each.
JobPrintout job(int items) {
    // The totals below are fixed strings and are not worked out from the rows, so job(0) and
    // job(150) both print a grand total of 1,200.00 and tax of 200.00.
    JobPrintout j;
    j.business = business("20");
    j.documentType = "INVOICE";
    j.documentDate = "05-Mar-2024";
    j.printedDate = "05/03/2024";
    j.user = "Sam";
    j.orderID = "OR-00042";
    j.account = "CU-00007";
    j.customerName = "Ann Lee";
    j.houseNo = "7";
    j.address1 = "Heather Lane";
    j.address2 = "Southtown";
    j.address3 = "Vale";
    j.postCode = "ST9 9ZZ";
    j.customerAddress = "7 Heather Lane Southtown";
    // Each row is {description, reference, quantity, amount}; row i reads "Item i", "Ci", "1",
    // "10.00", so a test can find a row by exact text.
    for (int i = 1; i <= items; ++i)
        j.rows.append({QStringLiteral("Item %1").arg(i), QStringLiteral("C%1").arg(i), "1", "10.00"});
    j.grandTotal = "1,200.00";
    j.paidToDate = "200.00";
    j.balance = "1,000.00";
    j.vatAmount = "200.00";
    j.vatRate = "20";
    j.vatCaption = "Total Vat/Tax: @";
    j.summaryTotal = "1,200.00";
    j.deposit = "0";
    return j;
}

// Starts from job(0), so the 30 rows added here are the only ones. The long customer name, second
// address line and currency note test wrapping and overlap in the head and the totals.
JobPrintout fullJob() {
    JobPrintout j = job(0);
    j.customerName = "Annabel Leonora Featherstonehaugh-Wetherington of Wandsworth";
    j.address2 = "Much Wenlock Under Edge Westerhampton Marshes North";
    j.business.AllCurrency = "All prices are in Great British Pounds Sterling, tax included where shown";
    const QString ordinary = "Lounge bay window curtains, triple pleat, lined xx";
    // i % 3 cycles the descriptions as ordinary, 50 'M', 50 'W', starting with ordinary at i = 1;
    // the ordinary text is also exactly 50 characters, which a later test asserts on rows[0].
    for (int i = 1; i <= 30; ++i) {
        const QString description = i % 3 == 0 ? QString(50, 'W') : i % 3 == 1 ? ordinary : QString(50, 'M');
        // Every row has the same long quantity and amount, so the widest values sit under every
        // heading.
        j.rows.append({description, QStringLiteral("SB20261214-%1").arg(i), "12", "12,345.67"});
    }
    return j;
}

// Returns the first text op, in drawing order, whose text equals `text` exactly, or null. The ops
// are copied into a thread_local buffer so the pointer outlives the call, but the next find on the
// same thread overwrites that buffer; callers read the fields they need before calling find again.
const print::TextOp* find(const print::Page& page, const QString& text) {
    static thread_local std::vector<print::TextOp> ops;
    ops = page.all<print::TextOp>();
    for (const print::TextOp& op : ops)
        if (op.text == text)
            return &op;
    return nullptr;
}

// Counts exact matches on all pages; the bool comparison adds 0 or 1 per op.
int count(const std::vector<print::Page>& pages, const QString& text) {
    int n = 0;
    for (const print::Page& page : pages)
        for (const print::TextOp& op : page.all<print::TextOp>())
            n += op.text == text;
    return n;
}

// Nothing runs into a page's footer.
void expectAboveFooters(const std::vector<print::Page>& pages) {
    // Page p must carry the footer "Pg. p+1", or the page's checks stop. Every other text's bottom
    // (yTop + h) must lie strictly above the footer's top; any text starting with "Pg. " is left
    // out, the footer itself included.
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const print::TextOp* footer = find(pages[p], QString("Pg. %1").arg(p + 1));
        ASSERT_NE(footer, nullptr);
        const double top = footer->yTop;
        for (const print::TextOp& op : pages[p].all<print::TextOp>()) {
            if (!op.text.startsWith("Pg. ")) {
                EXPECT_LT(op.yTop + op.h, top) << op.text.toStdString();
            }
        }
    }
}

// The texts of a page line by line, each line's texts joined by " | " in drawing order.
QStringList linesOf(const print::Page& page) {
    // A line is a run of consecutive ops with exactly the same yTop. Ops at equal heights that are
    // split by an op at another height form separate lines. y starts at -1, so the first op always
    // opens a line.
    QStringList lines;
    double y = -1;
    for (const print::TextOp& op : page.all<print::TextOp>()) {
        if (op.yTop != y)
            lines << op.text;
        else
            lines.last() += " | " + op.text;
        y = op.yTop;
    }
    return lines;
}

using test::ExpectNoOverlaps;

// 30 items whose descriptions take the whole 50 characters, in ordinary and in wide
// letters, with long references and amounts; a long name and long business texts.
JobPrintout fullJob();

// Tests draw through the real report runner. They read the drawn pages back from the recorded
// documents and compare texts, positions and fonts.
class JobPrintoutsTest : public test::ReportTest {
protected:
    // Queues one false answer on the preview before the run. It expects RunReport to succeed and
    // returns the pages of the last recorded document. Orientation 1 is used for the portrait
    // printouts and 2 for the landscape summary.
    std::vector<print::Page> draw(int orientation, const std::function<void(clsMultiPgPreview&)>& pass) {
        preview().answers.push_back(false);
        reports::ReportOptions options;
        options.orientation = orientation;
        EXPECT_TRUE(reports::RunReport(options, pass));
        return docs().back().record->pages;
    }
    // A default, null background image is passed through unchanged, so DrawJobDocument decides
    // what happens without one.
    std::vector<print::Page> document(const JobPrintout& j, const QImage& background = {}) {
        return draw(1, [&](clsMultiPgPreview& rp) { jobprint::DrawJobDocument(rp, j, background); });
    }
    std::vector<print::Page> landscape(const JobPrintout& j, bool withPrices) {
        return draw(2, [&](clsMultiPgPreview& rp) { jobprint::DrawLandscapeSummary(rp, j, withPrices); });
    }
    std::vector<print::Page> portrait(const JobPrintout& j, const QImage& background = {}) {
        return draw(1, [&](clsMultiPgPreview& rp) { jobprint::DrawPortraitSummary(rp, j, background); });
    }
    // Lines between two texts of a page, at the height of one line of the page's body.
    static double linesBetween(const print::Page& page, const QString& from, const QString& to,
                               double lineHeight) {
        // The first text's yTop is read before the second find overwrites the shared buffer. When
        // `from` is missing its y becomes -100, and when `to` is missing the result is -100, so an
        // EXPECT_NEAR on the result fails instead of dereferencing null.
        const print::TextOp* a = find(page, from);
        const double ya = a ? a->yTop : -100;
        const print::TextOp* b = find(page, to);
        return b ? (b->yTop - ya) / lineHeight : -100;
    }
    // One body line is measured as the gap between the company name and the first business address
    // line. If either is missing the fallbacks give 0 or 1 and the line-count checks fail.
    static double lineHeight(const print::Page& page) {
        const print::TextOp* company = find(page, "Drapes Ltd");
        const double y = company ? company->yTop : 0;
        const print::TextOp* next = find(page, "1 Mill Lane");
        return next ? next->yTop - y : 1;
    }
};

// A 60-character description: its first 50 characters end inside "backs", so the cut falls back to
// "tie" at 45 characters, which is why the row expects description.left(45).
TEST_F(JobPrintoutsTest, TheDocumentHeadsItsPageAndClosesWithItsTotals) {
    JobPrintout j = job(1);
    const QString description = "Lounge curtains, pinch pleat, lined, with tie backs and pole";
    ASSERT_EQ(description.size(), 60);
    j.rows[0].description = description;
    const std::vector<print::Page> pages = document(j);
    ASSERT_EQ(pages.size(), 1u);
    const print::Page& page = pages[0];
    // The description ends at the last whole word within its 50 characters.
    EXPECT_EQ(linesOf(page), (QStringList{"Drapes Ltd",
                                          "1 Mill Lane",
                                          "Northtown | INVOICE",
                                          "Shire",
                                          "NT1 2AB",
                                          "Tele: 01234 567890",
                                          "Ann Lee | DOCUMENT NO:  | OR-00042",
                                          "7 Heather Lane",
                                          "Southtown | DATE/TAX POINT:  | 05-Mar-2024",
                                          "Vale",
                                          "ORDER No:  | OR-00042",
                                          "ST9 9ZZ",
                                          "ACCOUNT No:  | CU-00007",
                                          "Description | Item No | Qty | Sub Total",
                                          QString(87, '_'),
                                          description.left(45) + " | C1 | 1 | 10.00",
                                          "All prices in GBP | Total: =     1,200.00",
                                          "VAT Summary on: 1,200.00 | Paid To date: =     200.00",
                                          "Total Vat/Tax: @ 20 % is 200.00 | Balance: =     1,000.00",
                                          "Vat/Tax Number GB123",
                                          "Pg. 1"}));
    // `at` is the expected x of the text's left edge, or of its right edge when `right` is set.
    struct Place {
        const char* text;
        double at;
        bool right;
    };
    // Right-aligned texts share an edge with their column: the references, quantities and amounts
    // end where their headings end (5.6, 6.5, 7.5).
    for (const Place& p : {Place{"INVOICE", 6.1, true}, Place{"DOCUMENT NO: ", 4.5, false},
                           Place{"OR-00042", 7.5, true}, Place{"Item No", 5.6, true}, Place{"Qty", 6.5, true},
                           Place{"Sub Total", 7.5, true}, Place{"C1", 5.6, true}, Place{"1", 6.5, true},
                           Place{"10.00", 7.5, true}, Place{"Total: =     1,200.00", 7.5, true}}) {
        SCOPED_TRACE(p.text);
        const print::TextOp* op = find(page, p.text);
        ASSERT_NE(op, nullptr);
        // An exact 1e-9 tolerance, since positions are fixed layout constants rather than measured
        // text.
        EXPECT_NEAR(p.right ? op->x + op->w : op->x, p.at, 1e-9);
        EXPECT_EQ(op->font.sizePt, 11);
        // Every listed text is 11 pt, and only the labels ending in ": " are bold; "Total: =
        // 1,200.00" is not.
        EXPECT_EQ(op->font.bold, QString(p.text).endsWith(": "));
    }
}

// The rows and their page breaks, and the filler that sets the totals near the bottom:
// 24 lines a page less the rows and heading row.
TEST_F(JobPrintoutsTest, RowsBreakEvery27AndTheFillerKeepsTheTotalsLow) {
    // rowsOnLastPage and filler are the expected row and blank-line counts on the last page for
    // each item count.
    struct Case {
        int items;
        size_t pages;
        int rowsOnLastPage;
        int filler;
    };
    // 26 items fit on one page and the 27th opens page 2, so the first page holds 26 rows. With 27
    // on each later page, 150 items fill pages 2 to 5 (26 + 4 × 27 = 134) and leave 16 for page 6.
    for (const Case& c : {Case{0, 1, 0, 23}, Case{26, 1, 26, 0}, Case{27, 2, 1, 20}, Case{150, 6, 16, 0}}) {
        SCOPED_TRACE(c.items);
        const std::vector<print::Page> pages = document(job(c.items));
        ASSERT_EQ(pages.size(), c.pages);
        // PageCount, computed without drawing, must agree with the number of pages actually drawn.
        EXPECT_EQ(jobprint::PageCount(job(c.items)), int(c.pages));
        // One "Continued Next Page" note per page break, so one fewer than the page count.
        EXPECT_EQ(count(pages, "Continued Next Page ... "), int(c.pages) - 1);
        const print::Page& last = pages.back();
        const double line = lineHeight(last);
        // Rule, blank line, the rows, the filler, four line ends.
        EXPECT_NEAR(linesBetween(last, QString(87, '_'), "All prices in GBP", line),
                    2 + c.rowsOnLastPage + c.filler + 4, 1e-6);
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p);
            // Each page repeats the full head, and the company name marks it.
            EXPECT_NE(find(pages[p], "Drapes Ltd"), nullptr) << "every page has its head";
            EXPECT_NE(find(pages[p], QString("Pg. %1").arg(p + 1)), nullptr);
        }
        // Checked on every case, so the filler and the rows never push the totals into the footer.
        expectAboveFooters(pages);
        // Each row once, in order; row 27 opens page 2 after its head.
        for (int i = 1; i <= c.items; ++i)
            EXPECT_EQ(count(pages, QString("Item %1").arg(i)), 1) << i;
        // Only cases that need a second page check where the rows break.
        if (c.items >= 27) {
            const QStringList second = linesOf(pages[1]);
            const qsizetype rule = second.indexOf(QString(87, '_'));
            ASSERT_GE(rule, 0);
            EXPECT_EQ(second.value(rule + 1), "Item 27 | C27 | 1 | 10.00");
            // The continuation note is the second-to-last line of page 1, directly above its "Pg.
            // 1" footer.
            EXPECT_EQ(linesOf(pages[0]).value(linesOf(pages[0]).size() - 2), "Continued Next Page ... ");
        }
    }
}

// The blank line and the rule take two lines; the note's own line is ended by the
// first of the filler's line ends.
TEST_F(JobPrintoutsTest, TheFootNoteStandsAboveTheTotalsAndTakesThreeFillerLines) {
    // Three rows with and without a note; the note's 24-character rule appears only when footNote
    // is set.
    JobPrintout plain = job(3);
    JobPrintout noted = plain;
    noted.footNote = true;
    noted.footNoteText = "NOTE:  Fitting in May";
    const print::Page without = document(plain)[0];
    const print::Page with = document(noted)[0];
    const double line = lineHeight(with);
    ASSERT_NE(find(with, QString(24, '_')), nullptr);
    EXPECT_EQ(find(without, QString(24, '_')), nullptr);
    // Two lines from the last row down to the note's rule: the blank line and the rule's own line.
    EXPECT_NEAR(linesBetween(with, "Item 3", QString(24, '_'), line), 2, 1e-6);
    EXPECT_NEAR(linesBetween(with, QString(24, '_'), "NOTE:  Fitting in May", line), 1, 1e-6);
    // Filler 24 - 4 - 3 = 17, then four line ends.
    EXPECT_NEAR(linesBetween(with, "NOTE:  Fitting in May", "All prices in GBP", line), 17 + 4, 1e-6);
    // Without the note the filler is 24 - 3 - 1 = 20; the leading 1 is the blank line after the
    // rule, as in the row-break test.
    EXPECT_NEAR(linesBetween(without, "Item 3", "All prices in GBP", line), 1 + 20 + 4, 1e-6);
}

// A 20 × 30 picture must be stretched to the whole first page; the later page gets no image at
// all.
TEST_F(JobPrintoutsTest, TheBackgroundCoversTheFirstPageOnlyAndAMissingOneIsSkipped) {
    QImage picture(20, 30, QImage::Format_RGB32);
    picture.fill(QColor(250, 250, 240));
    const std::vector<print::Page> pages = document(job(30), picture);
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<print::ImageOp> first = pages[0].all<print::ImageOp>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(QRectF(first[0].x, first[0].y, first[0].w, first[0].h), QRectF(QPointF(0, 0), pages[0].size));
    EXPECT_TRUE(pages[1].all<print::ImageOp>().empty());
    // An image loaded from a missing file must produce no image op rather than a drawn empty
    // picture.
    EXPECT_TRUE(document(job(1), jobprint::ProgramPicture("no-such.bmp"))[0].all<print::ImageOp>().empty());
}

// seedResources puts the shipped pictures where ProgramPicture looks for them; the check is that
// each loads and its centre pixel is light (gray above 240 of 255).
TEST_F(JobPrintoutsTest, TheShippedBackgroundsAreLightAndInTheProgramFolder) {
    seedResources();
    for (const char* name : {"veru.bmp", "summary.bmp"}) {
        SCOPED_TRACE(name);
        const QImage picture = jobprint::ProgramPicture(name);
        ASSERT_FALSE(picture.isNull());
        EXPECT_GT(qGray(picture.pixel(picture.width() / 2, picture.height() / 2)), 240);
    }
}

// job(0) has no rows, so the head reports "Items in summary = 0"; the head is the same with and
// without prices.
TEST_F(JobPrintoutsTest, TheLandscapeSummaryHeadsEveryPageAndTotalsWithPrices) {
    for (bool withPrices : {true, false}) {
        SCOPED_TRACE(withPrices);
        const std::vector<print::Page> pages = landscape(job(0), withPrices);
        ASSERT_EQ(pages.size(), 1u);
        const print::Page& page = pages[0];
        EXPECT_GT(page.size.width(), page.size.height());
        EXPECT_NE(find(page, "Summary Report OR-00042"), nullptr);
        EXPECT_NE(find(page, "Items in summary = 0 - Date printed 05/03/2024"), nullptr);
        const QStringList lines = linesOf(page);
        for (const char* line :
             {"TO: | FROM: Sam", "Ann Lee | Drapes Ltd", "7 Heather Lane Southtown | 1 Mill Lane",
              "Northtown", "Account: CU-00007 | Shire", "NT1 2AB", "Tele: 01234 567890", "Fax: 01234 000000",
              "Description Location, Style, Area, Measurements, Information. | Ref No | Qty | "
              "Price"})
            EXPECT_TRUE(lines.contains(line)) << line;
        // The Price heading ends at 10.6, the landscape page's right edge for text, in bold 9 pt;
        // only the total line depends on withPrices.
        const print::TextOp* price = find(page, "Price");
        ASSERT_NE(price, nullptr);
        EXPECT_NEAR(price->x + price->w, 10.6, 1e-9);
        EXPECT_TRUE(price->font.bold);
        EXPECT_EQ(price->font.sizePt, 9);
        EXPECT_EQ(lines.contains("Total Includes Vat/Tax | 1,200.00"), withPrices);
    }
}

// The first description is far longer than one line, so it must wrap into several pieces at the
// description column's left edge.
TEST_F(JobPrintoutsTest, ALandscapeRowWrapsItsDescriptionAndEndsOnItsLastLine) {
    JobPrintout j = job(2);
    j.rows[0].description = "Lounge bay window, triple pinch pleat, fully lined and interlined, "
                            "hand sewn hems, weighted corners, with matching tie backs and a shaped pelmet";
    for (bool withPrices : {true, false}) {
        SCOPED_TRACE(withPrices);
        const print::Page page = landscape(j, withPrices)[0];
        std::vector<print::TextOp> pieces;
        // The pieces are texts at x 0.5 below the "Ref No" heading, excluding the second row's
        // description and the total lines, which leaves the wrapped lines of row 1.
        for (const print::TextOp& op : page.all<print::TextOp>())
            if (op.x == 0.5 && op.yTop > find(page, "Ref No")->yTop && op.text != "Item 2" &&
                !op.text.startsWith("Total"))
                pieces.push_back(op);
        ASSERT_GE(pieces.size(), 2u);
        for (const print::TextOp& piece : pieces)
            EXPECT_LE(piece.x + piece.w, 6.9 + 1e-9);
        const print::TextOp* ref = find(page, "C1");
        ASSERT_NE(ref, nullptr);
        // The reference is drawn on the same y as the description's last piece, so the row's
        // values close the row rather than open it.
        EXPECT_EQ(ref->yTop, pieces.back().yTop);
        EXPECT_EQ(ref->x, 7.5);
        const QStringList lines = linesOf(page);
        EXPECT_TRUE(lines.contains(pieces.back().text + (withPrices ? " | C1 | 1 | 10.00" : " | C1 | 1")));
    }
}

// 900 words cannot fit below the head on one page, so row 1 must break inside its description.
TEST_F(JobPrintoutsTest, ADescriptionReachingTheBottomBreaksInsideWithTheTitleBlockOnly) {
    JobPrintout j = job(2);
    QStringList words;
    for (int i = 0; i < 900; ++i)
        words << QStringLiteral("word%1").arg(i);
    j.rows[0].description = words.join(' ');
    int rows = 0;
    const std::vector<print::Page> pages = draw(2, [&](clsMultiPgPreview& rp) {
        // The callback keeps the last row number it is given; a final value of 2 shows the drawing
        // reached the second row after the break.
        jobprint::DrawLandscapeSummary(rp, j, true, [&rows](int row) { rows = row; });
    });
    EXPECT_EQ(rows, 2);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_NE(find(pages[0], "Pg. 1"), nullptr);
    EXPECT_NE(find(pages[1], "Summary Report OR-00042"), nullptr);
    EXPECT_EQ(find(pages[1], "TO:"), nullptr) << "only the title block heads a page broken inside a row";
    // All texts of all pages are joined with trailing spaces, so the first and last words can be
    // found wherever the break fell.
    const QString all = [&] {
        QString text;
        for (const print::Page& page : pages)
            for (const print::TextOp& op : page.all<print::TextOp>())
                text += op.text + ' ';
        return text;
    }();
    EXPECT_TRUE(all.contains("word0 ") && all.contains("word899 ")) << "nothing of the description is lost";
    EXPECT_EQ(count(pages, "Item 2"), 1);
}

// With remarks set, the notes go on a second page that has the full head, and page 1 has no
// Remarks heading.
TEST_F(JobPrintoutsTest, RemarksStandOnAnExtraPageWithTheFullHead) {
    JobPrintout j = job(1);
    j.remarks = true;
    j.notes = "Call before fitting.\r\nSide gate code 1234.";
    const std::vector<print::Page> pages = landscape(j, false);
    ASSERT_EQ(pages.size(), 2u);
    const QStringList lines = linesOf(pages[1]);
    EXPECT_TRUE(lines.contains("TO: | FROM: Sam"));
    const qsizetype remarks = lines.indexOf("Remarks");
    ASSERT_GE(remarks, 0);
    // The notes are split at the CR LF into separate lines directly below the "Remarks" heading.
    EXPECT_EQ(lines.mid(remarks + 1, 2), (QStringList{"Call before fitting.", "Side gate code 1234."}));
    EXPECT_EQ(find(pages[0], "Remarks"), nullptr);
}

// A non-zero deposit puts the VAT amount on one line with the less-discount total and drops the
// tax-number line. A zero deposit prints the VAT line alone plus the "VAT No" line.
TEST_F(JobPrintoutsTest, ThePortraitSummaryHeadsItsPagesAndTotalsWithTheTaxItHolds) {
    struct Case {
        const char* deposit;
        bool taxNumberLine;
    };
    for (const Case& c : {Case{"50", false}, Case{"0", true}}) {
        SCOPED_TRACE(c.deposit);
        JobPrintout j = job(1);
        j.deposit = c.deposit;
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const std::vector<print::Page> pages = portrait(j, picture);
        ASSERT_EQ(pages.size(), 1u);
        const print::Page& page = pages[0];
        // The 10 × 10 background is drawn twice on the single page.
        EXPECT_EQ(page.all<print::ImageOp>().size(), 2u) << "at the start and in the page head";
        const QStringList lines = linesOf(page);
        for (const char* line :
             {"Northtown | Document Type: SUMMARY ", "01234 567890", "Ann Lee | DOCUMENT NO:  | OR-00042",
              "7 Heather Lane Southtown", "DATE:  | 05/03/2024", "ORDER No:  | OR-00042",
              "ACCOUNT No:  | CU-00007", "Description Location/Style/Area/Measurements  | Qty | Total",
              "Item 1 | 1 | 10.00", "All prices in GBP | Total inc VAT: 1,200.00",
              "VAT Summary on: 1,200.00"})
            EXPECT_TRUE(lines.contains(line)) << line;
        EXPECT_EQ(lines.contains("VAT @ 20% is 200.00 | Total Inc Vat Less Discount: 1,200.00"),
                  !c.taxNumberLine);
        EXPECT_EQ(lines.contains("VAT @ 20% is 200.00"), c.taxNumberLine);
        EXPECT_EQ(lines.contains("VAT No GB123"), c.taxNumberLine);
        // The portrait summary's reference labels start at 4.8 and its Qty heading at 6.4, unlike
        // the document's 4.5.
        EXPECT_NEAR(find(page, "DOCUMENT NO: ")->x, 4.8, 1e-9);
        EXPECT_NEAR(find(page, "Qty")->x, 6.4, 1e-9);
        // 27 lines a page less the rows and heading row: 25 here.
        EXPECT_NEAR(linesBetween(page, "Total", "All prices in GBP", lineHeight(page)), 3 + 1 + 25 + 4, 1e-6);
    }
}

// 150 rows give the same six pages as the document, and no row is lost or printed twice across the
// breaks.
TEST_F(JobPrintoutsTest, ThePortraitSummaryBreaksAsTheDocumentAndKeepsEveryRow) {
    const std::vector<print::Page> pages = portrait(job(150));
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_EQ(count(pages, "Continued Next Page ... "), 5);
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(count(pages, QString("Item %1").arg(i)), 1) << i;
    expectAboveFooters(pages);
}

// The portrait summary prints a description uncut where it has room; one that would run
// into the quantity ends at the last whole word that fits, so no measurement is printed in part.
TEST_F(JobPrintoutsTest, ThePortraitSummaryCutsALongDescriptionAtAWholeWord) {
    // The curtain text runs past the room before the quantity. The printed piece must be longer
    // than 50 characters, shorter than the whole, and followed by a space in the original, so it
    // ends on a whole word.
    JobPrintout j = job(1);
    const QString curtain = "1 - Pencil Pleat - Living room bay Track Width = 210Cms (82.68ins) X Drop = "
                            "240Cms (94.49ins) # Fabric = Velvet Qty = 12.5 Mts # ";
    j.rows[0].description = curtain;
    const std::vector<print::Page> pages = portrait(j);
    ExpectNoOverlaps(pages);
    QString printed;
    for (const print::TextOp& op : pages[0].all<print::TextOp>())
        if (op.text.startsWith("1 - "))
            printed = op.text;
    ASSERT_GT(printed.size(), 50);
    ASSERT_LT(printed.size(), curtain.size());
    EXPECT_TRUE(curtain.startsWith(printed + ' ')) << printed.toStdString();
}

// ContainedTax takes the tax held inside a gross total: total × rate / (100 + rate). For example
// 1,200 × 5 / 105 = 57.142… prints as 57.14, and 1,200 × 17.5 / 117.5 = 178.72. An empty, zero or
// negative rate gives 0.00, and a trailing "%" is read as the same rate.
TEST_F(JobPrintoutsTest, TheTaxHeldInTheTotalIsAtTheBusinessRate) {
    struct Case {
        const char* rate;
        const char* tax;
    };
    for (const Case& c : {Case{"20", "200.00"}, Case{"5", "57.14"}, Case{"0", "0.00"}, Case{"", "0.00"},
                          Case{"17.5", "178.72"}, Case{"-100", "0.00"}, Case{"-250", "0.00"},
                          Case{"-5", "0.00"}, Case{"17.5%", "178.72"}}) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(jobprint::ContainedTax("1,200.00", c.rate), c.tax);
    }
    // Results above a thousand keep the thousands separator: 12,000 × 20 / 120 = 2,000.00.
    EXPECT_EQ(jobprint::ContainedTax("12,000.00", "20"), "2,000.00");
}

// fullJob's 30 rows need two pages (26 then 4), and both pages are checked.
TEST_F(JobPrintoutsTest, TheDocumentHeadsEachColumnOverItsValuesAndNothingOverprints) {
    const JobPrintout j = fullJob();
    ASSERT_EQ(j.rows[0].description.size(), 50);
    const std::vector<print::Page> pages = document(j);
    ASSERT_EQ(pages.size(), 2u);
    ExpectNoOverlaps(pages);
    for (const print::Page& page : pages) {
        // The house number and the first address line are printed as one text, "7 Heather Lane".
        EXPECT_NE(find(page, "7 Heather Lane"), nullptr) << "the house number with the first line";
        EXPECT_EQ(find(page, "Unit Price"), nullptr);
        // Each heading ends where the values of its column end.
        struct Column {
            const char* heading;
            QStringList values;
        };
        // Each column collects all row values for its heading; every drawn text equal to one of
        // them must end exactly where the heading ends.
        Column columns[] = {{"Item No", {}}, {"Qty", {}}, {"Sub Total", {}}};
        for (const jobsummary::SummaryRow& row : j.rows) {
            columns[0].values << row.reference;
            columns[1].values << row.quantity;
            columns[2].values << row.amount;
        }
        for (const Column& c : columns) {
            SCOPED_TRACE(c.heading);
            const print::TextOp* heading = find(page, c.heading);
            ASSERT_NE(heading, nullptr);
            int under = 0;
            for (const print::TextOp& op : page.all<print::TextOp>()) {
                if (c.values.contains(op.text)) {
                    ++under;
                    EXPECT_NEAR(op.x + op.w, heading->x + heading->w, 1e-9) << op.text.toStdString();
                }
            }
            // At least one value must be found under each heading on each page, so an empty column
            // cannot pass.
            EXPECT_GT(under, 0);
        }
    }
    // A description is cut where the room ends, never past its 50 characters.
    for (const print::TextOp& op : pages[0].all<print::TextOp>()) {
        if (op.text.startsWith("WWW")) {
            EXPECT_LT(op.text.size(), 50);
        }
    }
    EXPECT_NE(find(pages[0], fullJob().rows[0].description), nullptr) << "ordinary text keeps its 50";
}

TEST_F(JobPrintoutsTest, TheSummariesOverprintNothing) {
    const JobPrintout j = fullJob();
    ExpectNoOverlaps(portrait(j));
    for (bool withPrices : {true, false}) {
        SCOPED_TRACE(withPrices);
        ExpectNoOverlaps(landscape(j, withPrices));
    }
}

// The head's texts from the line of `from` down to the line above `to`, left and right of
// `split`: each side's texts joined without blanks, so a wrapped word (an unbroken one cut
// where it must be) reads whole again. A text left of `split` must end a column gap before it,
// one right of it by `right`.
std::pair<QString, QString> sidesOfHead(const print::Page& page, const QString& from, const QString& to,
                                        double split, double right) {
    // The `from` line's y is read before the second find overwrites the shared buffer. The `from`
    // line is included, the `to` line is excluded, and both sides are checked with a 1e-9
    // tolerance.
    const print::TextOp* first = find(page, from);
    const double top = first ? first->yTop : -1;
    const print::TextOp* last = find(page, to);
    const double bottom = last ? last->yTop : -1;
    EXPECT_TRUE(first && last) << from.toStdString() << " / " << to.toStdString();
    QString left;
    QString rightSide;
    for (const print::TextOp& op : page.all<print::TextOp>()) {
        // Texts above the `from` line or at or below the `to` line are ignored.
        if (op.yTop < top - 1e-9 || op.yTop >= bottom - 1e-9)
            continue;
        // Whitespace is removed so that a wrapped address compares equal to the whole address text
        // whatever the line breaks were.
        const QString packed = QString(op.text).remove(QRegularExpression("\\s"));
        if (op.x < split) {
            // A left-side text must stop one column gap short of the split, so the two blocks
            // never touch.
            EXPECT_LE(op.x + op.w, split - reports::kColumnGap + 1e-9) << op.text.toStdString();
            left += packed;
        } else {
            EXPECT_LE(op.x + op.w, right + 1e-9) << op.text.toStdString();
            rightSide += packed;
        }
    }
    return {left, rightSide};
}

// The same whitespace removal as sidesOfHead, applied to the expected texts.
QString packed(const QString& text) {
    return QString(text).remove(QRegularExpression("\\s"));
}

// Each address block wraps inside its own column, at a comma or between words, an unbroken word
// cut where it must be: every word of the customer's and of the business's address is printed,
// in order, and nothing of one block stands in the other's column.
TEST_F(JobPrintoutsTest, EachAddressBlockWrapsInsideItsOwnColumn) {
    // Three shapes of address: many comma-separated parts, accented letters, and single words too
    // long for the column that must be cut mid-word.
    struct Case {
        const char* name;
        QString customer;
        QString business;
    };
    const Case cases[] = {
        {"long",
         "3, Rose Cottage, Church Lane, Heptonstall, Hebden Bridge, West Yorkshire, HX7 7NX, United Kingdom",
         "Unit 12, The Old Dye Works, 14 Mill Lane, Mytholmroyd, Hebden Bridge, West Yorkshire, HX7 5JR"},
        {"accented",
         QString::fromUtf8(
             "Château de Bellevue, 14 rue de l'Église, Saint-Rémy-de-Provence, Bouches-du-Rhône, "
             "13210, République française"),
         QString::fromUtf8("Ateliers Müller & Søn, Großer Brückenweg 7, Ærøskøbing, Sønderjylland, Danmark")},
        {"unbroken", "LlanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogochAngleseyGwyneddCymru",
         "Tŷ-Gwyn" + QString(90, 'W')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobPrintout j = job(1);
        j.customerAddress = c.customer;
        // address2 is set as well, because the document prints the address lines rather than
        // customerAddress.
        j.address2 = c.customer;
        j.business.Address = c.business;
        for (bool withPrices : {true, false}) {
            SCOPED_TRACE(withPrices);
            const std::vector<print::Page> pages = landscape(j, withPrices);
            ASSERT_EQ(pages.size(), 1u);
            ExpectNoOverlaps(pages);
            // Landscape: the customer's block ends before 6.1 and the business's ends by the right
            // text edge at 10.6; the head runs from "TO:" down to the column headings.
            const auto [to, from] = sidesOfHead(
                pages[0], "TO:", "Description Location, Style, Area, Measurements, Information.", 6.1, 10.6);
            EXPECT_TRUE(to.contains(packed(c.customer))) << to.toStdString();
            EXPECT_TRUE(from.contains(packed(c.business))) << from.toStdString();
            // The account line is the last text of the customer's block, so the address never
            // wraps below it.
            EXPECT_TRUE(to.endsWith("Account:CU-00007")) << "the account below the whole address";
            EXPECT_TRUE(from.endsWith("Fax:01234000000"));
        }
        // The customer's block beside the references, the business's beside the document's kind.
        struct Printout {
            const char* name;
            std::vector<print::Page> pages;
            double references;
            const char* heading;
            QString customer;
            QString aside;
        };
        // Expected customer texts follow each printout's fields: the portrait summary prints the
        // name and customerAddress, and the document prints the name, house number with address1,
        // address2, address3 and post code.
        const Printout printouts[] = {
            {"portrait summary", portrait(j), 4.8, "Description Location/Style/Area/Measurements ",
             "Ann Lee" + c.customer, "Document Type: SUMMARY "},
            {"document", document(j), 4.5, "Description",
             "Ann Lee 7 Heather Lane" + c.customer + "Vale ST9 9ZZ", "INVOICE"},
        };
        for (const Printout& p : printouts) {
            SCOPED_TRACE(p.name);
            ASSERT_EQ(p.pages.size(), 1u);
            ExpectNoOverlaps(p.pages);
            // The split is the x where each printout's reference labels start (4.8 portrait, 4.5
            // document), and the reference values end at 7.5.
            const auto [customer, references] =
                sidesOfHead(p.pages[0], "DOCUMENT NO: ", p.heading, p.references, 7.5);
            EXPECT_TRUE(customer.contains(packed(p.customer))) << customer.toStdString();
            EXPECT_TRUE(references.endsWith("ACCOUNTNo:CU-00007")) << references.toStdString();
            const print::TextOp* aside = find(p.pages[0], p.aside);
            ASSERT_NE(aside, nullptr);
            // The aside's edges are passed by value before sidesOfHead calls find again. Its left
            // edge is the split and its right edge is the bound for the right side.
            const auto [business, kind] =
                sidesOfHead(p.pages[0], "Drapes Ltd", "DOCUMENT NO: ", aside->x, aside->x + aside->w);
            EXPECT_TRUE(business.contains(packed(c.business))) << business.toStdString();
            // Only the document's kind stands right of the split in the business rows, so nothing
            // of the business address spills into that column.
            EXPECT_EQ(kind, packed(p.aside));
        }
    }
}

} // namespace

// The report engine's text verbs: plain, wrapped, centred and right-aligned text, the
// fillers and the blank lines.
#include "tests/support/ReportTest.h"

namespace {

using print::TextOp;

// Fixture for the text verbs, adding a monospaced start and the list of strings on the current
// page.
class EngineTextTest : public test::ReportTest {
protected:
    // A document in Courier New 10, whose characters all have one width.
    clsMultiPgPreview& startMono() {
        clsMultiPgPreview& rp = startDoc();
        rp.FontName(QStringLiteral("Courier New"));
        rp.FontSize(10);
        return rp;
    }
    // Strings only, in drawing order.
    static QStringList TextsOf(const std::vector<TextOp>& ops) {
        QStringList out;
        for (const TextOp& op : ops)
            out << op.text;
        return out;
    }
    QStringList lines() const { return TextsOf(texts()); }
};

TEST_F(EngineTextTest, PrintWritesAtAPositionOnTheSameLineOrWithALineEnd) {
    clsMultiPgPreview& rp = startDoc();
    // One line of the starting font, measured on an empty string.
    const double line = rp.GetTextHeight(QString());
    rp.CurrentX(2.0);
    rp.CurrentY(1.0);

    // An empty text with -1 and true stays on the line and moves nothing. With false it ends the
    // line, back to x 0 one line lower. Neither call draws.
    rp.pPrint(QString(), -1, true);
    EXPECT_EQ(rp.CurrentX(), 2.0);
    EXPECT_EQ(rp.CurrentY(), 1.0);
    rp.pPrint(QString(), -1, false);
    EXPECT_EQ(rp.CurrentX(), 0.0);
    EXPECT_DOUBLE_EQ(rp.CurrentY(), 1.0 + line);
    EXPECT_TRUE(texts().empty());

    // CR LF splits the text into two ops, both at x 1 and one line apart. Staying on the line
    // leaves CurrentX after cd and CurrentY at the top of the second line.
    rp.pPrint(QStringLiteral("ab\r\ncd"), 1.0, true);
    ASSERT_EQ(lines(), (QStringList{"ab", "cd"}));
    EXPECT_EQ(texts()[0].x, 1.0);
    EXPECT_EQ(texts()[1].x, 1.0);
    EXPECT_DOUBLE_EQ(texts()[1].yTop, texts()[0].yTop + line);
    EXPECT_DOUBLE_EQ(rp.CurrentX(), 1.0 + rp.GetTextWidth(QStringLiteral("cd")));
    EXPECT_DOUBLE_EQ(rp.CurrentY(), texts()[1].yTop);

    // -1 continues where the last text ended.
    rp.pPrint(QStringLiteral("ef"), -1, false);
    EXPECT_DOUBLE_EQ(texts()[2].x, 1.0 + rp.GetTextWidth(QStringLiteral("cd")));
}

TEST_F(EngineTextTest, PrintWrapsATextThatWouldPassTheRightEdge) {
    clsMultiPgPreview& rp = startDoc();
    const double width = rp.GetPaperWidth();
    QString text;
    // Forty words are far wider than the paper, so the text must break.
    for (int word = 0; word < 40; ++word)
        text += QStringLiteral("word%1 ").arg(word);
    rp.pPrint(text.trimmed(), 2.0, false);
    ASSERT_GT(texts().size(), 1u);
    // Each piece starts at x 2 and ends left of the paper width less 0.1.
    for (const TextOp& op : texts()) {
        EXPECT_EQ(op.x, 2.0);
        EXPECT_LT(op.x + op.w, width - 0.1);
    }
    // Joined without separators, the pieces equal the text, so no character, spaces included, is
    // lost or added at a break.
    EXPECT_EQ(lines().join(QString()), text.trimmed());
}

TEST_F(EngineTextTest, MultilineCutsAfterTheLastBreakThatFits) {
    const struct {
        const char* text;
        // columnChars counts characters of Courier New 10. The half character puts the edge
        // mid-way, so 10.5 fits ten characters and not eleven.
        double columnChars;
        const char* indent;
        QStringList lines;
    } cases[] = {
        // The space at a cut stays at the end of its line.
        {"aaaa bbbb cccc", 10.5, "", {"aaaa bbbb ", "cccc"}},
        {"aaaa bbbb cccc", 20.5, "", {"aaaa bbbb cccc"}},
        // A word longer than the column is cut before the character that overflowed.
        {"abcdefghijklmnop", 10.5, "", {"abcdefghij", "klmnop"}},
        // ... and as many characters earlier again as the indent is long.
        {"abcdefghijklmnopqrstu", 10.5, "--", {"abcdefghij", "--klmnop", "--qrstu"}},
        {"aaaa bbbb cccc dddd", 10.5, "> ", {"aaaa bbbb ", "> cccc ", "> dddd"}},
        // A hyphen between words breaks a line too, after it; a word is cut only when it
        // alone is wider than the column.
        {"PO-2026-000123-BAY-WINDOW", 20.5, "", {"PO-2026-000123-BAY-", "WINDOW"}},
        {"LINING BLACKOUT-EXTRA WIDE", 12.5, "", {"LINING ", "BLACKOUT-", "EXTRA WIDE"}},
        // Not after a minus sign, nor after a hyphen that would itself pass the column.
        {"total -12.50 due", 8.5, "", {"total ", "-12.50 ", "due"}},
        {"abcdefghij-klm", 10.5, "", {"abcdefghij", "-klm"}},
        // Text with line breaks ends a line at each CR; lines are trimmed and the LF
        // removed.
        {"a\r\nb", 10.5, "", {"a", "b"}},
        {"one two\r\n  three ", 20.5, "", {"one two", "three"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        clsMultiPgPreview& rp = startMono();
        const double charWidth = rp.GetTextWidth(QStringLiteral("a"));
        const double line = rp.GetTextHeight(QString());
        rp.CurrentY(1.0);
        // The column runs from x 1 to 1 plus columnChars character widths. The first false closes
        // the last line.
        rp.pMultiline(QString::fromLatin1(c.text), 1.0, 1.0 + c.columnChars * charWidth,
                      QString::fromLatin1(c.indent), false, false);
        EXPECT_EQ(lines(), c.lines);
        // Line i sits i lines below 1; for example, the third line is at 1 + 2 lines.
        for (std::size_t i = 0; i < texts().size(); ++i) {
            EXPECT_EQ(texts()[i].x, 1.0);
            EXPECT_NEAR(texts()[i].yTop, 1.0 + double(i) * line, 1e-9);
        }
        // With the last line closed, CurrentY ends one line below it.
        EXPECT_NEAR(rp.CurrentY(), 1.0 + double(c.lines.size()) * line, 1e-9);
    }
}

TEST_F(EngineTextTest, MultilineEndingInACarriageReturnWritesAnEmptyLastLine) {
    clsMultiPgPreview& rp = startMono();
    const double line = rp.GetTextHeight(QString());
    // The trailing CR starts an empty last line. Only abc is drawn, yet CurrentY ends two lines
    // down from 0.
    rp.pMultiline(QStringLiteral("abc\r"), 1.0, 5.0, QString(), false, false);
    EXPECT_EQ(lines(), QStringList{QStringLiteral("abc")});
    EXPECT_NEAR(rp.CurrentY(), 2 * line, 1e-9);
}

TEST_F(EngineTextTest, MultilineLastLineMayStayOpen) {
    clsMultiPgPreview& rp = startMono();
    const double charWidth = rp.GetTextWidth(QStringLiteral("a"));
    // true leaves the last line open: CurrentX ends after cccc, four characters past x 1, and
    // CurrentY stays at that line's top.
    rp.pMultiline(QStringLiteral("aaaa bbbb cccc"), 1.0, 1.0 + 10.5 * charWidth, QString(), true, false);
    EXPECT_NEAR(rp.CurrentX(), 1.0 + 4 * charWidth, 1e-9);
    EXPECT_EQ(rp.CurrentY(), texts().back().yTop);
}

// A column narrower than one character still ends: each character gets a line.
TEST_F(EngineTextTest, MultilineInAColumnNarrowerThanACharacterEnds) {
    for (const char* indent : {"", "--"}) {
        SCOPED_TRACE(indent);
        clsMultiPgPreview& rp = startMono();
        // The column is 0.01 wide, narrower than any character, so each line takes at least one
        // character. With the indent too, every character is written exactly once.
        rp.pMultiline(QStringLiteral("abcdefgh"), 1.0, 1.01, QString::fromLatin1(indent), false, false);
        EXPECT_EQ(lines().join(QString()).remove(QString::fromLatin1(indent)), QStringLiteral("abcdefgh"));
        EXPECT_GE(lines().size(), 8);
    }
}

TEST_F(EngineTextTest, WrappedBlockContinuesOnTheNextPageUnderTheTitle) {
    // Paper 6 by 4 with a title block and 400 words, far more than one page holds. The last
    // argument true lets the block carry on to new pages.
    UsePaper(6.0, 4.0);
    clsMultiPgPreview& rp = startMono();
    rp.pHeader(QStringLiteral("Report"), QStringLiteral("Sub"));
    QStringList words;
    for (int word = 0; word < 400; ++word)
        words << QStringLiteral("w%1").arg(word, 3, 10, QLatin1Char('0'));
    const QString text = words.join(QLatin1Char(' '));
    rp.pMultiline(text, 0.5, 5.5, QString(), false, true);

    ASSERT_GE(pages().size(), 1u);
    const print::Page& first = pages().front();
    const auto firstTexts = first.all<TextOp>();
    // The old page ends with the footer and its page number.
    EXPECT_EQ(firstTexts.back().text, QStringLiteral("Pg. 1"));
    // Top of the last rule on the first page, the footer rule. Every body line ends above it.
    const double footerRule = first.all<print::LineOp>().back().y1;
    for (const TextOp& op : firstTexts) {
        if (op.font.face == QStringLiteral("Courier New")) {
            EXPECT_LE(op.yTop + op.h, footerRule) << op.text.toStdString();
        }
    }
    // The new one starts with the stored title block, then the text goes on.
    const QStringList next = lines();
    ASSERT_GE(next.size(), 3);
    EXPECT_EQ(next.mid(0, 2), (QStringList{"Report", "Sub"}));
    // The third op of the current page is body text again, in Courier New.
    EXPECT_EQ(texts()[2].font.face, QStringLiteral("Courier New"));

    // Body text from all finished pages and the current one, concatenated, equals the input, so no
    // word is lost or repeated at a page break.
    QString written;
    for (const print::Page& page : pages())
        for (const TextOp& op : page.all<TextOp>())
            if (op.font.face == QStringLiteral("Courier New"))
                written += op.text;
    for (const TextOp& op : texts())
        if (op.font.face == QStringLiteral("Courier New"))
            written += op.text;
    EXPECT_EQ(written, text);
}

// A title block too tall for the page puts each line on a page of its own, and ends.
TEST_F(EngineTextTest, WrapOnAPageTooShortForItsTitleEnds) {
    UsePaper(4.0, 0.8);
    clsMultiPgPreview& rp = startMono();
    rp.pHeader(QStringLiteral("Title"));
    rp.pMultiline(QStringLiteral("one two three four five"), 0.2, 0.9, QString(), false, true);
    // Three finished pages each hold the title and then body text. The last word lands on the
    // current page under the title.
    ASSERT_EQ(pages().size(), 3u);
    for (const print::Page& page : pages())
        EXPECT_EQ(page.all<TextOp>()[1].font.face, QStringLiteral("Courier New")); // after the title
    EXPECT_EQ(lines(), (QStringList{"Title", "five"}));
}

TEST_F(EngineTextTest, CentreAndRightAlign) {
    clsMultiPgPreview& rp = startDoc();
    const double width = rp.GetPaperWidth();
    const QString abc = QStringLiteral("abc");
    const double abcWidth = rp.GetTextWidth(abc);

    // Centred in a column 2 wide starting at 1: x = 1 + (2 - w) / 2. A width of -1 runs the column
    // to the right edge, so its width is the paper width less 1.
    rp.pCenter(abc, true, 2.0, 1.0);
    EXPECT_NEAR(texts().back().x, 1.0 + (2.0 - abcWidth) / 2, 1e-9);
    rp.pCenter(abc, false, -1, 1.0); // to the right edge
    EXPECT_NEAR(texts().back().x, 1.0 + (width - 1.0 - abcWidth) / 2, 1e-9);

    // Wider than its column but not than the paper: centred on the column's middle,
    // past both of its sides.
    const QString wide = QStringLiteral("a rather wide heading");
    rp.pCenter(wide, false, 0.5, 3.0);
    // The centre of the heading is 3 + 0.5 / 2 = 3.25.
    EXPECT_NEAR(texts().back().x + texts().back().w / 2, 3.25, 1e-9);
    EXPECT_LT(texts().back().x, 3.0);

    // Right-aligned to end at 5; true keeps the line open with CurrentX at 5.
    rp.pRightJust(abc, 5.0, true);
    EXPECT_NEAR(texts().back().x + texts().back().w, 5.0, 1e-9);
    EXPECT_NEAR(rp.CurrentX(), 5.0, 1e-9);
    // -1 takes CurrentX 5 as where the text starts, not where it ends.
    rp.pRightJust(abc, -1, false); // at the current position
    EXPECT_NEAR(texts().back().x, 5.0, 1e-9);
    // pRightTab ends the text 0.5 inch from the right edge. false closes the line, so CurrentX
    // returns to 0.
    rp.pRightTab(abc, 0.5, false);
    EXPECT_NEAR(texts().back().x + texts().back().w, width - 0.5, 1e-9);
    EXPECT_EQ(rp.CurrentX(), 0.0);
}

TEST_F(EngineTextTest, TextWiderThanThePaperIsCentredLineByLine) {
    clsMultiPgPreview& rp = startDoc();
    QString text;
    for (int word = 0; word < 40; ++word)
        text += QStringLiteral("heading%1 ").arg(word);
    // Forty headings are wider than the paper, so pCenter wraps them. Each line is centred on the
    // page middle with no space at either end.
    rp.pCenter(text, false, -1, 0);
    ASSERT_GT(texts().size(), 1u);
    for (const TextOp& op : texts()) {
        EXPECT_NEAR(op.x + op.w / 2, rp.GetPaperWidth() / 2, 1e-9);
        EXPECT_FALSE(op.text.startsWith(QLatin1Char(' ')) || op.text.endsWith(QLatin1Char(' ')));
    }
}

TEST_F(EngineTextTest, CentredWrapEndsLinesAtBreaksUnlessTheyAreRemoved) {
    clsMultiPgPreview& rp = startDoc();
    // Each line is centred in the 1 to 5 column: x = 1 + (4 - w) / 2.
    rp.pCenterMultiline(QStringLiteral("one\r\ntwo"), 1.0, 5.0, false, false);
    // Spaces are trimmed before the line break becomes one.
    EXPECT_EQ(lines(), (QStringList{"one ", "two"}));
    for (const TextOp& op : texts())
        EXPECT_NEAR(op.x, 1.0 + (4.0 - op.w) / 2, 1e-9);
    // Removing breaks turns the CR LF into one space, so the text fits on one line.
    rp.pCenterMultiline(QStringLiteral("one\r\ntwo"), 1.0, 5.0, true, false);
    EXPECT_EQ(lines().back(), QStringLiteral("one two"));
    // An empty text is a blank line even when the line should stay open.
    const double y = rp.CurrentY();
    rp.pCenterMultiline(QString(), 1.0, 5.0, false, true);
    EXPECT_GT(rp.CurrentY(), y);
}

TEST_F(EngineTextTest, PrintedDateInNinePointsKeepsTheCallersFont) {
    clsMultiPgPreview& rp = startDoc();
    rp.FontSize(12);
    rp.FontBold(true);
    rp.FontUnderline(true);
    // true centres the date on the paper at 9 points, not bold and not underlined. The caller's
    // 12-point bold underlined font returns afterwards.
    rp.pPrintedDate(true, 0, false);
    const TextOp date = texts().back();
    EXPECT_EQ(date.text, QStringLiteral("Printed: Tue. Mar. 5, 2024 @ 3:07 PM"));
    EXPECT_EQ(date.font.sizePt, 9);
    EXPECT_FALSE(date.font.bold);
    EXPECT_FALSE(date.font.underline);
    EXPECT_NEAR(date.x, (rp.GetPaperWidth() - date.w) / 2, 1e-9);
    EXPECT_EQ(rp.FontSize(), 12);
    EXPECT_TRUE(rp.FontBold());
    EXPECT_TRUE(rp.FontUnderline());

    // false places the date at the given x, 1.25.
    rp.pPrintedDate(false, 1.25, true);
    EXPECT_EQ(texts().back().x, 1.25);
}

TEST_F(EngineTextTest, CancelNoticeLeavesItsFont) {
    clsMultiPgPreview& rp = startDoc();
    const double y = rp.CurrentY();
    // The notice follows a blank line at x 0.5 in red 12-point bold. Afterwards ForeColor reads
    // 255, bold and 12 point, the notice's own settings.
    rp.pCancled();
    ASSERT_EQ(texts().size(), 1u);
    const TextOp notice = texts().front();
    EXPECT_EQ(notice.text, QStringLiteral("**** PRINTING CANCLED ****"));
    EXPECT_EQ(notice.x, 0.5);
    EXPECT_GT(notice.yTop, y); // after a blank line
    EXPECT_EQ(notice.fg, QColor(Qt::red));
    EXPECT_TRUE(notice.font.bold);
    EXPECT_EQ(notice.font.sizePt, 12);
    EXPECT_EQ(rp.ForeColor(), 255);
    EXPECT_TRUE(rp.FontBold());
    EXPECT_EQ(rp.FontSize(), 12);
}

TEST_F(EngineTextTest, BulletIsASymbolMarkOnTheSameLine) {
    clsMultiPgPreview& rp = startDoc();
    rp.FontBold(true);
    // The bullet is U+2022 and two spaces in the Symbol face, not bold, at x 0.5. The line stays
    // open just past its width, and the caller's Arial bold returns.
    rp.pBullet(0.5);
    const TextOp bullet = texts().front();
    EXPECT_EQ(bullet.text, QString(QChar(0x2022)) + QStringLiteral("  "));
    EXPECT_EQ(bullet.x, 0.5);
    EXPECT_EQ(bullet.font.face, QStringLiteral("Symbol"));
    EXPECT_FALSE(bullet.font.bold);
    EXPECT_NEAR(rp.CurrentX(), 0.5 + bullet.w, 1e-9);
    EXPECT_EQ(rp.FontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(rp.FontBold());
}

// pDots(right, left) writes dots from left toward an end and stops less than one dot's width past
// that end. The end is the right margin when it lies on the paper, the paper width when the margin
// is past it, and left when right is below it.
TEST_F(EngineTextTest, FillersStopAtTheirMarginOrThePaperEdge) {
    clsMultiPgPreview& rp = startDoc();
    const double width = rp.GetPaperWidth();
    const double dot = rp.GetTextWidth(QStringLiteral("."));
    const struct {
        double right;
        double left;
        double end;
    } cases[] = {{3.0, 1.0, 3.0}, {1.0 + 10 * dot, 1.0, 1.0 + 10 * dot}, {1e9, 1.0, width}, {-5, 2.0, 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        // A fresh page for each case, so texts holds only this case's dots.
        rp.pNewPage();
        rp.pDots(c.right, c.left);
        EXPECT_GE(rp.CurrentX(), c.end - 1e-9);
        EXPECT_LT(rp.CurrentX(), std::max(c.end, c.left) + dot);
        for (const TextOp& op : texts())
            EXPECT_EQ(op.text, QString(op.text.size(), QLatin1Char('.')));
    }
    rp.pNewPage();
    rp.CurrentX(1.0);
    // Right -1 with left 0 and CurrentX 1 draws nothing and leaves CurrentX at 1.
    rp.pDots(-1, 0);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(rp.CurrentX(), 1.0);
}

TEST_F(EngineTextTest, SymbolFillerIsGreenAndLeavesTheFontAsItWas) {
    clsMultiPgPreview& rp = startDoc();
    rp.ForeColor(255);
    // true writes Symbol U+2234 in green despite ForeColor 255, up to at least x 3, then restores
    // the Arial face and ForeColor.
    rp.pSpaces(3.0, 1.0, true);
    ASSERT_FALSE(texts().empty());
    for (const TextOp& op : texts()) {
        EXPECT_EQ(op.text, QString(op.text.size(), QChar(0x2234)));
        EXPECT_EQ(op.font.face, QStringLiteral("Symbol"));
        EXPECT_EQ(op.fg, QColor(0, 255, 0));
    }
    EXPECT_GE(rp.CurrentX(), 3.0);
    EXPECT_EQ(rp.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(rp.ForeColor(), 255);

    // false writes blanks, and -1 runs them to the paper's right edge.
    rp.pSpaces(-1, 1.0, false); // to the paper's right edge
    EXPECT_GE(rp.CurrentX(), rp.GetPaperWidth());
    EXPECT_EQ(texts().back().text.trimmed(), QString());
}

TEST_F(EngineTextTest, BlankLinesOfPartsOfTheFontSize) {
    // Height of one Arial line at a given size, the unit the expected advances are built from.
    auto lineAt = [](int size) {
        return print::TextHeight({QStringLiteral("Arial"), double(size)}, QString());
    };
    // Half and quarter advance by a line of a whole number of points, at least 1. A quarter of 10
    // advances a 2-point line, and both a quarter of 3 and a half of 1 advance a 1-point line. One
    // and a half is a full line plus a half line.
    const struct {
        const char* verb;
        int size;
        double advance;
    } cases[] = {{"half", 10, lineAt(5)},
                 {"quarter", 10, lineAt(2)},
                 {"one and a half", 10, lineAt(10) + lineAt(5)},
                 {"quarter", 3, lineAt(1)},
                 {"half", 1, lineAt(1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.verb << " at " << c.size);
        clsMultiPgPreview& rp = startDoc();
        rp.FontSize(c.size);
        const std::string verb = c.verb;
        if (verb == "half")
            rp.pHalfSpace();
        else if (verb == "quarter")
            rp.pQuarterSpace();
        else
            rp.p15Space();
        EXPECT_NEAR(rp.CurrentY(), c.advance, 1e-9);
        // The font size is restored and nothing is drawn.
        EXPECT_EQ(rp.FontSize(), c.size);
        EXPECT_TRUE(texts().empty());
    }
}

} // namespace

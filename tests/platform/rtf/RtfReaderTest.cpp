// Reading RTF as word processors write it.
#include "platform/rtf/RtfReader.h"
#include "tests/platform/rtf/RtfTestSupport.h"

#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

using namespace rtftest;

namespace {

// One reader fixture: the RTF source, the plain text it must give, and an optional check of the
// formats. ReadsEachFixture reads each into a fresh document and runs both checks.
struct ReadCase {
    const char* name;
    QString rtf;
    // A null QString, as from QString(), skips the plain-text comparison. An empty literal does
    // not skip it.
    QString text; // the document's plain text
    // May be null, in which case only the text is compared.
    std::function<void(const QTextDocument&)> check;
};

// Wraps a body in a usual header. \deff0 makes Arial the default font, f2 is a symbol font of
// charset 2, and the colour table starts with an empty entry, so \cf0 means automatic, 1 is red
// and 2 is blue. The closing brace is added after the body.
QString Rtf(const QString& body) {
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                          "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}"
                          "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n") +
           body + QStringLiteral("}");
}

// Latin-1 maps each byte of the literal to the code point of the same value.
QString Rtf(const char* body) {
    return Rtf(QString::fromLatin1(body));
}

// A 4 × 2 red PNG as hex, with line breaks around the hex that the reader must pass over. Its goal
// size of 600 × 300 twips is 40 × 20 pixels at 15 twips a pixel.
QString PngPicture() {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    return QStringLiteral("{\\pict\\pngblip\\picw4\\pich2\\picwgoal600\\pichgoal300\r\n%1\r\n}")
        .arg(QString::fromLatin1(PngBytes(image).toHex()));
}

QList<ReadCase> Cases() {
    return {
        {"FontsFromTheTable", Rtf("\\f0 Alpha \\f1 Beta\\par"), "Alpha Beta",
         [](const QTextDocument& d) {
             EXPECT_EQ(Family(FormatAt(d, "Alpha")), "Arial");
             EXPECT_EQ(Family(FormatAt(d, "Beta")), "Times New Roman");
         }},
        {"SizesInHalfPoints", Rtf("plain \\fs20 small \\fs36 large\\par"), "plain small large",
         [](const QTextDocument& d) {
             // With no \fs the reader uses RTF's default of 24 half points, which is 12 points.
             EXPECT_EQ(FormatAt(d, "plain").fontPointSize(), 12);
             // \fs20 is 20 half points, so 10 points. \fs36 gives 18.
             EXPECT_EQ(FormatAt(d, "small").fontPointSize(), 10);
             EXPECT_EQ(FormatAt(d, "large").fontPointSize(), 18);
         }},
        {"BoldItalicUnderlineStrike",
         Rtf("{\\b bold} {\\i italic} \\ul under\\ulnone  none \\strike struck\\strike0  \\b\\i\\ul "
             "all\\plain  "
             "plain\\par"),
         "bold italic under none struck all plain",
         [](const QTextDocument& d) {
             EXPECT_EQ(FormatAt(d, "bold").fontWeight(), QFont::Bold);
             // The closing brace of {\b bold} restores the state from before the group, so
             // "italic" is not bold.
             EXPECT_NE(FormatAt(d, "italic").fontWeight(), QFont::Bold) << "a group ends its formatting";
             EXPECT_TRUE(FormatAt(d, "italic").fontItalic());
             EXPECT_TRUE(FormatAt(d, "under").fontUnderline());
             EXPECT_FALSE(FormatAt(d, "none").fontUnderline());
             EXPECT_TRUE(FormatAt(d, "struck").fontStrikeOut());
             const QTextCharFormat all = FormatAt(d, "all");
             EXPECT_TRUE(all.fontWeight() == QFont::Bold && all.fontItalic() && all.fontUnderline());
             const QTextCharFormat plain = FormatAt(d, "plain");
             EXPECT_FALSE(plain.fontWeight() == QFont::Bold || plain.fontItalic() || plain.fontUnderline());
             EXPECT_EQ(Family(plain), "Arial") << "\\plain returns to the default font";
         }},
        {"ColoursAndHighlight",
         Rtf("\\cf1 red \\cf0 auto {\\highlight2 marked} {\\cb2 shaded} {\\cf9 bad}\\par"),
         "red auto marked shaded bad",
         [](const QTextDocument& d) {
             EXPECT_EQ(FormatAt(d, "red").foreground().color(), QColor(255, 0, 0));
             // \cf0 selects the table's empty first entry, which the reader leaves as no brush
             // rather than a colour.
             EXPECT_EQ(FormatAt(d, "auto").foreground().style(), Qt::NoBrush);
             // Both \highlight2 and \cb2 index the colour table, so entry 2 (blue) becomes the
             // background.
             EXPECT_EQ(FormatAt(d, "marked").background().color(), QColor(0, 0, 255));
             EXPECT_EQ(FormatAt(d, "shaded").background().color(), QColor(0, 0, 255));
             EXPECT_EQ(FormatAt(d, "bad").foreground().style(), Qt::NoBrush) << "a colour the table lacks";
         }},
        {"Alignment",
         Rtf("\\pard\\ql L\\par\\pard\\qc C\\par\\pard\\qr R\\par\\pard\\qj J\\par\\pard N\\par"),
         "L\nC\nR\nJ\nN",
         [](const QTextDocument& d) {
             EXPECT_EQ(BlockOf(d, "L").blockFormat().alignment(), Qt::AlignLeft);
             EXPECT_EQ(BlockOf(d, "C").blockFormat().alignment(), Qt::AlignHCenter);
             EXPECT_EQ(BlockOf(d, "R").blockFormat().alignment(), Qt::AlignRight);
             EXPECT_EQ(BlockOf(d, "J").blockFormat().alignment(), Qt::AlignJustify);
             EXPECT_EQ(BlockOf(d, "N").blockFormat().alignment(), Qt::AlignLeft) << "\\pard resets";
         }},
        {"IndentsAndSpacing",
         Rtf("\\pard\\li720\\ri360\\fi-360\\sb120\\sa240\\sl360\\slmult1 spaced\\par"
             "\\pard\\sl-300\\slmult0 exact\\par\\pard plain\\par"),
         "spaced\nexact\nplain",
         [](const QTextDocument& d) {
             const QTextBlockFormat f = BlockOf(d, "spaced").blockFormat();
             // 720 twips / 15 = 48 pixels. The other lengths scale the same way: \ri360 gives 24,
             // \sb120 gives 8, \sa240 gives 16.
             EXPECT_EQ(f.leftMargin(), 48);
             EXPECT_EQ(f.rightMargin(), 24);
             // A negative \fi is a hanging first line: -360 / 15 = -24.
             EXPECT_EQ(f.textIndent(), -24);
             EXPECT_EQ(f.topMargin(), 8);
             EXPECT_EQ(f.bottomMargin(), 16);
             EXPECT_EQ(f.lineHeightType(), QTextBlockFormat::ProportionalHeight);
             // With \slmult1, \sl counts in units of 240 per single line, so 360 / 240 = 150
             // percent.
             EXPECT_EQ(f.lineHeight(), 150);
             const QTextBlockFormat e = BlockOf(d, "exact").blockFormat();
             EXPECT_EQ(e.lineHeightType(), QTextBlockFormat::FixedHeight);
             // A negative \sl without \slmult means exactly that height: 300 / 15 = 20 pixels,
             // fixed.
             EXPECT_EQ(e.lineHeight(), 20);
             // \pard drops the earlier \li720 along with every other paragraph property.
             EXPECT_EQ(BlockOf(d, "plain").blockFormat().leftMargin(), 0);
         }},
        {"TabsAndTabStops",
         Rtf("\\pard\\tx1440\\tqr\\tx5760 a\\tab b\\tab c\\par\\pard\\li720\\fi-360\\tx720 -\\tab item\\par"),
         "a\tb\tc\n-\titem",
         [](const QTextDocument& d) {
             const QList<QTextOption::Tab> tabs = BlockOf(d, "a").blockFormat().tabPositions();
             ASSERT_EQ(tabs.size(), 2);
             // 1440 / 15 = 96. \tqr applies only to the tab stop that follows it, so the first
             // stop stays a left tab and the second (5760 / 15 = 384) is a right tab.
             EXPECT_EQ(tabs[0].position, 96);
             EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
             EXPECT_EQ(tabs[1].position, 384);
             EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
             // Measured from where the first line starts: the hanging indent's tab.
             const QList<QTextOption::Tab> hanging = BlockOf(d, "item").blockFormat().tabPositions();
             ASSERT_EQ(hanging.size(), 1);
             // The first line starts at 720 − 360 = 360 twips, so the stop at 720 lies 360 twips,
             // or 24 pixels, past it.
             EXPECT_EQ(hanging[0].position, 24);
         }},
        {"CodePageAndUnicode", Rtf("caf\\'e9 \\'80 \\u8364? {\\uc2\\u8364 xy}z \\u-223? \\uc0\\u8364 !\\par"),
         QStringLiteral("café € € €z Ａ €!"), nullptr},
        {"EscapesAndNamedCharacters",
         Rtf("\\\\ \\{ \\} a\\~b\\emdash\\endash\\lquote x\\rquote \\ldblquote y\\rdblquote \\bullet\\par"),
         QStringLiteral("\\ { } a b\u2014\u2013\u2018x\u2019\u201Cy\u201D\u2022"),
         [](const QTextDocument& d) { EXPECT_TRUE(d.toRawText().contains(QChar(0x00A0))); }},
        {"LineAndPageBreaks", Rtf("A\\line B\\par\\page C\\par D\\page E\\par F\\page\\par G\\par"),
         "A\nB\nC\nD\nE\nF\nG",
         [](const QTextDocument& d) {
             // "A\line B" is one block holding a line separator that toPlainText shows as a
             // newline. That gives the blocks A B, C, D, E, F and G.
             EXPECT_EQ(d.blockCount(), 6) << "\\line stays in its paragraph; \\page\\par makes one break";
             // True when the block holding the text starts a new page.
             const auto breaks = [&d](const char* text) {
                 return bool(BlockOf(d, text).blockFormat().pageBreakPolicy() &
                             QTextFormat::PageBreak_AlwaysBefore);
             };
             EXPECT_FALSE(breaks("A"));
             EXPECT_TRUE(breaks("C"));
             // The \page comes after "D", so the break lands on the block that follows, not on D.
             EXPECT_FALSE(breaks("D"));
             EXPECT_TRUE(breaks("E"));
             // The \page directly before \par leaves a single break, which the next paragraph, G,
             // carries.
             EXPECT_TRUE(breaks("G"));
         }},
        {"TwoByTwoTable",
         Rtf("Before\\par\\trowd\\cellx2000\\cellx4000\\pard\\intbl A1\\cell {\\b B1}\\cell\\row"
             "\\trowd\\cellx2000\\cellx4000\\pard\\intbl A2\\cell B2\\par second\\cell\\row\\pard "
             "After\\par"),
         "Before\nA1\nB1\nA2\nB2\nsecond\nAfter",
         [](const QTextDocument& d) {
             QTextTable* t = FirstTable(d);
             ASSERT_NE(t, nullptr);
             EXPECT_EQ(t->rows(), 2);
             EXPECT_EQ(t->columns(), 2);
             // Selects a cell's whole text and writes paragraph breaks inside it as '|', so a cell
             // of two paragraphs reads "B2|second".
             const auto cell = [t](int r, int c) {
                 QTextCursor from = t->cellAt(r, c).firstCursorPosition();
                 from.setPosition(t->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                 return from.selectedText().replace(QChar::ParagraphSeparator, u'|');
             };
             EXPECT_EQ(cell(0, 0), "A1");
             EXPECT_EQ(cell(0, 1), "B1");
             EXPECT_EQ(cell(1, 0), "A2");
             EXPECT_EQ(cell(1, 1), "B2|second");
             EXPECT_EQ(FormatAt(d, "B1").fontWeight(), QFont::Bold);
             const QList<QTextLength> widths = t->format().columnWidthConstraints();
             ASSERT_EQ(widths.size(), 2);
             // \cellx2000 is the right edge of the first cell in twips. The width is 2000 / 15 ≈
             // 133.33 pixels, so the comparison allows for rounding.
             EXPECT_NEAR(widths[0].rawValue(), 2000 / 15.0, 0.01);
             // The last \pard leaves the table, so "After" is a plain paragraph.
             EXPECT_EQ(QTextCursor(BlockOf(d, "After")).currentTable(), nullptr);
         }},
        {"RowWithMoreCellsThanItsDefinition",
         Rtf("\\trowd\\cellx2000\\pard\\intbl a\\cell b\\cell c\\cell\\row\\pard after\\par"),
         "\na\nb\nc\nafter", // a document cannot start with a table: an empty block comes first
         [](const QTextDocument& d) {
             ASSERT_NE(FirstTable(d), nullptr);
             // A row that names one cell boundary but closes three cells still gets a column for
             // each cell.
             EXPECT_EQ(FirstTable(d)->columns(), 3);
         }},
        {"DamagedRowIsKeptWithinSixtyThreeColumns",
         Rtf(QStringLiteral("\\pard\\intbl ") + QStringLiteral("x\\cell ").repeated(70) +
             QStringLiteral("\\row")),
         QString(),
         [](const QTextDocument& d) {
             ASSERT_NE(FirstTable(d), nullptr);
             // Seventy cells with no \trowd are capped at 63 columns, and none of the 70 texts is
             // dropped.
             EXPECT_EQ(FirstTable(d)->columns(), 63);
             EXPECT_EQ(d.toPlainText().count(u'x'), 70);
         }},
        {"PngPictureAtItsGoalSize", Rtf(QStringLiteral("See ") + PngPicture() + QStringLiteral(" here\\par")),
         QString(),
         [](const QTextDocument& d) {
             const QTextBlock b = d.begin();
             // U+FFFC is the object replacement character that stands for the picture in the
             // block's text.
             EXPECT_EQ(b.text(), QStringLiteral("See \uFFFC here"));
             const QTextCharFormat f = FormatAt(d, QStringLiteral("\uFFFC"));
             ASSERT_TRUE(f.isImageFormat());
             const QTextImageFormat img = f.toImageFormat();
             // The display size comes from the goal size in twips (600 / 15 = 40, 300 / 15 = 20),
             // not from the bitmap.
             EXPECT_EQ(img.width(), 40);
             EXPECT_EQ(img.height(), 20);
             const QImage image = d.resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>();
             // The image resource keeps the PNG's own 4 × 2 pixels.
             EXPECT_EQ(image.size(), QSize(4, 2));
             EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
         }},
        {"MetafileBecomesAPlaceholderOfItsSize",
         Rtf("{\\*\\shppict{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 0100090000}}"
             "{\\nonshppict{\\pict\\wmetafile8 0100}}\\par"),
         QStringLiteral("\uFFFC"),
         [](const QTextDocument& d) {
             // Only the \shppict picture becomes an image, and the \nonshppict copy adds nothing.
             // Its goal of 1440 × 720 twips gives 96 × 48 pixels, while \picw and \pich do not set
             // the shown size.
             const QTextImageFormat img = FormatAt(d, QStringLiteral("\uFFFC")).toImageFormat();
             EXPECT_EQ(img.width(), 96);
             EXPECT_EQ(img.height(), 48);
         }},
        {"SkippedDestinationsAndUnknownWords",
         Rtf("{\\stylesheet{\\s0 Normal;}}{\\info{\\title Secret}{\\author Someone}}{\\*\\generator Tool;}"
             "{\\*\\unknowndest hidden}{\\unknownword kept} text \\v invisible\\v0 shown "
             "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}} "
             "{\\header Page head\\par}{\\pntext\\f2\\'b7\\tab}item\\par"),
         QStringLiteral("kept text shown link \u2022\titem"), nullptr},
        {"BinaryDataIsPassedOver", Rtf("a{\\*\\objdata \\bin3 }{x}b\\par"), "ab", nullptr},
        {"DamagedSourceKeepsItsText", QStringLiteral("{\\rtf1 Hello {\\b world\\'zz"), "Hello worldzz",
         [](const QTextDocument& d) { EXPECT_EQ(FormatAt(d, "world").fontWeight(), QFont::Bold); }},
        {"NotRtfIsPlainText", QStringLiteral("Plain {text}\r\nline two\\par"), "Plain {text}\nline two\\par",
         nullptr},
        {"LastParagraphWithoutPar", Rtf("one\\par two"), "one\ntwo", nullptr},
        {"OnlyTheDocumentGroupIsRead", QStringLiteral("\r\n  {\\rtf1 inside\\par} after"), "inside", nullptr},
        {"EmptyParagraphsAreKept", Rtf("one\\par\\par\\par two\\par"), "one\n\n\ntwo", nullptr},
    };
}

} // namespace

// SCOPED_TRACE adds the case name to every failure inside the loop, so one test covers all
// fixtures.
TEST(RtfReader, ReadsEachFixture) {
    for (const ReadCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        rtf::Read(c.rtf, doc);
        // Compares with toPlainText, which shows line separators as newlines and non-breaking
        // spaces as spaces.
        if (!c.text.isNull()) {
            EXPECT_EQ(doc.toPlainText(), c.text);
        }
        if (c.check)
            c.check(doc);
    }
}

TEST(RtfReader, BytesAreWindows1252AndTheDefaultFontIsKept) {
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 9));
    // The raw byte 0xEF outside any escape is read as Windows-1252, where it is 'ï', just as \'e9
    // is 'é'.
    rtf::Read(QByteArray("{\\rtf1 na\xEFve \\'e9\\par}"), doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("naïve é"));
    // Reading leaves the document's default font as the caller set it.
    EXPECT_EQ(doc.defaultFont().pointSize(), 9);
    // A UTF-8 byte order mark and leading spaces before "{\rtf" still count as RTF. Bare "rtf1"
    // does not.
    EXPECT_TRUE(rtf::IsRtf(QByteArray("\xEF\xBB\xBF  {\\rtf1}")));
    EXPECT_FALSE(rtf::IsRtf(QByteArray("rtf1")));
}

TEST(RtfReader, ReplacesWhatTheDocumentHeld) {
    QTextDocument doc;
    rtf::Read(Rtf("first\\par"), doc);
    // A second read replaces all the earlier content rather than adding to it.
    rtf::Read(Rtf("{\\b second}\\par"), doc);
    EXPECT_EQ(doc.toPlainText(), "second");
    // One block, so no empty paragraph is left over from the first read.
    EXPECT_EQ(doc.blockCount(), 1);
}

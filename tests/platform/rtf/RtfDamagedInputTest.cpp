// Damaged and hostile RTF: read with bounded sizes, and read back the same after writing.
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "tests/platform/rtf/RtfTestSupport.h"

#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

using namespace rtftest;

namespace {

// The largest length RTF holds, 22 inches, in pixels at 96 dpi.
constexpr qreal kMaxPixels = 31680 / 15.0;

struct DamagedCase {
    const char* name;
    QByteArray rtf;
    std::function<void(const QTextDocument&)> check;
};

QList<QTextImageFormat> Images(const QTextDocument& doc) {
    QList<QTextImageFormat> images;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images << it.fragment().charFormat().toImageFormat();
    return images;
}

QImage ImageOf(const QTextDocument& doc, const QTextImageFormat& f) {
    return doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
}

QList<DamagedCase> DamagedCases() {
    return {
        {"MetafilePlaceholderOfAHugeGoalSize",
         "{\\rtf1{\\pict\\wmetafile8\\picwgoal1440\\pichgoal72000000 }}",
         [](const QTextDocument& d) {
             ASSERT_EQ(Images(d).size(), 1);
             const QTextImageFormat f = Images(d).first();
             EXPECT_EQ(f.width(), 96);
             EXPECT_EQ(f.height(), kMaxPixels) << "the goal is clamped to the largest page";
             EXPECT_LE(ImageOf(d, f).height(), kMaxPixels);
         }},
        {"PictureScaledBeyondAnyPage",
         "{\\rtf1{\\pict\\wmetafile8\\picwgoal2000000000\\pichgoal100\\picscalex2000000000 }}",
         [](const QTextDocument& d) {
             ASSERT_EQ(Images(d).size(), 1);
             const QTextImageFormat f = Images(d).first();
             EXPECT_EQ(f.width(), kMaxPixels) << "shrunk to the largest page";
             EXPECT_EQ(f.height(), 1) << "keeping its shape, and at least a pixel";
             EXPECT_LE(ImageOf(d, f).width(), kMaxPixels);
         }},
        {"HugePngIsDecodedSmaller",
         [] {
             QImage image(5000, 10, QImage::Format_RGB32);
             image.fill(Qt::green);
             return "{\\rtf1{\\pict\\pngblip " + PngBytes(image).toHex() + "}}";
         }(),
         [](const QTextDocument& d) {
             ASSERT_EQ(Images(d).size(), 1);
             const QImage image = ImageOf(d, Images(d).first());
             EXPECT_EQ(image.width(), 4096);
             EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::green));
             EXPECT_EQ(Images(d).first().width(), kMaxPixels);
         }},
        {"LineSpacingOfTheSmallestInt", "{\\rtf1\\sl-2147483648 a\\par}",
         [](const QTextDocument& d) {
             const QTextBlockFormat f = BlockOf(d, "a").blockFormat();
             EXPECT_EQ(f.lineHeightType(), QTextBlockFormat::FixedHeight);
             EXPECT_EQ(f.lineHeight(), kMaxPixels);
         }},
        {"TabStopBeyondAHugeNegativeIndent", "{\\rtf1\\li-2147483648\\tx0 a\\par}",
         [](const QTextDocument& d) {
             const QTextBlockFormat f = BlockOf(d, "a").blockFormat();
             EXPECT_EQ(f.leftMargin(), -kMaxPixels);
             ASSERT_EQ(f.tabPositions().size(), 1);
             EXPECT_EQ(f.tabPositions().first().position, kMaxPixels);
         }},
        {"CellBoundariesFarApart",
         "{\\rtf1\\trowd\\cellx-2000000000\\cellx2000000000\\intbl a\\cell b\\cell\\row}",
         [](const QTextDocument& d) {
             ASSERT_NE(FirstTable(d), nullptr);
             const QList<QTextLength> widths = FirstTable(d)->format().columnWidthConstraints();
             ASSERT_EQ(widths.size(), 2);
             EXPECT_EQ(widths[0].rawValue(), 1 / 15.0) << "a column is at least a twip wide";
             EXPECT_EQ(widths[1].rawValue(), kMaxPixels);
         }},
        {"RowWiderThanAnyPage",
         "{\\rtf1\\trowd\\cellx2000000000\\cellx0\\cellx2000000000\\intbl a\\cell b\\cell c\\cell\\row}",
         [](const QTextDocument& d) {
             const QByteArray written = rtf::Write(d);
             EXPECT_TRUE(written.contains("\\cellx31680\\cellx31681\\cellx63361")) << written.constData();
         }},
        {"FontSizeAndUnicodeBeyondTheirRanges",
         "{\\rtf1\\fs2147483647 big\\u-2147483648?\\uc2147483647\\par}",
         [](const QTextDocument& d) { EXPECT_EQ(FormatAt(d, "big").fontPointSize(), 1638); }},
        {"ControlCharactersInTextAndFontNames",
         "{\\rtf1{\\fonttbl{\\f0 Ar\x01ial\\'02;}}\\f0 a\x03\\'04\\u5?b\tc\\tab d\\par}",
         [](const QTextDocument& d) {
             EXPECT_EQ(d.toRawText(), "ab\tc\td");
             EXPECT_EQ(Family(FormatAt(d, "ab")), "Arial");
         }},
        {"UnicodeInFontNames",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 A\\u12354?B;}{\\f1\\uc2 C\\u12354\\'81;D;}}\\f0 x\\f1 y\\par}",
         [](const QTextDocument& d) {
             EXPECT_EQ(Family(FormatAt(d, "x")), QStringLiteral(u"A\u3042B"));
             EXPECT_EQ(Family(FormatAt(d, "y")), QStringLiteral(u"C\u3042D")) << "\\uc2 skips two";
         }},
        {"C1ControlInAFontName", "{\\rtf1\\ansi{\\fonttbl{\\f0 A\\'81B;}}\\f0 x\\par}",
         [](const QTextDocument& d) { EXPECT_EQ(Family(FormatAt(d, "x")), QStringLiteral(u"A\u0081B")); }},
        {"CellOutsideARowBeforeAPage", "{\\rtf1 \\cell x\\page y}", nullptr},
        {"GroupsNestedTooDeep",
         "{\\rtf1 " + QByteArray(100000, '{') + "\\b deep" + QByteArray(100000, '}') + " shallow}",
         [](const QTextDocument& d) {
             EXPECT_EQ(d.toPlainText(), "deep shallow");
             EXPECT_EQ(FormatAt(d, "deep").fontWeight(), QFont::Bold);
             EXPECT_NE(FormatAt(d, "shallow").fontWeight(), QFont::Bold);
         }},
        {"NotRtfWithControlCharacters", QByteArray("\\cell\xFF\\page\0", 12),
         [](const QTextDocument& d) { EXPECT_EQ(d.toRawText(), QStringLiteral(u"\\cell\u00FF\\page")); }},
    };
}

} // namespace

TEST(RtfDamagedInput, ReadsWithinTheLimitsOfAPage) {
    for (const DamagedCase& c : DamagedCases()) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        rtf::Read(c.rtf, doc);
        for (const QTextImageFormat& f : Images(doc)) {
            EXPECT_LE(f.width(), kMaxPixels);
            EXPECT_LE(f.height(), kMaxPixels);
            const QImage image = ImageOf(doc, f);
            EXPECT_LE(image.width(), 4096);
            EXPECT_LE(image.height(), 4096);
        }
        if (c.check)
            c.check(doc);
    }
}

// Reading what was written gives the document that was read, and writing that again
// gives the same bytes.
TEST(RtfDamagedInput, WritingWhatWasReadReadsBackTheSame) {
    QList<QByteArray> inputs;
    for (const DamagedCase& c : DamagedCases())
        inputs << c.rtf;
    inputs << "{\\rtf1 \\sl240\\slmult1 single\\par}"
           << "{\\rtf1{\\pict\\wmetafile8\\picwgoal1001\\pichgoal1001\\picscalex33\\picscaley67 }}"
           << "{\\rtf1\\li-31680\\fi-31680\\tx31680 far\\tab tab\\par}"
           // An empty paragraph of its own format before a table that starts the document.
           << "{\\rtf1\\tx500\\li20\\par\\intbl a\\cell\\row}"
           // Rows with fewer cells than they name, and rows of another width in one table.
           << "{\\rtf1\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl a\\cell\\row"
              "\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl b\\cell\\cell d\\cell\\row"
              "\\trowd\\cellx3000\\intbl e\\cell\\row\\intbl f\\cell g\\cell\\row}"
           // Text after a table's last row, still in the table: a row that reaches only its
           // first cell.
           << "{\\rtf1\\trowd\\cellx2000\\cellx5000\\intbl A1\\cell B1\\cell\\row"
              "\\trowd\\cellx2000\\cellx5000\\intbl A2\\cell B2\\cell\\row after\\par}"
           // Page breaks asked for inside a table.
           << "{\\rtf1\\pagebb\\cell\\row x}"
           << "{\\rtf1\\intbl x\\page y\\cell\\row\\pard z}"
           // Font names holding what the font table ends at or cannot write as a word.
           << "{\\rtf1{\\fonttbl{\\f0 A\\u59?B\\u8233?C\\tab D;}}\\f0 x\\par}";
    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.constData());
        QTextDocument first;
        rtf::Read(input, first);
        const QByteArray written = rtf::Write(first);
        QTextDocument second;
        rtf::Read(written, second);
        EXPECT_EQ(Describe(second), Describe(first));
        EXPECT_EQ(second.toRawText(), first.toRawText());
        EXPECT_EQ(rtf::Write(second), written);
    }
}

// Short rows before a row of 63 cells: no short row is padded to the wide one's width
// (the wide row is a table of its own), so what is made, laid out and written grows with
// what was read, and reads back the same.
TEST(RtfDamagedInput, ShortRowsBeforeAWideOneAreNotPaddedToItsWidth) {
    for (const int shortRows : {10, 300}) {
        SCOPED_TRACE(shortRows);
        QByteArray input =
            "{\\rtf1 " + QByteArray("\\trowd\\cellx1000\\intbl a\\cell\\row\r\n").repeated(shortRows);
        input += "\\trowd";
        for (int c = 1; c <= 63; ++c)
            input += "\\cellx" + QByteArray::number(c * 100);
        input += "\\intbl " + QByteArray("b\\cell ").repeated(63) + "\\row\\pard after\\par}";
        QTextDocument first;
        rtf::Read(input, first);
        ASSERT_NE(FirstTable(first), nullptr);
        EXPECT_EQ(FirstTable(first)->rows(), shortRows);
        EXPECT_EQ(FirstTable(first)->columns(), 1);
        const QTextTable* wide = QTextCursor(BlockOf(first, "b")).currentTable();
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(wide->rows(), 1);
        EXPECT_EQ(wide->columns(), 63);
        const QByteArray written = rtf::Write(first);
        EXPECT_LT(written.size(), 3 * input.size());
        QTextDocument second;
        rtf::Read(written, second);
        EXPECT_EQ(Describe(second), Describe(first));
        EXPECT_EQ(rtf::Write(second), written);
    }
}

// A metafile is shown as a framed box of its size. Eighteen of the largest took seconds to
// read and write and grew a 900-byte file to 700 KB: each box was a bitmap of the full
// page, written back as a picture. Now the box's bitmap is small, drawn scaled, and it is
// written back as a metafile of its size, without data.
TEST(RtfDamagedInput, MetafileBoxesStayAsSmallAsTheirFile) {
    const QByteArray box = "{\\pict\\wmetafile8\\picwgoal31680\\pichgoal15840 }";
    const QByteArray input = "{\\rtf1" + box.repeated(18) + "}";
    QTextDocument first;
    rtf::Read(input, first);
    const QList<QTextImageFormat> boxes = Images(first);
    ASSERT_EQ(boxes.size(), 18);
    for (const QTextImageFormat& f : boxes) {
        EXPECT_EQ(f.width(), kMaxPixels);
        EXPECT_EQ(f.height(), kMaxPixels / 2);
        EXPECT_EQ(ImageOf(first, f).size(), QSize(64, 32));
    }
    const QByteArray written = rtf::Write(first);
    EXPECT_LT(written.size(), 2 * input.size()) << written.constData();
    QTextDocument second;
    rtf::Read(written, second);
    EXPECT_EQ(Describe(second), Describe(first));
    EXPECT_EQ(rtf::Write(second), written);
}

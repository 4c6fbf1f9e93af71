// Writing RTF, reading it back, and filling "#Tag#" placeholders.
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/TagFiller.h"
#include "tests/platform/rtf/RtfTestSupport.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace rtftest;

namespace {

// A character format that sets only the family and the point size.
QTextCharFormat Char(const QString& family, qreal points) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    f.setFontPointSize(points);
    return f;
}

// A document with everything the writer must keep.
void BuildSample(QTextDocument& doc) {
    // The default font is what "plain " and the table cells fall back to.
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 9));
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(16);
    c.setBlockFormat(centred);
    QTextCharFormat title = Char(QStringLiteral("Times New Roman"), 18);
    title.setFontWeight(QFont::Bold);
    title.setForeground(QColor(128, 0, 0));
    // The text holds é and € (code page 1252 bytes E9 and 80) and Ａ, which the code page lacks, so
    // the writer must use all three escape forms.
    c.insertText(QStringLiteral("Estimate for caf\u00e9 \u20ac 5 \uFF21"), title);

    QTextBlockFormat indented;
    indented.setAlignment(Qt::AlignJustify);
    // 48 pixels is 720 twips. The other lengths are whole twips as well: 24 → 360, -24 → -360, 8 →
    // 120.
    indented.setLeftMargin(48);
    indented.setRightMargin(24);
    indented.setTextIndent(-24);
    indented.setTopMargin(8);
    indented.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    indented.setTabPositions(
        {QTextOption::Tab(96, QTextOption::LeftTab), QTextOption::Tab(384, QTextOption::RightTab)});
    c.insertBlock(indented);
    // An empty format leaves this text in the document's default font.
    c.insertText(QStringLiteral("plain "), QTextCharFormat());
    QTextCharFormat f = Char(QStringLiteral("Arial"), 11);
    f.setFontItalic(true);
    c.insertText(QStringLiteral("italic"), f);
    f = Char(QStringLiteral("Arial"), 11);
    f.setFontUnderline(true);
    f.setBackground(QColor(255, 255, 0));
    // A tab inside the text must be written as \tab.
    c.insertText(QStringLiteral(" under\tlined"), f);
    f = Char(QStringLiteral("Courier New"), 10);
    f.setFontStrikeOut(true);
    // Braces and a backslash must be escaped, and the line separator must become \line within the
    // same paragraph.
    c.insertText(QStringLiteral(" {braces} \\ back") + QChar(QChar::LineSeparator) + QStringLiteral("next"),
                 f);

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(right);
    c.insertText(QStringLiteral("On a new page"), Char(QStringLiteral("Arial"), 12));

    QTextBlockFormat empty;
    QTextCharFormat big = Char(QStringLiteral("Arial"), 20);
    // An empty paragraph whose only content is its block character format of 20 points.
    c.insertBlock(empty, big);

    // A plain paragraph to hold the cursor where the table is inserted, after the empty one.
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextTableFormat tf;
    // Fixed widths of 100 and 200 pixels, 1500 and 3000 twips.
    tf.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 200)});
    QTextTable* table = c.insertTable(2, 2, tf);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("A1"));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("B1"), bold);
    table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("A2"));
    QTextCursor b2 = table->cellAt(1, 1).firstCursorPosition();
    b2.insertText(QStringLiteral("B2"));
    // A second paragraph inside cell B2.
    b2.insertBlock();
    b2.insertText(QStringLiteral("second"));

    // Moves past the table so the picture lands in the last paragraph of the document.
    c.movePosition(QTextCursor::End);
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The image is a named resource, and the format refers to it by that name at a display size of
    // 40 × 20.
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("sample")), image);
    QTextImageFormat img;
    img.setName(QStringLiteral("sample"));
    img.setWidth(40);
    img.setHeight(20);
    c.insertText(QStringLiteral("Picture "));
    c.insertImage(img);
}

QByteArray Written(const QTextDocument& doc) {
    return rtf::Write(doc);
}

} // namespace

// One round trip must keep the plain text and every described property, and a second write must
// give identical bytes.
TEST(RtfWriter, ReadingWhatWasWrittenKeepsTextAndFormats) {
    QTextDocument doc;
    BuildSample(doc);
    const QByteArray rtf = Written(doc);
    QTextDocument back;
    // Describe falls back to the default font, so both documents need the same one for their
    // descriptions to match.
    back.setDefaultFont(doc.defaultFont());
    rtf::Read(rtf, back);

    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    EXPECT_EQ(Describe(back), Describe(doc));
    EXPECT_EQ(rtf::Write(back), rtf) << "writing what was read gives the same file";
}

TEST(RtfWriter, KeepsEachPropertyOfTheSample) {
    QTextDocument doc;
    BuildSample(doc);
    QTextDocument back;
    rtf::Read(Written(doc), back);

    const QTextCharFormat title = FormatAt(back, QStringLiteral("Estimate"));
    EXPECT_EQ(Family(title), "Times New Roman");
    EXPECT_EQ(title.fontPointSize(), 18);
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.foreground().color(), QColor(128, 0, 0));
    EXPECT_EQ(BlockOf(back, "Estimate").blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(BlockOf(back, "Estimate").blockFormat().bottomMargin(), 16);

    // "plain " had no font of its own, yet after the round trip it names Arial at 9 points, so the
    // writer puts the default font into the file.
    EXPECT_EQ(Family(FormatAt(back, "plain ")), "Arial") << "the default font is written out";
    EXPECT_EQ(FormatAt(back, "plain ").fontPointSize(), 9);
    EXPECT_TRUE(FormatAt(back, "italic").fontItalic());
    EXPECT_TRUE(FormatAt(back, "under").fontUnderline());
    EXPECT_EQ(FormatAt(back, "under").background().color(), QColor(255, 255, 0));
    EXPECT_TRUE(FormatAt(back, "{braces}").fontStrikeOut());
    EXPECT_EQ(Family(FormatAt(back, "{braces}")), "Courier New");
    const QTextBlockFormat indented = BlockOf(back, "italic").blockFormat();
    EXPECT_EQ(indented.alignment(), Qt::AlignJustify);
    EXPECT_EQ(indented.leftMargin(), 48);
    EXPECT_EQ(indented.rightMargin(), 24);
    EXPECT_EQ(indented.textIndent(), -24);
    EXPECT_EQ(indented.topMargin(), 8);
    EXPECT_EQ(indented.lineHeight(), 150);
    EXPECT_EQ(indented.tabPositions().size(), 2);
    // Tab and line separator come back as characters inside the same block.
    EXPECT_EQ(BlockOf(back, "italic").text(), QStringLiteral("plain italic under\tlined {braces} \\ back") +
                                                  QChar(QChar::LineSeparator) + QStringLiteral("next"));

    const QTextBlock page = BlockOf(back, "On a new page");
    EXPECT_TRUE(page.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(page.blockFormat().alignment(), Qt::AlignRight);
    // The block after "On a new page" is the empty 20-point paragraph.
    EXPECT_EQ(page.next().charFormat().fontPointSize(), 20) << "an empty paragraph keeps its size";

    QTextTable* table = FirstTable(back);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    // 200 pixels is written as 3000 twips and comes back exactly.
    EXPECT_EQ(table->format().columnWidthConstraints().value(1).rawValue(), 200);
    EXPECT_EQ(FormatAt(back, "B1").fontWeight(), QFont::Bold);

    const QTextImageFormat img = FormatAt(back, QStringLiteral("\uFFFC")).toImageFormat();
    EXPECT_EQ(img.width(), 40);
    EXPECT_EQ(img.height(), 20);
    // The pixels come back as well, not only the size.
    EXPECT_EQ(back.resource(QTextDocument::ImageResource, QUrl(img.name())).value<QImage>().pixelColor(1, 1),
              QColor(Qt::blue));
}

// Every byte must be below 0x80: characters outside ASCII are written only as escapes.
TEST(RtfWriter, WritesOnlyAscii) {
    QTextDocument doc;
    BuildSample(doc);
    const QByteArray rtf = Written(doc);
    for (char ch : rtf)
        ASSERT_TRUE(static_cast<unsigned char>(ch) < 0x80);
    EXPECT_TRUE(rtf.contains("caf\\'e9 \\'80 5 \\u-223?"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
}

// Each value is compared with its escaped form, then read back inside a minimal document.
TEST(RtfWriter, EscapesValuesForRtfSource) {
    const struct {
        QString value;
        QString escaped;
    } cases[] = {
        {"A {b} \\c", "A \\{b\\} \\\\c"},
        {QStringLiteral("caf\u00e9 \u20ac"), "caf\\'e9 \\'80"},
        {QStringLiteral("\uFF21\u0101"), "\\u-223?\\u257?"},
        {"one\r\ntwo\nthree\tfour", "one\\line two\\line three\\tab four"},
        {QStringLiteral("a\u00A0b\u0081"), "a\\~b\\u129?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtf::rtfEscape(c.value), c.escaped);
        // Read back inside a document, the value is itself again.
        QTextDocument doc;
        rtf::Read(QStringLiteral("{\\rtf1 ") + rtf::rtfEscape(c.value) + QStringLiteral("}"), doc);
        QString expected = c.value;
        // "\r\n" is replaced before "\n", so it becomes one separator. The other order would leave
        // a stray '\r'.
        expected.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator))
            .replace(u'\n', QChar::LineSeparator);
        EXPECT_EQ(doc.toRawText(), expected);
    }
}

// The tag must appear whole in the written RTF, so it can be replaced either in the document after
// reading or in the source text.
TEST(RtfTags, AWrittenTagIsFoundInTheSourceAndFilledInTheDocument) {
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat bold = Char(QStringLiteral("Arial"), 11);
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Deliver to: "), Char(QStringLiteral("Arial"), 11));
    c.insertText(QStringLiteral("#FullAddress#"), bold);
    c.insertBlock();
    // Fragments that differ only in what RTF cannot hold still make one run.
    QTextCharFormat anchor = Char(QStringLiteral("Arial"), 11);
    // The href is not kept in the file, so these two fragments are written as one run and
    // "#FullAddress#" appears unbroken.
    c.insertText(QStringLiteral("To #Full"), anchor);
    anchor.setAnchorHref(QStringLiteral("x"));
    c.insertText(QStringLiteral("Address# today"), anchor);
    const QByteArray rtf = rtf::Write(doc);
    // Two occurrences: one in the bold run and one across the joined fragments.
    EXPECT_EQ(rtf.count("#FullAddress#"), 2) << rtf.toStdString();

    for (const QString& value : {QStringLiteral("12 High Street"), QStringLiteral("A {b} \\c")}) {
        SCOPED_TRACE(value.toStdString());
        // In the document.
        QTextDocument filled;
        rtf::Read(rtf, filled);
        // FillTag returns how many occurrences it replaced.
        EXPECT_EQ(rtf::FillTag(filled, QStringLiteral("#FullAddress#"), value), 2);
        EXPECT_EQ(filled.toPlainText(), QStringLiteral("Deliver to: %1\nTo %1 today").arg(value));
        // The value takes the bold format the tag had.
        EXPECT_EQ(FormatAt(filled, value).fontWeight(), QFont::Bold) << "the value takes the tag's format";
        EXPECT_NE(FormatAt(filled, "Deliver").fontWeight(), QFont::Bold);
        // In the source, as a caller that edits RTF text must do it.
        QString source = QString::fromLatin1(rtf);
        // Only the escaped value keeps the source valid: "A {b} \c" unescaped would open a group
        // and start a control word.
        source.replace(QStringLiteral("#FullAddress#"), rtf::rtfEscape(value));
        QTextDocument fromSource;
        rtf::Read(source, fromSource);
        EXPECT_EQ(fromSource.toPlainText(), filled.toPlainText());
    }
}

TEST(RtfTags, FillsInOrderEveryOccurrenceAndExactCase) {
    QTextDocument doc;
    doc.setPlainText(
        QStringLiteral("#Total# and #Total#; #MyCompanyAddress1# #MyCompanyaddress1# #Name# #Empty#."));
    // Tags are filled one after another in list order. "#Name#" becomes "#Name# & #Empty#", whose
    // inserted "#Empty#" the later "#Empty#" entry removes, while the inserted "#Name#" is not
    // filled again.
    const int count = rtf::FillTags(doc, {{"#Total#", "1,250.00"},
                                          {"#MyCompanyaddress1#", "1 Mill Lane"},
                                          {"#Name#", "#Name# & #Empty#"},
                                          {"#Empty#", ""}});
    // The key "#MyCompanyaddress1#" matches only the second token. "#MyCompanyAddress1#", with a
    // capital A, stays as it was.
    EXPECT_EQ(doc.toPlainText(), "1,250.00 and 1,250.00; #MyCompanyAddress1# 1 Mill Lane #Name# &  .");
    // Six replacements: two for #Total#, one address, one #Name# and two for #Empty#, counting the
    // one inserted by #Name#.
    EXPECT_EQ(count, 6);
}

TEST(RtfTags, ALineEndInAValueBreaksTheLineNotTheParagraph) {
    QTextDocument doc;
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor(&doc).setBlockFormat(centred);
    QTextCursor(&doc).insertText(QStringLiteral("<#FullAddress#>"));
    // "\r\n", a lone '\r' and a lone '\n' each become one line separator.
    rtf::FillTag(doc, QStringLiteral("#FullAddress#"), QStringLiteral("1 High St\r\nTown\rShire\nPC1"));
    // One block remains, so the value keeps the paragraph's centred format.
    EXPECT_EQ(doc.blockCount(), 1);
    EXPECT_EQ(doc.toPlainText(), "<1 High St\nTown\nShire\nPC1>");
}

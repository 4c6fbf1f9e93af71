// A document made by a word processor.
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/TagFiller.h"
#include "platform/runtime/TextFile.h"
#include "tests/platform/rtf/RtfTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace rtftest;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

const QString kDataDir = QStringLiteral(VELTORA_TESTDATA_DIR "/rtf");

} // namespace

// The word processor also saved the document as text, one paragraph a line: the
// reader must find exactly those paragraphs.
TEST(WordProcessorRtf, ReadsWithItsTextAndParagraphsIntact) {
    QTextDocument doc;
    rtf::Read(ReadAll(kDataDir + QStringLiteral("/several-pages.rtf")), doc);
    QString expected = QString::fromUtf8(ReadAll(kDataDir + QStringLiteral("/several-pages.txt")));
    // Every U+FEFF (byte order mark) is dropped from the exported text, since the document read
    // from RTF holds no such character.
    expected.remove(QChar(0xFEFF));
    // The reader's plain text is split on '\n' only, while SplitLines also accepts CR LF and a
    // missing last line end, so the export's line endings cannot cause a mismatch.
    EXPECT_EQ(doc.toPlainText().split(u'\n'), rt::SplitLines(expected));

    int pageBreaks = 0;
    // Counts the blocks that force a page break before them; the document has three, and each must
    // begin a chapter heading.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
            ++pageBreaks;
            EXPECT_TRUE(b.text().startsWith(QLatin1String("Chapter "))) << b.text().toStdString();
        }
    EXPECT_EQ(pageBreaks, 3);

    const QTextCharFormat title = FormatAt(doc, "A document of several pages");
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.fontPointSize(), 18);
    EXPECT_EQ(BlockOf(doc, "A document").blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(FormatAt(doc, "bold words").fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatAt(doc, "italic words").fontItalic());
    EXPECT_EQ(Family(FormatAt(doc, "Page 1")), "Liberation Serif");
    EXPECT_EQ(FormatAt(doc, "Name:").foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(BlockOf(doc, "Name:").blockFormat().alignment(), Qt::AlignRight);
    QTextTable* table = FirstTable(doc);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
}

// Reads the RTF, writes it, and reads the written bytes again; Describe of both documents must
// agree, the #FullName# tag must reach the output, and filling it with RTF's special characters
// (braces, backslash) must make exactly one replacement that keeps the tag's red colour.
TEST(WordProcessorRtf, WritingItBackKeepsItAndItsTag) {
    QTextDocument doc;
    rtf::Read(ReadAll(kDataDir + QStringLiteral("/several-pages.rtf")), doc);
    const QByteArray written = rtf::Write(doc);
    QTextDocument back;
    rtf::Read(written, back);
    EXPECT_EQ(Describe(back), Describe(doc));
    EXPECT_TRUE(written.contains("#FullName#"));
    EXPECT_EQ(rtf::FillTag(back, QStringLiteral("#FullName#"), QStringLiteral("A {b} \\c")), 1);
    EXPECT_EQ(FormatAt(back, "A {b} \\c").foreground().color(), QColor(192, 0, 0));
}

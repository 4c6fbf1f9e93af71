// Rich text in pages: the drawing rectangle from the sheet, margins and unprintable
// strip, and the page count for documents that fill a page exactly, overflow it, break
// it by hand or cannot be laid out.
#include "platform/print/RichTextPages.h"
#include "platform/runtime/ErrorInfo.h"
#include "tests/support/PrintTest.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace {

class RichTextPagesTest : public test::PrintTest {
protected:
    // `lines` paragraphs of 12-point Times New Roman.
    static std::unique_ptr<QTextDocument> Lines(int lines) {
        auto document = std::make_unique<QTextDocument>();
        document->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
        QStringList text;
        for (int i = 1; i <= lines; ++i)
            text << QStringLiteral("Line %1").arg(i);
        document->setPlainText(text.join(QLatin1Char('\n')));
        return document;
    }

    // The height in twips that `lines` lines take when laid out as the pages do.
    static int HeightOf(int lines) {
        auto document = Lines(lines);
        document->documentLayout()->setPaintDevice(const_cast<QPaintDevice*>(&print::MeasureDevice()));
        document->setDocumentMargin(0);
        document->setTextWidth(9000 * print::kMeasureDpi / 1440);
        return int(std::ceil(document->size().height() * 1440 / print::kMeasureDpi));
    }
};

TEST_F(RichTextPagesTest, DrawingRectangleMeasuresMarginsFromTheSheetEdges) {
    const QSize letter(12240, 15840);
    const QRect preview = print::RichTextDrawingRect(letter, QPoint(0, 0), QMargins(1400, 1400, 1400, 1400));
    EXPECT_EQ(preview, QRect(1400, 1400, 12240 - 2800, 15840 - 2800));
    const QRect printed =
        print::RichTextDrawingRect(letter, QPoint(360, 300), QMargins(1440, 1440, 1440, 1440));
    EXPECT_EQ(printed, QRect(1080, 1140, 12240 - 2880, 15840 - 2880));
}

// The sheet to the nearest twip from the paper's own measures, not from whole points.
TEST_F(RichTextPagesTest, TheSheetAndTheUnprintableStripAreMeasuredInTwips) {
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        QSize sheet;
    };
    for (const Case& c : {Case{QPageSize::A4, QPageLayout::Portrait, {11906, 16838}},
                          Case{QPageSize::A4, QPageLayout::Landscape, {16838, 11906}},
                          Case{QPageSize::A5, QPageLayout::Portrait, {8391, 11906}},
                          Case{QPageSize::Letter, QPageLayout::Portrait, {12240, 15840}},
                          Case{QPageSize::Legal, QPageLayout::Landscape, {20160, 12240}}}) {
        SCOPED_TRACE(QPageSize::name(c.paper).toStdString());
        EXPECT_EQ(print::SheetTwips(QPageLayout(QPageSize(c.paper), c.orientation, QMarginsF())), c.sheet);
    }
    struct Strip {
        QMarginsF margins;
        QPageLayout::Unit unit;
        QPoint offset;
    };
    for (const Strip& s : {Strip{{0.25, 0.2, 0, 0}, QPageLayout::Inch, {360, 288}},
                           Strip{{4.23, 6, 0, 0}, QPageLayout::Millimeter, {240, 340}},
                           Strip{{12.6, 18, 0, 0}, QPageLayout::Point, {252, 360}}}) {
        EXPECT_EQ(print::PrintableOffsetTwips(
                      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, s.margins, s.unit)),
                  s.offset);
    }
}

TEST_F(RichTextPagesTest, PageCountTable) {
    const int five = HeightOf(5);
    const struct {
        const char* name;
        int lines;
        int pages;
    } cases[] = {{"empty", 0, 1}, {"exactly full", 5, 1}, {"one line more", 6, 2}, {"two pages more", 15, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = Lines(c.lines);
        if (c.lines == 0)
            document->clear();
        const print::RichTextPages pages(*document, QRect(1440, 1440, 9000, five));
        EXPECT_EQ(pages.PageCount(), c.pages);
        EXPECT_EQ(document->pageSize().width(), -1) << "the caller's document is not laid out in pages";
    }

    // A hand-made page break starts a new page.
    auto broken = Lines(2);
    QTextCursor cursor(broken->findBlockByNumber(1));
    QTextBlockFormat format = cursor.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
    EXPECT_EQ(print::RichTextPages(*broken, QRect(0, 0, 9000, five)).PageCount(), 2);
}

TEST_F(RichTextPagesTest, RectangleWithoutRoomIsRefused) {
    const auto document = Lines(3);
    for (const QRect& rect : {QRect(0, 0, 0, 1000), QRect(0, 0, 1000, 0), QRect(0, 0, -5, 1000)}) {
        try {
            const print::RichTextPages pages(*document, rect);
            ADD_FAILURE() << "laid out in " << rect.width() << " x " << rect.height();
        } catch (const rt::ErrorInfo& error) {
            EXPECT_EQ(error.number, 380);
        }
    }
}

// The text starts at the drawing rectangle's corner at any resolution.
TEST_F(RichTextPagesTest, TextStartsAtTheDrawingRectangle) {
    const auto document = Lines(1);
    const print::RichTextPages pages(*document, QRect(1440, 720, 9000, 9000));
    for (int dpi : {96, 300}) {
        SCOPED_TRACE(dpi);
        QImage image(int(8.5 * dpi), int(11 * dpi), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            pages.DrawPage(painter, 0, dpi, dpi);
        }
        const QRect ink = test::InkBounds(image);
        ASSERT_FALSE(ink.isNull());
        EXPECT_NEAR(ink.left(), 1.0 * dpi, 0.05 * dpi);
        EXPECT_GE(ink.top(), 0.5 * dpi);
        EXPECT_LT(ink.top(), 0.5 * dpi + 0.2 * dpi);
        EXPECT_LT(ink.height(), 0.2 * dpi);
    }
}

// Lines break between words, and a word wider than the page (an address typed without blanks)
// where the line is full: nothing is drawn past the right margin and every letter is drawn.
TEST_F(RichTextPagesTest, AWordWiderThanThePageBreaksAtTheMargin) {
    for (const QString& text :
         {QStringLiteral("3, Rose Cottage, Church Lane, Heptonstall, Hebden Bridge, West "
                         "Yorkshire, HX7 7NX, United Kingdom, ")
              .repeated(3),
          QString(200, QLatin1Char('W'))}) {
        SCOPED_TRACE(text.left(20).toStdString());
        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
        document.setPlainText(text);
        const print::RichTextPages pages(document, QRect(1440, 720, 9000, 9000));
        constexpr int dpi = 96;
        QImage image(int(8.5 * dpi), int(11 * dpi), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            pages.DrawPage(painter, 0, dpi, dpi);
        }
        const QRect ink = test::InkBounds(image);
        ASSERT_FALSE(ink.isNull());
        EXPECT_LE(ink.right(), (1440 + 9000) * dpi / 1440);
        EXPECT_GT(ink.height(), 0.4 * dpi) << "on several lines";
    }
}

} // namespace

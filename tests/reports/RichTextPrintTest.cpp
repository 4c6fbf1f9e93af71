// Rich text printed on the PDF printer and the box's wrap width as it will print.
#include "platform/runtime/ErrorInfo.h"
#include "platform/ui/RichTextBox.h"
#include "reports/Mod_PrintView.h"
#include "tests/support/ReportTest.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {

class RichTextPrintTest : public test::ReportTest {
protected:
    // Paths resolve inside the folder named by the TMP environment variable; if TMP is unset, QDir
    // of an empty path is the current directory.
    QString tmp(const QString& name) const { return QDir(qEnvironmentVariable("TMP")).filePath(name); }

    // Letter, portrait, with a quarter inch all round that the printer cannot reach, set on the
    // current printer; the margin test below relies on this layout.
    static void UseLetter() {
        print::CurrentPrinter().SetPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                          QMarginsF(0.25, 0.25, 0.25, 0.25),
                                                          QPageLayout::Inch));
    }

    // Returns the program's standard output, or an empty array when it is missing, runs past 30
    // seconds or exits non-zero; on an empty answer the page count reads 0 and the text checks
    // fail.
    static QByteArray Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        return process.readAllStandardOutput();
    }
};

TEST_F(RichTextPrintTest, WrapWidthIsThePrintedLineWidthWithWysiwyg) {
    UseLetter();
    ui::RichTextBox box;
    box.resize(300, 200);
    // Letter is 8.5 in, 12240 twips; less 1440 on the left and right leaves 9360 twips (6.5 in),
    // and that is the returned wrap width.
    EXPECT_EQ(SetRichTextTarget(box, 1440, 1440, true), 9360);
    EXPECT_EQ(box.lineWrapMode(), QTextEdit::FixedPixelWidth);
    // The twips become screen pixels at the box's DPI: at 96 DPI, 9360 * 96 / 1440 = 624 pixels.
    EXPECT_EQ(box.lineWrapColumnOrWidth(), qRound(9360 * box.logicalDpiX() / 1440.0));
    EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere)
        << "as the page breaks a long word";
    // Without WYSIWYG the box wraps at its own width, returned in twips: at 96 DPI, 300 pixels
    // give 4500.
    EXPECT_EQ(SetRichTextTarget(box, 1440, 1440, false), qRound(300 * 1440.0 / box.logicalDpiX()));
    EXPECT_EQ(box.lineWrapMode(), QTextEdit::WidgetWidth);
}

// The margins count from the sheet's edge: with a quarter inch the printer cannot
// reach, the text still starts an inch (1440 twips) from the sheet's left and top.
TEST_F(RichTextPrintTest, PrintedTextStartsAnInchFromTheSheetAndReadsBackInOrder) {
    UseLetter();
    ui::RichTextBox box;
    QStringList paragraphs;
    // 120 paragraphs are enough to run the text past one page.
    for (int i = 1; i <= 120; ++i)
        paragraphs << QStringLiteral("Paragraph %1 of the letter.").arg(i);
    box.SetText(paragraphs.join(QStringLiteral("\r\n")));
    const QString file = tmp(QStringLiteral("letter.pdf"));
    prompts().answerFile(file);
    PrintRichText(box, 1440, 1440, 1440, 1440);

    const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {file}));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    EXPECT_GT(pages.captured(1).toInt(), 1) << "one job of several pages\n" << info.toStdString();
    const QString text = QString::fromUtf8(Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
    // Each search starts where the last match was found, so a paragraph missing (-1) or ahead of
    // the one before fails the check.
    qsizetype at = 0;
    for (int i = 1; i <= 120; ++i) {
        const qsizetype next = text.indexOf(QStringLiteral("Paragraph %1 of").arg(i), at);
        ASSERT_GE(next, at) << "paragraph " << i << " missing or out of order";
        at = next;
    }

    const QString prefix = tmp(QStringLiteral("page"));
    // Only page 1 is rendered, at 96 DPI, so 96 pixels are one inch; pdftoppm names the file
    // prefix-1.png.
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), file, prefix});
    const QImage page(prefix + QStringLiteral("-1.png"));
    ASSERT_FALSE(page.isNull());
    const QRect ink = test::InkBounds(page.convertToFormat(QImage::Format_RGB32));
    // The ink starts within 3 pixels of an inch from the left, and its top lies less than 12
    // pixels below the inch line, allowing for the line's leading.
    EXPECT_NEAR(ink.left(), 96, 3);
    EXPECT_GE(ink.top(), 96);
    EXPECT_LT(ink.top(), 96 + 12);
    EXPECT_LE(ink.bottom(), page.height() - 96);
}

TEST_F(RichTextPrintTest, MarginsWiderThanTheSheetAreRefused) {
    ui::RichTextBox box;
    box.SetText(QStringLiteral("Text"));
    rt::ErrorInfo error;
    // Left and right margins of 8000 twips each add up to more than 11 inches, wider than the
    // sheet, so nothing prints and the error comes back through the pointer.
    EXPECT_FALSE(PrintRichText(box, 8000, 1440, 8000, 1440, QString(), &error)) << "printed with no room";
    EXPECT_EQ(error.number, 380);
}

} // namespace

// The demo report from end to end: page images of the preview, a PDF from the printer
// stand-in, and the program's own preview and set-up.
#include "reports/DemoReport.h"
#include "platform/print/RenderPage.h"
#include "platform/ui/ModalRunner.h"
#include "reports/frmMultiPgPreview.h"
#include "reports/frmPrinterSetUp.h"
#include "tests/support/ReportTest.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using test::InkIn;

// Fixture over the report test support. preview() and prompts() script the answers the report
// receives, and docs() collects each document it draws, with its recorded pages.
class DemoReportTest : public test::ReportTest {
protected:
    // Paths in the folder named by TMP, where the preview's page folder and the PDFs are expected.
    QString tmp(const QString& name) const { return QDir(qEnvironmentVariable("TMP")).filePath(name); }

    // Returns the first text op on the page whose text matches exactly. A missing text fails the
    // test and returns a default op, so the later checks still run.
    static print::TextOp Find(const print::Page& page, const QString& text) {
        for (const print::TextOp& op : page.all<print::TextOp>())
            if (op.text == text)
                return op;
        ADD_FAILURE() << "no text " << text.toStdString();
        return {};
    }

    // The pixels of an area of the page (inches) on its page image.
    static QRect OnImage(const QImage& image, const QSizeF& page, double x, double y, double w, double h) {
        const auto t = print::RenderTarget::ForCanvas(page, image.size());
        return QRectF(x * t.pxPerInchX, y * t.pxPerInchY, w * t.pxPerInchX, h * t.pxPerInchY).toAlignedRect();
    }
    static QRect OnImage(const QImage& image, const QSizeF& page, const print::TextOp& op) {
        return OnImage(image, page, op.x, op.yTop, op.w, op.h);
    }

    // Runs an external tool for up to 30 seconds and returns its output. On timeout or a nonzero
    // exit it returns a message naming the tool, which then fails the text checks.
    static QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("%1 failed: %2")
                .arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(DemoReportTest, PreviewWritesThreePageImagesInAFolderOfItsOwn) {
    useRealSinks();
    // Answering the preview with false prints nothing, so only the preview document is made.
    preview().answers = {false};
    std::vector<QImage> images;
    QString folder;
    // Runs while the preview is shown. It copies every page image and notes their folder, because
    // the files are gone once the preview closes.
    preview().whileShown = [&](clsMultiPgPreview& rp, int lastPage) {
        for (int n = 0; n <= lastPage; ++n)
            images.emplace_back(rp.PageFile(n));
        folder = QFileInfo(rp.PageFile(0)).absolutePath();
    };
    ASSERT_TRUE(reports::RunDemoReport());

    ASSERT_EQ(docs().size(), 1u);
    const std::vector<print::Page>& pages = docs()[0].record->pages;
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(images.size(), 3u);
    // The page images sit in their own subfolder of TMP, not in TMP itself, and that folder is
    // removed when the preview closes.
    EXPECT_NE(QDir(folder), QDir(tmp(QString())));
    EXPECT_EQ(QFileInfo(folder).absolutePath(), QFileInfo(tmp(QString())).absoluteFilePath());
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the page images outlived the preview";

    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const QImage& image = images[n];
        const QSizeF paper = pages[n].size;
        ASSERT_EQ(image.size(), print::CanvasSize(paper));
        // The bottom-right pixel is white, the top half holds more than 500 inked pixels, and ink
        // covers less than a fifth of the page.
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255));
        EXPECT_GT(InkIn(image, image.rect().adjusted(0, 0, 0, -image.height() / 2)), 500);
        EXPECT_LT(InkIn(image, image.rect()), image.width() * image.height() / 5) << "white background";
        // The title block, its rule and the footer are where the page puts them.
        EXPECT_GT(InkIn(image, OnImage(image, paper, Find(pages[n], QStringLiteral("Demo Report")))), 50);
        EXPECT_GT(InkIn(image, OnImage(image, paper, Find(pages[n], QStringLiteral("Pg. %1").arg(n + 1)))),
                  20);
        const print::LineOp rule = pages[n].all<print::LineOp>().front();
        // A strip 2 inches wide and 0.04 inch high, centred on the title's rule and starting an
        // inch in.
        EXPECT_GT(InkIn(image, OnImage(image, paper, 1.0, rule.y1 - 0.02, 2.0, 0.04)), 100);
        // Nothing between the title's rule and the top of the footer on the far right.
        EXPECT_EQ(InkIn(image, OnImage(image, paper, paper.width() - 0.2, 1.5, 0.05, 1.0)), 0);
    }

    // Page 1: the wrapped paragraph, its second line indented.
    const auto wrapped = pages[0].all<print::TextOp>();
    // The wrapped paragraph's continuation lines begin with three spaces. The first of them must
    // start at 0.5 inch and carry ink.
    const auto second = std::find_if(wrapped.begin(), wrapped.end(), [](const print::TextOp& op) {
        return op.text.startsWith(QLatin1String("   "));
    });
    ASSERT_NE(second, wrapped.end());
    EXPECT_EQ(second->x, 0.5);
    EXPECT_GT(InkIn(images[0], OnImage(images[0], pages[0].size, *second)), 50);

    // Page 2: the solid box and the picture.
    const print::RectOp box = pages[1].all<print::RectOp>().front();
    ASSERT_EQ(box.style.fillStyle, 0);
    const QRect inside = OnImage(images[1], pages[1].size, box.x, box.y, box.w, box.h).adjusted(4, 4, -4, -4);
    // Every pixel inside the box, inset 4 pixels from its edges, is inked, and its centre is the
    // grey (192, 192, 192).
    EXPECT_EQ(InkIn(images[1], inside), inside.width() * inside.height());
    EXPECT_EQ(images[1].pixelColor(inside.center()), QColor(192, 192, 192));
    const print::ImageOp picture = pages[1].all<print::ImageOp>().front();
    const QRect pictureArea = OnImage(images[1], pages[1].size, picture.x, picture.y, picture.w, picture.h);
    // Three pixels in from the picture's corner, the picture's own colour shows.
    EXPECT_EQ(images[1].pixelColor(pictureArea.topLeft() + QPoint(3, 3)), QColor(180, 210, 240));

    // Page 3: the cancel notice in red.
    const QRect notice =
        OnImage(images[2], pages[2].size, Find(pages[2], QStringLiteral("**** PRINTING CANCLED ****")));
    // Counts the pure red pixels in the notice's area. More than 50 shows the notice is drawn in
    // red.
    int red = 0;
    for (int y = notice.top(); y <= notice.bottom(); ++y)
        for (int x = notice.left(); x <= notice.right(); ++x)
            if (images[2].pixelColor(x, y) == QColor(Qt::red))
                ++red;
    EXPECT_GT(red, 50);
}

TEST_F(DemoReportTest, PrintAllGivesAThreePagePdfWithReadableText) {
    useRealSinks();
    // Answering true prints all pages, so a second document goes to the printer and is written as
    // a PDF at the answered path.
    preview().answers = {true};
    const QString file = tmp(QStringLiteral("demo.pdf"));
    prompts().answerFile(file);
    ASSERT_TRUE(reports::RunDemoReport());

    ASSERT_EQ(docs().size(), 2u);
    ASSERT_TRUE(docs()[1].toPrinter);
    ASSERT_EQ(docs()[1].record->pages.size(), 3u);
    // Measured once, so the printer breaks lines exactly as the preview did.
    for (int n = 0; n < 3; ++n) {
        // Page by page, the printed text ops must match the preview's in text and top position, so
        // both runs broke the lines alike.
        const auto preview = docs()[0].record->pages[n].all<print::TextOp>();
        const auto printed = docs()[1].record->pages[n].all<print::TextOp>();
        ASSERT_EQ(preview.size(), printed.size());
        for (std::size_t i = 0; i < preview.size(); ++i) {
            EXPECT_EQ(preview[i].text, printed[i].text);
            EXPECT_EQ(preview[i].yTop, printed[i].yTop);
        }
    }

    // pdfinfo must report three pages, and pdftotext with -layout must find each expected text in
    // the file.
    EXPECT_TRUE(Run(QStringLiteral("pdfinfo"), {file})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    const QString text =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    for (const char* expected :
         {"Demo Report", "Every verb of the report engine", "Printed: Tue. Mar. 5, 2024 @ 3:07 PM",
          "Jean-Paul O'Brien McIntyre", "Pg. 1", "Pg. 2", "Pg. 3", "PRINTING CANCLED"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}

// The program's own windows: the set-up dialog, then the preview, whose "Print All"
// draws the report again on the PDF printer.
TEST_F(DemoReportTest, ProgramsOwnSetUpAndPreviewPageAndPrintAll) {
    useRealSinks();
    // Removing the test hosts lets the program's own dialogs run. The returned hosts are put back
    // right after the run, before any assertion can return early.
    auto fakePreview = reports::SetPreviewHost(nullptr);
    auto fakeSetup = reports::SetPrinterSetupHost(nullptr);
    QStringList seen;
    // Each handler returns Rejected for a dialog of any type it does not handle.
    ui::PushModalHandler([&](QDialog& dialog) {
        auto* setUp = dynamic_cast<frmPrinterSetUp*>(&dialog);
        if (!setUp)
            return int(QDialog::Rejected);
        seen << setUp->cboPrinter->currentText();
        // In the set-up dialog the print button is hidden, and pressing Preview sets the dialog's
        // result.
        EXPECT_FALSE(setUp->cmdPrint->isVisibleTo(setUp));
        setUp->cmdPreview->click();
        return dialog.result();
    });
    ui::PushModalHandler([&](QDialog& dialog) {
        auto* preview = dynamic_cast<frmMultiPgPreview*>(&dialog);
        if (!preview)
            return int(QDialog::Rejected);
        EXPECT_FALSE(preview->Picture1->pixmap().isNull());
        seen << preview->Label1->text();
        // Three clicks on the next-page button stop at page 3 of 3, and one click on the
        // previous-page button goes back to page 2.
        preview->Command1[1]->click();
        preview->Command1[1]->click();
        preview->Command1[1]->click();
        seen << preview->Label1->text();
        preview->Command1[0]->click();
        seen << preview->Label1->text();
        // cmd_print and then cmdPrint start Print All, which draws the report again as the second
        // document, sent to the printer.
        preview->cmd_print->click();
        preview->cmdPrint->click();
        return dialog.result();
    });
    const QString file = tmp(QStringLiteral("own.pdf"));
    prompts().answerFile(file);
    const bool ran = reports::RunDemoReport();
    reports::SetPreviewHost(std::move(fakePreview));
    reports::SetPrinterSetupHost(std::move(fakeSetup));

    ASSERT_TRUE(ran);
    EXPECT_FALSE(PrintCancelled);
    // seen holds the printer chosen in set-up, then the page label before paging, at the last
    // page, and after one step back.
    EXPECT_EQ(seen,
              (QStringList{print::kPdfPrinterName, "1\n-- of --\n3", "3\n-- of --\n3", "2\n-- of --\n3"}));
    ASSERT_EQ(docs().size(), 2u);
    EXPECT_TRUE(docs()[1].toPrinter);
    const QString text = Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    for (const char* expected : {"Demo Report", "Pg. 1", "Pg. 3"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
}

} // namespace

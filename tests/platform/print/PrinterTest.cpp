// The printer stand-in, the page-image folder and the printer sink.
#include "platform/print/Printer.h"
#include "platform/print/PageSink.h"
#include "platform/print/RenderPage.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/runtime/UserSettings.h"
#include "tests/support/PrintTest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

namespace {

// Each test gets a fresh HOME and XDG_CONFIG_HOME under TMP, so the documents folder and home
// folder the code under test finds are ones the test controls.
class PrinterTest : public test::PrintTest {
protected:
    // A fresh home folder of the user's own, without a documents folder.
    void SetUp() override {
        PrintTest::SetUp();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            m_saved.push_back({name, qgetenv(name)});
        m_home = tmp(QStringLiteral("user"));
        ASSERT_TRUE(QDir().mkpath(m_home));
        qputenv("HOME", m_home.toLocal8Bit());
        // Configuration lookups are kept inside the fresh home too.
        qputenv("XDG_CONFIG_HOME", QDir(m_home).filePath(QStringLiteral(".config")).toLocal8Bit());
    }
    void TearDown() override {
        for (const auto& [name, value] : m_saved)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        PrintTest::TearDown();
    }
    QString tmp(const QString& name) const { return QDir(qEnvironmentVariable("TMP")).filePath(name); }
    QString documents() const { return QDir(m_home).filePath(QStringLiteral("Documents")); }

    QString m_home;
    std::vector<std::pair<const char*, QByteArray>> m_saved;

    // Builds a one-text page sized to the current printable area. Positions and sizes are in
    // inches, as the A4 sizes below show.
    static print::Page Page(const QString& text) {
        print::TextOp op;
        op.x = 0.5;
        op.yTop = 0.5;
        op.w = 2;
        op.h = 0.2;
        op.text = text;
        op.font = {QStringLiteral("Arial"), 12};
        op.fg = Qt::black;
        return print::Page{print::CurrentPrinter().PrintableSize(), {op}};
    }
};

TEST_F(PrinterTest, WithoutPrintersThePdfStandInPrintsOnA4WithQuarterInchMargins) {
    print::Printer& printer = print::CurrentPrinter();
    EXPECT_TRUE(printer.IsPdf());
    EXPECT_EQ(printer.DeviceName(), print::kPdfPrinterName);
    // A4 is 8.27 by 11.69 inches. A quarter-inch margin on each side removes 0.5 from each
    // dimension.
    EXPECT_NEAR(printer.PrintableSize().width(), 8.27 - 0.5, 1e-9);
    EXPECT_NEAR(printer.PrintableSize().height(), 11.69 - 0.5, 1e-9);
    EXPECT_EQ(printer.Orientation(), 1);
    // Orientation 1 is the starting one, and 2 swaps width and height: width becomes 11.69 − 0.5.
    ASSERT_TRUE(printer.SetOrientation(2));
    EXPECT_EQ(printer.Orientation(), 2);
    EXPECT_NEAR(printer.PrintableSize().width(), 11.69 - 0.5, 1e-9);
    // An unknown printer name is the stand-in too.
    EXPECT_TRUE(print::SelectPrinter(QStringLiteral("Gone Printer")).IsPdf());
}

TEST_F(PrinterTest, ThePaperIsNeverEmpty) {
    print::Printer& printer = print::CurrentPrinter();
    // A default-constructed layout has no valid page, yet the printable size must not be empty.
    printer.SetPageLayout(QPageLayout());
    EXPECT_FALSE(printer.PrintableSize().isEmpty());
    // Margins of 5 plus 5 inches exceed A4's 8.27-inch width, and the area must still be at least
    // an inch each way.
    printer.SetPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 7),
                                      QPageLayout::Inch));
    EXPECT_GT(printer.PrintableSize().width(), 1);
    EXPECT_GT(printer.PrintableSize().height(), 1);
}

TEST_F(PrinterTest, PdfFileIsChosenWhenTheDocumentStarts) {
    const QString file = tmp(QStringLiteral("out.pdf"));
    const QString suggested = print::SuggestedPdfFile(QStringLiteral("Two pages"));
    // Pre-answers the save-file prompt with this path.
    prompts().answerFile(file);
    print::PrinterSink sink(print::CurrentPrinter(), QStringLiteral("Two pages"));
    sink.BeginDoc(print::CurrentPrinter().PrintableSize());
    sink.AddPage(Page(QStringLiteral("first")));
    sink.AddPage(Page(QStringLiteral("second")));
    sink.EndDoc();
    // Exactly one prompt per document, opening at the suggested file.
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown().front().kind, test::ShownPrompt::SaveFile);
    EXPECT_EQ(prompts().shown().front().dir, suggested);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // "/Type /Page" followed by a line end or space counts page objects but not the "/Type /Pages"
    // tree, so two pages give 2.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);
}

// The suggestion is a file of the documents folder whatever the document's name holds.
TEST_F(PrinterTest, TheSuggestedPdfFileIsTheDocumentsNameInTheDocumentsFolder) {
    ASSERT_TRUE(QDir().mkpath(documents()));
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    ASSERT_EQ(documents.absolutePath(), QDir(this->documents()).absolutePath());
    struct Case {
        const char* name;
        const char* file;
    };
    // Slashes, backslashes, reserved characters and tabs become underscores. A name that is blank,
    // empty or only ".." falls back to "Document.pdf".
    for (const Case& c : {Case{"INVOICE OR-00042", "INVOICE OR-00042.pdf"},
                          Case{"Veltora Orvil - Sales 1/2", "Veltora Orvil - Sales 1_2.pdf"},
                          Case{"a\\b:c*d?e\"f<g>h|i\tj", "a_b_c_d_e_f_g_h_i_j.pdf"},
                          Case{"../../etc/passwd", "_.._etc_passwd.pdf"}, Case{"..", "Document.pdf"},
                          Case{"  ", "Document.pdf"}, Case{"", "Document.pdf"}}) {
        SCOPED_TRACE(c.name);
        const QString suggested = print::SuggestedPdfFile(QString::fromUtf8(c.name));
        EXPECT_EQ(suggested, documents.filePath(QString::fromUtf8(c.file)));
        // However the name is built, the file stays directly in the documents folder.
        EXPECT_EQ(QFileInfo(suggested).absolutePath(), documents.absolutePath());
    }
}

// The file box opens in the folder of the last PDF saved while it exists, else in the
// documents folder, else in the home folder; never where the program was started.
TEST_F(PrinterTest, ThePdfFileBoxOpensInTheLastFolderUsedElseDocumentsElseHome) {
    const QString last = tmp(QStringLiteral("letters"));
    struct Case {
        const char* name;
        bool documentsExist;
        QString savedBefore; // "" for none
        QString folder;
    };
    const Case cases[] = {{"fresh home without documents", false, "", m_home},
                          {"documents", true, "", documents()},
                          {"remembered", true, QDir(last).filePath("earlier.pdf"), last},
                          {"remembered but gone", false, QDir(last).filePath("earlier.pdf"), m_home}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate settings file per case, so a folder remembered in one case does not leak into
        // the next.
        rt::SetSettingsFile(tmp(QString::fromLatin1(c.name) + QStringLiteral("/settings.ini")));
        QDir(documents()).removeRecursively();
        QDir(last).removeRecursively();
        if (c.documentsExist) {
            ASSERT_TRUE(QDir().mkpath(documents()));
        }
        // Saving a PDF into last is what records it as the last folder.
        if (!c.savedBefore.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(last));
            prompts().answerFile(c.savedBefore);
            print::PrinterSink sink(print::CurrentPrinter(), QStringLiteral("Earlier"));
            sink.BeginDoc(print::CurrentPrinter().PrintableSize());
            sink.AddPage(Page(QStringLiteral("page")));
            sink.EndDoc();
            // Removed again when the case expects the remembered folder to be gone.
            if (c.folder != last)
                QDir(last).removeRecursively();
        }
        EXPECT_EQ(QFileInfo(print::SuggestedPdfFile(QStringLiteral("INVOICE 7"))).absolutePath(),
                  QDir(c.folder).absolutePath());
    }
}

TEST_F(PrinterTest, CancelledFileChoiceDropsTheDocumentQuietly) {
    // An empty answer is a cancelled file choice.
    prompts().answerFile(QString());
    print::PrinterSink sink(print::CurrentPrinter(), QStringLiteral("Cancelled"));
    sink.BeginDoc(print::CurrentPrinter().PrintableSize());
    sink.AddPage(Page(QStringLiteral("page")));
    EXPECT_NO_THROW(sink.EndDoc());
    // The printer must not be left in a printing state after a cancelled job.
    EXPECT_FALSE(print::CurrentPrinter().IsPrinting());
}

TEST_F(PrinterTest, FailedJobIsReported) {
    // The folder does not exist, so writing the PDF fails at EndDoc.
    prompts().answerFile(tmp(QStringLiteral("no-such-folder/out.pdf")));
    print::PrinterSink sink(print::CurrentPrinter(), QStringLiteral("Lost"));
    sink.BeginDoc(print::CurrentPrinter().PrintableSize());
    sink.AddPage(Page(QStringLiteral("page")));
    try {
        sink.EndDoc();
        FAIL() << "a job that could not be written passed as printed";
    } catch (const rt::ErrorInfo& error) {
        // The failure is thrown as error 482, with the document's name in the description.
        EXPECT_EQ(error.number, 482);
        EXPECT_TRUE(error.description.contains(QLatin1String("Lost")));
    }
}

TEST_F(PrinterTest, JobLeftUnfinishedIsDropped) {
    prompts().answerFile(tmp(QStringLiteral("first.pdf")));
    {
        // The sink is destroyed without EndDoc, as when a report stops early.
        print::PrinterSink sink(print::CurrentPrinter(), QStringLiteral("Stopped"));
        sink.BeginDoc(print::CurrentPrinter().PrintableSize());
        sink.AddPage(Page(QStringLiteral("page")));
        // The report stops on an error here.
    }
    // Destroying the sink ends the printer's job.
    EXPECT_FALSE(print::CurrentPrinter().IsPrinting());
    // The next document is a job of its own, with its own file.
    const QString next = tmp(QStringLiteral("next.pdf"));
    prompts().answerFile(next);
    print::PrinterSink sink(print::CurrentPrinter(), QStringLiteral("Next"));
    sink.BeginDoc(print::CurrentPrinter().PrintableSize());
    sink.AddPage(Page(QStringLiteral("page")));
    sink.EndDoc();
    EXPECT_TRUE(QFileInfo::exists(next));
}

TEST_F(PrinterTest, PageImagesLiveInAFolderOfTheirOwn) {
    const QString parent = tmp(QString());
    // Another preview's page in the shared temporary folder.
    QImage(10, 10, QImage::Format_RGB32).save(QDir(parent).filePath(QStringLiteral("PPview0.bmp")), "BMP");
    QString folder;
    {
        // The sink creates its own subfolder of parent, only when the first page arrives. It names
        // pages PPview0.bmp, PPview1.bmp and so on.
        print::PageImageSink sink(parent);
        EXPECT_TRUE(sink.Folder().isEmpty()) << "made before the first page";
        sink.AddPage(Page(QStringLiteral("one")));
        sink.AddPage(Page(QStringLiteral("two")));
        folder = sink.Folder();
        EXPECT_EQ(QFileInfo(folder).absolutePath(), QFileInfo(parent).absoluteFilePath());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"PPview0.bmp", "PPview1.bmp"}));
        EXPECT_EQ(sink.PageFile(1), QDir(folder).filePath(QStringLiteral("PPview1.bmp")));
        // A page index past the last page gives an empty path.
        EXPECT_TRUE(sink.PageFile(2).isEmpty());
        const QImage page(sink.PageFile(0));
        EXPECT_EQ(page.size(), print::CanvasSize(print::CurrentPrinter().PrintableSize()));
    }
    // The folder goes with the sink, while the file with the same name in the parent stays.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(QDir(parent).filePath(QStringLiteral("PPview0.bmp"))));
}

TEST_F(PrinterTest, PageThatCannotBeKeptIsReported) {
    const QString notAFolder = tmp(QStringLiteral("plain-file"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The parent is a plain file, so no page folder can be made.
    print::PageImageSink sink(notAFolder);
    try {
        sink.AddPage(Page(QStringLiteral("page")));
        FAIL() << "the page went missing without a word";
    } catch (const rt::ErrorInfo& error) {
        // The page that cannot be kept is thrown as error 75.
        EXPECT_EQ(error.number, 75);
    }
}

TEST_F(PrinterTest, RecordingSinkKeepsPagesAndHandsThemOn) {
    auto doc = std::make_shared<print::RecordedDoc>();
    // Records the document into doc and passes every call on to the wrapped page-image sink.
    print::RecordingSink sink(doc, std::make_unique<print::PageImageSink>(tmp(QString())));
    sink.BeginDoc(QSizeF(7, 9));
    sink.AddPage(Page(QStringLiteral("one")));
    sink.EndDoc();
    EXPECT_EQ(doc->pageSize, QSizeF(7, 9));
    ASSERT_EQ(doc->pages.size(), 1u);
    EXPECT_EQ(doc->pages[0].all<print::TextOp>().front().text, QStringLiteral("one"));
    EXPECT_TRUE(doc->ended);
    // PageFile comes from the wrapped sink, whose first page must exist on disk.
    EXPECT_TRUE(QFileInfo::exists(sink.PageFile(0)));
}

} // namespace

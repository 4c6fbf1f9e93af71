#pragma once

// The fixture for report tests of every subsystem: the real engine, with each finished
// document recorded, a preview that answers from a queue and a set-up that confirms
// "Preview" (or cancels). Include it from any test folder whose executable links
// `reports`.
#include "platform/print/PageSink.h"
#include "reports/ReportHosts.h"
#include "reports/ReportPreview.h"
#include "reports/clsMultiPgPreview.h"
#include "tests/support/PrintTest.h"

#include <QMap>
#include <deque>
#include <optional>

namespace test {

// Answers the preview: true = "Print All", false = "Exit". A showing with no answer
// queued counts as unexpected and exits.
class FakePreviewHost final : public reports::PreviewHost {
public:
    std::deque<bool> answers;
    int shown = 0;
    int unexpected = 0;
    std::vector<int> lastPages;
    // Runs while the preview is shown (the page images exist only then).
    std::function<void(clsMultiPgPreview&, int lastPage)> whileShown;

    void ShowPreview(clsMultiPgPreview& engine, int lastPage, QWidget*) override {
        ++shown;
        lastPages.push_back(lastPage);
        if (whileShown)
            whileShown(engine, lastPage);
        bool printAll = false;
        if (answers.empty()) {
            ++unexpected;
        } else {
            printAll = answers.front();
            answers.pop_front();
        }
        engine.SendToPrinter(printAll);
    }
};

// The set-up as the dialog leaves it after "Preview" (or "Cancel").
class FakeSetupHost final : public reports::PrinterSetupHost {
public:
    bool cancel = false;
    bool print = false; // confirm with "Print" instead
    int shown = 0;
    reports::SetupRequest request;

    void ShowSetup(clsMultiPgPreview& engine, const reports::SetupRequest& asked) override {
        ++shown;
        request = asked;
        PrintCancelled = true;
        if (cancel)
            return;
        engine.SendToPrinter(print);
        engine.Orientation(print::CurrentPrinter().Orientation());
        PrintCancelled = false;
    }
};

// The report hosts of a test: the fakes above and a sink that records every document
// started. Install after the program folder and the printing are set up.
class ReportRecorder {
public:
    struct Doc {
        bool toPrinter;
        std::shared_ptr<print::RecordedDoc> record;
        QString name; // the document's name: the print job's, and the PDF file's offered
    };

    void Install() {
        auto preview = std::make_unique<FakePreviewHost>();
        m_preview = preview.get();
        reports::SetPreviewHost(std::move(preview));
        auto setup = std::make_unique<FakeSetupHost>();
        m_setup = setup.get();
        reports::SetPrinterSetupHost(std::move(setup));
        reports::SetPageSinkFactory([this](bool toPrinter, const QString& name) {
            auto record = std::make_shared<print::RecordedDoc>();
            m_docs.push_back({toPrinter, record, name});
            return std::make_unique<print::RecordingSink>(
                record, m_realSinks ? reports::DefaultPageSink(toPrinter, name) : nullptr);
        });
        clsMultiPgPreview::SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(15, 7)); });
    }

    void Remove() {
        EXPECT_EQ(m_preview->unexpected, 0) << "the preview was shown with no answer queued";
        EXPECT_TRUE(m_preview->answers.empty()) << "preview answers left unused";
        clsMultiPgPreview::SetClock(nullptr);
        reports::SetPageSinkFactory(nullptr);
        reports::SetPrinterSetupHost(nullptr);
        reports::SetPreviewHost(nullptr);
    }

    FakePreviewHost& preview() { return *m_preview; }
    FakeSetupHost& setup() { return *m_setup; }
    const std::vector<Doc>& docs() const { return m_docs; }
    void useRealSinks() { m_realSinks = true; }

private:
    FakePreviewHost* m_preview = nullptr;
    FakeSetupHost* m_setup = nullptr;
    std::vector<Doc> m_docs;
    bool m_realSinks = false;
};

// No two texts of a page's line share any of its width; `page` names the page in messages.
// A rule of underscores underlines the texts of its line and is left out.
inline void ExpectNoOverlaps(const std::vector<print::TextOp>& ops, size_t page) {
    std::vector<print::TextOp> texts;
    for (const print::TextOp& op : ops)
        if (!QString(op.text).remove(QLatin1Char('_')).trimmed().isEmpty())
            texts.push_back(op);
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t k = i + 1; k < texts.size(); ++k) {
            const print::TextOp& a = texts[i];
            const print::TextOp& b = texts[k];
            const bool sameLine = a.yTop < b.yTop + b.h && b.yTop < a.yTop + a.h;
            EXPECT_FALSE(sameLine && a.x < b.x + b.w && b.x < a.x + a.w)
                << "page " << page << ": \"" << a.text.toStdString() << "\" and \"" << b.text.toStdString()
                << "\"";
        }
}

inline void ExpectNoOverlaps(const std::vector<print::Page>& pages) {
    for (size_t p = 0; p < pages.size(); ++p)
        ExpectNoOverlaps(pages[p].all<print::TextOp>(), p + 1);
}

// A program folder with scripted prompts, the printing set up (see Printing) and the
// report hosts of a ReportRecorder.
class ReportTest : public ProgramFolderTest {
protected:
    using Doc = ReportRecorder::Doc;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramFolderTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(m_printing.emplace());
        m_reports.Install();
    }

    void TearDown() override {
        m_reports.Remove();
        CurrentSession().Reset();
        m_printing.reset();
        ProgramFolderTest::TearDown();
    }

    static void UsePaper(double width, double height) { Printing::UsePaper(width, height); }

    FakePreviewHost& preview() { return m_reports.preview(); }
    FakeSetupHost& setup() { return m_reports.setup(); }
    // Every document started, in order.
    const std::vector<Doc>& docs() const { return m_reports.docs(); }
    // Pages also go to the program's own sinks (page images, the printer).
    void useRealSinks() { m_reports.useRealSinks(); }

    // A new engine in ReportPreview with a document started on the preview canvas (or
    // the printer); the pages are recorded.
    clsMultiPgPreview& startDoc(bool toPrinter = false) {
        ReportPreview = std::make_shared<clsMultiPgPreview>();
        ReportPreview->SendToPrinter(toPrinter);
        ReportPreview->pStartDoc();
        return *ReportPreview;
    }

    // The finished pages of the last document started.
    const std::vector<print::Page>& pages() const { return docs().back().record->pages; }
    // The text of the page being drawn.
    std::vector<print::TextOp> texts() const { return ReportPreview->CurrentPage().all<print::TextOp>(); }
    // The texts on the line that holds `first` (its first occurrence), by their left edge.
    static QMap<double, QString> lineOf(const std::vector<print::TextOp>& texts, const QString& first) {
        QMap<double, QString> line;
        double y = -1;
        for (const print::TextOp& op : texts) {
            if (y < 0 && op.text == first)
                y = op.yTop;
            if (y >= 0 && op.yTop == y)
                line.insert(op.x, op.text);
        }
        return line;
    }

private:
    std::optional<Printing> m_printing;
    ReportRecorder m_reports;
};

} // namespace test

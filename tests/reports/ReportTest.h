#pragma once

// The fixture for report tests of every subsystem: the real engine, with each finished
// document recorded, a preview that answers from a queue and a set-up that confirms
// "Preview" (or cancels). Include it from any test folder whose executable links
// `reports`.
#include "platform/print/PageSink.h"
#include "reports/ReportHosts.h"
#include "reports/ReportPreview.h"
#include "reports/clsMultiPgPreview.h"
#include "tests/platform/print/PrintTest.h"

#include <deque>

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

// The doubles a report test puts in place of the engine's hosts: the preview and set-up
// above, and a sink that records every document (and passes its pages on to the program's
// own sinks when asked). Install in SetUp, Uninstall in TearDown; fixtures that are not
// ReportTests (a window with its database) use it directly.
class ReportDoubles {
public:
    struct Doc {
        bool toPrinter;
        std::shared_ptr<print::RecordedDoc> record;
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
            m_docs.push_back({toPrinter, record});
            return std::make_unique<print::RecordingSink>(
                record, m_realSinks ? reports::DefaultPageSink(toPrinter, name) : nullptr);
        });
        clsMultiPgPreview::SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(15, 7)); });
    }

    void Uninstall() {
        EXPECT_EQ(m_preview->unexpected, 0) << "the preview was shown with no answer queued";
        EXPECT_TRUE(m_preview->answers.empty()) << "preview answers left unused";
        CurrentSession().Reset();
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

class ReportTest : public PrintTest {
protected:
    using Doc = ReportDoubles::Doc;

    void SetUp() override {
        PrintTest::SetUp();
        m_doubles.Install();
    }

    void TearDown() override {
        m_doubles.Uninstall();
        PrintTest::TearDown();
    }

    FakePreviewHost& preview() { return m_doubles.preview(); }
    FakeSetupHost& setup() { return m_doubles.setup(); }
    // Every document started, in order.
    const std::vector<Doc>& docs() const { return m_doubles.docs(); }
    // Pages also go to the program's own sinks (page images, the printer).
    void useRealSinks() { m_doubles.useRealSinks(); }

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

private:
    ReportDoubles m_doubles;
};

} // namespace test

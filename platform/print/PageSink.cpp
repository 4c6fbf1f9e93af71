/*
 * Three page sinks take a document through BeginDoc, one AddPage per finished page, then EndDoc.
 * RecordingSink stores every call in a shared RecordedDoc and can pass each call on to another
 * sink, which also answers its PageFile. PageImageSink renders each page to a numbered BMP in a
 * temporary folder it creates at the first page. PrinterSink draws each page with the Printer's
 * painter and keeps cancelled, failed and open flags, so that a failure is thrown only from EndDoc
 * and a job left open is aborted by the destructor.
 */
#include "platform/print/PageSink.h"

#include "platform/print/Printer.h"
#include "platform/print/RenderPage.h"
#include "platform/runtime/ErrorInfo.h"

#include <QDir>

namespace print {

namespace {
// The numbers the program's error handlers know these failures by.
constexpr long long kFileAccessError = 75;
constexpr long long kPrinterError = 482;
} // namespace

RecordingSink::RecordingSink(std::shared_ptr<RecordedDoc> doc, std::unique_ptr<PageSink> next)
    : m_doc(std::move(doc)), m_next(std::move(next)) {}

void RecordingSink::BeginDoc(const QSizeF& pageInches) {
    // The record is written before the call is passed on, so it holds the page size even if the
    // next sink throws.
    m_doc->pageSize = pageInches;
    if (m_next)
        m_next->BeginDoc(pageInches);
}

void RecordingSink::AddPage(const Page& page) {
    // The page is kept before the next sink sees it, so a test still finds it when that sink
    // throws.
    m_doc->pages.push_back(page);
    if (m_next)
        m_next->AddPage(page);
}

void RecordingSink::EndDoc() {
    m_doc->ended = true;
    if (m_next)
        m_next->EndDoc();
}

QString RecordingSink::PageFile(int index) const {
    return m_next ? m_next->PageFile(index) : QString();
}

PageImageSink::PageImageSink(QString parentFolder) : m_parent(std::move(parentFolder)) {}

void PageImageSink::AddPage(const Page& page) {
    // Made once, at the first page, so a document without pages makes no folder; QTemporaryDir
    // fills in the XXXXXX.
    if (!m_dir)
        m_dir = std::make_unique<QTemporaryDir>(QDir(m_parent).filePath(QStringLiteral("PPview-XXXXXX")));
    // The number is m_count, which grows only after a successful save, so the files are always 0
    // to m_count-1, the range PageFile accepts.
    const QString name = QStringLiteral("PPview%1.bmp").arg(m_count);
    // A page that cannot be kept would leave the preview short without saying so.
    if (!m_dir->isValid())
        throw rt::ErrorInfo{kFileAccessError,
                            QStringLiteral("The preview pages cannot be kept: no folder can be made in %1.")
                                .arg(QDir::toNativeSeparators(m_parent)),
                            QStringLiteral("Preview")};
    if (!RenderPageImage(page).save(m_dir->filePath(name), "BMP"))
        throw rt::ErrorInfo{kFileAccessError,
                            QStringLiteral("The preview page %1 cannot be saved in %2.")
                                .arg(name, QDir::toNativeSeparators(m_dir->path())),
                            QStringLiteral("Preview")};
    ++m_count;
}

QString PageImageSink::PageFile(int index) const {
    // With pages 0 and 1 saved, m_count is 2, so PageFile(2) gives "".
    if (!m_dir || index < 0 || index >= m_count)
        return {};
    return m_dir->filePath(QStringLiteral("PPview%1.bmp").arg(index));
}

QString PageImageSink::Folder() const {
    return m_dir ? m_dir->path() : QString();
}

PrinterSink::PrinterSink(Printer& printer, QString documentName)
    : m_printer(printer), m_name(std::move(documentName)) {}

PrinterSink::~PrinterSink() {
    if (m_open)
        m_printer.AbortDoc();
}

// The page size is ignored; the printer's own layout decides the sheet.
void PrinterSink::BeginDoc(const QSizeF&) {
    const Printer::Start start = m_printer.BeginDoc(m_name);
    m_cancelled = start == Printer::Start::Cancelled;
    m_failed = start == Printer::Start::Failed;
    // Exactly one of the three flags is set, one for each Start value.
    m_open = start == Printer::Start::Started;
}

void PrinterSink::AddPage(const Page& page) {
    if (m_cancelled || m_failed)
        return;
    // BeginDoc already opened the first page, so a new page is requested only before the second
    // and later pages. A refused page stops the drawing, and EndDoc reports it.
    if (m_pages > 0 && !m_printer.NewPage()) {
        m_failed = true;
        return;
    }
    QPainter& painter = m_printer.Painter();
    // The target is built from the painter's own device, so the page is drawn at the printer's
    // resolution.
    RenderPage(page, painter, RenderTarget::ForDevice(*painter.device()));
    ++m_pages;
}

void PrinterSink::EndDoc() {
    // A cancelled file choice opened no job, so there is nothing to close or report.
    if (m_cancelled)
        return;
    // Cleared before the job is closed, so the destructor never aborts a job that EndDoc has
    // already handled, even when EndDoc throws. If BeginDoc failed, Printer::EndDoc returns false
    // and the error is thrown here.
    m_open = false;
    const bool ended = m_printer.EndDoc();
    if (m_failed || !ended)
        throw rt::ErrorInfo{kPrinterError,
                            QStringLiteral("Printer error: the document \"%1\" could not be printed on %2.")
                                .arg(m_name, m_printer.DeviceName()),
                            QStringLiteral("Printer")};
}

} // namespace print

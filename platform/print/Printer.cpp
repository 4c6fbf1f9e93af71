#include "platform/print/Printer.h"

#include "platform/print/QtDuplex.h"
#include "platform/runtime/UserSettings.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace print {

namespace {

std::function<QStringList()>& InstalledSource() {
    // An empty function means the system's list from QPrinterInfo is used.
    static std::function<QStringList()> source;
    return source;
}

std::function<QString()>& DefaultSource() {
    static std::function<QString()> source;
    return source;
}

std::unique_ptr<Printer>& CurrentSlot() {
    static std::unique_ptr<Printer> printer;
    return printer;
}

// A4 with a quarter-inch margin: the printable origin is then not the sheet's edge,
// as on a real printer.
QPageLayout DefaultLayout(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0.25, 0.25, 0.25, 0.25),
                       QPageLayout::Inch);
}

// The per-user setting that keeps the folder of the last PDF file saved.
const QString kSettingsSection = QStringLiteral("Options");
const QString kPdfFolderKey = QStringLiteral("PdfFolder");

// The file box opens in the folder of the last PDF file saved, else in the documents
// folder, else in the home folder: never in the folder the program was started from.
QString PdfFolder() {
    // The saved setting may be empty or name a folder that no longer exists, so each candidate
    // must be an existing folder.
    const QString candidates[] = {rt::GetSetting(kSettingsSection, kPdfFolderKey),
                                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    for (const QString& folder : candidates)
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::homePath();
}

} // namespace

QString SuggestedPdfFile(const QString& documentName) {
    QString name = documentName;
    // Control characters and the reserved ones become "_": "Q1/Q2: Sales?" gives "Q1_Q2_ Sales_".
    for (QChar& c : name)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    name = name.trimmed();
    // Trimming comes first, so " ..x" becomes "x", and "..." becomes empty.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // Removing dots can leave spaces at the front (". a" gives " a"), hence the second trim; an
    // empty name gives "Document.pdf".
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Document");
    return QDir(PdfFolder()).filePath(name.trimmed() + QStringLiteral(".pdf"));
}

QStringList InstalledPrinters() {
    const auto& source = InstalledSource();
    return source ? source() : QPrinterInfo::availablePrinterNames();
}

void SetInstalledPrintersSource(std::function<QStringList()> source) {
    InstalledSource() = std::move(source);
}

QString DefaultPrinterName() {
    const auto& source = DefaultSource();
    return source ? source() : QPrinterInfo::defaultPrinterName();
}

void SetDefaultPrinterSource(std::function<QString()> source) {
    DefaultSource() = std::move(source);
}

QStringList PrinterChoices() {
    QStringList names = InstalledPrinters();
    names.removeAll(kPdfPrinterName);
    names << kPdfPrinterName;
    return names;
}

Printer::Printer(const QString& deviceName) {
    const bool listed = InstalledPrinters().contains(deviceName);
    const QPrinterInfo info = listed ? QPrinterInfo::printerInfo(deviceName) : QPrinterInfo();
    if (!info.isNull()) {
        m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        m_driver = info.makeAndModel();
        m_port = info.location();
    } else if (listed) {
        // Behaves as the PDF stand-in under its listed name, without asking for a file.
        m_listedName = deviceName;
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setPageLayout(DefaultLayout(QPageLayout::Portrait));
    } else {
        // Only this case sets m_pdf, so only it asks for a file in BeginDoc.
        m_pdf = true;
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setPageLayout(DefaultLayout(QPageLayout::Portrait));
    }
    EnsureUsableLayout();
    // Read after the layout is fixed; afterwards m_duplex is changed only by SetDuplexMode.
    m_duplex = FromQtDuplex(m_printer->duplex());
}

Printer::~Printer() {
    // The painter is ended, not aborted, when a printer is destroyed with a job open.
    if (m_painter.isActive())
        m_painter.end();
}

QString Printer::DeviceName() const {
    if (m_pdf)
        return kPdfPrinterName;
    // In the listed-name case the QPrinter has no printer name, so the listed one is reported.
    return m_listedName.isEmpty() ? m_printer->printerName() : m_listedName;
}

bool Printer::IsValid() const {
    return m_printer->isValid();
}

QString Printer::DriverName() const {
    return m_pdf ? QStringLiteral("PDF writer") : m_driver;
}

QString Printer::Port() const {
    return m_pdf ? QStringLiteral("file") : m_port;
}

int Printer::Orientation() const {
    return m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

bool Printer::SetOrientation(int orientation) {
    return m_printer->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int Printer::Copies() const {
    return m_printer->copyCount();
}

void Printer::SetCopies(int copies) {
    m_printer->setCopyCount(std::max(1, copies));
}

int Printer::ColorMode() const {
    return m_printer->colorMode() == QPrinter::GrayScale ? 1 : 2;
}

void Printer::SetColorMode(int mode) {
    m_printer->setColorMode(mode == 1 ? QPrinter::GrayScale : QPrinter::Color);
}

Duplex Printer::DuplexMode() const {
    return m_duplex;
}

// Kept here as well: the PDF stand-in does not keep a duplex mode of its own.
void Printer::SetDuplexMode(Duplex mode) {
    m_duplex = mode;
    m_printer->setDuplex(ToQtDuplex(mode));
}

int Printer::PaperSource() const {
    return int(m_printer->paperSource());
}

void Printer::SetPaperSource(int source) {
    m_printer->setPaperSource(QPrinter::PaperSource(source));
}

QPageSize Printer::PageSize() const {
    return m_printer->pageLayout().pageSize();
}

void Printer::SetPageSize(const QPageSize& size) {
    // An invalid size is ignored, but the layout is still checked.
    if (size.isValid())
        m_printer->setPageSize(size);
    EnsureUsableLayout();
}

QPageLayout Printer::PageLayout() const {
    return m_printer->pageLayout();
}

void Printer::SetPageLayout(const QPageLayout& layout) {
    m_printer->setPageLayout(layout);
    EnsureUsableLayout();
}

// A printer that reports no paper would make every line a page of its own.
void Printer::EnsureUsableLayout() {
    // A printer with no paint area falls back to A4 with quarter-inch margins and keeps its
    // orientation.
    if (m_printer->pageLayout().paintRect(QPageLayout::Inch).isEmpty())
        m_printer->setPageLayout(DefaultLayout(m_printer->pageLayout().orientation()));
}

QSizeF Printer::PrintableSize() const {
    return m_printer->pageLayout().paintRect(QPageLayout::Inch).size();
}

Printer::Start Printer::BeginDoc(const QString& documentName) {
    // A job already open counts as started, and its document name stays unchanged.
    if (m_painter.isActive())
        return Start::Started;
    if (m_pdf) {
        const QString file =
            GetSaveFileName(QStringLiteral("Print to PDF File"), SuggestedPdfFile(documentName),
                            QStringLiteral("PDF files (*.pdf)"));
        if (file.isEmpty())
            return Start::Cancelled;
        // The folder is saved as soon as a file is chosen, before the job is known to start, so
        // the next suggestion opens there.
        rt::SaveSetting(kSettingsSection, kPdfFolderKey, QFileInfo(file).absolutePath());
        m_printer->setOutputFileName(file);
    }
    m_printer->setDocName(documentName);
    return m_painter.begin(m_printer.get()) ? Start::Started : Start::Failed;
}

bool Printer::NewPage() {
    return m_painter.isActive() && m_printer->newPage();
}

bool Printer::EndDoc() {
    if (!m_painter.isActive())
        return false;
    const bool ended = m_painter.end();
    // The painter may end even though the spooler reported an error or the job was aborted; either
    // of those counts as a failure.
    return ended && m_printer->printerState() != QPrinter::Error &&
           m_printer->printerState() != QPrinter::Aborted;
}

void Printer::AbortDoc() {
    if (!m_painter.isActive())
        return;
    // The job is aborted before the painter ends, so the pages are not sent.
    m_printer->abort();
    m_painter.end();
}

Printer& CurrentPrinter() {
    auto& slot = CurrentSlot();
    if (!slot) {
        const QStringList installed = InstalledPrinters();
        const QString preferred = DefaultPrinterName();
        slot = std::make_unique<Printer>(installed.contains(preferred) ? preferred
                                         : installed.isEmpty()         ? QString()
                                                                       : installed.first());
    }
    return *slot;
}

Printer& SelectPrinter(const QString& deviceName) {
    // The previous printer is destroyed here, so references that CurrentPrinter returned earlier
    // must not be used afterwards.
    CurrentSlot() = std::make_unique<Printer>(deviceName);
    return *CurrentSlot();
}

void ResetCurrentPrinter() {
    // The next CurrentPrinter call chooses and creates a printer again.
    CurrentSlot().reset();
}

} // namespace print

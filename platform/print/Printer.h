#pragma once

#include <QPageLayout>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;

namespace print {

// The device name of the stand-in used when no printer is installed: it writes a PDF
// file chosen through the save dialog when a document starts.
inline const QString kPdfPrinterName = QStringLiteral("PDF file");

// The names of the installed (CUPS) printers, in the system's order. Tests install a
// fixed list (an empty one: only the PDF stand-in); nullptr restores the system's.
QStringList InstalledPrinters();
void SetInstalledPrintersSource(std::function<QStringList()> source);
// The system's default printer ("" when there is none); tests install their own.
QString DefaultPrinterName();
void SetDefaultPrinterSource(std::function<QString()> source);
// What a printer choice list offers: every installed printer, then the PDF stand-in,
// which stays so that a document can always be saved as a PDF.
QStringList PrinterChoices();

// The PDF stand-in's suggested file: the document's name as a file name (characters a
// file name cannot hold become "_", no leading dots) with ".pdf", in the folder the user
// last saved a PDF file in (kept in the per-user settings), else in the documents folder,
// else in the home folder, whichever exists first.
QString SuggestedPdfFile(const QString& documentName);

// Two-sided printing; the binding edge does not depend on the orientation.
enum class Duplex { Single = 1, LongSide = 2, ShortSide = 3 };

// The program's printer: a CUPS printer, or the PDF stand-in (A4, a quarter-inch
// margin on every side). Coordinates on its painter start at the top-left corner of
// the printable area. Settings the device refuses are ignored, as the reports expect.
class Printer {
public:
    // An installed printer by name; any other name gives the PDF stand-in.
    explicit Printer(const QString& deviceName);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    QString DeviceName() const;
    // False when the system can no longer print on it (a printer removed since).
    bool IsValid() const;
    bool IsPdf() const { return m_pdf; }
    // The printer's make and model, and where it prints (its location or device).
    QString DriverName() const;
    QString Port() const;

    // 1 portrait, 2 landscape.
    int Orientation() const;
    bool SetOrientation(int orientation);
    int Copies() const;
    void SetCopies(int copies);
    // 1 monochrome, 2 colour.
    int ColorMode() const;
    void SetColorMode(int mode);
    Duplex DuplexMode() const;
    void SetDuplexMode(Duplex mode);
    // Kept only: the platform has no print quality to set.
    int PrintQuality() const { return m_quality; }
    void SetPrintQuality(int quality) { m_quality = quality; }
    // QPrinter::PaperSource values.
    int PaperSource() const;
    void SetPaperSource(int source);
    QPageSize PageSize() const;
    void SetPageSize(const QPageSize& size);
    QPageLayout PageLayout() const;
    void SetPageLayout(const QPageLayout& layout);

    // The printable width and height in inches; never empty.
    QSizeF PrintableSize() const;

    enum class Start { Started, Cancelled, Failed };
    // Opens the print job (for the PDF stand-in after asking for the file, suggesting
    // SuggestedPdfFile; an empty answer cancels). Painter() draws on the current page while the job is open.
    Start BeginDoc(const QString& documentName);
    bool IsPrinting() const { return m_painter.isActive(); }
    QPainter& Painter() { return m_painter; }
    bool NewPage();
    // Closes the job; false when it failed (the spooler or the file refused it).
    bool EndDoc();
    // Drops an unfinished job (a report that stopped on an error).
    void AbortDoc();

private:
    void EnsureUsableLayout();

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    bool m_pdf = false;
    // A name the installed list holds that the system does not know (a test's printer).
    QString m_listedName;
    QString m_driver;
    QString m_port;
    int m_quality = 0;
    Duplex m_duplex = Duplex::Single;
};

// The printer every report draws on: created on first use on the
// system's default printer, else the first installed one, else the PDF stand-in.
// A printer made current keeps its settings until another is chosen.
Printer& CurrentPrinter();
// Makes the named printer current (the PDF stand-in for an unknown name).
Printer& SelectPrinter(const QString& deviceName);
// Forgets the current printer, so the next use picks it again (tests).
void ResetCurrentPrinter();

} // namespace print

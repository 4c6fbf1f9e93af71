/*
 * Lays rich text out into a preview's page images and shows printer errors. PreviewLetter creates
 * a preview whose print button runs PrintLetter on the same box. PreviewRichText then sizes the
 * pages from the current printer's sheet, draws each page and shows the preview modally.
 */
#include "reports/modPrinting.h"

#include "platform/print/Printer.h"
#include "platform/print/RichTextPages.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/Twips.h"
#include "reports/Mod_PrintView.h"
#include "reports/frmPreview.h"

#include <QPainter>

namespace {

// The error number that ShowPrinterError answers with fixed help text.
constexpr long long kPrinterError = 482;
// Margins in twips on every side: 1400 for the preview and 1440 for printing.
constexpr int kPreviewMargin = 1400;
constexpr int kPrintMargin = 1440;
// A letter is always upright: the printer's orientation is whatever the last report left.
constexpr int kLetterOrientation = 1;

} // namespace

void ShowPrinterError(const rt::ErrorInfo& error) {
    if (error.number == kPrinterError) {
        MsgBox(QStringLiteral(
                   "Make sure that you have a printer installed.  If a printer is installed, go into your "
                   "printer properties look under the Setup tab, and make sure the ICM checkbox is "
                   "checked and try printing again."),
               vb::vbOKOnly, QStringLiteral("Printer Error"));
        return;
    }
    MsgBox(QStringLiteral("%1 %2").arg(error.number).arg(error.description));
}

void PreviewRichText(frmPreview& preview, ui::RichTextBox& box, int LeftMargin, int TopMargin,
                     int RightMargin, int BottomMargin, int Orientation) {
    print::Printer& printer = print::CurrentPrinter();
    // With no valid printer, only the message appears and the preview is never shown.
    if (!printer.IsValid()) {
        ShowPrinterError({kPrinterError, QStringLiteral("Printer error"), QStringLiteral("Printer")});
        return;
    }
    // Orientation is set before the sheet size is read, so the size reflects it.
    printer.SetOrientation(Orientation);
    const QSize sheet = print::SheetTwips(printer.PageLayout());
    preview.SizePreview(sheet.width(), sheet.height());
    try {
        // A page picture is the whole sheet, so nothing is unprintable on it.
        const print::RichTextPages pages(
            *box.document(),
            print::RichTextDrawingRect(sheet, QPoint(0, 0),
                                       QMargins(LeftMargin, TopMargin, RightMargin, BottomMargin)));
        for (int i = 0; i < pages.PageCount(); ++i) {
            // The preview already has page 1. AddPage(i + 1) creates picture index i, which
            // PageImage(i) then reads.
            if (i > 0)
                preview.AddPage(i + 1);
            QImage& image = preview.PageImage(i);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            // Twips per inch divided by twips per pixel; at 15 twips a pixel this gives 96 dpi.
            const double dpi = 1440.0 / ui::kTwipsPerPixel;
            pages.DrawPage(painter, i, dpi, dpi);
        }
    } catch (const rt::ErrorInfo& error) {
        // Pages drawn before the failure are kept, and the preview is still shown.
        ShowPrinterError(error);
    }
    ui::ShowModal(preview);
}

bool PrintLetter(ui::RichTextBox& box, const QString& documentName, rt::ErrorInfo* error) {
    print::CurrentPrinter().SetOrientation(kLetterOrientation);
    return PrintRichText(box, kPrintMargin, kPrintMargin, kPrintMargin, kPrintMargin, documentName, error);
}

void PreviewLetter(ui::RichTextBox& box, const QString& printCaption, const QString& documentName) {
    // The preview lives on the stack. PreviewRichText shows it modally and returns only once it is
    // closed, or at once if there is no printer.
    frmPreview preview(ui::DialogParent());
    // The document name is captured by copy and the box by reference. Any print failure is
    // reported through ShowPrinterError.
    preview.SetPrintButton(printCaption, [&box, documentName] {
        rt::ErrorInfo error;
        if (!PrintLetter(box, documentName, &error))
            ShowPrinterError(error);
    });
    PreviewRichText(preview, box, kPreviewMargin, kPreviewMargin, kPreviewMargin, kPreviewMargin,
                    kLetterOrientation);
}

/*
 * Prints a rich-text box's document on the current printer and sets how the box wraps its lines.
 * PrintRichText first splits the document into pages inside the margins, then starts a job and
 * draws each page at the device's logical dpi. It then ends the job, or aborts it when a new page
 * is refused; each failure is reported through rt::Fail under one printer error number.
 * SetRichTextTarget converts between twips and the box's screen pixels at 1440 twips per inch.
 */
#include "reports/Mod_PrintView.h"

#include "platform/print/Printer.h"
#include "platform/print/RichTextPages.h"
#include "platform/runtime/AppInfo.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/ui/RichTextBox.h"

#include <QPaintDevice>
#include <QTextOption>
#include <cmath>
#include <optional>

namespace {

constexpr long long kPrinterError = 482;

} // namespace

bool PrintRichText(ui::RichTextBox& box, int LeftMargin, int TopMargin, int RightMargin, int BottomMargin,
                   const QString& documentName, rt::ErrorInfo* error) {
    print::Printer& printer = print::CurrentPrinter();
    const QPageLayout layout = printer.PageLayout();
    std::optional<print::RichTextPages> pages;
    try {
        // Pages are laid out before the job begins, so margins with no room fail without opening a
        // printer job.
        pages.emplace(*box.document(), print::RichTextDrawingRect(
                                           print::SheetTwips(layout), print::PrintableOffsetTwips(layout),
                                           QMargins(LeftMargin, TopMargin, RightMargin, BottomMargin)));
    } catch (const rt::ErrorInfo& e) {
        // Margins that leave no room for the text.
        return rt::Fail(error, e.description, e.number, e.source);
    }

    switch (printer.BeginDoc(documentName.isEmpty() ? rt::AppTitle() : documentName)) {
    case print::Printer::Start::Cancelled:
        return true;
    case print::Printer::Start::Failed:
        return rt::Fail(error, QStringLiteral("Printer error: %1 cannot print.").arg(printer.DeviceName()),
                        kPrinterError, QStringLiteral("Printer"));
    case print::Printer::Start::Started:
        break;
    }
    bool printed = true;
    // A refused new page stops the loop with `printed` false, and nothing more is drawn.
    for (int i = 0; i < pages->PageCount() && printed; ++i) {
        if (i > 0)
            printed = printer.NewPage();
        QPainter& painter = printer.Painter();
        const QPaintDevice& device = *painter.device();
        if (printed)
            pages->DrawPage(painter, i, device.logicalDpiX(), device.logicalDpiY());
    }
    // An aborted job and a job whose EndDoc fails both fall through to the same failure below.
    if (!printed) {
        printer.AbortDoc();
    } else if (printer.EndDoc()) {
        return true;
    }
    return rt::Fail(
        error,
        QStringLiteral("Printer error: the document could not be printed on %1.").arg(printer.DeviceName()),
        kPrinterError, QStringLiteral("Printer"));
}

int SetRichTextTarget(ui::RichTextBox& box, int LeftMargin, int RightMargin, bool WYSIWYG) {
    const double dpi = box.logicalDpiX();
    // As the printed page breaks a word wider than the line (RichTextPages).
    box.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (WYSIWYG) {
        const int width =
            print::SheetTwips(print::CurrentPrinter().PageLayout()).width() - LeftMargin - RightMargin;
        box.setLineWrapMode(QTextEdit::FixedPixelWidth);
        // Twips to pixels: a 10080-twip line (7 inches) at 96 dpi wraps at 672 pixels.
        box.setLineWrapColumnOrWidth(int(std::lround(width * dpi / 1440)));
        return width;
    }
    box.setLineWrapMode(QTextEdit::WidgetWidth);
    // Pixels back to twips: a 672-pixel box at 96 dpi returns 10080.
    return int(std::lround(box.width() * 1440 / dpi));
}

#include "reports/Mod_PrintView.h"

#include "platform/print/Printer.h"
#include "platform/print/RichTextPages.h"
#include "platform/runtime/AppInfo.h"
#include "platform/runtime/ErrorInfo.h"
#include "platform/ui/RichTextBox.h"

#include <QPaintDevice>
#include <cmath>

namespace {

constexpr long long kPrinterError = 482;

} // namespace

void PrintRichText(ui::RichTextBox& box, int LeftMargin, int TopMargin, int RightMargin, int BottomMargin,
                   const QString& documentName) {
    print::Printer& printer = print::CurrentPrinter();
    const QPageLayout layout = printer.PageLayout();
    const print::RichTextPages pages(
        *box.document(),
        print::RichTextDrawingRect(print::SheetTwips(layout), print::PrintableOffsetTwips(layout),
                                   QMargins(LeftMargin, TopMargin, RightMargin, BottomMargin)));

    switch (printer.BeginDoc(documentName.isEmpty() ? rt::AppTitle() : documentName)) {
    case print::Printer::Start::Cancelled:
        return;
    case print::Printer::Start::Failed:
        throw rt::ErrorInfo{kPrinterError,
                            QStringLiteral("Printer error: %1 cannot print.").arg(printer.DeviceName()),
                            QStringLiteral("Printer")};
    case print::Printer::Start::Started:
        break;
    }
    bool printed = true;
    for (int i = 0; i < pages.PageCount() && printed; ++i) {
        if (i > 0)
            printed = printer.NewPage();
        QPainter& painter = printer.Painter();
        const QPaintDevice& device = *painter.device();
        if (printed)
            pages.DrawPage(painter, i, device.logicalDpiX(), device.logicalDpiY());
    }
    if (!printed) {
        printer.AbortDoc();
    } else if (printer.EndDoc()) {
        return;
    }
    throw rt::ErrorInfo{
        kPrinterError,
        QStringLiteral("Printer error: the document could not be printed on %1.").arg(printer.DeviceName()),
        QStringLiteral("Printer")};
}

int SetRichTextTarget(ui::RichTextBox& box, int LeftMargin, int RightMargin, bool WYSIWYG) {
    const double dpi = box.logicalDpiX();
    if (WYSIWYG) {
        const int width =
            print::SheetTwips(print::CurrentPrinter().PageLayout()).width() - LeftMargin - RightMargin;
        box.setLineWrapMode(QTextEdit::FixedPixelWidth);
        box.setLineWrapColumnOrWidth(int(std::lround(width * dpi / 1440)));
        return width;
    }
    box.setLineWrapMode(QTextEdit::WidgetWidth);
    return int(std::lround(box.width() * 1440 / dpi));
}

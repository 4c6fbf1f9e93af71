#pragma once

namespace rt {
struct ErrorInfo;
}
namespace ui {
class RichTextBox;
}
class frmPreview;
class QString;

// Rich text on preview: the box's text laid out in sheets of the current printer, with
// margins in twips from the sheet's edges, into the page pictures of `preview`, which
// is then shown modally. The caller has set the preview's print button first. No
// usable printer shows the printer message and no window; any other failure is shown
// and the preview goes on with what it has.
void PreviewRichText(frmPreview& preview, ui::RichTextBox& box, int LeftMargin, int TopMargin,
                     int RightMargin, int BottomMargin, int Orientation);

// A letter on preview: the box laid out with 1400-twip margins on an upright sheet of the
// current printer (whatever orientation an earlier report left it in), and the preview's print button,
// captioned `printCaption`, printing that same box with 1440-twip margins (PrintLetter) as `documentName`.
// The box must outlive the preview, which is modal.
void PreviewLetter(ui::RichTextBox& box, const QString& printCaption, const QString& documentName);
// The box on the printer, upright, with 1440-twip margins, as a job named `documentName` (a letter's
// template and job, say); false, with the reason in `error`, on a failure.
bool PrintLetter(ui::RichTextBox& box, const QString& documentName, rt::ErrorInfo* error = nullptr);

// The printer's messages: error 482 (no usable printer) as "Printer Error", any other as
// its number and description.
void ShowPrinterError(const rt::ErrorInfo& error);

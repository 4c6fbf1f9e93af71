#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <QString>

namespace ui {
class RichTextBox;
}

// Rich text on the printer: the box's text printed with margins measured in twips from
// the sheet's edges, and the box made to wrap its lines as they will print.

// Prints the box's text on the current printer as one job of as many pages as it takes,
// named `documentName` (the program's title when empty). False, with the reason in
// `error`, on a failure (margins that leave no room, a job the printer refuses); a
// cancelled file choice of the PDF printer prints nothing and is no failure.
bool PrintRichText(ui::RichTextBox& box, int LeftMargin, int TopMargin, int RightMargin, int BottomMargin,
                   const QString& documentName = QString(), rt::ErrorInfo* error = nullptr);

// With WYSIWYG the box wraps its lines at the printed line width (the sheet's width less
// both margins), which is returned; otherwise it wraps at its own width, returned in
// twips.
int SetRichTextTarget(ui::RichTextBox& box, int LeftMargin, int RightMargin, bool WYSIWYG);

#pragma once

#include "core/data/ListExport.h"
#include "platform/runtime/ErrorInfo.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace office {
class Workbook;
}

// A list window's rows written to a spreadsheet workbook.
using ExportList = ListRows;

// The workbook of an export list: headings 2 to 8 in row 1 (bold, palette colour 33, a
// border, columns fitted), then for each row its columns 1 to 6 after the first and in
// column 7 the seventh: from the product list "£" and the price as "0.00" ("1,234.50" →
// "£1234.50", "" → "£"); from the supplier list (a contact number there) the text as it
// is. False with the reason for a list of fewer than eight columns.
// A text longer than a spreadsheet cell holds is cut to what it holds; `cut` then gets a
// line naming the row (its product code, or its supplier's ID) and the column.
bool BuildExportWorkbook(const ExportList& list, bool supplierList, office::Workbook& book,
                         rt::ErrorInfo* error, QStringList* cut = nullptr);

// The name the save dialog proposes: the title without blanks, "_", the first row's
// first column, "_", the day as "ddmm", ".xlsx". Characters a file name cannot hold
// become "_", so the name stays in the folder it is proposed in, and the first row's text
// is cut so that the name stays within the 255 bytes a file name may have.
QString ProposedExportFileName(const QString& title, const QString& first, const QDate& day);

// Writes the list to fileName, with the hourglass while it works; with reopen "YES" opens
// the saved workbook in the desktop's spreadsheet program. Any failure is shown ("An
// error has occurred! ...") and false returned; a workbook that cannot be written leaves
// no file behind. Cells cut to what a spreadsheet cell holds are named once the workbook
// is saved.
bool ExportListToExcel(const ExportList& list, bool supplierList, const QString& fileName,
                       const QString& title, const QString& reopen);

#pragma once

#include "core/model/RecordCommands.h"

#include <QString>

class QWidget;
namespace ui {
class DataCombo;
class FlexGrid;
class ListView;
} // namespace ui

// Procedures that act on forms and their lists; the plain SQL commands on a record are in
// core/model/RecordCommands.h.

// Selects and scrolls to the first row one of whose sub-items (not the first column)
// equals the text, without regard to case; nothing changes when there is none.
void FindListItem(ui::ListView& listView, const QString& text);

// Makes the statement's rows (on CN) the combo's rows, listing listField and binding
// boundColumn. With setTag = -1 the first row is chosen and the combo's Tag becomes
// its bound value + "*~~~~~*" + the number of rows; "0*~~~~~*0" with no rows.
void FillDataCombo(const QString& sql, const QString& listField, ui::DataCombo& combo,
                   const QString& boundColumn, int setTag);

// Writes the first columnCount fields of each row of the statement (on CN) into the
// grid's rows 1 onward, growing the grid by the number of rows less one.
void FillGridFromQuery(ui::FlexGrid& grid, const QString& sql, int columnCount);

// Whether a typed text is no entry at all: nothing, or blanks only. A required box
// holding such a text is empty (a name of blanks names nothing).
bool IsBlank(const QString& text);

// The one check of a required box. A control whose text is blank (IsBlank) is empty: warns
// "The field '<Tag>' is required.Please check it!" (showName = -1) or "The field is
// required.Please check it!", focuses it and returns true. A control without a text counts
// as empty.
bool IsFieldEmpty(QWidget* control, int showName);
// As IsFieldEmpty, but a text of blanks passes: only for a required box a person may fill
// with blanks on purpose (an address line the business does not have), never for a name.
bool IsFieldLeftEmpty(QWidget* control, int showName);

// Selects the whole text of a text control; anything else is ignored.
void SelectAllText(QWidget* control);

// Empties every plain text box of the form; combos, masked and rich-text boxes keep
// their text.
void ClearTextBoxes(QWidget* form);

// Sets every control of the form that can be locked read-only (or not).
void SetControlsLocked(QWidget* form, bool locked);

// Moves the form to the middle of a width × height area.
void CenterForm(QWidget* form, int height, int width);
void CenterHorizontally(int width, QWidget* control);
void CenterVertically(QWidget* container, QWidget* control);

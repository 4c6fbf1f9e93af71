#pragma once

#include "core/model/Values.h"

#include <initializer_list>

class QEvent;
class QLineEdit;
class QObject;
class QWidget;
namespace ui {
class FlexGrid;
}

// The value helpers that talk to the user or read controls; the plain ones are in
// core/model/Values.h.

// True when the text is a number; otherwise warns "The field required a numeric
// input.Please check it!" and returns false.
bool IsNumericInput(const QString& text);

// A box holding a figure, with the caption it is named by and the kind of figure it takes.
struct FigureBox {
    QLineEdit* box;
    QString caption;
    FigureKind kind = FigureKind::SignedAmount;
};
// True when every box's figure can be used (CheckFigure); otherwise shows the first refusal
// (FigureRefusal, warning icon), puts the focus in that box and returns false.
bool FiguresUsable(std::initializer_list<FigureBox> boxes);
// On the box's focus-out `event`: shows the refusal of its figure (warning icon) when the user
// moved on by Tab or a click. The text stays as typed. A button clicked checks for itself,
// and a focus lost to another window (a message, the window closing or going away) shows
// nothing.
void TellRefusalOnLeaving(const FigureBox& box, const QEvent& event);

// A figure worked out from typed ones (a line's amount, a total), with the caption it is
// shown by.
struct WorkedFigure {
    QString caption;
    double value;
    FigureKind kind = FigureKind::SignedAmount;
};
// True when every worked figure is within range (CheckFigure); otherwise shows the first
// refusal (warning icon), puts the focus in `box`, the box it was worked from, and returns false.
bool WorkedFiguresUsable(std::initializer_list<WorkedFigure> figures, QWidget* box);

// True when a cell of the grid's column equals the text, rows 1 to the last (row 0,
// the captions, is skipped).
bool GridHasValue(const ui::FlexGrid& grid, int column, const QString& text);

// The first row, 0 to the last, whose cell in the column equals the text; -1 when none.
int GridFindRow(const ui::FlexGrid& grid, int column, const QString& text);

// True when the control can keep a Tag (every control can; nullptr cannot).
bool HasTagProperty(const QObject* control);

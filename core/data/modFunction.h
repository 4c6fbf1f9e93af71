#pragma once

#include "core/model/Values.h"

#include <QList>
#include <optional>

class QEvent;
class QLineEdit;
class QObject;
class QWidget;
namespace ui {
class FlexGrid;
}

// The value helpers that talk to the user or read controls; the plain ones are in
// core/model/Values.h.

// The one way a window checks its figures. A box holding a figure (a line edit, or an editable
// list's text), with the caption it is named by and the kind of figure it takes.
struct FigureBox {
    QWidget* box;
    QString caption;
    FigureKind kind = FigureKind::SignedAmount;
};
// The text of a figure box: a line edit's, or an editable list's current text.
QString FigureBoxText(const QWidget* box);
// A figure worked out from typed ones (a line's amount, a total), with the caption it is
// shown by and, when it has one, the box showing it.
struct WorkedFigure {
    QString caption;
    double value;
    FigureKind kind = FigureKind::SignedAmount;
    QWidget* box = nullptr;
};
// The first refusal among figures and the box it is about; empty when all can be used.
struct FigureCheck {
    QString refusal;
    QWidget* box = nullptr;
    bool usable() const { return refusal.isEmpty(); }
};
FigureCheck CheckFigures(const QList<FigureBox>& boxes);
// A worked figure's refusal is about its own box, or `box` when it has none.
FigureCheck CheckWorkedFigures(const QList<WorkedFigure>& figures, QWidget* box = nullptr);
// True when the check found nothing; otherwise shows the refusal (warning icon), brings the
// page holding its box to the front, puts the focus in that box and returns false.
bool FigureCheckPassed(const FigureCheck& check);
// True when every box's figure can be used; otherwise refuses the first (FigureCheckPassed).
bool FiguresUsable(const QList<FigureBox>& boxes);
// True when every worked figure is within range; otherwise refuses the first, with the focus
// in its own box or else in `box`, the box it was worked from.
bool WorkedFiguresUsable(const QList<WorkedFigure>& figures, QWidget* box = nullptr);
// On the box's focus-out `event`: shows the refusal of its figure (warning icon) when the user
// moved on by Tab or a click. The text stays as typed. A button clicked checks for itself,
// and a focus lost to another window (a message, the window closing or going away) shows
// nothing.
void TellRefusalOnLeaving(const FigureBox& box, const QEvent& event);

// True when a cell of the grid's column equals the text, rows 1 to the last (row 0,
// the captions, is skipped).
bool GridHasValue(const ui::FlexGrid& grid, int column, const QString& text);

// The first row, 0 to the last, whose cell in the column equals the text; -1 when none.
int GridFindRow(const ui::FlexGrid& grid, int column, const QString& text);

// True when the control can keep a Tag (every control can; nullptr cannot).
bool HasTagProperty(const QObject* control);

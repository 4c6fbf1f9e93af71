/*
 * Tells which figure boxes of a record the user could have typed into. Only those are checked and
 * read again; the others keep the text loaded with the record. TypedInto decides reachability from
 * the box's own state and its parents. KeptAsStored combines that with the loaded figure.
 * BoxFigure, BoxFigureOrZero and FiguresToCheck build on KeptAsStored.
 */
#include "core/data/RecordFigureBoxes.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {
// Hidden by the program, not merely inside a window not shown yet.
bool hiddenByProgram(const QWidget* w) {
    // ExplicitShowHide is set only once hide or show has been called on the widget. A box inside a
    // window that has not been shown yet therefore does not count as hidden.
    return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
}

} // namespace

bool TypedInto(const QLineEdit* box) {
    if (hiddenByProgram(box) || box->isReadOnly() || !box->isEnabled())
        return false;
    // Walks the parents up to the window. A hidden parent whose own parent belongs to a QTabWidget
    // is a page not in front, and it still counts as reachable.
    for (const QWidget* w = box->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* stack = w->parentWidget();
        const bool page = stack && qobject_cast<const QTabWidget*>(stack->parentWidget());
        if (hiddenByProgram(w) && !page)
            return false;
    }
    return true;
}

bool KeptAsStored(const RecordFigureBox& b) {
    // All three conditions must hold: the loaded figure was unread, the box is unreachable, and
    // its text is unchanged.
    return b.loaded.Unread() && !TypedInto(b.box) && b.box->text() == b.loaded.UnreadText();
}

HeldFigure BoxFigure(const RecordFigureBox& b) {
    return KeptAsStored(b) ? b.loaded : ReadHeldFigure(b.box->text(), b.kind);
}

HeldFigure BoxFigureOrZero(const RecordFigureBox& b) {
    const HeldFigure figure = BoxFigure(b);
    // An empty figure becomes 0 of the box's kind.
    return figure.Empty() ? HeldNumber(0, b.kind) : figure;
}

QList<FigureBox> FiguresToCheck(const QList<RecordFigureBox>& boxes) {
    QList<FigureBox> checked;
    for (const RecordFigureBox& b : boxes)
        if (!KeptAsStored(b))
            checked.append({b.box, b.caption, b.kind});
    return checked;
}

#include "core/data/modFunction.h"

#include "platform/runtime/VbFormat.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

bool IsNumericInput(const QString& text) {
    if (rt::IsNumeric(text))
        return true;
    MsgBox(QStringLiteral("The field required a numeric input.Please check it!"), vb::vbExclamation);
    return false;
}

bool FiguresUsable(std::initializer_list<FigureBox> boxes) {
    for (const FigureBox& f : boxes) {
        const QString refusal = FigureRefusal(f.caption, f.box->text(), f.kind);
        if (refusal.isEmpty())
            continue;
        MsgBox(refusal, vb::vbExclamation);
        f.box->setFocus();
        return false;
    }
    return true;
}

void TellRefusalOnLeaving(const FigureBox& f, const QEvent& event) {
    if (event.type() != QEvent::FocusOut || !f.box->window()->isVisible())
        return;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::MouseFocusReason)
        return;
    // The focus has already moved on when the box hears that it lost it. A button clicked
    // checks the figure itself; one reached by Tab may never be pressed, so the box tells.
    const QWidget* next = QApplication::focusWidget();
    if (!next || next->window() != f.box->window() ||
        (reason == Qt::MouseFocusReason && qobject_cast<const QAbstractButton*>(next)))
        return;
    const QString refusal = FigureRefusal(f.caption, f.box->text(), f.kind);
    if (!refusal.isEmpty())
        MsgBox(refusal, vb::vbExclamation);
}

bool WorkedFiguresUsable(std::initializer_list<WorkedFigure> figures, QWidget* box) {
    for (const WorkedFigure& f : figures) {
        const QString refusal = FigureRefusal(f.caption, f.value, f.kind);
        if (refusal.isEmpty())
            continue;
        MsgBox(refusal, vb::vbExclamation);
        box->setFocus();
        return false;
    }
    return true;
}

bool GridHasValue(const ui::FlexGrid& grid, int column, const QString& text) {
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, column) == text)
            return true;
    return false;
}

int GridFindRow(const ui::FlexGrid& grid, int column, const QString& text) {
    for (int row = 0; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, column) == text)
            return row;
    return -1;
}

bool HasTagProperty(const QObject* control) {
    // A Tag is a dynamic property (ui::SetTag), which any object can keep.
    return control != nullptr;
}

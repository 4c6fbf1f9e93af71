/*
 * Checks typed and worked figures through FigureRefusal and reads grid cells. The Check functions
 * only find the first refusal and its box; FigureCheckPassed shows that refusal, turns any tab
 * pages to the box and focuses it. FiguresUsable and WorkedFiguresUsable chain the two.
 */
#include "core/data/modFunction.h"

#include "core/data/DateBoxes.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabWidget>

QString FigureBoxText(const QWidget* box) {
    if (const auto* list = qobject_cast<const QComboBox*>(box))
        return list->currentText();
    const auto* edit = qobject_cast<const QLineEdit*>(box);
    // Any other widget, or nullptr, gives an empty text, which is passed on to FigureRefusal as it
    // is.
    return edit ? edit->text() : QString();
}

FigureCheck CheckFigures(const QList<FigureBox>& boxes) {
    for (const FigureBox& f : boxes)
        if (QString refusal = FigureRefusal(f.caption, FigureBoxText(f.box), f.kind); !refusal.isEmpty())
            return {refusal, f.box};
    return {};
}

FigureCheck CheckWorkedFigures(const QList<WorkedFigure>& figures, QWidget* box) {
    for (const WorkedFigure& f : figures)
        if (QString refusal = FigureRefusal(f.caption, f.value, f.kind); !refusal.isEmpty())
            return {refusal, f.box ? f.box : box};
    return {};
}

bool FigureCheckPassed(const FigureCheck& check) {
    if (check.usable())
        return true;
    MsgBox(check.refusal, vb::vbExclamation);
    if (!check.box)
        return false;
    // The box may sit on a page not shown, of its own window.
    for (QWidget* page = check.box; page && !page->isWindow(); page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr)) {
            if (tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        }
    }
    check.box->setFocus();
    return false;
}

bool FiguresUsable(const QList<FigureBox>& boxes) {
    return FigureCheckPassed(CheckFigures(boxes));
}

bool WorkedFiguresUsable(const QList<WorkedFigure>& figures, QWidget* box) {
    return FigureCheckPassed(CheckWorkedFigures(figures, box));
}

void TellRefusalOnLeaving(const FigureBox& f, const QEvent& event) {
    // Only a focus loss that LeftByTheUser accepts is checked; the text is never changed here.
    if (!LeftByTheUser(f.box, event))
        return;
    const QString refusal = FigureRefusal(f.caption, FigureBoxText(f.box), f.kind);
    if (!refusal.isEmpty())
        MsgBox(refusal, vb::vbExclamation);
}

bool GridHasValue(const ui::FlexGrid& grid, int column, const QString& text) {
    // Starting at row 1 keeps the caption row from ever matching.
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, column) == text)
            return true;
    return false;
}

int GridFindRow(const ui::FlexGrid& grid, int column, const QString& text) {
    // Unlike GridHasValue this includes row 0, so a caption equal to the text returns 0.
    for (int row = 0; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, column) == text)
            return row;
    return -1;
}

bool HasTagProperty(const QObject* control) {
    // A Tag is a dynamic property (ui::SetTag), which any object can keep.
    return control != nullptr;
}

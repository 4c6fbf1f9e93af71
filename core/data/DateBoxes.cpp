#include "core/data/DateBoxes.h"

#include "core/data/RecordFigureBoxes.h"
#include "platform/runtime/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

bool LeftByTheUser(const QWidget* box, const QEvent& event) {
    if (event.type() != QEvent::FocusOut || !box->window()->isVisible())
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::MouseFocusReason)
        return false;
    // The focus has already moved on when the box hears that it lost it. A button clicked
    // checks the box itself; one reached by Tab may never be pressed, so the box tells.
    const QWidget* next = QApplication::focusWidget();
    return next && next->window() == box->window() &&
           !(reason == Qt::MouseFocusReason && qobject_cast<const QAbstractButton*>(next));
}

FigureCheck CheckDates(const QList<DateBox>& boxes) {
    for (const DateBox& d : boxes) {
        // A box out of reach keeps what is stored: the user could not put it right.
        const auto* edit = qobject_cast<const QLineEdit*>(d.box);
        if (edit && !TypedInto(edit))
            continue;
        if (QString refusal = MakeDate(d.caption, FigureBoxText(d.box)).refusal; !refusal.isEmpty())
            return {refusal, d.box};
    }
    return {};
}

bool DatesUsable(const QList<DateBox>& boxes) {
    return FigureCheckPassed(CheckDates(boxes));
}

void TellDateRefusalOnLeaving(const DateBox& d, const QEvent& event) {
    if (event.type() != QEvent::FocusOut)
        return;
    auto* edit = qobject_cast<QLineEdit*>(d.box);
    const MadeDate date = MakeDate(d.caption, FigureBoxText(d.box));
    if (date.value && edit && !edit->isReadOnly()) {
        edit->setText(rt::FormatDate(*date.value, QStringLiteral("dd-MMM-yyyy")));
        return;
    }
    if (!date.refusal.isEmpty() && LeftByTheUser(d.box, event))
        MsgBox(date.refusal, vb::vbExclamation);
}

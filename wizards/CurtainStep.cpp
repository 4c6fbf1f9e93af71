/*
 * Helpers the curtain steps share: greying boxes, showing messages, reading figures, and moving a
 * box's value to and from the text kept in the item's record.
 */
#include "wizards/CurtainSteps.h"

#include "platform/ui/Prompts.h"
#include "wizards/WizardControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

// When the text is in the list its item is chosen; the edit text is set either way.
void ShowListText(QComboBox* list, const QString& text) {
    const int item = list->findText(text);
    if (item >= 0)
        list->setCurrentIndex(item);
    list->setEditText(text);
}

// A disabled box takes the window's button colour as its background, and an enabled one takes the
// window's own base colour.
void CurtainStep::enableBoxes(std::initializer_list<QWidget*> boxes, bool enabled) {
    const QPalette& window = w.Window().palette();
    for (QWidget* b : boxes) {
        b->setEnabled(enabled);
        QPalette colours = b->palette();
        colours.setColor(QPalette::Base,
                         enabled ? window.color(QPalette::Base) : window.color(QPalette::Button));
        b->setPalette(colours);
    }
}

void CurtainStep::showMessage(const QString& text, int icon, const QString& title) {
    // Nothing is shown for an empty text, or while the shared state marks a record as loading.
    if (!text.isEmpty() && !w.Shared().loadingRecord)
        MsgBox(text, icon, title);
}

double CurtainStep::figure(const QString& text, FigureKind kind) {
    return ReadFigure(text, kind).value;
}

// A field in the figure list gets its caption and figure kind; any other field gets a binding with
// the box alone.
CurtainStep::Binding CurtainStep::priced(CurtainRecord::Field field, QWidget* box) {
    for (const CurtainDocument::FigureField& f : CurtainDocument::FigureFields())
        if (f.field == field)
            return {field, box, QString::fromLatin1(f.caption), f.kind};
    return {field, box};
}

// A check box gives "1" or "0", an option "True" or "False", and a list its current text; any
// other box is taken to be a line edit.
QString CurtainStep::BoxText(const QWidget* box) {
    if (const auto* c = qobject_cast<const QCheckBox*>(box))
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* o = qobject_cast<const QRadioButton*>(box))
        return o->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto* l = qobject_cast<const QComboBox*>(box))
        return l->currentText();
    return static_cast<const QLineEdit*>(box)->text();
}

void CurtainStep::SetBoxText(QWidget* box, const QString& text) {
    // The check box is ticked when the figure's whole part is not zero: "2" ticks it, while "0.5"
    // does not, since int(0.5) is 0.
    if (auto* c = qobject_cast<QCheckBox*>(box))
        c->setChecked(int(ReadFigure(text, FigureKind::SignedAmount).value) != 0);
    else if (auto* o = qobject_cast<QRadioButton*>(box))
        wizardcontrols::setOption(o, text == QLatin1String("True"));
    else if (auto* l = qobject_cast<QComboBox*>(box))
        ShowListText(l, text);
    else
        static_cast<QLineEdit*>(box)->setText(text);
}

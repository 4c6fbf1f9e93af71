/*
 * Fills combos, grids and list selections from queries on CN, checks required boxes, and clears,
 * locks, selects or centres a form's controls. controlText is the single reader of a control's
 * text that IsFieldEmpty and IsFieldLeftEmpty share. isPartOfOtherControl keeps the line edits
 * inside combos and spin boxes out of ClearTextBoxes and SetControlsLocked.
 */
#include "core/data/modProcedure.h"

#include "core/data/modFunction.h"
#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Quote.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// The text of a text box, combo or spin box; a null string for a control without one.
QString controlText(QWidget* control) {
    if (auto* e = qobject_cast<QLineEdit*>(control))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(control))
        return c->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(control))
        return t->toPlainText();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(control))
        return s->text();
    // Other widgets fall back to a "text" property; a widget without one, or nullptr, gives an
    // empty text, which counts as blank.
    return control ? control->property("text").toString() : QString();
}

// The line edit inside a combo or spin box belongs to that control.
bool isPartOfOtherControl(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent);
}

} // namespace

void FindListItem(ui::ListView& listView, const QString& text) {
    // Sub-items are searched from index 1 for a whole-word match; a miss changes neither the
    // scroll position nor the selection.
    ui::ListItem* item = listView.FindItem(text, vb::lvwSubItem, 1, vb::lvwWholeWord);
    if (!item)
        return;
    item->EnsureVisible();
    listView.SetSelectedItem(item);
}

void FillDataCombo(const QString& sql, const QString& listField, ui::DataCombo& combo,
                   const QString& boundColumn, int setTag) {
    db::Recordset rs;
    rs.Open(sql, CN);
    QStringList names;
    for (int i = 0; i < rs.FieldCount(); ++i)
        names.append(rs.Fields(i).Name());
    QList<QVariantList> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QVariantList row;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const db::Variant& v = rs.Fields(i).Value();
            // Null becomes an invalid QVariant, and every other value its text.
            row.append(v.IsNull() ? QVariant() : QVariant(v.Text()));
        }
        rows.append(row);
    }
    combo.SetRowSource(names, rows);
    combo.SetListField(listField);
    combo.SetBoundColumn(boundColumn);
    // Any setTag other than -1 stops here: the rows and fields are set, but no row is chosen and
    // the Tag is left alone.
    if (setTag != -1)
        return;
    if (rows.isEmpty()) {
        combo.SetTag(JoinTag(QStringLiteral("0"), QStringLiteral("0")));
        return;
    }
    // The reading loop left the recordset at end of file, so it goes back to the first record for
    // the bound value.
    rs.MoveFirst();
    const QString first = rs.Fields(boundColumn).Value().Text();
    combo.SetBoundText(first);
    // Three rows whose first bound value is "12" give the Tag JoinTag("12", "3").
    combo.SetTag(JoinTag(first, QString::number(rows.size())));
}

void FillGridFromQuery(ui::FlexGrid& grid, const QString& sql, int columnCount) {
    db::Recordset rs;
    rs.Open(sql, CN);
    // With no rows the grid keeps its size and contents.
    if (rs.RecordCount() == 0)
        return;
    // Grows by the count less one: a 2-row grid and 5 records give 6 rows, which rows 1 to 5 then
    // fill.
    grid.SetRows(grid.Rows() + int(rs.RecordCount()) - 1);
    // Fields beyond columnCount are ignored, and grid columns past the last field are left
    // untouched.
    const int columns = std::min(columnCount, rs.FieldCount());
    for (int row = 1; !rs.IsEOF(); rs.MoveNext(), ++row)
        for (int col = 0; col < columns; ++col)
            grid.SetTextMatrix(row, col, rs.Fields(col).Value().Text());
}

namespace {

// The required-field warning of IsFieldEmpty and IsFieldLeftEmpty.
bool warnEmpty(QWidget* control, int showName) {
    // A showName of -1 names the control by its Tag; any other value gives the generic text.
    const QString text = showName == -1 ? QStringLiteral("The field '") + ui::Tag(control) +
                                              QStringLiteral("' is required.Please check it!")
                                        : QStringLiteral("The field is required.Please check it!");
    MsgBox(text, vb::vbExclamation);
    if (control)
        control->setFocus();
    // Always true, so in the callers the && yields true exactly when the text was empty.
    return true;
}

} // namespace

bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

bool IsFieldEmpty(QWidget* control, int showName) {
    return IsBlank(controlText(control)) && warnEmpty(control, showName);
}

bool IsFieldLeftEmpty(QWidget* control, int showName) {
    // Only a wholly empty text warns; "   " passes.
    return controlText(control).isEmpty() && warnEmpty(control, showName);
}

void SelectAllText(QWidget* control) {
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(control); c && c->lineEdit())
        c->lineEdit()->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        p->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(control))
        t->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(control))
        s->selectAll();
}

void ClearTextBoxes(QWidget* form) {
    if (!form)
        return;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (!isPartOfOtherControl(e) && e->inputMask().isEmpty())
            e->clear();
    // Only the plain-text kind is cleared here; QTextEdit boxes keep their text.
    for (QPlainTextEdit* p : form->findChildren<QPlainTextEdit*>())
        p->clear();
}

void SetControlsLocked(QWidget* form, bool locked) {
    if (!form)
        return;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!isPartOfOtherControl(e))
                e->setReadOnly(locked);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            p->setReadOnly(locked);
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            t->setReadOnly(locked);
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            s->setReadOnly(locked);
        } else if (w->metaObject()->indexOfProperty("Locked") >= 0) {
            w->setProperty("Locked", locked);
        }
    }
}

void CenterForm(QWidget* form, int height, int width) {
    const QRect frame = form->frameGeometry();
    // A frame 300 wide in a width of 1000 moves to x = (1000 - 300) / 2 = 350.
    form->move((width - frame.width()) / 2, (height - frame.height()) / 2);
}

void CenterHorizontally(int width, QWidget* control) {
    // Keeps y; only x is centred, in the given width.
    control->move((width - control->frameGeometry().width()) / 2, control->y());
}

void CenterVertically(QWidget* container, QWidget* control) {
    // Centres in the container's height and keeps x.
    control->move(control->x(), (container->height() - control->frameGeometry().height()) / 2);
}

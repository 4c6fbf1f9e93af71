/*
 * A combo that shows one field of caller-supplied rows and maps the chosen row to the value of
 * another field. The shown items are rebuilt from the list field whenever the rows or the list
 * field change. m_row records the chosen row apart from QComboBox's index, so a row picked among
 * equal texts stays picked. Each text change re-chooses the row case-insensitively. rebuild mutes
 * that path with m_rebuilding while it refills, then emits Change itself only if the text moved.
 */
#include "platform/ui/DataCombo.h"

#include "platform/ui/ControlTag.h"
#include "platform/ui/UserControl.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace ui {

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent) {
    MarkUserControl(this);
    setEditable(true);
    // Typed text never becomes a row: the rows are the query's.
    setInsertPolicy(QComboBox::NoInsert);
    // Any text change, typed or set by code, re-chooses the row from the text: "open" chooses a
    // row listing "Open", and a text with no match leaves m_row at -1.
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (m_rebuilding)
            return;
        matchText(text);
        Q_EMIT Change();
    });
    connect(this, &QComboBox::activated, this, [this](int index) {
        // The row picked, even where two rows show the same text.
        m_row = index;
        Q_EMIT Click();
    });
}

void DataCombo::SetRowSource(const QStringList& fieldNames, const QList<QVariantList>& rows) {
    m_fields = fieldNames;
    m_rows = rows;
    rebuild();
}

void DataCombo::SetListField(const QString& field) {
    m_listField = field;
    rebuild();
}

void DataCombo::SetBoundColumn(const QString& field) {
    m_boundColumn = field;
}

QString DataCombo::BoundText() const {
    return m_row >= 0 ? cell(m_row, fieldIndex(m_boundColumn)) : QString();
}

// The chosen row is checked first, so a row picked among duplicates stays. Otherwise the search is
// case-sensitive: text "open" over a row "Open" has m_row 0, yet this returns "".
QString DataCombo::ExactBoundText() const {
    const QString text = currentText();
    int row = m_row;
    if (row < 0 || cell(row, fieldIndex(m_listField)) != text)
        row = findRow(m_listField, text, Qt::CaseSensitive);
    return row >= 0 ? cell(row, fieldIndex(m_boundColumn)) : QString();
}

void DataCombo::SetBoundText(const QString& value) {
    const int found = findRow(m_boundColumn, value, Qt::CaseSensitive);
    // setCurrentIndex and setEditText fire the text handler, which re-chooses a row by text. m_row
    // is assigned last so that the row found by bound value wins, even over an earlier row showing
    // the same text.
    setCurrentIndex(found);
    if (found < 0 && isEditable())
        setEditText(QString());
    m_row = found;
}

void DataCombo::SetText(const QString& text) {
    if (isEditable()) {
        setEditText(text);
        return;
    }
    // The list-only style can show only an existing row, found without regard to case; an unknown
    // text selects nothing.
    setCurrentIndex(findRow(m_listField, text, Qt::CaseInsensitive));
}

void DataCombo::SetStyle(int style) {
    m_style = style;
    // Only dbcDropdownList turns editing off; any other value, dbcSimpleCombo included, leaves
    // free text allowed.
    setEditable(style != vb::dbcDropdownList);
    if (isEditable())
        setInsertPolicy(QComboBox::NoInsert);
}

QString DataCombo::Tag() const {
    return ui::Tag(this);
}

void DataCombo::SetTag(const QString& tag) {
    ui::SetTag(this, tag);
}

void DataCombo::keyPressEvent(QKeyEvent* event) {
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Other keys, Enter with modifiers other than the keypad one, and Enter while the popup is
    // open keep QComboBox's own handling.
    if (!enter || view()->isVisible()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    event->accept();
    const QString text = currentText();
    if (text.isEmpty())
        return;
    // A text naming a row keeps its case as typed; a text a row only begins takes the row's.
    int row = findRow(m_listField, text, Qt::CaseInsensitive);
    const int column = fieldIndex(m_listField);
    for (int r = 0; row < 0 && r < m_rows.size(); ++r)
        if (cell(r, column).startsWith(text, Qt::CaseInsensitive)) {
            setCurrentIndex(r);
            row = r;
        }
    if (row < 0)
        return;
    // This is set after setCurrentIndex because that call's text change re-chooses the first row
    // with equal text.
    m_row = row;
    Q_EMIT Click();
}

int DataCombo::fieldIndex(const QString& field) const {
    // An unset ListField or BoundColumn never matches, so every lookup on it misses.
    if (field.isEmpty())
        return -1;
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString DataCombo::cell(int row, int column) const {
    // A row out of range, a missing column or a short row all read as "", so ragged rows are
    // tolerated.
    if (row < 0 || row >= m_rows.size() || column < 0)
        return QString();
    const QVariantList& values = m_rows.at(row);
    return column < values.size() ? values.at(column).toString() : QString();
}

// Refills the list from the rows; the text stays as it was.
void DataCombo::rebuild() {
    const QString text = currentText();
    const int column = fieldIndex(m_listField);
    QStringList items;
    items.reserve(m_rows.size());
    for (int r = 0; r < m_rows.size(); ++r)
        items.append(cell(r, column));
    // The flag mutes the change handler while clear, addItems and setCurrentIndex pass through
    // passing texts; the matching and Change happen once afterwards.
    m_rebuilding = true;
    clear();
    addItems(items);
    setCurrentIndex(-1);
    if (isEditable())
        setEditText(text);
    m_rebuilding = false;
    if (isEditable())
        matchText(text);
    else
        SetText(text);
    if (currentText() != text)
        Q_EMIT Change();
}

void DataCombo::matchText(const QString& text) {
    // An empty text chooses no row, even when some row lists "".
    m_row = text.isEmpty() ? -1 : findRow(m_listField, text, Qt::CaseInsensitive);
}

int DataCombo::findRow(const QString& field, const QString& value, Qt::CaseSensitivity cs) const {
    const int column = fieldIndex(field);
    for (int r = 0; r < m_rows.size() && column >= 0; ++r)
        if (cell(r, column).compare(value, cs) == 0)
            return r;
    return -1;
}

} // namespace ui

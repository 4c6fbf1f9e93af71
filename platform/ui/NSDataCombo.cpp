/*
 * A picker made of a text box and a drop-down button over a pop-up list of database rows. SetUp,
 * or the separate setters, fixes the columns, fields, table, sort order, key field and title.
 * DropDown builds a SELECT from these and the typed text, reads the rows into m_rows, and shows
 * them in the pop-up. A row chosen by activation or by Enter becomes the chosen values and key,
 * and its shown field becomes the text. Typing afterwards un-chooses it, so Column gives "" until
 * another row is chosen.
 */
#include "platform/ui/NSDataCombo.h"

#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UserControl.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

namespace {
// Used when no positive drop height is set.
constexpr int kDefaultDropHeight = 300; // pixels
// LIKE escape for typed % and _; "!" needs no escaping in SQL text.
constexpr QChar kLikeEscape = QLatin1Char('!');

// Wraps the text in % and puts the escape before each %, _ or !: "50%_a" becomes "%50!%!_a%", a
// contains-match for the literal text.
QString likeContains(const QString& text) {
    QString out = QStringLiteral("%");
    for (QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == kLikeEscape)
            out += kLikeEscape;
        out += c;
    }
    return out + QLatin1Char('%');
}

// Field names compare as SQL compares them, without regard to case.
int fieldIndex(const QStringList& fields, const QString& name) {
    // -1 when no field has the name.
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
} // namespace

NSDataCombo::NSDataCombo(QWidget* parent) : QWidget(parent) {
    MarkUserControl(this);
    m_edit = new QLineEdit(this);
    m_button = new QToolButton(this);
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_edit, 1);
    row->addWidget(m_button);
    // Focus given to the picker goes to the text box; the button takes no focus, so a click on it
    // leaves the focus where it was.
    setFocusProxy(m_edit);

    // A Qt::Popup frame is its own top-level window and closes when the user clicks outside it.
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setFrameShape(QFrame::Box);
    m_titleLabel = new QLabel(m_popup);
    m_titleLabel->setVisible(false);
    m_list = new QTreeWidget(m_popup);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    auto* box = new QVBoxLayout(m_popup);
    box->setContentsMargins(1, 1, 1, 1);
    box->setSpacing(0);
    box->addWidget(m_titleLabel);
    box->addWidget(m_list);

    connect(m_button, &QToolButton::clicked, this, [this] { DropDown(); });
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        // Typing over a chosen row un-chooses it; only a choice from the list counts.
        if (!m_settingText)
            m_chosen = false;
    });
    // Activation passes a 0-based row index, the same index m_rows uses.
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ChooseRow(m_list->indexOfTopLevelItem(item)); });
    // Both filters lead to eventFilter: the box's keys open the list or choose a row, and Escape
    // in the list closes it.
    m_list->installEventFilter(this);
    m_edit->installEventFilter(this);
}

NSDataCombo::~NSDataCombo() = default;

void NSDataCombo::ClearColumns() {
    m_captions.clear();
    m_widths.clear();
    applyColumns();
}

void NSDataCombo::AddColumn(const QString& caption, int widthTwips) {
    m_captions.append(caption);
    m_widths.append(widthTwips);
    applyColumns();
}

QString NSDataCombo::ColumnCaption(int column) const {
    // Columns are 1-based; "" when out of range.
    return column >= 1 && column <= m_captions.size() ? m_captions[column - 1] : QString();
}

// Splits on commas, trims, and drops empty names: "Name, , Code" gives Name and Code.
void NSDataCombo::SetFields(const QString& fieldList) {
    m_fields.clear();
    for (const QString& f : fieldList.split(QLatin1Char(',')))
        if (!f.trimmed().isEmpty())
            m_fields.append(f.trimmed());
}

void NSDataCombo::SetTitle(const QString& title) {
    m_title = title;
    m_titleLabel->setText(title);
    // The title row is hidden while the title is empty, so an untitled list starts at its top.
    m_titleLabel->setVisible(!title.isEmpty());
}

void NSDataCombo::SetUp(const db::Connection& connection, const PickerSource& source) {
    // Replaces the whole column set, so a picker set up twice keeps only the second source's
    // columns.
    ClearColumns();
    for (const auto& [caption, width] : source.columns)
        AddColumn(caption, width);
    SetConnection(connection);
    SetFields(source.fields);
    SetTable(source.table);
    SetSortOrder(source.sortOrder);
    SetKeyField(source.keyField);
    SetTitle(source.title);
    SetDropDownSize(source.dropWidth, source.dropHeight);
}

// The field list comes back as the picker reads it: names joined by ", ".
PickerSource NSDataCombo::Description() const {
    PickerSource out;
    for (int i = 0; i < m_captions.size(); ++i)
        out.columns.append({m_captions[i], m_widths[i]});
    out.fields = m_fields.join(QStringLiteral(", "));
    out.table = m_table;
    out.sortOrder = m_sortOrder;
    out.keyField = m_keyField;
    out.title = m_title;
    out.dropWidth = m_dropWidth;
    out.dropHeight = m_dropHeight;
    return out;
}

// Stored only; the next DropDown applies them, and a value of 0 or less keeps the computed size.
void NSDataCombo::SetDropDownSize(int widthTwips, int heightTwips) {
    m_dropWidth = widthTwips;
    m_dropHeight = heightTwips;
}

QString NSDataCombo::ShownField() const {
    // The first word of the first ORDER BY term: "Surname DESC, Name" gives Surname.
    const QString first =
        m_sortOrder.section(QLatin1Char(','), 0, 0).trimmed().section(QLatin1Char(' '), 0, 0);
    if (!first.isEmpty())
        return first;
    // With no sort order, the first field; "" when there are no fields either.
    return m_fields.isEmpty() ? QString() : m_fields.first();
}

QStringList NSDataCombo::SearchedFields() const {
    QStringList out;
    const QString shown = ShownField();
    if (!shown.isEmpty())
        out.append(shown);
    // The shown field comes first, then each other field whose column has a positive width. Fields
    // past the last column, or in hidden columns, are never searched.
    for (int i = 0; i < m_fields.size() && i < m_widths.size(); ++i)
        if (m_widths[i] > 0 && m_fields[i].compare(shown, Qt::CaseInsensitive) != 0)
            out.append(m_fields[i]);
    return out;
}

QString NSDataCombo::Text() const {
    return m_edit->text();
}

void NSDataCombo::SetText(const QString& text) {
    m_edit->setText(text);
}

QString NSDataCombo::Column(int column) const {
    // Only a row chosen from the list counts; after typing, every column reads "".
    if (!m_chosen || column < 1 || column > m_chosenValues.size())
        return QString();
    return m_chosenValues[column - 1];
}

void NSDataCombo::Clear() {
    // Clearing the box also resets m_chosen through textChanged; the explicit resets also drop the
    // stored values and key.
    m_edit->clear();
    m_chosen = false;
    m_chosenValues.clear();
    m_chosenKey.clear();
    CloseUp();
}

QString NSDataCombo::statement() const {
    QString sql = QStringLiteral("SELECT ") + m_fields.join(QStringLiteral(", "));
    // The key field comes after the listed fields, so DropDown reads it at index m_fields.size().
    if (!m_keyField.isEmpty())
        sql += QStringLiteral(", ") + m_keyField;
    sql += QStringLiteral(" FROM ") + m_table;
    if (!m_edit->text().isEmpty()) {
        QStringList matches;
        // One LIKE placeholder per searched field, joined by OR. With fields Name and Code, both
        // shown, the clause is "WHERE Name LIKE ? ESCAPE '!' OR Code LIKE ? ESCAPE '!'".
        for (const QString& field : SearchedFields())
            matches.append(field + QStringLiteral(" LIKE ? ESCAPE '!'"));
        sql += QStringLiteral(" WHERE ") + matches.join(QStringLiteral(" OR "));
    }
    if (!m_sortOrder.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_sortOrder;
    return sql;
}

int NSDataCombo::DropDown() {
    // Rows from an earlier drop are dropped first. With no fields or no table, an empty list is
    // shown and 0 is returned.
    m_rows.clear();
    m_list->clear();
    if (!m_fields.isEmpty() && !m_table.isEmpty()) {
        try {
            db::Recordset rs;
            QList<db::Variant> params;
            if (!m_edit->text().isEmpty())
                params = QList<db::Variant>(SearchedFields().size(), likeContains(m_edit->text()));
            rs.Open(statement(), m_connection, params);
            const int fieldCount = int(m_fields.size());
            for (; !rs.IsEOF(); rs.MoveNext()) {
                Row r;
                for (int i = 0; i < fieldCount; ++i)
                    r.values.append(rs.Fields(i).Value().Text());
                if (!m_keyField.isEmpty())
                    r.key = rs.Fields(fieldCount).Value().Text();
                m_rows.append(r);
            }
            rankByTypedText();
        } catch (const db::DbError& e) {
            // On a database error the list shows empty and 0 is returned after the error is
            // reported.
            m_rows.clear();
            ReportError(e, QStringLiteral("NSDataCombo"), QStringLiteral("DropDown"));
        }
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(m_rows.size());
    // Only as many values as there are captions are shown; the rest stay in m_rows for Column and
    // ListText.
    for (const Row& r : m_rows)
        items.append(new QTreeWidgetItem(r.values.mid(0, m_captions.size())));
    m_list->addTopLevelItems(items);
    if (!items.isEmpty())
        m_list->setCurrentItem(items.first());

    int width = 0;
    // The list is as wide as its columns, or as a positive drop width, and never narrower than the
    // picker.
    for (int w : m_widths)
        width += TwipsToPixels(w);
    if (m_dropWidth > 0)
        width = TwipsToPixels(m_dropWidth);
    const int height = m_dropHeight > 0 ? TwipsToPixels(m_dropHeight) : kDefaultDropHeight;
    m_popup->resize(qMax(width + 4, this->width()), height);
    m_popup->move(DropDownPlace(this, m_popup->size()));
    m_popup->show();
    // The list takes the focus so that the arrow keys and Enter act on its rows at once.
    m_list->setFocus();
    return int(m_rows.size());
}

// The rows that the typed text begins come first, so that the row the user was typing out
// stands at the top of the list; compared as the database's LIKE compares, without regard
// to case.
void NSDataCombo::rankByTypedText() {
    // Case is folded on both sides, so "PO" ranks "pole" first.
    const QString typed = db::FoldText(m_edit->text());
    if (typed.isEmpty())
        return;
    // -1 when the shown field from the sort order is not among the fields; then no row gets rank
    // 0.
    const int shown = fieldIndex(m_fields, ShownField());
    QList<int> searched;
    for (const QString& field : SearchedFields())
        if (const int i = fieldIndex(m_fields, field); i >= 0)
            searched.append(i);
    // 0 when the shown field begins with the typed text, 1 when another searched field does, 2 for
    // a row that only contains it. For "po", a "Pole" row ranks 0, a "Tall pole" row with code
    // "PO1" ranks 1, and one with code "X" ranks 2.
    const auto rank = [&](const Row& r) {
        if (shown >= 0 && db::FoldText(r.values.value(shown)).startsWith(typed))
            return 0;
        for (int i : searched)
            if (db::FoldText(r.values.value(i)).startsWith(typed))
                return 1;
        return 2;
    };
    QList<std::pair<int, Row>> ranked;
    ranked.reserve(m_rows.size());
    for (const Row& r : m_rows)
        ranked.append({rank(r), r});
    // A stable sort keeps the ORDER BY order within each rank.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_rows.clear();
    for (const auto& [place, r] : ranked)
        m_rows.append(r);
}

void NSDataCombo::CloseUp() {
    m_popup->hide();
}

bool NSDataCombo::IsDroppedDown() const {
    return m_popup->isVisible();
}

QString NSDataCombo::ListText(int row, int column) const {
    // Rows are 0-based and columns 1-based; "" when either is out of range.
    if (row < 0 || row >= m_rows.size() || column < 1 || column > m_rows[row].values.size())
        return QString();
    return m_rows[row].values[column - 1];
}

void NSDataCombo::ChooseRow(int row) {
    if (row < 0 || row >= m_rows.size())
        return;
    // Copied before CloseUp, since the copy is all the rest of this method uses.
    const Row chosen = m_rows[row];
    CloseUp();
    m_chosenValues = chosen.values;
    m_chosenKey = chosen.key;
    const int shown = int(m_fields.indexOf(ShownField(), 0));
    // Keeps the textChanged handler from clearing m_chosen while the chosen text is put in.
    m_settingText = true;
    m_edit->setText(shown >= 0 ? chosen.values.value(shown) : QString());
    m_settingText = false;
    m_chosen = true;
    // While m_hold is set the row is still chosen, but no Chosen signal is sent.
    if (!m_hold)
        Q_EMIT Chosen();
}

int NSDataCombo::typedRow() const {
    // A single row is the typed row whatever the text says.
    if (m_rows.size() == 1)
        return 0;
    const int shown = fieldIndex(m_fields, ShownField());
    const QString typed = db::FoldText(m_edit->text().trimmed());
    int found = -1;
    for (int i = 0; i < m_rows.size(); ++i)
        if (shown >= 0 && db::FoldText(m_rows[i].values.value(shown).trimmed()) == typed) {
            if (found >= 0)
                return -1;
            found = i;
        }
    return found;
}

// The keys of the text box, as any drop-down takes them.
bool NSDataCombo::editKey(const QKeyEvent& key) {
    // The keypad flag is dropped so that the keypad's Enter and Down act as the main keys do.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Alt+Down and F4 open the list of the rows for the typed text; Down opens it too and
    // moves into it, on its first row.
    if ((key.key() == Qt::Key_Down && (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier)) ||
        (key.key() == Qt::Key_F4 && modifiers == Qt::NoModifier))
        return true;
    // Enter chooses the row the typed text names (as a click on it would) and goes no
    // further, so it never reaches the window's default button. Text that names no row
    // alone, because several match it ("pole" of two poles) or none does, or no text at all,
    // leaves the list open to choose from rather than taking one of them.
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

bool NSDataCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::ShortcutOverride &&
        editKey(*static_cast<QKeyEvent*>(event))) {
        // The key is the picker's, never a menu's shortcut (F4 opens a list window).
        event->accept();
        return true;
    }
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (editKey(*key)) {
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Every editing key runs a fresh query. Enter also chooses, but only when rows came
            // back, text was typed, and typedRow names exactly one row.
            if (DropDown() > 0 && enter && !m_edit->text().isEmpty())
                if (const int row = typedRow(); row >= 0)
                    ChooseRow(row);
            // The key is swallowed even when nothing was chosen, so the box never sees it.
            return true;
        }
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            CloseUp();
            // Escape closes the list and returns the focus to the box.
            m_edit->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NSDataCombo::applyColumns() {
    // At least one column is kept, so rows still show when no captions are set.
    m_list->setColumnCount(qMax(1, int(m_captions.size())));
    m_list->setHeaderLabels(m_captions);
    for (int i = 0; i < m_captions.size(); ++i) {
        // A width of 0 hides the column; a negative width neither hides it nor sets a width.
        m_list->setColumnHidden(i, m_widths[i] == 0);
        if (m_widths[i] > 0)
            m_list->setColumnWidth(i, TwipsToPixels(m_widths[i]));
    }
}

} // namespace ui

#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;

namespace ui {

// What a record picker lists: its columns (caption, width in twips; 0 hides one) in
// field order, the statement's parts (field list, table, sort order, key field), the
// list's title and the drop-down size in twips (0 for the picker's own).
struct PickerSource {
    QList<std::pair<QString, int>> columns;
    QString fields;
    QString table;
    QString sortOrder;
    QString keyField = QStringLiteral("PK");
    QString title;
    int dropWidth = 0;
    int dropHeight = 0;

    bool operator==(const PickerSource&) const = default;
};

// The record picker: a text box with a drop-down list of the rows of one table. The
// owner sets it up once (columns with captions and widths in twips, connection, field
// list, table, sort order, key field, title). The shown field is the first field of the
// sort order (the first field of the list when there is none). The list then holds the
// rows in which the typed text stands anywhere in the shown field or in a field the
// list shows a column for, so a product is found by its name as well as by its
// supplier: first the rows whose shown field begins with the text, then those with
// another field that begins with it, then the rest, each part in the sort order.
//
// Keys as any drop-down: Alt+Down and F4 open the list for the typed text, Down opens it
// and moves into it, Enter chooses the row the typed text names, or leaves the list open
// when the text matches several rows (or none), and Esc closes the list.
//
// When the user chooses a row the picker shows that row's shown field and raises
// Chosen; the owner reads the row's values by their 1-based place in the field list
// (Column) and the shown text (Text). While Hold is set, Chosen is not raised, so
// owners can clear or refill the picker without their handlers copying anything.
class NSDataCombo : public QWidget {
    Q_OBJECT
public:
    explicit NSDataCombo(QWidget* parent = nullptr);
    ~NSDataCombo() override;

    // The columns of the drop-down list, one a field in field-list order; a width of
    // 0 hides the column. Fields without a column are read but not shown.
    void ClearColumns();
    void AddColumn(const QString& caption, int widthTwips);
    int ColumnCount() const { return int(m_captions.size()); }
    QString ColumnCaption(int column) const; // 1-based

    void SetConnection(const db::Connection& connection) { m_connection = connection; }
    // "CustomerID, Title, Name, PK": names separated by commas, blanks ignored.
    void SetFields(const QString& fieldList);
    QStringList Fields() const { return m_fields; }
    void SetTable(const QString& table) { m_table = table.trimmed(); }
    void SetSortOrder(const QString& sortOrder) { m_sortOrder = sortOrder.trimmed(); }
    void SetKeyField(const QString& keyField) { m_keyField = keyField.trimmed(); }
    void SetTitle(const QString& title);
    QString Title() const { return m_title; }
    void SetDropDownSize(int widthTwips, int heightTwips);

    // The whole set-up at once, and read back.
    using Source = PickerSource;
    void SetUp(const db::Connection& connection, const PickerSource& source);
    PickerSource Description() const;

    // The field whose value the box shows, which the list is ordered by.
    QString ShownField() const;
    // The fields the typed text is looked for in: the shown field, then each field with
    // a shown column, in field-list order.
    QStringList SearchedFields() const;

    QString Text() const;
    // Sets the text; no row is chosen by it.
    void SetText(const QString& text);

    // The chosen row: whether there is one, its values by 1-based place in the field
    // list ("" for none or out of range; a Null value reads ""), and its key.
    bool IsChosen() const { return m_chosen; }
    QString Column(int column) const;
    QString Key() const { return m_chosenKey; }

    // Empties the text and forgets the chosen row.
    void Clear();

    bool Hold() const { return m_hold; }
    void SetHold(bool hold) { m_hold = hold; }

    // Reads the rows for the current text and shows the list. A failed read shows its
    // error and an empty list. Returns the number of rows listed.
    int DropDown();
    void CloseUp();
    bool IsDroppedDown() const;
    int ListCount() const { return int(m_rows.size()); }
    // The text of a listed row (0-based) in a field's place (1-based).
    QString ListText(int row, int column) const;
    // What the user does when choosing a listed row (0-based): out of range does
    // nothing.
    void ChooseRow(int row);

Q_SIGNALS:
    // A row was chosen (not raised while Hold is set).
    void Chosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QStringList values;
        QString key;
    };
    QString statement() const;
    // The listed row the typed text names: the only one listed, else the only one whose
    // shown field is the text itself; -1 when none or several are.
    int typedRow() const;
    // Whether the text box's key is one the picker takes (opening the list, Enter).
    static bool editKey(const QKeyEvent& key);
    void rankByTypedText();
    void applyColumns();

    QLineEdit* m_edit;
    QToolButton* m_button;
    QFrame* m_popup;
    QLabel* m_titleLabel;
    QTreeWidget* m_list;

    db::Connection m_connection;
    QStringList m_captions;
    QList<int> m_widths; // twips
    QStringList m_fields;
    QString m_table;
    QString m_sortOrder;
    QString m_keyField;
    QString m_title;
    int m_dropWidth = 0;  // twips; 0 = as wide as the columns
    int m_dropHeight = 0; // twips; 0 = a default height
    QList<Row> m_rows;
    QStringList m_chosenValues;
    QString m_chosenKey;
    bool m_chosen = false;
    bool m_hold = false;
    bool m_settingText = false;
};

} // namespace ui

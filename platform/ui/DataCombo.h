#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vb {

enum DataComboStyle : int { dbcDropdownCombo = 0, dbcSimpleCombo = 1, dbcDropdownList = 2 };

} // namespace vb

namespace ui {

// The data-bound combo: it lists one field (ListField) of a set of rows and binds
// another (BoundColumn). The rows are plain values; whoever runs the query hands
// them over with SetRowSource. Field names compare without regard to case.
//
// A row is chosen when the user picks it, when BoundText is set to its bound value,
// or when the text (set or typed) equals its list text without regard to case;
// BoundText is the chosen row's bound value, "" while no row is chosen. The text
// may hold anything in the editable styles ("NEW ORDER" over a list of statuses).
// Enter chooses the row the text names, or else the first row it begins (as a pick from
// the list would), and goes no further: it never reaches the window's default button.
class DataCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DataCombo(QWidget* parent = nullptr);

    // Replaces the rows; the text stays and is matched against the new list.
    void SetRowSource(const QStringList& fieldNames, const QList<QVariantList>& rows);
    int ListCount() const { return int(m_rows.size()); }

    QString ListField() const { return m_listField; }
    void SetListField(const QString& field);
    QString BoundColumn() const { return m_boundColumn; }
    void SetBoundColumn(const QString& field);

    QString BoundText() const;
    // The bound value of the row whose list text is the text exactly, case included: the
    // chosen row when it is one (a row picked among equal texts stays picked), else the
    // first such row; "" when no row's text is exactly the text.
    QString ExactBoundText() const;
    // Chooses the first row with this bound value; none matching leaves no row
    // chosen and an empty text.
    void SetBoundText(const QString& value);

    QString Text() const { return currentText(); }
    void SetText(const QString& text);

    // The chosen row (0-based), -1 when none.
    int SelectedRow() const { return m_row; }
    int Style() const { return m_style; }
    void SetStyle(int style);

    QString Tag() const;
    void SetTag(const QString& tag);

Q_SIGNALS:
    // The user picked a row from the list.
    void Click();
    // The text changed, by the user or by code.
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int fieldIndex(const QString& field) const;
    QString cell(int row, int column) const;
    void rebuild();
    void matchText(const QString& text);
    int findRow(const QString& field, const QString& value, Qt::CaseSensitivity cs) const;

    QStringList m_fields;
    QList<QVariantList> m_rows;
    QString m_listField;
    QString m_boundColumn;
    int m_row = -1;
    int m_style = vb::dbcDropdownCombo;
    bool m_rebuilding = false;
};

} // namespace ui

#pragma once

#include "core/model/Values.h"
#include "platform/db/Recordset.h"
#include "platform/db/Variant.h"

#include <QString>
#include <optional>

// How a figure column keeps its value: a money text "#,##0.00", a number text as it was written
// ("12", "1,250", "17.5%"), or a number. Fixed keeps a text as it was written too, and shows a
// figure the program worked out as "0.00", with no thousands separators. Value is the figure's
// own text (FigureValue::Text: money for an amount, a rate as few places as it needs); Decimal
// is always "0.00", with no thousands separators ("1250.50").
enum class FigureForm { Money, Plain, Number, Fixed, Value, Decimal };

// A money, quantity or rate column as a record holds it: the figure, nothing for an empty
// column, or, when what is stored there is no figure of the column's kind ("abc", "1e400"),
// that text as stored. An unread text is shown as it is, refused where a window makes a figure
// of it, and never written over by a save of the record's other columns.
// It is made only by ReadHeldFigure or HeldNumber.
class HeldFigure {
public:
    HeldFigure() = default; // empty
    const std::optional<FigureValue>& Value() const { return m_value; }
    // The stored text that is no figure; "" when there is none.
    const QString& UnreadText() const { return m_unread; }
    bool Unread() const { return !m_unread.isEmpty(); }
    bool Empty() const { return !m_value && !Unread(); }
    // What the figure counts for in a sum or a product: 0 when it is empty or unread.
    double Counted() const { return m_value ? m_value->Number() : 0; }
    bool operator==(const HeldFigure& other) const {
        return m_value == other.m_value && m_unread == other.m_unread;
    }

private:
    friend HeldFigure ReadHeldFigure(const db::Variant&, FigureKind);
    friend HeldFigure HeldNumber(double, FigureKind);
    friend QString ShownFigure(const HeldFigure&, FigureForm);
    std::optional<FigureValue> m_value;
    QString m_unread;
    QString m_written; // the text the figure was read from, for a column kept as written
};

// The kind of figure the schema gives the table's column (FigureColumns); a signed amount for a
// column it does not mark.
FigureKind ColumnKind(const QString& table, const QString& column);

// The figure of a stored value or a typed text (StoredFigure): Null and a blank text are empty.
HeldFigure ReadHeldFigure(const db::Variant& stored, FigureKind kind);
// The figure of a number the program worked out; empty when it is no figure of the kind.
HeldFigure HeldNumber(double number, FigureKind kind);
// What the column's box shows: the figure in the column's form, "" when empty, or the unread text.
QString ShownFigure(const HeldFigure& figure, FigureForm form);
// Sets the column of the pending row to the figure in its form (empty: "" for a money, plain or
// fixed text, else Null); an unread text is left as stored.
void WriteHeldFigure(db::Recordset& rs, const QString& column, const HeldFigure& figure, FigureForm form);

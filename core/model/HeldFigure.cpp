/*
 * Turns a column's stored value into a HeldFigure and back again. ReadHeldFigure and HeldNumber
 * build one, and ShownFigure renders it in a FigureForm. WriteHeldFigure puts it into the
 * recordset's pending row, using ShownFigure for every text form. A stored value that is no figure
 * of its kind is kept as unread text, shown as it stands and never written back.
 */
#include "core/model/HeldFigure.h"

#include "platform/runtime/VbFormat.h"

FigureKind ColumnKind(const QString& table, const QString& column) {
    return FigureKindOf(table, column).value_or(FigureKind::SignedAmount);
}

// Null gives an empty figure, and so does a text that is blank after trimming; a number is never
// blank, so a stored 0 is a figure.
HeldFigure ReadHeldFigure(const db::Variant& stored, FigureKind kind) {
    if (stored.IsNull() || (!stored.IsNumber() && stored.Text().trimmed().isEmpty()))
        return {};
    HeldFigure held;
    // Only a stored text keeps its written form; a stored number has none, so ShownFigure formats
    // it instead.
    const QString text = stored.IsNumber() ? QString() : stored.Text();
    held.m_value = StoredFigure(stored, kind);
    if (held.m_value)
        held.m_written = text;
    else
        // A number out of range is shown as a number is written, with an exponent once it is
        // long ("1e+300", "inf"): never spelled out in hundreds of digits.
        held.m_unread = stored.IsNumber() ? QString::number(stored.ToDouble(), 'g', 15) : text;
    return held;
}

HeldFigure HeldNumber(double number, FigureKind kind) {
    HeldFigure held;
    held.m_value = FigureValue::Of(number, kind);
    return held;
}

QString ShownFigure(const HeldFigure& figure, FigureForm form) {
    if (figure.Unread())
        return figure.m_unread;
    if (!figure.m_value)
        return QString();
    switch (form) {
    case FigureForm::Money:
        return FormatMoney(figure.m_value->Number());
    case FigureForm::Value:
        return figure.m_value->Text();
    case FigureForm::Decimal:
        return rt::Format(figure.m_value->Number(), QStringLiteral("0.00"));
    case FigureForm::Plain:
    case FigureForm::Number:
    case FigureForm::Fixed:
        break;
    }
    // In the Plain, Number and Fixed forms, a figure read from text shows as it was typed, so
    // "1,250" stays "1,250" rather than becoming "1250".
    if (!figure.m_written.isEmpty())
        return figure.m_written;
    // A figure with no written text, such as one made by HeldNumber, shows 1250.5 as "1250.50" in
    // Fixed and as "1250.5" (up to 15 significant digits) otherwise.
    if (form == FigureForm::Fixed)
        return rt::Format(figure.m_value->Number(), QStringLiteral("0.00"));
    return QString::number(figure.m_value->Number(), 'g', 15);
}

void WriteHeldFigure(db::Recordset& rs, const QString& column, const HeldFigure& figure, FigureForm form) {
    // Returning here keeps the unread text in the column, so saving the record's other columns
    // never overwrites it.
    if (figure.Unread())
        return;
    const bool text = form == FigureForm::Money || form == FigureForm::Plain || form == FigureForm::Fixed;
    // An empty figure writes "" in the Money, Plain and Fixed forms and Null in the others; Number
    // writes the raw number, and any other form writes its shown text.
    if (figure.Empty() && !text)
        rs.Fields(column) = db::Variant();
    else if (form == FigureForm::Number)
        rs.Fields(column) = figure.Value()->Number();
    else
        rs.Fields(column) = ShownFigure(figure, form);
}

#include "core/model/HeldFigure.h"

FigureKind ColumnKind(const QString& table, const QString& column) {
    for (const FigureColumn& c : FigureColumns(table))
        if (c.column == column)
            return c.kind;
    return FigureKind::SignedAmount;
}

HeldFigure ReadHeldFigure(const db::Variant& stored, FigureKind kind) {
    if (stored.IsNull() || (!stored.IsNumber() && stored.Text().trimmed().isEmpty()))
        return {};
    const QString text = stored.IsNumber() ? QString() : stored.Text();
    if (std::optional<FigureValue> value = StoredFigure(stored, kind))
        return {value, QString(), text};
    return {std::nullopt, stored.IsNumber() ? QString::number(stored.ToDouble(), 'g', 17) : text, QString()};
}

HeldFigure HeldNumber(double number, FigureKind kind) {
    return {FigureValue::Of(number, kind), QString(), QString()};
}

QString ShownFigure(const HeldFigure& figure, FigureForm form) {
    if (figure.Unread())
        return figure.unread;
    if (!figure.value)
        return QString();
    if (form == FigureForm::Money)
        return FormatMoney(figure.value->Number());
    if (!figure.written.isEmpty())
        return figure.written;
    return QString::number(figure.value->Number(), 'g', 15);
}

void WriteHeldFigure(db::Recordset& rs, const QString& column, const HeldFigure& figure, FigureForm form) {
    if (figure.Unread())
        return;
    if (form == FigureForm::Number)
        rs.Fields(column) = figure.value ? db::Variant(figure.value->Number()) : db::Variant();
    else
        rs.Fields(column) = ShownFigure(figure, form);
}

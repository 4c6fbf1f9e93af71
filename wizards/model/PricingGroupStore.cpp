/*
 * Maps one row of the pricing-group table to a PricingGroupRecord and back, using RecordStore's
 * row helpers. Read fills the six figure slots from columns Ext1 to Ext6 and roundUp from Ext7.
 * Save writes the same columns through the recordset that saveRow hands to its callback.
 */
#include "wizards/model/PricingGroupStore.h"

namespace {
// Turns a 0-based figure slot into its 1-based column name: slot 0 gives "Ext1", slot 5 gives
// "Ext6".
QString figureColumn(size_t i) {
    return QStringLiteral("Ext%1").arg(i + 1);
}
} // namespace

std::optional<PricingGroupRecord> PricingGroupStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    // The empty braces leave figures blank for the loop below; the initializers follow the
    // struct's field order.
    PricingGroupRecord r{key(), text("Reference"), text("Description"), text("Date"), text("Memo1"),
                         {},    text("Ext7")};
    for (size_t i = 0; i < r.figures.size(); ++i)
        r.figures[i] = ReadHeldFigure(value(figureColumn(i).toLatin1().constData()), FigureKind::Amount);
    return r;
}

SaveResult PricingGroupStore::Save(const PricingGroupRecord& record, bool isNew, int userPK) {
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        rs.Fields(QStringLiteral("Reference")) = record.reference;
        rs.Fields(QStringLiteral("Description")) = record.description;
        rs.Fields(QStringLiteral("Date")) = record.date;
        rs.Fields(QStringLiteral("Memo1")) = record.memo;
        for (size_t i = 0; i < record.figures.size(); ++i)
            WriteHeldFigure(rs, figureColumn(i), record.figures[i], FigureForm::Plain);
        rs.Fields(QStringLiteral("Ext7")) = record.roundUp;
    });
}

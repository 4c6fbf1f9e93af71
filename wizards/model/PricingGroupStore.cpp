#include "wizards/model/PricingGroupStore.h"

std::optional<PricingGroupStore::Loaded> PricingGroupStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    Loaded l;
    l.record = {key(), text("Reference"), text("Description"), text("Date"), text("Memo1"), {}};
    for (int i = 0; i < 7; ++i) {
        const QByteArray column = "Ext" + QByteArray::number(i + 1);
        l.extPresent[size_t(i)] = !value(column.constData()).IsNull();
        l.record.ext[size_t(i)] = text(column.constData());
    }
    return l;
}

SaveResult PricingGroupStore::Save(const PricingGroupRecord& record, bool isNew, int userPK) {
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        rs.Fields(QStringLiteral("Reference")) = record.reference;
        rs.Fields(QStringLiteral("Description")) = record.description;
        rs.Fields(QStringLiteral("Date")) = record.date;
        rs.Fields(QStringLiteral("Memo1")) = record.memo;
        for (int i = 0; i < 7; ++i)
            rs.Fields(QStringLiteral("Ext%1").arg(i + 1)) = record.ext[size_t(i)];
    });
}

#include "sales/model/SalesmanStore.h"

#include "core/model/Values.h"

QString SalesmanCode(int pk) {
    return FormatCode(QString::number(pk), QStringLiteral("SM-"), QStringLiteral("00000"));
}

std::optional<SalesmanRecord> SalesmanStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    SalesmanRecord r;
    r.pk = key();
    for (const SalesmanColumn& c : kSalesmanColumns) {
        if (c.text)
            r.*c.text = text(c.name);
        else if (!value(c.name).IsNull())
            r.*c.optional = text(c.name);
    }
    return r;
}

SaveResult SalesmanStore::Save(const SalesmanRecord& record, bool isNew, int userPK) {
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        for (const SalesmanColumn& c : kSalesmanColumns) {
            if (c.added && !isNew)
                continue;
            rs.Fields(QString::fromLatin1(c.name)) =
                c.text ? record.*c.text : (record.*c.optional).value_or(QString());
        }
    });
}

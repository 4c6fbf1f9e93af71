#include "sales/model/SalesmanStore.h"

#include "core/model/Values.h"

QString SalesmanCode(int pk) {
    return FormatCode(QString::number(pk), QStringLiteral("SM-"), QStringLiteral("00000"));
}

std::optional<SalesmanRecord> SalesmanStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    SalesmanRecord r{key(),
                     text("SalesmanID"),
                     text("Name"),
                     text("Address"),
                     text("Address1"),
                     text("Address2"),
                     text("PostCode"),
                     text("ContactNo"),
                     text("Memo"),
                     text("Email"),
                     std::nullopt};
    if (!value("Memo1").IsNull())
        r.memo1 = text("Memo1");
    return r;
}

SaveResult SalesmanStore::Save(const SalesmanRecord& record, bool isNew, int userPK) {
    return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
        if (isNew)
            rs.Fields(QStringLiteral("SalesmanID")) = record.salesmanID;
        const std::pair<const char*, const QString*> columns[] = {
            {"Name", &record.name},         {"Address", &record.address},   {"Address1", &record.address1},
            {"Address2", &record.address2}, {"PostCode", &record.postCode}, {"ContactNo", &record.contactNo},
            {"Memo", &record.memo},         {"Email", &record.email}};
        for (const auto& [column, text] : columns)
            rs.Fields(QString::fromLatin1(column)) = *text;
        rs.Fields(QStringLiteral("Memo1")) = record.memo1.value_or(QString());
    });
}

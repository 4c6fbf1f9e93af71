#include "core/model/BusinessInfoStore.h"

const std::array<BusinessInfoColumn, 15>& BusinessInfoColumns() {
    using R = BusinessInfoRecord;
    static const std::array<BusinessInfoColumn, 15> columns = {{
        {"CompanyName", &R::CompanyName},
        {"Address", &R::Address},
        {"Address1", &R::Address1},
        {"Address2", &R::Address2},
        {"PostCode", &R::PostCode},
        {"ContactInfo", &R::ContactInfo},
        {"FaxNo", &R::FaxNo},
        {"WebAddress", &R::WebAddress},
        {"EmailAddress", &R::EmailAddress},
        {"VatTaxNo", &R::VatTaxNo},
        {"VatTaxRate", &R::VatTaxRate},
        {"AllCurrency", &R::AllCurrency},
        {"VeltoraMasterKeyCode1", &R::VeltoraMasterKeyCode1},
        {"Ext1", &R::Ext1},
        {"Ext2", &R::Ext2},
    }};
    return columns;
}

QString CurrencySymbol(const QString& stored) {
    return stored.isEmpty() ? QStringLiteral("\u00A3") : stored;
}

void BusinessInfoStore::Read(BusinessInfoRecord& info) const {
    for (const BusinessInfoColumn& c : BusinessInfoColumns())
        if (const std::optional<QString> value = m_row.Text(c.column))
            info.*c.member = *value;
    info.Ext2 = CurrencySymbol(info.Ext2);
}

SaveResult BusinessInfoStore::Save(const BusinessInfoRecord& info) {
    BusinessInfoRecord written = info;
    written.Ext2 = CurrencySymbol(info.Ext2);
    return m_row.Save([&written](db::Recordset& rs) {
        for (const BusinessInfoColumn& c : BusinessInfoColumns())
            rs.Fields(QString::fromLatin1(c.column)) = written.*c.member;
    });
}

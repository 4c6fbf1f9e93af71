/*
 * Maps the columns of TBL_BUSINESS_INFO to BusinessInfoRecord fields through one static table of
 * member pointers. Read and Save walk the same table, so the set and order of columns stay the
 * same in both. The VAT rate entry has no member and goes through VatRateText and SetVatRate, or
 * WriteHeldFigure on save. The currency symbol passes through CurrencySymbol on the way in and on
 * the way out.
 */
#include "core/model/BusinessInfoStore.h"

const std::array<BusinessInfoColumn, 15>& BusinessInfoColumns() {
    using R = BusinessInfoRecord;
    // Built once on first call; a null member marks the VAT rate entry.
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
        {"VatTaxRate", nullptr},
        {"AllCurrency", &R::AllCurrency},
        {"VeltoraMasterKeyCode1", &R::VeltoraMasterKeyCode1},
        {"Ext1", &R::Ext1},
        {"Ext2", &R::Ext2},
    }};
    return columns;
}

QString ColumnText(const BusinessInfoRecord& info, const BusinessInfoColumn& column) {
    return column.member ? info.*column.member : info.VatRateText();
}

void SetColumnText(BusinessInfoRecord& info, const BusinessInfoColumn& column, const QString& text) {
    if (column.member)
        info.*column.member = text;
    else
        info.SetVatRate(text);
}

QString CurrencySymbol(const QString& stored) {
    // An empty stored symbol becomes the pound sign; any other text is returned as stored.
    return stored.isEmpty() ? QStringLiteral("\u00A3") : stored;
}

void BusinessInfoStore::Read(BusinessInfoRecord& info) const {
    for (const BusinessInfoColumn& c : BusinessInfoColumns())
        if (const std::optional<QString> value = m_row.Text(c.column))
            SetColumnText(info, c, *value);
    // Applied after the loop, so the symbol is filled even when its column could not be read.
    info.Ext2 = CurrencySymbol(info.Ext2);
}

SaveResult BusinessInfoStore::Save(const BusinessInfoRecord& info) {
    // Works on a copy, so the caller's record keeps an empty symbol.
    BusinessInfoRecord written = info;
    written.Ext2 = CurrencySymbol(info.Ext2);
    return m_row.Save([&written](db::Recordset& rs) {
        for (const BusinessInfoColumn& c : BusinessInfoColumns()) {
            const QString column = QString::fromLatin1(c.column);
            // Member columns are written as text and the VAT rate as a plain figure.
            if (c.member)
                rs.Fields(column) = written.*c.member;
            else
                WriteHeldFigure(rs, column, written.VatTaxRate, FigureForm::Plain);
        }
    });
}

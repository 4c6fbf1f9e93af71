/*
 * Builds the ordered tag-to-value tables that letter templates are filled from: one for the
 * template editor's picked customer and one for a job's letters. Both tables add the same business
 * rows from BusinessTags after their own rows. The editor's table then adds "#Vat#" last.
 */
#include "jobs/model/LetterTags.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

// The business details every letter can show, in the order they are filled.
LetterTags BusinessTags(const BusinessInfoRecord& b) {
    return {
        {QStringLiteral("#MyCompanyName#"), b.CompanyName},
        {QStringLiteral("#MyCompanyaddress1#"), b.Address},
        {QStringLiteral("#MyCompanyAddress2#"), b.Address1},
        {QStringLiteral("#MyCompanyAddress3#"), b.Address2},
        {QStringLiteral("#MyCompanyPostcode#"), b.PostCode},
        {QStringLiteral("#MyCompanyTelephone#"), b.ContactInfo},
        {QStringLiteral("#MyCompanyFax#"), b.FaxNo},
        {QStringLiteral("#MyCompanyWebsite#"), b.WebAddress},
        {QStringLiteral("#MyCompanyEmail#"), b.EmailAddress},
        {QStringLiteral("#MyCompanyVatNumber#"), b.VatTaxNo},
    };
}

} // namespace

QString ShortDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

LetterTags TemplateEditorTags(const QDate& today, const PickedCustomer& customer, const QString& staffName,
                              const BusinessInfoRecord& business) {
    LetterTags tags{
        {QStringLiteral("#ToDaysDate#"), ShortDate(today)},
        {QStringLiteral("#AccountNumber#"), customer.id},
        {QStringLiteral("#FullName#"), customer.name},
        {QStringLiteral("#FullAddress#"), customer.address},
        {QStringLiteral("#CustomerTelephone#"), customer.telephone},
        {QStringLiteral("#StaffName#"), staffName},
    };
    // Business rows follow the customer's rows, so a customer value that holds a business tag is
    // filled by that tag too.
    tags << BusinessTags(business);
    // Job letters have no "#Vat#" row, so this tag is filled only in the editor and stays as
    // written in a job letter.
    tags << std::pair{QStringLiteral("#Vat#"), business.VatRateText()};
    return tags;
}

LetterTags JobLetterTags(const QDate& today, const JobLetterValues& job, const BusinessInfoRecord& business) {
    // The home address replaces the whole list, never single lines, so a partly filled delivery
    // address is used as it stands.
    QStringList address{job.delHouseNo, job.delAddress1, job.delAddress2, job.delAddress3, job.delPostCode};
    // A line counts as blank after trimming, so a delivery house number of " " alone still falls
    // back to the home address.
    if (std::all_of(address.cbegin(), address.cend(),
                    [](const QString& line) { return line.trimmed().isEmpty(); }))
        address = {job.houseNo, job.address1, job.address2, job.address3, job.postCode};
    // "#Address#" joins the house number and first line with a space: "12" and "High St" give "12
    // High St". "#FirstName#" gets the whole name, as "#FullName#" does.
    LetterTags tags{
        {QStringLiteral("#ToDaysDate#"), ShortDate(today)},
        {QStringLiteral("#AccountNumber#"), job.customerID},
        {QStringLiteral("#FullName#"), job.name},
        {QStringLiteral("#Address#"), address[0] + QLatin1Char(' ') + address[1]},
        {QStringLiteral("#Address1#"), address[2]},
        {QStringLiteral("#Address2#"), address[3]},
        {QStringLiteral("#PostCode1#"), address[4]},
        {QStringLiteral("#FirstName#"), job.name},
        {QStringLiteral("#StaffName#"), job.staffName},
        {QStringLiteral("#Deposit#"), job.deposit},
        {QStringLiteral("#Total#"), job.total},
        {QStringLiteral("#EstRef#"), job.orderID},
    };
    tags << BusinessTags(business);
    return tags;
}

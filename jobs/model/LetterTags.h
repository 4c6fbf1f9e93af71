#pragma once

#include "core/model/Session.h"

#include <QDate>
#include <QList>
#include <QString>
#include <utility>

// The "#Tag#" tables of the letters: which tag takes which value, in the order the tags
// are filled (a value holding a later tag is filled by it too). Tags compare with exact
// case, so "#MyCompanyaddress1#" (lower-case "a", as templates have always spelt it) is
// filled and "#MyCompanyAddress1#" is not. Tags missing from a table stay as written.
using LetterTags = QList<std::pair<QString, QString>>;

// A date as the system's short date setting writes it ("#ToDaysDate#").
QString ShortDate(const QDate& date);

// The customer picked in the template editor.
struct PickedCustomer {
    QString id;        // "#AccountNumber#"
    QString name;      // "#FullName#"
    QString address;   // "#FullAddress#"
    QString telephone; // "#CustomerTelephone#"
};

// The template editor's table: date, customer, staff, the business details and "#Vat#".
LetterTags TemplateEditorTags(const QDate& today, const PickedCustomer& customer, const QString& staffName,
                              const BusinessInfoRecord& business);

// What a job's letters are filled with.
struct JobLetterValues {
    QString customerID;
    QString name;
    QString houseNo, address1, address2, address3, postCode; // the customer's home address
    QString delHouseNo, delAddress1, delAddress2, delAddress3, delPostCode;
    QString staffName;
    QString deposit;
    QString total;
    QString orderID;
};

// The job letters' table (estimate and terms alike): date, customer, address, staff,
// deposit, total, order and the business details. The address is the delivery address, or
// the home address when every delivery line is blank (a customer entered without one).
LetterTags JobLetterTags(const QDate& today, const JobLetterValues& job, const BusinessInfoRecord& business);

#pragma once

#include <QString>

// The workroom's company details, one field per column of TBL_BUSINESS_INFO. Empty
// until they are loaded (after the database opens, after a log-in, after a save of the
// business details, when the job editor becomes active); an empty field prints empty.
struct BusinessInfoRecord {
    QString CompanyName;
    QString Address;
    QString Address1;
    QString Address2;
    QString PostCode;
    QString ContactInfo;
    QString FaxNo;
    QString WebAddress;
    QString EmailAddress;
    QString VatTaxNo;
    QString VatTaxRate;
    QString AllCurrency;
    QString VeltoraMasterKeyCode1; // mobile number
    QString Ext1;                  // the word printed for the tax
    QString Ext2;                  // currency symbol

    void Clear() { *this = BusinessInfoRecord(); }
};

extern BusinessInfoRecord BusinessInfo;

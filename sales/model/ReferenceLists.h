#pragma once

#include <QString>
#include <optional>

// The two small reference lists of the sales ledger, without widgets: the post-code book
// (tbl_SM_ZipCodeList, one entry a post code, compared without regard to case) and the
// bank list (tbl_SM_BankList, keyed by PK). Every value is bound; database errors are
// raised to the caller as db::DbError.

struct PostCodeEntry {
    QString address1; // town
    QString address2; // area or county
    QString postCode;
};

namespace PostCodeBook {

inline const QString kStatement = QStringLiteral("SELECT * FROM tbl_SM_ZipCodeList ORDER BY PostCode ASC");

std::optional<PostCodeEntry> Find(const QString& postCode);
void Add(const PostCodeEntry& entry);
// Rewrites the entry known by `currentCode` (its code may change, in case or wholly);
// false when no entry has that code any more.
bool Change(const QString& currentCode, const PostCodeEntry& entry);
// False when no entry has that code any more.
bool Remove(const QString& postCode);

} // namespace PostCodeBook

struct BankRecord {
    int pk = 0;
    QString bankName;
    QString address;
    QString address1; // city or town
    QString address2; // county
    QString postCode;
};

// The bank's postal address on one line: the first line, then a comma (no blank) and
// each later part that is not empty.
QString BankAddress(const QString& address, const QString& address1, const QString& address2,
                    const QString& postCode);

namespace BankList {

// The list's columns first (name, address, town, county, post code), then the key.
inline const QString kStatement =
    QStringLiteral("SELECT BankName, Address, Address1, Address2, PostCode, PK FROM tbl_SM_BankList "
                   "ORDER BY BankName ASC");

std::optional<BankRecord> Find(int pk);
// Adds the bank (isNew) or rewrites the bank pk; false when an edited bank is gone.
bool Save(const BankRecord& bank, bool isNew);
// False when the bank is gone.
bool Remove(int pk);

} // namespace BankList

#pragma once

#include "core/model/PostCodeEntry.h"
#include "platform/runtime/ErrorInfo.h"

#include <QString>
#include <optional>

// The two small reference lists of the sales ledger, without widgets: the post-code book
// (tbl_SM_ZipCodeList, one entry a post code, compared without regard to case) and the
// bank list (tbl_SM_BankList, keyed by PK). Every value is bound. A call the database
// refuses gives nothing (false for Add) with the error in `error`; a Find that finds no
// entry gives nothing and leaves `error` empty.

namespace PostCodeBook {

inline const QString kStatement = QStringLiteral("SELECT * FROM tbl_SM_ZipCodeList ORDER BY PostCode ASC");

std::optional<PostCodeEntry> Find(const QString& postCode, rt::ErrorInfo* error = nullptr);
bool Add(const PostCodeEntry& entry, rt::ErrorInfo* error = nullptr);
// Rewrites the entry known by `currentCode` (its code may change, in case or wholly);
// false when no entry has that code any more.
std::optional<bool> Change(const QString& currentCode, const PostCodeEntry& entry,
                           rt::ErrorInfo* error = nullptr);
// False when no entry has that code any more.
std::optional<bool> Remove(const QString& postCode, rt::ErrorInfo* error = nullptr);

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

std::optional<BankRecord> Find(int pk, rt::ErrorInfo* error = nullptr);
// Adds the bank (isNew) or rewrites the bank pk; false when an edited bank is gone.
std::optional<bool> Save(const BankRecord& bank, bool isNew, rt::ErrorInfo* error = nullptr);
// False when the bank is gone.
std::optional<bool> Remove(int pk, rt::ErrorInfo* error = nullptr);

} // namespace BankList

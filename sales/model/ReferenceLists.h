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
//
// A change or a removal reaches its row by the row's key, never by a value another copy of
// the program can change, and only while the row still holds what was read (each text
// exactly, case included; Null as empty): otherwise it writes nothing and says false, as
// for a row that is gone.

namespace PostCodeBook {

// An entry as read, with its row's key: the book has no key column, so the row's own rowid,
// which no edit changes.
struct Row {
    long long key = 0;
    PostCodeEntry entry;
};

// The list's columns first (town, area, post code), then the key.
inline const QString kStatement = QStringLiteral(
    "SELECT Address1, Address2, PostCode, rowid AS RowKey FROM tbl_SM_ZipCodeList ORDER BY PostCode ASC");
inline const QString kKeyField = QStringLiteral("RowKey");

// The entry holding the post code, compared without regard to case.
std::optional<PostCodeEntry> Find(const QString& postCode, rt::ErrorInfo* error = nullptr);
// The entry of the row `key` as it stands now.
std::optional<Row> Read(long long key, rt::ErrorInfo* error = nullptr);
bool Add(const PostCodeEntry& entry, rt::ErrorInfo* error = nullptr);
// Rewrites the row read as `asRead` (its code may change, in case or wholly); false when it
// is gone or has changed since.
std::optional<bool> Change(const Row& asRead, const PostCodeEntry& entry, rt::ErrorInfo* error = nullptr);
// False when the row is gone or has changed since it was read.
std::optional<bool> Remove(const Row& asRead, rt::ErrorInfo* error = nullptr);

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
// Adds the bank (isNew) or rewrites the bank read as `asRead`; false when it is gone or has
// changed since (or was gone when the editor read it: no `asRead`).
std::optional<bool> Save(const BankRecord& bank, bool isNew, const std::optional<BankRecord>& asRead,
                         rt::ErrorInfo* error = nullptr);
// False when the bank is gone or has changed since it was read.
std::optional<bool> Remove(const BankRecord& asRead, rt::ErrorInfo* error = nullptr);

} // namespace BankList

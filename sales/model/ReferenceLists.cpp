#include "sales/model/ReferenceLists.h"

#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace {

QString textOf(const db::Recordset& rs, const char* field) {
    const db::Variant v = rs.Fields(QString::fromLatin1(field)).Value();
    return v.IsNull() ? QString() : v.Text();
}

} // namespace

namespace PostCodeBook {

std::optional<PostCodeEntry> Find(const QString& postCode, rt::ErrorInfo* error) {
    return db::Try(
               error,
               [&] {
                   db::Recordset rs;
                   rs.Open(
                       QStringLiteral(
                           "SELECT Address1, Address2, PostCode FROM tbl_SM_ZipCodeList WHERE PostCode = ?"),
                       CN, {postCode});
                   return rs.IsEOF() ? std::optional<PostCodeEntry>()
                                     : PostCodeEntry{textOf(rs, "Address1"), textOf(rs, "Address2"),
                                                     textOf(rs, "PostCode")};
               })
        .value_or(std::nullopt);
}

bool Add(const PostCodeEntry& entry, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        CN.Execute(
            QStringLiteral("INSERT INTO tbl_SM_ZipCodeList (Address1, Address2, PostCode) VALUES (?, ?, ?)"),
            {entry.address1, entry.address2, entry.postCode});
    });
}

std::optional<bool> Change(const QString& currentCode, const PostCodeEntry& entry, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        return CN.Execute(QStringLiteral("UPDATE tbl_SM_ZipCodeList SET Address1 = ?, Address2 = ?, "
                                         "PostCode = ? WHERE PostCode = ?"),
                          {entry.address1, entry.address2, entry.postCode, currentCode}) > 0;
    });
}

std::optional<bool> Remove(const QString& postCode, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        return CN.Execute(QStringLiteral("DELETE FROM tbl_SM_ZipCodeList WHERE PostCode = ?"), {postCode}) >
               0;
    });
}

} // namespace PostCodeBook

QString BankAddress(const QString& address, const QString& address1, const QString& address2,
                    const QString& postCode) {
    QString out = address;
    for (const QString* part : {&address1, &address2, &postCode})
        if (!part->isEmpty())
            out += QLatin1Char(',') + *part;
    return out;
}

namespace BankList {

std::optional<BankRecord> Find(int pk, rt::ErrorInfo* error) {
    return db::Try(error,
                   [&] {
                       db::Recordset rs;
                       rs.Open(QStringLiteral("SELECT * FROM tbl_SM_BankList WHERE PK = ?"), CN, {pk});
                       return rs.IsEOF() ? std::optional<BankRecord>()
                                         : BankRecord{pk,
                                                      textOf(rs, "BankName"),
                                                      textOf(rs, "Address"),
                                                      textOf(rs, "Address1"),
                                                      textOf(rs, "Address2"),
                                                      textOf(rs, "PostCode")};
                   })
        .value_or(std::nullopt);
}

std::optional<bool> Save(const BankRecord& bank, bool isNew, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        if (isNew) {
            CN.Execute(
                QStringLiteral("INSERT INTO tbl_SM_BankList (PK, BankName, Address, Address1, Address2, "
                               "PostCode) VALUES (?, ?, ?, ?, ?, ?)"),
                {bank.pk, bank.bankName, bank.address, bank.address1, bank.address2, bank.postCode});
            return true;
        }
        return CN.Execute(
                   QStringLiteral("UPDATE tbl_SM_BankList SET BankName = ?, Address = ?, Address1 = ?, "
                                  "Address2 = ?, PostCode = ? WHERE PK = ?"),
                   {bank.bankName, bank.address, bank.address1, bank.address2, bank.postCode, bank.pk}) > 0;
    });
}

std::optional<bool> Remove(int pk, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        return CN.Execute(QStringLiteral("DELETE FROM tbl_SM_BankList WHERE PK = ?"), {pk}) > 0;
    });
}

} // namespace BankList

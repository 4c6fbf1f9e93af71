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
        CN.Insert(QStringLiteral("tbl_SM_ZipCodeList"), {{QStringLiteral("Address1"), entry.address1},
                                                         {QStringLiteral("Address2"), entry.address2},
                                                         {QStringLiteral("PostCode"), entry.postCode}});
    });
}

std::optional<bool> Change(const QString& currentCode, const PostCodeEntry& entry, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        return CN.Update(QStringLiteral("tbl_SM_ZipCodeList"),
                         {{QStringLiteral("Address1"), entry.address1},
                          {QStringLiteral("Address2"), entry.address2},
                          {QStringLiteral("PostCode"), entry.postCode}},
                         QStringLiteral("WHERE PostCode = ?"), {currentCode}) > 0;
    });
}

std::optional<bool> Remove(const QString& postCode, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        return CN.Delete(QStringLiteral("tbl_SM_ZipCodeList"), QStringLiteral("WHERE PostCode = ?"),
                         {postCode}) > 0;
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
        const QList<db::WrittenCell> cells = {{QStringLiteral("BankName"), bank.bankName},
                                              {QStringLiteral("Address"), bank.address},
                                              {QStringLiteral("Address1"), bank.address1},
                                              {QStringLiteral("Address2"), bank.address2},
                                              {QStringLiteral("PostCode"), bank.postCode}};
        if (isNew) {
            CN.Insert(QStringLiteral("tbl_SM_BankList"),
                      QList<db::WrittenCell>{{QStringLiteral("PK"), bank.pk}} + cells);
            return true;
        }
        return CN.Update(QStringLiteral("tbl_SM_BankList"), cells, QStringLiteral("WHERE PK = ?"),
                         {bank.pk}) > 0;
    });
}

std::optional<bool> Remove(int pk, rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        return CN.Delete(QStringLiteral("tbl_SM_BankList"), QStringLiteral("WHERE PK = ?"), {pk}) > 0;
    });
}

} // namespace BankList

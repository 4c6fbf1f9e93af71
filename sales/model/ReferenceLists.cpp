/*
 * Reads and writes the post-code book and the bank list on the program's connection CN. Each call
 * runs inside db::Try, so a database error becomes an empty result and its reason goes to `error`.
 * Reads open a Recordset with bound parameters, and textOf turns Null columns into empty texts.
 * Changes and removals share one path: an AsRead value holds the key column, the key and the texts
 * as read; whereAsRead turns it into a WHERE clause that matches only an unchanged row; and the
 * count of rows touched becomes true or false.
 */
#include "sales/model/ReferenceLists.h"

#include "core/model/modADO.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace {

// Null reads as an empty string, so a caller cannot tell Null from empty text; whereAsRead
// compares through IFNULL(column, '') to match this reading.
QString textOf(const db::Recordset& rs, const char* field) {
    const db::Variant v = rs.Fields(QString::fromLatin1(field)).Value();
    return v.IsNull() ? QString() : v.Text();
}

// A row as read: its key and the texts it held.
struct AsRead {
    // Spliced into the SQL text as it stands, so it must be one of the fixed column names given
    // below (rowid or PK), never user input.
    QString keyColumn;
    db::Variant key;
    QList<std::pair<QString, QString>> texts; // column, text read (Null read as empty)
};

// The condition that selects the row only while it holds every text as read, exactly.
QString whereAsRead(const AsRead& row, QList<db::Variant>& params) {
    // Column names go into the SQL text, while the key and every text are bound in the same order
    // as their placeholders. `params` is replaced, not appended to. Example: bank PK 7 gives
    // "WHERE PK = ? AND IFNULL(BankName, '') = ? COLLATE BINARY AND ...", with params [7, bank
    // name, address, ...].
    QString where = QStringLiteral("WHERE ") + row.keyColumn + QStringLiteral(" = ?");
    params = {row.key};
    for (const auto& [column, text] : row.texts) {
        where += QStringLiteral(" AND IFNULL(%1, '') = ? COLLATE BINARY").arg(column);
        params.append(text);
    }
    return where;
}

// Writes `cells` over the row as read; false when it is gone or changed.
bool changeAsRead(const QString& table, const QList<db::WrittenCell>& cells, const AsRead& row) {
    QList<db::Variant> params;
    const QString where = whereAsRead(row, params);
    // A count of zero means the key is gone or a text differs from what was read; both give false.
    return CN.Update(table, cells, where, params) > 0;
}

bool removeAsRead(const QString& table, const AsRead& row) {
    QList<db::Variant> params;
    const QString where = whereAsRead(row, params);
    // The same condition as changeAsRead, so a removal also fails on a row edited since it was
    // read.
    return CN.Delete(table, where, params) > 0;
}

const QString kPostCodes = QStringLiteral("tbl_SM_ZipCodeList");

// The condition is built from the entry as read, not the new one. A change of post code therefore
// still finds its row by rowid and its old texts.
AsRead postCodeRow(const PostCodeBook::Row& row) {
    return {QStringLiteral("rowid"),
            row.key,
            {{QStringLiteral("Address1"), row.entry.address1},
             {QStringLiteral("Address2"), row.entry.address2},
             {QStringLiteral("PostCode"), row.entry.postCode}}};
}

// Serves both the insert and the change; no key is written, since the book's only key is its
// rowid.
QList<db::WrittenCell> postCodeCells(const PostCodeEntry& entry) {
    return {{QStringLiteral("Address1"), entry.address1},
            {QStringLiteral("Address2"), entry.address2},
            {QStringLiteral("PostCode"), entry.postCode}};
}

const QString kBanks = QStringLiteral("tbl_SM_BankList");

QList<db::WrittenCell> bankCells(const BankRecord& bank) {
    return {{QStringLiteral("BankName"), bank.bankName},
            {QStringLiteral("Address"), bank.address},
            {QStringLiteral("Address1"), bank.address1},
            {QStringLiteral("Address2"), bank.address2},
            {QStringLiteral("PostCode"), bank.postCode}};
}

// Builds the texts from bankCells, so the compared columns are always the written ones. Each value
// is turned back into text, which is how textOf read it.
AsRead bankRow(const BankRecord& bank) {
    AsRead row{QStringLiteral("PK"), bank.pk, {}};
    for (const db::WrittenCell& c : bankCells(bank))
        row.texts.append({c.column, c.value.Text()});
    return row;
}

} // namespace

namespace PostCodeBook {

// Only the first matching row is taken. No match gives nothing and leaves `error` alone; value_or
// flattens a refused query into nothing as well, with the reason in `error`.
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

// Looks the row up by rowid, so an entry whose post code was changed is still found; a removed row
// gives nothing.
std::optional<Row> Read(long long key, rt::ErrorInfo* error) {
    return db::Try(error,
                   [&] {
                       db::Recordset rs;
                       rs.Open(QStringLiteral("SELECT Address1, Address2, PostCode FROM tbl_SM_ZipCodeList "
                                              "WHERE rowid = ?"),
                               CN, {key});
                       return rs.IsEOF()
                                  ? std::optional<Row>()
                                  : Row{key, PostCodeEntry{textOf(rs, "Address1"), textOf(rs, "Address2"),
                                                           textOf(rs, "PostCode")}};
                   })
        .value_or(std::nullopt);
}

bool Add(const PostCodeEntry& entry, rt::ErrorInfo* error) {
    // The lambda returns nothing, so the result only says whether the insert went through.
    return db::Try(error, [&] { CN.Insert(kPostCodes, postCodeCells(entry)); });
}

// An empty optional means the database refused; false means the row had gone or changed since
// `asRead` was taken.
std::optional<bool> Change(const Row& asRead, const PostCodeEntry& entry, rt::ErrorInfo* error) {
    return db::Try(error,
                   [&] { return changeAsRead(kPostCodes, postCodeCells(entry), postCodeRow(asRead)); });
}

std::optional<bool> Remove(const Row& asRead, rt::ErrorInfo* error) {
    return db::Try(error, [&] { return removeAsRead(kPostCodes, postCodeRow(asRead)); });
}

} // namespace PostCodeBook

// Only empty later parts are skipped; the first line is always kept, even when empty. Example: ("1
// High St", "Leeds", "", "LS1") gives "1 High St,Leeds,LS1", and ("", "Leeds", "", "") gives
// ",Leeds".
QString BankAddress(const QString& address, const QString& address1, const QString& address2,
                    const QString& postCode) {
    QString out = address;
    for (const QString* part : {&address1, &address2, &postCode})
        if (!part->isEmpty())
            out += QLatin1Char(',') + *part;
    return out;
}

namespace BankList {

// SELECT * is read by column name, and the key is taken from the argument, not from the row.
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

// A new bank is inserted with the PK the record already carries. A change needs `asRead` with that
// same PK; without it the table is left alone and the answer is false, as for a changed row.
std::optional<bool> Save(const BankRecord& bank, bool isNew, const std::optional<BankRecord>& asRead,
                         rt::ErrorInfo* error) {
    return db::Try(error, [&] {
        if (isNew) {
            // PK is put in front of the same cells that a change writes.
            CN.Insert(kBanks, QList<db::WrittenCell>{{QStringLiteral("PK"), bank.pk}} + bankCells(bank));
            return true;
        }
        return asRead && asRead->pk == bank.pk && changeAsRead(kBanks, bankCells(bank), bankRow(*asRead));
    });
}

// Compares every bank column as read, so an edit by another copy since then makes this false.
std::optional<bool> Remove(const BankRecord& asRead, rt::ErrorInfo* error) {
    return db::Try(error, [&] { return removeAsRead(kBanks, bankRow(asRead)); });
}

} // namespace BankList

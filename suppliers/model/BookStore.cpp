/*
 * Maps a pattern-book row to BookRecord through one column table shared by Read and Save, so both
 * always cover the same eight text columns. It also builds the loan-history block and the customer
 * text that the book stores.
 */
#include "suppliers/model/BookStore.h"

#include "platform/runtime/VbFormat.h"

#include <utility>

namespace {

using R = BookRecord;

// Each pair is a member pointer and its column name; a column added here is both read and saved.
const std::pair<QString R::*, const char*> kColumns[] = {
    {&R::bookName, "BookName"},       {&R::suppliersName, "SuppliersName"},
    {&R::description, "Description"}, {&R::customer, "Customer"},
    {&R::dateOut, "DateOut"},         {&R::dateBack, "DateBack"},
    {&R::remarks, "Remarks"},         {&R::location, "Location"},
};

} // namespace

const QString BookStore::kInShop = QStringLiteral("IN SHOP");

std::optional<BookRecord> BookStore::Read() const {
    if (!hasRow())
        return std::nullopt;
    BookRecord r;
    r.pk = key();
    for (const auto& [member, column] : kColumns)
        r.*member = text(column);
    return r;
}

SaveResult BookStore::Save(const BookRecord& record, bool isNew, int userPK) {
    // The picked-name check wraps the whole row write, so a refused save writes nothing.
    return SaveCheckingPicked(m_picked, [&] {
        return saveRow(isNew, record.pk, userPK, [&](db::Recordset& rs) {
            for (const auto& [member, column] : kColumns)
                rs.Fields(QString::fromLatin1(column)) = record.*member;
        });
    });
}

QString BookStore::HistoryBlock(const QString& customer, const QString& dateOut, const QString& dateBack,
                                const QDate& today) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("> Adding book history... ") +
           rt::FormatDate(today, QStringLiteral("dd-MMM-yyyy")) + crlf + customer + crlf +
           QStringLiteral("Date Out ") + dateOut + crlf + QStringLiteral("Date Back ") + dateBack + crlf +
           QString(29, QLatin1Char('_')) + crlf;
}

QString BookStore::CustomerText(const QString& name, const QString& customerID, const QString& address3,
                                const QString& postCode) {
    // For example, name "Shop", code "C12", an empty third line and post code "AB1" give
    // "Shop,C12,AB1", with no space after the commas.
    QString text = name;
    for (const QString& part : {customerID, address3, postCode})
        if (!part.isEmpty())
            text += QLatin1Char(',') + part;
    return text;
}

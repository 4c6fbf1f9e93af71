#pragma once

#include "platform/runtime/ErrorInfo.h"

#include <exception>
#include <optional>
#include <string>
#include <type_traits>

namespace db {

// Error numbers the windows test for, as the provider reports them.
constexpr long long kSyntaxError = -2147217900;      // a statement or criterion that cannot be parsed
constexpr long long kTypeMismatch = -2147217913;     // a value that does not fit the column
constexpr long long kGeneralFailure = -2147467259;   // refused delete, constraint, lock, missing file
constexpr long long kMissingParameter = -2147217904; // unknown column or a parameter without value
constexpr long long kUpdateConflict = -2147217864;   // the row was changed or deleted since it was read
constexpr long long kNoSuchTable = -2147217865;      // unknown table or query
constexpr long long kItemNotFound = -2146825023;     // no field of that name or number
constexpr long long kNoCurrentRecord = -2146825267;  // BOF or EOF, or the row was deleted
constexpr long long kWrongArguments = -2146825287;   // a bad position or criterion
constexpr long long kObjectClosed = -2146824584;     // the connection or recordset is closed
// A write naming a row of another table that is not there (Relation): the refusal says which.
constexpr long long kRelatedRecordMissing = 3201;
// A write giving a record a name another record of its kind holds (SchemaDef::uniqueNames): the
// refusal names that record.
constexpr long long kNameTaken = 3022;
// Run-time errors of value conversions.
constexpr long long kVbOverflow = 6;
constexpr long long kVbTypeMismatch = 13;
constexpr long long kVbInvalidUseOfNull = 94;

// Every failure of the data layer is thrown as a DbError. It is an rt::ErrorInfo, so it
// can be handed to the error report as it is.
class DbError : public std::exception, public rt::ErrorInfo {
public:
    DbError(long long number, const QString& description, const QString& source = defaultSource());
    const char* what() const noexcept override { return m_what.c_str(); }
    const rt::ErrorInfo& Info() const { return *this; }
    static QString defaultSource();

private:
    std::string m_what;
};

// True when `error` is another connection holding the write lock past the busy timeout
// (SQLite says "database is locked").
bool IsLocked(const rt::ErrorInfo& error);

// True when `error` is a write the disk had no room for (SQLite says "database or disk is
// full").
bool IsDiskFull(const rt::ErrorInfo& error);

// A delete (or a blanked code) refused because rows of other tables still use the record
// (Relation): kGeneralFailure, as the provider reports it, naming the rows that use it. It is
// told from other failures of that number (a full disk) by its source.
DbError InUseRefusal(const QString& description);
bool IsInUse(const rt::ErrorInfo& error);

// Runs `call`, work on the database, and turns a DbError it raises into a value: its result
// as a std::optional (true for a call that returns nothing), or nothing (false) with the
// error in `error`. How a model function keeps the data layer's exceptions inside.
template <class F> auto Try(rt::ErrorInfo* error, F&& call) {
    using R = std::invoke_result_t<F>;
    if constexpr (std::is_void_v<R>) {
        try {
            call();
            return true;
        } catch (const DbError& e) {
            return rt::Fail(error, e.description, e.number, e.source);
        }
    } else {
        try {
            return std::optional<R>(call());
        } catch (const DbError& e) {
            rt::Fail(error, e.description, e.number, e.source);
            return std::optional<R>();
        }
    }
}

} // namespace db

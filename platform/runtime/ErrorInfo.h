#pragma once

#include <QString>

namespace rt {

// An error as the program's handlers see it: a number (provider errors are
// negative, such as -2147217900), a description and the component that raised it.
//
// How a failure crosses from the model (core/model, <area>/model) and the report layer
// to their callers, the one way:
// - A function returns bool, or std::optional of its value, and fills an optional
//   trailing `rt::ErrorInfo* error = nullptr`; the description is the text shown or
//   logged. A function whose "no" is an answer (no such row, a record gone) returns
//   std::optional<bool> or, for a lookup, nothing with `error` left empty, so that only a
//   filled description means a failure.
// - A store's save returns a SaveResult (its status and an ErrorInfo); a few bulk changes
//   return a result struct of the same shape.
// - Nothing throws across these public functions. The data layer (platform/db) throws
//   db::DbError, and the print layer throws ErrorInfo; the model and the report loop catch
//   them at their own boundary (db::Try turns a DbError into the value above), and a
//   window only reads the value and reports it.
struct ErrorInfo {
    long long number = 0;
    QString description;
    QString source;
};

// Fills `error`, when given, and returns false, so a failing path reads `return Fail(...)`.
inline bool Fail(ErrorInfo* error, const QString& description, long long number = 0,
                 const QString& source = {}) {
    if (error)
        *error = ErrorInfo{number, description, source};
    return false;
}

} // namespace rt

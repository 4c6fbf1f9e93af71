#pragma once

#include <QString>

namespace rt {

// An error as the program's handlers see it: a number (provider errors are
// negative, such as -2147217900), a description and the component that raised it.
//
// The one way a function reports failure: it returns bool (or std::optional) and fills
// an optional trailing `rt::ErrorInfo* error = nullptr`, whose description is the text
// shown or logged; a store's save returns a SaveResult (its status and an ErrorInfo).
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

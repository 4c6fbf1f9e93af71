#pragma once

#include <QString>

namespace rt {

// An error as the program's handlers see it: a number (provider errors are
// negative, such as -2147217900), a description and the component that raised it.
struct ErrorInfo {
    long long number = 0;
    QString description;
    QString source;
};

} // namespace rt

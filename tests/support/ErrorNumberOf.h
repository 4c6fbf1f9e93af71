#pragma once

#include "platform/db/DbError.h"

#include <functional>

namespace test {

// The number of the DbError a call raises; 0 when it raises none.
inline long long ErrorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const db::DbError& e) {
        return e.number;
    }
    return 0;
}

} // namespace test

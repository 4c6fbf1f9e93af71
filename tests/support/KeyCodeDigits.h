#pragma once

#include <array>

namespace test {

// A = 3, B = 7, every other letter 0 + its position mod 10.
inline std::array<int, 26> FixedKeyCodeDigits() {
    std::array<int, 26> d{};
    for (int i = 0; i < 26; ++i)
        d[size_t(i)] = i % 10;
    d[0] = 3;
    d[1] = 7;
    return d;
}

} // namespace test

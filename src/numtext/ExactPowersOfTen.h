#pragma once

#include <array>

// The powers of ten that a double holds exactly, 10^0 to 10^22: a product or quotient with one
// of them is rounded once only.
inline constexpr int kMaxExactPowerOfTen = 22;
inline constexpr std::array<double, kMaxExactPowerOfTen + 1> kExactPowersOfTen = [] {
    std::array<double, kMaxExactPowerOfTen + 1> powers{};
    double power = 1.0;
    for (double& entry : powers)
    {
        entry = power;
        power *= 10.0;
    }
    return powers;
}();

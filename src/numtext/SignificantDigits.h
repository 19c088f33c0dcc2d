#pragma once

#include <array>

// A non-negative double cut to 17 significant decimal digits:
// digits[0].digits[1]...digits[16] × 10^nExponent, each digit a character '0' to '9'.
// Zero is all '0' with nExponent 0.
struct SignificantDigits
{
    static constexpr int kCount = 17;

    std::array<char, kCount> digits{};
    int nExponent = 0;
};

// Rounds the exact decimal value of a finite, non-negative double to 17 significant
// digits, halves up (a value exactly halfway goes to the larger neighbour).
SignificantDigits RoundToSignificantDigits(double dMagnitude);

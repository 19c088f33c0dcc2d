#pragma once

// A double's bit pattern and back, for tests that compare values bit for bit or draw doubles
// from random bits. Emscripten's C++ library has no std::bit_cast.
#include <cstdint>
#include <cstring>

inline std::uint64_t BitsOfDouble(double dValue)
{
    std::uint64_t nBits = 0;
    std::memcpy(&nBits, &dValue, sizeof nBits);
    return nBits;
}

inline double DoubleOfBits(std::uint64_t nBits)
{
    double dValue = 0.0;
    std::memcpy(&dValue, &nBits, sizeof dValue);
    return dValue;
}

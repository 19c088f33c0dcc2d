#pragma once

#include <cmath>

// A size that can divide or form a text: neither zero nor not-a-number.
inline bool IsNotZero(double dValue)
{
    return dValue != 0.0 && !std::isnan(dValue);
}

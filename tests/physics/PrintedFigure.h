#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <string>
#include <string_view>

// A figure printed with n decimals stands for every value within half a unit of its last digit.
inline ::testing::AssertionResult RoundsTo(double dActual, std::string_view strPrinted)
{
    // strtod rather than from_chars, which the WebAssembly build's library lacks; tests run in the C locale.
    const std::string printed(strPrinted);
    char* pEnd = nullptr;
    const double dPrinted = std::strtod(printed.c_str(), &pEnd);
    if (printed.empty() || pEnd != printed.c_str() + printed.size())
        return ::testing::AssertionFailure() << "not a figure: " << strPrinted;

    const auto nPoint = strPrinted.find('.');
    const auto nDecimals = nPoint == std::string_view::npos ? 0 : strPrinted.size() - nPoint - 1;
    const double dHalfUnit = 0.5 * std::pow(10.0, -static_cast<double>(nDecimals));
    if (std::fabs(dActual - dPrinted) <= dHalfUnit)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::setprecision(17) << dActual << " does not round to " << strPrinted;
}

#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <string_view>

// A figure printed with n decimals stands for every value within half a unit of its last digit.
inline ::testing::AssertionResult RoundsTo(double dActual, std::string_view strPrinted)
{
    double dPrinted = 0.0;
    const auto [pEnd, error] = std::from_chars(strPrinted.data(), strPrinted.data() + strPrinted.size(), dPrinted);
    if (error != std::errc{} || pEnd != strPrinted.data() + strPrinted.size())
        return ::testing::AssertionFailure() << "not a figure: " << strPrinted;

    const auto nPoint = strPrinted.find('.');
    const auto nDecimals = nPoint == std::string_view::npos ? 0 : strPrinted.size() - nPoint - 1;
    const double dHalfUnit = 0.5 * std::pow(10.0, -static_cast<double>(nDecimals));
    if (std::fabs(dActual - dPrinted) <= dHalfUnit)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::setprecision(17) << dActual << " does not round to " << strPrinted;
}

// The number writer against nlohmann::json's public dump, whose bytes it must keep: on the
// edges of its layouts, and on doubles of every kind, next to short decimals above all, where
// the shortest digits lie near the edge of the values that read back.
#include "formats/JsonNumber.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace
{
std::string Written(double value)
{
    std::string text;
    AppendJsonNumber(text, value);
    return text;
}

void ExpectAsDump(double value)
{
    EXPECT_EQ(Written(value), nlohmann::json(value).dump()) << std::hexfloat << value;
}

double OfBits(std::uint64_t bits)
{
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(JsonNumber, Layouts)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {400.0, "400.0"},        {12.5, "12.5"},      {342.77777777777777, "342.77777777777777"},
        {0.0001, "0.0001"},      {0.00001, "1e-05"},      {0.00005, "5e-05"},
        {0.00009999, "9.999e-05"},  {123456789012345.0, "123456789012345.0"},
        {999999999999999.0, "999999999999999.0"}, {1e15, "1e+15"}, {4503599627370496.0, "4.503599627370496e+15"},         {1.5e300, "1.5e+300"}, {-0.25, "-0.25"},
        {0.0, "0.0"},            {-0.0, "-0.0"},
        {std::numeric_limits<double>::infinity(), "null"}, {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Written(c.value), c.text) << c.text;
        ExpectAsDump(c.value);
    }
}

TEST(JsonNumber, EdgesOfTheRange)
{
    for (const double value : {DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 0x1p-1022, 0x1p-1000, 0x1p52, 0x1p53, 0x1p60, 1e22, 1e23,
                               1e-300, 5e-324, 1.7976931348623157e286, 1e16, 1e17, 9007199254740993.0})
    {
        ExpectAsDump(value);
        ExpectAsDump(-value);
    }
}

// Every power of two and its neighbours, where the gap below is half the gap above.
TEST(JsonNumber, PowersOfTwo)
{
    for (int exponent = -1074; exponent <= 1023; ++exponent)
    {
        const double power = std::ldexp(1.0, exponent);
        ExpectAsDump(power);
        ExpectAsDump(std::nextafter(power, 0.0));
        ExpectAsDump(std::nextafter(power, DBL_MAX));
    }
}

TEST(JsonNumber, AnyBitPattern)
{
    std::mt19937_64 random(2718);
    for (int n = 0; n < 200000; ++n)
        ExpectAsDump(OfBits(random()));
}

// Typed values, the quotients a calculation makes of them, and the doubles a few steps from
// short decimals, whose shortest digits sit anywhere between the bounds.
TEST(JsonNumber, DecimalsAndTheirNeighbours)
{
    std::mt19937_64 random(1414);
    std::uniform_int_distribution<std::int64_t> mantissa(1, 99999999);
    std::uniform_int_distribution<int> scale(-20, 20);
    std::uniform_int_distribution<int> steps(-40, 40);
    for (int n = 0; n < 100000; ++n)
    {
        const double typed = static_cast<double>(mantissa(random)) * std::pow(10.0, scale(random));
        ExpectAsDump(typed);
        ExpectAsDump(typed / 3.6);
        ExpectAsDump(typed * typed / 7.0);
        double neighbour = typed;
        for (int step = steps(random); step != 0; step += step > 0 ? -1 : 1)
            neighbour = std::nextafter(neighbour, step > 0 ? DBL_MAX : 0.0);
        ExpectAsDump(neighbour);
    }
}
} // namespace

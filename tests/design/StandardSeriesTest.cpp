#include "design/StandardSeries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace
{
TEST(StandardSeries, AreAscendingWithDistinctNames)
{
    for (const StandardSeries& series : AllSeries())
    {
        SCOPED_TRACE(std::string(series.name));
        ASSERT_FALSE(series.sizes.empty());
        EXPECT_EQ(&SeriesOf(series.id), &series);
        for (std::size_t i = 1; i < series.sizes.size(); ++i)
        {
            EXPECT_LT(series.sizes[i - 1].dSize, series.sizes[i].dSize) << series.sizes[i].nominal;
            EXPECT_NE(series.sizes[i - 1].nominal, series.sizes[i].nominal);
        }
    }
}

// A size checked by hand per series: the inner diameter is the outside diameter less twice the wall.
struct SizeCase
{
    SeriesId series;
    std::string_view nominal;
    double dSize;
};

void PrintTo(const SizeCase& c, std::ostream* pStream)
{
    *pStream << c.nominal;
}

class StandardSeriesSize : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(StandardSeriesSize, IsInItsSeries)
{
    const SizeCase& c = GetParam();
    bool bFound = false;
    for (const StandardSize& size : SeriesOf(c.series).sizes)
    {
        if (size.nominal == c.nominal)
        {
            bFound = true;
            EXPECT_DOUBLE_EQ(size.dSize, c.dSize);
        }
    }
    EXPECT_TRUE(bFound);
}

INSTANTIATE_TEST_SUITE_P(OnePerSeriesAndEnds, StandardSeriesSize,
                         ::testing::Values(SizeCase{SeriesId::Rect, "100", 100.0},
                                           SizeCase{SeriesId::Rect, "2000", 2000.0},
                                           SizeCase{SeriesId::Round, "63", 63.0},
                                           SizeCase{SeriesId::Round, "315", 315.0},
                                           SizeCase{SeriesId::Round, "1250", 1250.0},
                                           SizeCase{SeriesId::Steel, "DN 10", 17.2 - 2 * 2.3},
                                           SizeCase{SeriesId::Steel, "DN 50", 60.3 - 2 * 3.6},
                                           SizeCase{SeriesId::Steel, "DN 150", 165.1 - 2 * 5.0},
                                           SizeCase{SeriesId::Copper, "12×1", 12.0 - 2 * 1.0},
                                           SizeCase{SeriesId::Copper, "28×1.5", 28.0 - 2 * 1.5},
                                           SizeCase{SeriesId::Copper, "108×2.5", 108.0 - 2 * 2.5}));

TEST(StandardSeries, AreFoundByNameWithCaseIgnored)
{
    EXPECT_EQ(SeriesByName("rect"), SeriesId::Rect);
    EXPECT_EQ(SeriesByName("Round"), SeriesId::Round);
    EXPECT_EQ(SeriesByName("STEEL"), SeriesId::Steel);
    EXPECT_EQ(SeriesByName("copper"), SeriesId::Copper);
    EXPECT_FALSE(SeriesByName("").has_value());
    EXPECT_FALSE(SeriesByName("stee").has_value());
    EXPECT_FALSE(SeriesByName("steel ").has_value());
}

struct RoundUpCase
{
    const char* szName;
    SeriesId series;
    double dSize;
    std::optional<std::string_view> nominal; // none: no standard size
};

void PrintTo(const RoundUpCase& c, std::ostream* pStream)
{
    *pStream << c.szName;
}

class SmallestSizeNotBelowCase : public ::testing::TestWithParam<RoundUpCase>
{
};

TEST_P(SmallestSizeNotBelowCase, RoundsUpWithinTheSeries)
{
    const RoundUpCase& c = GetParam();
    const std::optional<StandardSize> size = SmallestSizeNotBelow(c.series, c.dSize);
    ASSERT_EQ(size.has_value(), c.nominal.has_value());
    if (size)
    {
        EXPECT_EQ(size->nominal, *c.nominal);
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    EndsAndEdges, SmallestSizeNotBelowCase,
    ::testing::Values(RoundUpCase{"BelowTheFirst", SeriesId::Rect, 1.0, "100"},
                      RoundUpCase{"ExactlyASize", SeriesId::Rect, 300.0, "300"},
                      RoundUpCase{"JustAboveASize", SeriesId::Rect, std::nextafter(300.0, 400.0), "400"},
                      RoundUpCase{"WorkedExampleSide", SeriesId::Rect, 463.0, "500"},
                      RoundUpCase{"AtTheRectEnd", SeriesId::Rect, 2000.0, "2000"},
                      RoundUpCase{"JustAboveTheRectEnd", SeriesId::Rect, 2000.5, std::nullopt},
                      RoundUpCase{"BeyondTheRectEnd", SeriesId::Rect, 5000.0, std::nullopt},
                      RoundUpCase{"AtTheRoundEnd", SeriesId::Round, 1250.0, "1250"},
                      RoundUpCase{"JustAboveTheRoundEnd", SeriesId::Round, 1251.0, std::nullopt},
                      RoundUpCase{"WorkedExampleDiameter", SeriesId::Round, 421.0, "450"},
                      RoundUpCase{"SteelBetweenSizes", SeriesId::Steel, 30.0, "DN 32"},
                      RoundUpCase{"AtTheSteelEnd", SeriesId::Steel, 155.1, "DN 150"},
                      RoundUpCase{"JustAboveTheSteelEnd", SeriesId::Steel, 156.0, std::nullopt},
                      RoundUpCase{"CopperBetweenSizes", SeriesId::Copper, 30.0, "35×1.5"},
                      RoundUpCase{"AtTheCopperEnd", SeriesId::Copper, 103.0, "108×2.5"},
                      RoundUpCase{"JustAboveTheCopperEnd", SeriesId::Copper, 104.0, std::nullopt},
                      RoundUpCase{"Zero", SeriesId::Rect, 0.0, std::nullopt},
                      RoundUpCase{"Negative", SeriesId::Round, -100.0, std::nullopt},
                      RoundUpCase{"NotANumber", SeriesId::Steel, kNaN, std::nullopt},
                      RoundUpCase{"Infinite", SeriesId::Copper, kInfinity, std::nullopt}),
    [](const auto& info) { return std::string(info.param.szName); });
} // namespace

#include "dialog/companion/DesignInputs.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
struct InputRow
{
    const char* typed;
    std::optional<double> read;
};

// As the dialog's fields read: a comma is a point, a sign is dropped, a tail is ignored;
// but an empty text is no input rather than 0, so that nothing is shown for it.
constexpr InputRow kRows[] = {
    {"", std::nullopt},   {"  ", std::nullopt}, {"abc", std::nullopt}, {"1e400", std::nullopt},
    {"30", 30.0},         {"2,5", 2.5},         {"-4", 4.0},           {" 7 m", 7.0},
    {"0", 0.0},           {"1.5e2", 150.0},
};
} // namespace

TEST(DesignInputs, ReadsANumberOrNone)
{
    for (const InputRow& row : kRows)
        EXPECT_EQ(ReadDesignInput(row.typed), row.read) << '"' << row.typed << '"';
}

TEST(DesignInputs, ReadsEachInputFromItsOwnText)
{
    const DesignInputs inputs = ReadDesignInputs({"30", "2,5", "1", "10", "20"}, SeriesId::Copper);
    EXPECT_EQ(inputs.dLength, 30.0);
    EXPECT_EQ(inputs.dZeta, 2.5);
    EXPECT_EQ(inputs.dTargetGradient, 1.0);
    EXPECT_EQ(inputs.dHeatOutput, 10.0);
    EXPECT_EQ(inputs.dTemperatureDifference, 20.0);
    EXPECT_EQ(inputs.waterPipeSeries, SeriesId::Copper);
}

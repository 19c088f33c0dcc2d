// A million sections, one deep chain and one wide star: no recursion and no step that grows with
// the square of the sections.
#include "NetworkTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr std::size_t kMillion = 1000000;

TEST(NetworkScale, AChainOfAMillionSections)
{
    const NetworkTable table = ChainTable(kMillion, "1");
    const NetworkResult result = SizeNetwork(table, RoundAirOptions(4.0));
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    ASSERT_EQ(result.sections.size(), kMillion);
    // Every section carries the one outlet's flow in the same duct, so each loses the same.
    const SectionFigures& first = result.sections.front();
    const SectionFigures& last = result.sections.back();
    EXPECT_EQ(first.dFlowM3h, 1.0);
    EXPECT_EQ(last.SizeText(), first.SizeText());
    EXPECT_EQ(last.dSection, first.dSection);
    EXPECT_NEAR(last.dPathPa, first.dSection * static_cast<double>(kMillion), first.dSection * 1e-3);
    ASSERT_EQ(result.summary.criticalPath.size(), kMillion);
    EXPECT_EQ(result.summary.criticalPath.front(), "0");
    EXPECT_EQ(result.summary.criticalPath.back(), std::to_string(kMillion - 1));
    EXPECT_EQ(result.summary.strCriticalOutlet, std::to_string(kMillion - 1));
    EXPECT_EQ(result.summary.dCriticalPa, last.dPathPa);
    EXPECT_EQ(result.summary.dLengthM, static_cast<double>(kMillion));
    EXPECT_TRUE(result.sections[kMillion / 2].bCritical);
    EXPECT_EQ(*result.sections[kMillion / 2].ParentRow(), kMillion / 2 - 1);
}

TEST(NetworkScale, AStarOfAMillionOutlets)
{
    const NetworkTable table = StarTable(kMillion, "0.001");
    const NetworkResult result = SizeNetwork(table, RoundAirOptions(4.0));
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message;
    ASSERT_EQ(result.sections.size(), kMillion);
    EXPECT_NEAR(result.sections.front().dFlowM3h, 0.001 * static_cast<double>(kMillion - 1), 1e-6);
    // The outlets are alike: the first in the file is critical and none throttles.
    EXPECT_EQ(result.summary.criticalPath, (std::vector<std::string>{"0", "1"}));
    std::size_t critical = 0;
    for (std::size_t row = 1; row < kMillion; ++row)
    {
        critical += result.sections[row].bCritical ? 1 : 0;
        ASSERT_EQ(*result.sections[row].ThrottlePa(), 0.0) << row;
    }
    EXPECT_EQ(critical, 1u);
}

TEST(NetworkScale, AMillionSectionsInACycleAreReportedOnce)
{
    NetworkTable table = ChainTable(kMillion, "1");
    table.SetCell(0, 1, std::to_string(kMillion - 1));
    table.SetCell(kMillion - 1, 3, "");
    const NetworkResult result = SizeNetwork(table, RoundAirOptions(4.0));
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].message, "column parent: no root: exactly one section, at the fan or pump, has no parent");
    EXPECT_NE(result.errors[1].message.find("(1000000 sections)"), std::string::npos) << result.errors[1].message;
}
} // namespace
